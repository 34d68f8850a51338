# Main window, its layouts and the small windows, driven offscreen.
zt_add_test(tst_resolution SOURCES mainwindow/tst_resolution.cpp LIBS zt_mainwindow)
zt_add_test(tst_mainwindow SOURCES mainwindow/tst_mainwindow.cpp LIBS zt_mainwindow)
zt_add_test(tst_mainwindow_startup SOURCES mainwindow/tst_mainwindow_startup.cpp
  LIBS zt_mainwindow)
zt_add_test(tst_smallwindows SOURCES windows/tst_smallwindows.cpp LIBS zt_smallwindows)
