# CSV export and import, each one conversion per run.
add_executable(zt_bench_exchange ${PROJECT_SOURCE_DIR}/bench/exchange/exchange.cpp)
target_link_libraries(zt_bench_exchange PRIVATE zt_exchange Qt6::Core)
