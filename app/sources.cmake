list(APPEND LP2CEL_CORE_SOURCES app/WorkingCopy.cpp)
list(APPEND LP2CEL_GUI_SOURCES
  app/App.cpp
  app/AppFrame.cpp
  app/AppFrameEject.cpp)
