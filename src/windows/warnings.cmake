target_sources(zt_windows PRIVATE
  standardwarning.h standardwarning.cpp
  checkerror.h checkerror.cpp
  checkopen.h checkopen.cpp
  createcatalogue.h createcatalogue.cpp
)
