zt_add_test(tst_encodings SOURCES catalogue/tst_encodings.cpp LIBS zt_catalogue)
zt_add_test(tst_picture SOURCES catalogue/tst_picture.cpp LIBS zt_catalogue)
zt_add_test(tst_inifile SOURCES catalogue/tst_inifile.cpp LIBS zt_settings)
zt_add_test(tst_fieldlabels SOURCES catalogue/tst_fieldlabels.cpp LIBS zt_catalogue zt_settings)
