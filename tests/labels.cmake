# Label options, codes on labels, the test sheet and the A4 stocks.
zt_add_test(tst_barcode SOURCES labels/tst_barcode.cpp labels/codereader.h LIBS zt_barcode)
zt_add_test(tst_labeloptions SOURCES labels/tst_labeloptions.cpp LIBS zt_labelwindow zt_preview)
