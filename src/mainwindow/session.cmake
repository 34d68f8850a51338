# The lists behind the window have no widgets: tests and bench link them alone.
add_library(zt_lists STATIC
  entrylist.h entrylist.cpp
  picklists.h picklists.cpp
  undostack.h
)
target_include_directories(zt_lists PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_lists PUBLIC Qt6::Core zt_catalogue)

# Nor has the session: it works the window through MainView and Dialogs.
add_library(zt_session STATIC
  mainview.h dialogs.h
  session.h session.cpp
  sessionimpl.h
  sessionlists.cpp sessionshow.cpp sessionload.cpp sessionediting.cpp sessionundo.cpp
  sessiontabs.cpp sessionfind.cpp
  storedtexts.h storedtexts.cpp
  recentfiles.h recentfiles.cpp
)
target_include_directories(zt_session PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_session PUBLIC Qt6::Core zt_lists zt_find zt_warnings zt_settings
  zt_catalogue zt_recordfile zt_messagebox)
