target_sources(zt_mainwindow PRIVATE session.h session.cpp)
