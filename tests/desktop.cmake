# What the desktop expects of the program: start on a named catalogue, recent files, keys,
# names for screen readers, dark palettes, translations.
zt_add_test(tst_desktopstart SOURCES desktop/tst_desktopstart.cpp LIBS zt_program)
zt_add_test(tst_accessibility SOURCES desktop/tst_accessibility.cpp LIBS zt_program)
