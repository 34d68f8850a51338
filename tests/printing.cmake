# Printing through a CUPS server of the test's own, with a PDF queue on A4 paper.
zt_add_test(tst_cupsprinting SOURCES printing/tst_cupsprinting.cpp
  LIBS zt_reportdefs zt_reportrun zt_preview SQLite::SQLite3)
