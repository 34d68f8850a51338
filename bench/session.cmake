# The main window's list work without widgets: growth of the editing operations, memory.
add_executable(zt_bench_session ${PROJECT_SOURCE_DIR}/bench/session.cpp)
target_link_libraries(zt_bench_session PRIVATE zt_session Qt6::Core SQLite::SQLite3)

# Start-up of the program without its splash, to the drawn window on the remembered catalogue
# (the start-up and load figures).
add_executable(zt_bench_startup ${PROJECT_SOURCE_DIR}/bench/startup.cpp)
target_link_libraries(zt_bench_startup PRIVATE zt_program)

# Its peer: the least a Qt Widgets program does to open one main window.
add_executable(zt_bench_minimalwindow ${PROJECT_SOURCE_DIR}/bench/minimalwindow.cpp)
target_link_libraries(zt_bench_minimalwindow PRIVATE Qt6::Widgets)

# Its floor: a window with the same widgets and icons, and nothing behind them.
add_executable(zt_bench_widgetswindow ${PROJECT_SOURCE_DIR}/bench/widgetswindow.cpp
  ${PROJECT_SOURCE_DIR}/resources/zentory.qrc)
target_link_libraries(zt_bench_widgetswindow PRIVATE Qt6::Widgets Qt6::Svg)
