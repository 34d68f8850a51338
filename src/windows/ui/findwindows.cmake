# Find text and field names windows, linkable without the other small windows.
add_library(zt_findwindows STATIC
  getfindstring.h getfindstring.cpp
  customnames.h customnames.cpp
)
target_include_directories(zt_findwindows PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_findwindows PUBLIC Qt6::Widgets zt_catalogue zt_platform_ui)
target_link_libraries(zt_windows PUBLIC zt_findwindows)
