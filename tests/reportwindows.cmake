# Page range window and print preview, driven offscreen.
zt_add_test(tst_previewstate SOURCES report/tst_previewstate.cpp LIBS zt_preview)
zt_add_test(tst_printpages SOURCES report/tst_printpages.cpp LIBS zt_preview)
zt_add_test(tst_reportpreview SOURCES report/tst_reportpreview.cpp LIBS zt_preview)

# Not a test: opens the preview on generated pages for a look and for screenshots.
add_executable(zt_previewdemo report/previewdemo.cpp)
target_include_directories(zt_previewdemo PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(zt_previewdemo PRIVATE zt_preview)
