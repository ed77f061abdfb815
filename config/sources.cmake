lp2cel_sources(CORE
  config/CellConfig.cpp
  config/FileSystem.cpp
  config/FileSystemPosix.cpp
  config/FileSystemWin.cpp
  config/Host.cpp
  config/HostPaths.cpp
  config/HostPosix.cpp
  config/HostWin.cpp
  config/RecordFile.cpp
  config/Report.cpp
  config/StartingRecord.cpp
  config/Translate.cpp
  config/WorkingCopy.cpp)
# The user's application-data folder (HostWin.cpp).
if(LP2CEL_WIN)
  list(APPEND LP2CEL_CORE_LIBRARIES shell32)
endif()
