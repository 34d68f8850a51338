target_sources(zt_mainwindow PRIVATE
  mainwindow.h mainwindow.cpp
  editform.h editform.cpp
  screenlayout.h screenlayout.cpp
  entrylistmodel.h entrylistmodel.cpp
  fieldentry.h fieldentry.cpp
  reportcommands.h reportcommands.cpp
  realdialogs.h realdialogs.cpp
)
