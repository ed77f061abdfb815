# Where `cmake --install` puts the program, and the packages CPack makes from that:
#   Linux:   a Debian package (cpack -G DEB), the program with its menu entry, AppStream
#            metadata and icons under /usr;
#   Windows: an NSIS installer (cpack -G NSIS, makensis runs on Linux too) that puts the one
#            executable under Program Files with a Start-menu shortcut and an uninstaller.
# scripts/package runs both; the file names carry the project's version.

include(GNUInstallDirs)

set(LP2CEL_DISPLAY_NAME "Lumenpost 2 Cellular SIM Configuration")
set(LP2CEL_VENDOR "Brantel")
set(LP2CEL_SUMMARY "Set up the SIM and image delivery of a Lumenpost 2 Cellular trail camera")
# Reverse-DNS id of the desktop entry, the AppStream component and the icon.
set(LP2CEL_APP_ID "com.brantel.lp2cel_setup")
set(LP2CEL_PACKAGE_MAINTAINER "Brantel <support@brantel.example>" CACHE STRING
    "Maintainer of the Debian package: name <e-mail>")

if(WIN32)
  # The installer's folder holds the two executables alone: the wizard and the console program.
  install(TARGETS lp2cel-setup lp2cel RUNTIME DESTINATION .)
else()
  install(TARGETS lp2cel-setup lp2cel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  include(${CMAKE_CURRENT_LIST_DIR}/linux/desktop.cmake)
endif()

# --- Packages ---------------------------------------------------------------------------------

set(CPACK_PACKAGE_NAME "lp2cel-setup")
set(CPACK_PACKAGE_VENDOR "${LP2CEL_VENDOR}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${LP2CEL_SUMMARY}")
# Lines as the Debian description shows them (at most 80 columns).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A setup wizard for the Brantel Lumenpost 2 Cellular trail camera. It asks,\n"
  "page by page, where the camera's SIM came from, the country and carrier, the\n"
  "APN settings, the SIM PIN and how images are delivered (e-mail through an\n"
  "SMTP server, or MMS), checks the answers and writes them to the camera's SD\n"
  "card as the file BRANTEL/LP2CEL.CFG, which the camera reads when it starts.\n"
  "A working copy on the computer lets the next run start from the same answers.")
set(CPACK_PACKAGE_CONTACT "${LP2CEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_SOURCE_DIR}/dist")
# Only what is installed, never the build's tests or the source.
set(CPACK_SOURCE_GENERATOR "")

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/installer.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/linux/deb.cmake)
endif()

include(CPack)
