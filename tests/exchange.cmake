zt_add_test(tst_csvcodec SOURCES exchange/tst_csvcodec.cpp LIBS zt_csv zt_catalogue)
zt_add_test(tst_csvexchange SOURCES exchange/tst_csvexchange.cpp LIBS zt_exchange zt_csv)
# An import killed midway runs in the helper, a second process.
add_dependencies(tst_csvexchange zt_recordfile_helper)
target_compile_definitions(tst_csvexchange PRIVATE
  ZT_RECORDFILE_HELPER="$<TARGET_FILE:zt_recordfile_helper>")
zt_add_test(tst_csvlayout SOURCES exchange/tst_csvlayout.cpp LIBS zt_exchange zt_csv)
# The help's example file must import.
target_compile_definitions(tst_csvlayout PRIVATE ZT_HELP_DIR="${PROJECT_SOURCE_DIR}/docs/help")
zt_add_test(tst_csvconversion SOURCES exchange/tst_csvconversion.cpp LIBS zt_windows)
# A catalogue held by another instance is the helper's.
add_dependencies(tst_csvconversion zt_recordfile_helper)
target_compile_definitions(tst_csvconversion PRIVATE
  ZT_RECORDFILE_HELPER="$<TARGET_FILE:zt_recordfile_helper>")

# libFuzzer target for the reader (clang only; tests/README.md says how to build and run it).
option(ZT_FUZZ "Build the libFuzzer targets" OFF)
if(ZT_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # The reader and the catalogue code it calls carry the coverage the fuzzer steers by; whatever
  # links them links the sanitizers' runtime too.
  foreach(lib zt_csv zt_catalogue zt_windows1252)
    target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(${lib} INTERFACE -fsanitize=address,undefined)
  endforeach()
  add_executable(fuzz_csvreader exchange/fuzz_csvreader.cpp)
  target_compile_options(fuzz_csvreader PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_csvreader PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_csvreader PRIVATE zt_csv zt_catalogue)
endif()
