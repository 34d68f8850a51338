# The band engine's layout and the report run.
zt_add_test(tst_layout SOURCES report/tst_layout.cpp LIBS zt_report)
