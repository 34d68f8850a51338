# The page range window, the print preview and its two dialogs, PDF output.
add_library(zt_preview STATIC
  desktopreportwindows.h desktopreportwindows.cpp
  printpages.h printpages.cpp
  previewstate.h previewstate.cpp
  reportpreview.h reportpreview.cpp reportpreviewcontrols.cpp previewzooms.h
  previewdialogs.h previewdialogs.cpp
  pageview.h pageview.cpp
  clampspinbox.h clampspinbox.cpp
  statusmessages.h statusmessages.cpp
  pdfexport.h pdfexport.cpp
  ${PROJECT_SOURCE_DIR}/resources/preview.qrc
)
target_include_directories(zt_preview PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_preview PUBLIC Qt6::Widgets Qt6::PrintSupport zt_report zt_platform_ui
  zt_smallwindows zt_reportjob)
