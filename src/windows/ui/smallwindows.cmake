# Splash, about box, notices and the program's built-in pictures.
add_library(zt_smallwindows STATIC
  artwork.h artwork.cpp
  splashwindow.h splashwindow.cpp
  aboutbox.h aboutbox.cpp
  notices.h notices.cpp
  ${PROJECT_SOURCE_DIR}/resources/zentory.qrc
)
target_include_directories(zt_smallwindows PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_smallwindows PUBLIC Qt6::Widgets Qt6::Svg zt_platform_ui zt_shell)
target_link_libraries(zt_windows PUBLIC zt_smallwindows)
target_sources(zt_windows PRIVATE notewindow.h notewindow.cpp graphicwindow.h graphicwindow.cpp)
