list(APPEND LP2CEL_CORE_SOURCES
  config/CellConfig.cpp
  config/HostPaths.cpp
  config/Report.cpp)
if(WIN32)
  list(APPEND LP2CEL_CORE_SOURCES config/DurableFileWin.cpp config/HostPathsWin.cpp)
else()
  list(APPEND LP2CEL_CORE_SOURCES config/DurableFilePosix.cpp config/HostPathsPosix.cpp)
endif()
