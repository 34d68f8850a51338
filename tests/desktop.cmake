# What the desktop expects of the program: start on a named catalogue, recent files, keys,
# names for screen readers, dark palettes, translations.
zt_add_test(tst_desktopstart SOURCES desktop/tst_desktopstart.cpp LIBS zt_program)
zt_add_test(tst_accessibility SOURCES desktop/tst_accessibility.cpp LIBS zt_program)
zt_add_test(tst_darkpalette SOURCES desktop/tst_darkpalette.cpp LIBS zt_program)
# One set of field labels for the window, the report runs and the CSV import.
zt_add_test(tst_sharedlabels SOURCES desktop/tst_sharedlabels.cpp LIBS zt_program)
# One message box for the window, its session, its form and its dialogs.
zt_add_test(tst_programbox SOURCES desktop/tst_programbox.cpp LIBS zt_program)

# Not a test: the program with Fusion and a dark palette, for a look and for screenshots.
add_executable(zt_darkdemo desktop/paletteddemo.cpp)
target_link_libraries(zt_darkdemo PRIVATE zt_program)

# The desktop entry, MIME type, metainfo and manual page; and the tools' own checks of them.
zt_add_test(tst_desktopfiles SOURCES desktop/tst_desktopfiles.cpp LIBS zt_program SQLite::SQLite3)
target_compile_definitions(tst_desktopfiles PRIVATE ZT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_test(NAME desktop_entry_valid
  COMMAND desktop-file-validate ${PROJECT_SOURCE_DIR}/resources/zentory.desktop)
add_test(NAME metainfo_valid COMMAND appstreamcli validate --no-net --pedantic
  ${PROJECT_SOURCE_DIR}/resources/example.quenbry.zentory.metainfo.xml)
zt_add_test(tst_translations SOURCES desktop/tst_translations.cpp LIBS zt_program)
target_compile_definitions(tst_translations PRIVATE ZT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
