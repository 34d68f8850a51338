zt_add_test(tst_entrylist SOURCES mainwindow/tst_entrylist.cpp LIBS zt_lists)
zt_add_test(tst_session SOURCES mainwindow/tst_session.cpp mainwindow/sessionfakes.h
  LIBS zt_mainwindow SQLite::SQLite3)
zt_add_test(tst_session_window SOURCES mainwindow/tst_session_window.cpp mainwindow/sessionfakes.h
  LIBS zt_mainwindow SQLite::SQLite3)
# Editing through the real window, checked in the file: refused writes, commands, the end.
zt_add_test(tst_editing_writes SOURCES mainwindow/tst_editing_writes.cpp mainwindow/windowdriver.h
  LIBS zt_mainwindow SQLite::SQLite3)
zt_add_test(tst_editing_commands SOURCES mainwindow/tst_editing_commands.cpp
  mainwindow/windowdriver.h LIBS zt_mainwindow SQLite::SQLite3)
