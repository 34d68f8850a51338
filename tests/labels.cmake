# Label options, codes on labels, the test sheet and the A4 stocks.
zt_add_test(tst_barcode SOURCES labels/tst_barcode.cpp labels/codereader.h LIBS zt_barcode)
zt_add_test(tst_labeloptions SOURCES labels/tst_labeloptions.cpp LIBS zt_labelwindow zt_preview)
# Real runs of the program, judged with poppler's tools and zbarimg.
zt_add_test(tst_labelruns SOURCES labels/tst_labelruns.cpp labels/codereader.h LIBS zt_program)
target_compile_definitions(tst_labelruns PRIVATE ZENTORY_BINARY="$<TARGET_FILE:zentory>")
add_dependencies(tst_labelruns zentory)
zt_add_test(tst_labelmenu SOURCES labels/tst_labelmenu.cpp LIBS zt_mainwindow zt_reportdefs)
