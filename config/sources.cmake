list(APPEND LP2CEL_CORE_SOURCES
  config/CellConfig.cpp
  config/FileSystem.cpp
  config/HostPaths.cpp
  config/RecordFile.cpp
  config/Report.cpp
  config/StartingRecord.cpp)
if(WIN32)
  list(APPEND LP2CEL_CORE_SOURCES config/FileSystemWin.cpp config/HostPathsWin.cpp)
else()
  list(APPEND LP2CEL_CORE_SOURCES config/FileSystemPosix.cpp config/HostPathsPosix.cpp)
endif()
