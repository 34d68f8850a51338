# The catalogue file engine; the helper is the second process of the lock and crash tests.
add_executable(zt_recordfile_helper ${PROJECT_SOURCE_DIR}/tests/platform/recordfile_helper.cpp)
target_link_libraries(zt_recordfile_helper PRIVATE zt_recordfile zt_catalogue zt_exchange
                      Qt6::Core SQLite::SQLite3)

zt_add_test(tst_recordfile SOURCES ${PROJECT_SOURCE_DIR}/tests/platform/tst_recordfile.cpp
            LIBS zt_recordfile zt_catalogue SQLite::SQLite3)
add_dependencies(tst_recordfile zt_recordfile_helper)
target_compile_definitions(tst_recordfile PRIVATE
  ZT_RECORDFILE_HELPER="$<TARGET_FILE:zt_recordfile_helper>")
