# Main window, its layouts and the small windows, driven offscreen.
zt_add_test(tst_resolution SOURCES mainwindow/tst_resolution.cpp LIBS zt_mainwindow)
zt_add_test(tst_mainwindow SOURCES mainwindow/tst_mainwindow.cpp LIBS zt_mainwindow)
zt_add_test(tst_mainwindow_startup SOURCES mainwindow/tst_mainwindow_startup.cpp
  LIBS zt_mainwindow)
zt_add_test(tst_smallwindows SOURCES windows/tst_smallwindows.cpp LIBS zt_smallwindows)
# Catalogues that cannot be opened or read; the helper holds one locked from a second process.
zt_add_test(tst_openfailure SOURCES mainwindow/tst_openfailure.cpp LIBS zt_mainwindow
  SQLite::SQLite3)
add_dependencies(tst_openfailure zt_recordfile_helper)
target_compile_definitions(tst_openfailure PRIVATE
  ZT_RECORDFILE_HELPER="$<TARGET_FILE:zt_recordfile_helper>")
