# The label stocks, short reports and full listings laid out by the band engine.
zt_add_test(tst_reportdefinitions SOURCES report/tst_reportdefinitions.cpp
  LIBS zt_reportdefs zt_reportrun zt_report zt_recordfile)
