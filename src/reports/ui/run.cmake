# The report run and its progress window.
add_library(zt_reportrun STATIC
  reportrun.h reportrun.cpp
  progresswindow.h progresswindow.cpp
)
target_include_directories(zt_reportrun PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_reportrun PUBLIC Qt6::Widgets Qt6::PrintSupport zt_report zt_warnings
  zt_platform_ui zt_recordfile zt_catalogue zt_reportjob)
