# cpack -G DEB (from the build folder) makes zentory_5.1-1_amd64.deb for Debian 12.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentory)
set(CPACK_PACKAGE_VENDOR "Quenbry Software")
set(CPACK_PACKAGE_CONTACT "Quenbry Software <zentory@quenbry.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalogue of computers, peripherals and other equipment")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quenbry.example/zentory/")
# Below the summary line, which CPack puts first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Zentory keeps the catalogue of your hardware in one file: a sorted list with
category tabs, an edit form with eighteen renamable columns, notes,
peripherals and a picture per asset, undo and find.
.
It prints reports and labels on standard label sheets through a print
preview, writes reports to PDF files without a window, and exports to and
imports from comma-delimited files.")
# The libraries it links are found by dpkg-shlibdeps; what it loads at run time is not:
# the display plugins, the report fonts and Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-image-formats-plugins, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
