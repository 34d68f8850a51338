# Generator of realistic catalogues, the storage-order walk, and the floor beside the sqlite3
# shell: one statement on SQLite's C API with the catalogue file's engine settings.
add_executable(zt_bench_generate ${PROJECT_SOURCE_DIR}/bench/generate.cpp)
target_link_libraries(zt_bench_generate PRIVATE zt_recordfile zt_catalogue Qt6::Core)

add_executable(zt_bench_walk ${PROJECT_SOURCE_DIR}/bench/walk.cpp)
target_link_libraries(zt_bench_walk PRIVATE zt_recordfile zt_catalogue Qt6::Core)

add_executable(zt_bench_floor ${PROJECT_SOURCE_DIR}/bench/floor.c)
target_link_libraries(zt_bench_floor PRIVATE SQLite::SQLite3)
