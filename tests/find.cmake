zt_add_test(tst_finder SOURCES mainwindow/tst_finder.cpp LIBS zt_find)
zt_add_test(tst_getfindstring SOURCES windows/tst_getfindstring.cpp LIBS zt_findwindows)
zt_add_test(tst_customnames SOURCES windows/tst_customnames.cpp LIBS zt_findwindows zt_settings)
zt_add_test(tst_finder_file SOURCES mainwindow/tst_finder_file.cpp LIBS zt_find zt_recordfile)
