# Find over a catalogue (bench/figures/find compares it with the sqlite3 shell).
add_executable(zt_bench_find ${PROJECT_SOURCE_DIR}/bench/find.cpp)
target_link_libraries(zt_bench_find PRIVATE zt_find zt_recordfile zt_catalogue Qt6::Core)
