# Kept in a library of their own: everything that opens a catalogue file needs them, and they
# need nothing of the other windows.
add_library(zt_warnings STATIC
  standardwarning.h standardwarning.cpp
  checkerror.h checkerror.cpp
  checkopen.h checkopen.cpp
  createcatalogue.h createcatalogue.cpp
)
target_include_directories(zt_warnings PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_warnings PUBLIC Qt6::Core zt_catalogue zt_recordfile zt_messagebox)
