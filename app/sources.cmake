lp2cel_sources(GUI
  app/App.cpp
  app/AppFrame.cpp
  app/AppFrameEject.cpp
  app/AppFrameLeaving.cpp
  app/AppOnlyCopy.cpp
  app/EarlyFontsGtk.cpp
  app/EarlyFontsWin.cpp
  app/SingleInstance.cpp
  app/SingleInstanceGtk.cpp
  app/SingleInstanceWin.cpp)
# GTK itself (SingleInstanceGtk.cpp), with Pango for the fonts (EarlyFontsGtk.cpp).
if(LP2CEL_GTK)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LP2CEL_GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
  list(APPEND LP2CEL_GUI_LIBRARIES PkgConfig::LP2CEL_GTK3)
endif()
