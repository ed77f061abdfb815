# The card rules and the simulated provider build everywhere; each host adds its own provider
# with what only it uses (on Linux: the mount table, the file-system names, the disk service's
# answers, and the disk service itself, reached through GIO's D-Bus client).
lp2cel_sources(CORE
  card/CardByName.cpp
  card/CardEject.cpp
  card/CardIdentity.cpp
  card/CardSession.cpp
  card/CardVolume.cpp
  card/DriveFindings.cpp
  card/DriveScan.cpp
  card/FileSystemNamesLinux.cpp
  card/FolderDrives.cpp
  card/HostVolumes.cpp
  card/HostVolumesLinux.cpp
  card/HostVolumesWin.cpp
  card/MountTableLinux.cpp
  card/SimulatedVolumes.cpp
  card/UDisksCardsLinux.cpp
  card/UDisksLinux.cpp
  card/VolumeChanges.cpp)
if(LP2CEL_LINUX)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
  list(APPEND LP2CEL_CORE_LIBRARIES PkgConfig::GIO)
endif()
lp2cel_sources(GUI
  card/CardWatch.cpp
  card/CardWatchLinux.cpp
  card/CardWatchWin.cpp
  card/NoMediaDialog.cpp
  card/SelectDriveDialog.cpp)
# The card watch waits on descriptors in GLib's main loop, which the toolkit runs on there.
if(LP2CEL_LINUX)
  pkg_check_modules(LP2CEL_GLIB REQUIRED IMPORTED_TARGET glib-2.0)
  list(APPEND LP2CEL_GUI_LIBRARIES PkgConfig::LP2CEL_GLIB)
endif()
