target_sources(zt_windows PRIVATE standardwarning.h standardwarning.cpp)
