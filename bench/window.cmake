# A report run from the real main window, to its preview.
add_executable(zt_bench_window_title_list ${PROJECT_SOURCE_DIR}/bench/windowtitlelist.cpp)
target_link_libraries(zt_bench_window_title_list PRIVATE zt_program)
