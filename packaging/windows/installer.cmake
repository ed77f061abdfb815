# The Windows installer: lp2cel-setup-<version>-setup.exe, made by NSIS (on Debian, makensis
# from the nsis package). It installs the executable under
# Program Files\Brantel\Lumenpost 2 Cellular SIM Configuration, adds a Start-menu shortcut
# and an uninstaller listed among the installed programs. Uninstalling removes only what it
# installed: the working copy (roaming application data) and the remembered country and
# carrier (HKCU\Software\Brantel\LP2_cell_sim_cfg) are the user's and stay.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-setup")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${LP2CEL_VENDOR}\\\\${LP2CEL_DISPLAY_NAME}")
# The installer keeps its own record (install folder, Start-menu folder) under
# HKLM\Software\Brantel\<this key> and deletes that key on uninstall: it must never be the
# program's own LP2_cell_sim_cfg.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${LP2CEL_DISPLAY_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${LP2CEL_DISPLAY_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${LP2CEL_DISPLAY_NAME}")
# A 64-bit program: the 64-bit Program Files folder.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_EXECUTABLES lp2cel-setup "${LP2CEL_DISPLAY_NAME}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME lp2cel-setup.exe)
set(CPACK_NSIS_MUI_ICON "${CMAKE_SOURCE_DIR}/resources/sample.ico")
set(CPACK_NSIS_MUI_UNIICON "${CMAKE_SOURCE_DIR}/resources/sample.ico")
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_BRANDING_TEXT "${LP2CEL_VENDOR}")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The installer's own version information, as the program's (resources/version.cmake).
string(CONCAT CPACK_NSIS_DEFINES
  "VIProductVersion \"${LP2CEL_VERSION_QUAD}\"\n"
  "VIFileVersion \"${LP2CEL_VERSION_QUAD}\"\n"
  "VIAddVersionKey /LANG=1033 \"ProductName\" \"${LP2CEL_DISPLAY_NAME}\"\n"
  "VIAddVersionKey /LANG=1033 \"CompanyName\" \"${LP2CEL_VENDOR}\"\n"
  "VIAddVersionKey /LANG=1033 \"FileDescription\" \"${LP2CEL_DISPLAY_NAME} Setup\"\n"
  "VIAddVersionKey /LANG=1033 \"FileVersion\" \"${PROJECT_VERSION}\"\n"
  "VIAddVersionKey /LANG=1033 \"ProductVersion\" \"${PROJECT_VERSION}\"\n"
  "VIAddVersionKey /LANG=1033 \"LegalCopyright\" \"Copyright 2021 ${LP2CEL_VENDOR}\"\n")
