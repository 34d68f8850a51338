target_sources(zt_windows PRIVATE csvconversion.h csvconversion.cpp
  importcolumns.h importcolumns.cpp)
target_link_libraries(zt_windows PUBLIC zt_exchange)
