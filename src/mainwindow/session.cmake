# The lists behind the window have no widgets: tests and bench link them alone.
add_library(zt_lists STATIC
  entrylist.h entrylist.cpp
  picklists.h picklists.cpp
  undostack.h
)
target_include_directories(zt_lists PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_lists PUBLIC Qt6::Core zt_catalogue)

target_sources(zt_mainwindow PRIVATE session.h session.cpp storedtexts.h storedtexts.cpp)
target_link_libraries(zt_mainwindow PUBLIC zt_lists)
