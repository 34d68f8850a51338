zt_add_test(tst_entrylist SOURCES mainwindow/tst_entrylist.cpp LIBS zt_lists)
