# Band engine, page files, report run and windows: each part adds its own file.
zt_add_test(tst_pagefile SOURCES report/tst_pagefile.cpp LIBS zt_report)
include(${CMAKE_CURRENT_LIST_DIR}/reportengine.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/reportwindows.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/reportdefinitions.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/customreport.cmake)
