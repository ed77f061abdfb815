list(APPEND LP2CEL_CORE_SOURCES app/WorkingCopy.cpp)
list(APPEND LP2CEL_GUI_SOURCES
  app/App.cpp
  app/AppFrame.cpp
  app/AppFrameEject.cpp
  app/AppFrameLeaving.cpp
  app/AppOnlyCopy.cpp
  app/SingleInstance.cpp)
if(WIN32)
  list(APPEND LP2CEL_GUI_SOURCES app/EarlyFontsWin.cpp app/SingleInstanceWin.cpp)
else()
  list(APPEND LP2CEL_GUI_SOURCES app/EarlyFontsPosix.cpp app/SingleInstancePosix.cpp)
endif()
