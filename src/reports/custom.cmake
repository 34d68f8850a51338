# The custom report: its choices, value lists and range as plain classes, the options window,
# and the report run.
add_library(zt_customreport STATIC
  customchoices.h customchoices.cpp
  customqueue.h customqueue.cpp
  customrange.h customrange.cpp
  customoptionswindow.h customoptionswindow.cpp
  customreport.h customreport.cpp
)
target_include_directories(zt_customreport PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_customreport PUBLIC Qt6::Widgets zt_catalogue zt_recordfile
  zt_platform_ui zt_smallwindows zt_preview zt_reportdefs)
