# The definitions of the label stocks, the short reports and the full listings: data read by
# the band engine, registered as report procedures.
add_library(zt_reportdefs STATIC
  reportdefinitions.h
  definitionparts.h definitionparts.cpp
  labelstocks.cpp
  labeloptions.h labeloptions.cpp
  shortreports.cpp
  listings.cpp
  titlelist.h titlelist.cpp
)
target_include_directories(zt_reportdefs PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_reportdefs PUBLIC zt_reportrun)
