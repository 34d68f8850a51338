zt_add_test(tst_entrylist SOURCES mainwindow/tst_entrylist.cpp LIBS zt_lists)
zt_add_test(tst_session SOURCES mainwindow/tst_session.cpp support/sessionfakes.h
  LIBS zt_mainwindow SQLite::SQLite3)
zt_add_test(tst_session_window SOURCES mainwindow/tst_session_window.cpp mainwindow/windowdriver.h
  LIBS zt_mainwindow SQLite::SQLite3)
zt_add_test(tst_csvwindow SOURCES mainwindow/tst_csvwindow.cpp support/sessionfakes.h
  LIBS zt_mainwindow SQLite::SQLite3)
# Editing through the real window, checked in the file: refused writes, commands, the end.
zt_add_test(tst_editing_writes SOURCES mainwindow/tst_editing_writes.cpp mainwindow/windowdriver.h
  LIBS zt_mainwindow SQLite::SQLite3)
zt_add_test(tst_editing_commands SOURCES mainwindow/tst_editing_commands.cpp
  mainwindow/windowdriver.h LIBS zt_mainwindow SQLite::SQLite3)
# The end from outside; the helper is the real program with typing in it, sent the signals.
add_executable(zt_endsession_helper ${PROJECT_SOURCE_DIR}/tests/mainwindow/endsession_helper.cpp)
target_link_libraries(zt_endsession_helper PRIVATE zt_program Qt6::Test)
zt_add_test(tst_session_end SOURCES mainwindow/tst_session_end.cpp mainwindow/windowdriver.h
  LIBS zt_mainwindow SQLite::SQLite3)
add_dependencies(tst_session_end zt_endsession_helper)
target_compile_definitions(tst_session_end PRIVATE
  ZT_ENDSESSION_HELPER="$<TARGET_FILE:zt_endsession_helper>")
