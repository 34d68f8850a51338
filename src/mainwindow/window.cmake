target_sources(zt_mainwindow PRIVATE mainwindow.h mainwindow.cpp)
