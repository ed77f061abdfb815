list(APPEND LP2CEL_CORE_SOURCES
  config/CellConfig.cpp
  config/Report.cpp)
if(WIN32)
  list(APPEND LP2CEL_CORE_SOURCES config/DurableFileWin.cpp)
else()
  list(APPEND LP2CEL_CORE_SOURCES config/DurableFilePosix.cpp)
endif()
