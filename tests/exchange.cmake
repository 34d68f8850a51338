zt_add_test(tst_csvcodec SOURCES exchange/tst_csvcodec.cpp LIBS zt_csv zt_catalogue)
zt_add_test(tst_csvexchange SOURCES exchange/tst_csvexchange.cpp LIBS zt_exchange zt_csv)
zt_add_test(tst_csvconversion SOURCES exchange/tst_csvconversion.cpp LIBS zt_windows)
