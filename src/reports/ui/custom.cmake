# The custom report: the options window and the report run.
add_library(zt_customreport STATIC
  customoptionswindow.h customoptionswindow.cpp
  customreport.h customreport.cpp
  reportprocedures.h reportprocedures.cpp
)
target_include_directories(zt_customreport PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_customreport PUBLIC Qt6::Widgets zt_catalogue zt_recordfile
  zt_platform_ui zt_smallwindows zt_preview zt_reportdefs zt_customchoices zt_reportrun)
