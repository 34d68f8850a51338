zt_add_test(tst_entrylist SOURCES mainwindow/tst_entrylist.cpp LIBS zt_lists)
zt_add_test(tst_session SOURCES mainwindow/tst_session.cpp support/sessionfakes.h
  LIBS zt_mainwindow SQLite::SQLite3)
zt_add_test(tst_session_window SOURCES mainwindow/tst_session_window.cpp support/sessionfakes.h
  LIBS zt_mainwindow SQLite::SQLite3)
zt_add_test(tst_csvwindow SOURCES mainwindow/tst_csvwindow.cpp support/sessionfakes.h
  LIBS zt_mainwindow SQLite::SQLite3)
