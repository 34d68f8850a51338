# Generator of realistic catalogues, and the storage-order walk.
add_executable(zt_bench_generate ${PROJECT_SOURCE_DIR}/bench/generate.cpp)
target_link_libraries(zt_bench_generate PRIVATE zt_recordfile zt_catalogue Qt6::Core)

add_executable(zt_bench_walk ${PROJECT_SOURCE_DIR}/bench/walk.cpp)
target_link_libraries(zt_bench_walk PRIVATE zt_recordfile zt_catalogue Qt6::Core)
