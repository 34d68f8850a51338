# Pictures: loader, decoders, picture box; notes, peripherals and picture windows.
zt_add_test(tst_pictureloader SOURCES platform/tst_pictureloader.cpp LIBS zt_images zt_picturebox)
zt_add_test(tst_notewindow SOURCES windows/tst_notewindow.cpp LIBS zt_windows)
zt_add_test(tst_graphicwindow SOURCES windows/tst_graphicwindow.cpp LIBS zt_windows zt_images)
