# The search itself has no widgets: tests and bench link it alone.
add_library(zt_find STATIC finder.h finder.cpp)
target_include_directories(zt_find PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_find PUBLIC Qt6::Core zt_catalogue zt_recordfile)
