# The custom report: value lists, order and range, the options window, the report run.
zt_add_test(tst_customrange SOURCES report/tst_customrange.cpp LIBS zt_customchoices)
zt_add_test(tst_customqueue SOURCES report/tst_customqueue.cpp LIBS zt_customchoices zt_reportjob)
zt_add_test(tst_customreport SOURCES report/tst_customreport.cpp LIBS zt_customreport)
zt_add_test(tst_customoptions SOURCES report/tst_customoptions.cpp LIBS zt_customreport)
zt_add_test(tst_customreport_mainwindow SOURCES report/tst_customreport_mainwindow.cpp
  LIBS zt_mainwindow)
