zt_add_test(tst_csvcodec SOURCES exchange/tst_csvcodec.cpp LIBS zt_csv zt_catalogue)
