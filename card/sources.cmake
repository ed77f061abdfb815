# The card rules, the simulated and Linux providers and the disk service's rules are plain C++
# and build everywhere (the Linux provider is tested against fixture trees on any host); each
# host adds its own provider choice. Elsewhere than on Windows the disk service is reached
# through GIO's D-Bus client.
list(APPEND LP2CEL_CORE_SOURCES
  card/CardEject.cpp
  card/CardIdentity.cpp
  card/CardSession.cpp
  card/CardVolume.cpp
  card/DriveScan.cpp
  card/HostVolumes.cpp
  card/LinuxVolumes.cpp
  card/SimulatedVolumes.cpp
  card/UDisksCards.cpp
  card/VolumeChanges.cpp)
if(WIN32)
  list(APPEND LP2CEL_CORE_SOURCES card/WindowsVolumes.cpp)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
  list(APPEND LP2CEL_CORE_SOURCES card/HostVolumesPosix.cpp card/UDisksPosix.cpp)
  list(APPEND LP2CEL_CORE_LIBRARIES PkgConfig::GIO)
endif()
list(APPEND LP2CEL_GUI_SOURCES
  card/CardWatch.cpp
  card/NoMediaDialog.cpp
  card/SelectDriveDialog.cpp)
if(WIN32)
  list(APPEND LP2CEL_GUI_SOURCES card/CardWatchWin.cpp)
else()
  # The card watch waits on descriptors in GLib's main loop, which the toolkit runs on here.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LP2CEL_GLIB REQUIRED IMPORTED_TARGET glib-2.0)
  list(APPEND LP2CEL_GUI_SOURCES card/CardWatchPosix.cpp)
  list(APPEND LP2CEL_GUI_LIBRARIES PkgConfig::LP2CEL_GLIB)
endif()
