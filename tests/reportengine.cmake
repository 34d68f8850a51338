# The band engine's layout and the report run.
zt_add_test(tst_layout SOURCES report/tst_layout.cpp LIBS zt_report)
zt_add_test(tst_reportrun SOURCES report/tst_reportrun.cpp LIBS zt_reportdefs zt_reportrun SQLite::SQLite3)
# The headless run through the program itself, judged with poppler's tools.
zt_add_test(tst_headless SOURCES report/tst_headless.cpp LIBS zt_program SQLite::SQLite3)
target_compile_definitions(tst_headless PRIVATE ZENTORY_BINARY="$<TARGET_FILE:zentory>")
add_dependencies(tst_headless zentory)
zt_add_test(tst_reportmenu SOURCES report/tst_reportmenu.cpp LIBS zt_mainwindow zt_reportdefs)
