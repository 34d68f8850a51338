# The custom report's value list, as the options window builds it.
add_executable(zt_bench_custom_options ${PROJECT_SOURCE_DIR}/bench/customoptions.cpp)
target_link_libraries(zt_bench_custom_options PRIVATE zt_customreport)
