# The band engine's layout and the report run.
zt_add_test(tst_layout SOURCES report/tst_layout.cpp LIBS zt_report)
zt_add_test(tst_reportrun SOURCES report/tst_reportrun.cpp LIBS zt_reportrun)
