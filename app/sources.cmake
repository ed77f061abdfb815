list(APPEND LP2CEL_GUI_SOURCES
  app/App.cpp
  app/AppFrame.cpp)
