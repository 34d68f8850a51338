# The main window's list work without widgets: load, growth of the editing operations, memory.
add_executable(zt_bench_session ${PROJECT_SOURCE_DIR}/bench/session.cpp)
target_link_libraries(zt_bench_session PRIVATE zt_mainwindow Qt6::Core SQLite::SQLite3)

# Start-up of the program without its splash.
add_executable(zt_bench_startup ${PROJECT_SOURCE_DIR}/bench/startup.cpp)
target_link_libraries(zt_bench_startup PRIVATE zt_program)
