# The custom report's choices, value lists and range as plain classes.
add_library(zt_customchoices STATIC
  customchoices.h customchoices.cpp
  customqueue.h customqueue.cpp
  customrange.h customrange.cpp
)
target_include_directories(zt_customchoices PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_customchoices PUBLIC Qt6::Core zt_catalogue zt_recordfile)
