zt_add_test(tst_encodings SOURCES catalogue/tst_encodings.cpp LIBS zt_catalogue)
zt_add_test(tst_picture SOURCES catalogue/tst_picture.cpp LIBS zt_catalogue)
