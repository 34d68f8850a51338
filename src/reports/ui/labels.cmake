# The Label Options window over the options the label stocks read.
add_library(zt_labelwindow STATIC
  labeloptionswindow.h labeloptionswindow.cpp
)
target_include_directories(zt_labelwindow PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_labelwindow PUBLIC Qt6::Widgets zt_reportdefs zt_reportrun zt_platform_ui zt_catalogue)
