# The table of report procedures and what a procedure gives the run.
add_library(zt_reportjob STATIC
  reportwindows.h
  channel.h
  pagefilewriter.h pagefilewriter.cpp
  reportjob.h reportjob.cpp
  reportdriver.h reportdriver.cpp
  headlessrun.h headlessrun.cpp
)
target_include_directories(zt_reportjob PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_reportjob PUBLIC Qt6::Gui zt_report zt_recordfile zt_catalogue)

# The definitions of the label stocks, the short reports and the full listings: data read by
# the band engine, registered as report procedures.
add_library(zt_reportdefs STATIC
  reportdefinitions.h
  definitionparts.h definitionparts.cpp
  labelsheets.h labelsheets.cpp
  labelstocks.cpp
  labeloptions.h labeloptions.cpp
  shortreports.cpp
  listings.cpp
  titlelist.h titlelist.cpp
)
target_include_directories(zt_reportdefs PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zt_reportdefs PUBLIC zt_reportjob PRIVATE zt_settings)
