# The label stocks, short reports and full listings laid out by the band engine.
zt_add_test(tst_reportdefinitions SOURCES report/tst_reportdefinitions.cpp
  LIBS zt_reportdefs zt_reportrun zt_report zt_recordfile)
# Right-to-left text in fields and labels against the program's printed texts.
zt_add_test(tst_printeddirection SOURCES report/tst_printeddirection.cpp LIBS zt_program)
target_compile_definitions(tst_printeddirection PRIVATE ZENTORY_BINARY="$<TARGET_FILE:zentory>")
add_dependencies(tst_printeddirection zentory)
