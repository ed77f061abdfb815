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
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_EXECUTABLES lp2cel-setup "${LP2CEL_DISPLAY_NAME}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME lp2cel-setup.exe)
set(CPACK_NSIS_MUI_ICON "${CMAKE_SOURCE_DIR}/resources/sample.ico")
set(CPACK_NSIS_MUI_UNIICON "${CMAKE_SOURCE_DIR}/resources/sample.ico")
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
# No licence page: the program has no licence text to agree to (CPack would show its own
# placeholder), and a welcome title long enough for the program's name in French.
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_WELCOME_TITLE_3LINES ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The installer's own version information, as the program's (resources/version.cmake).
# (CPack writes the value into its configuration file as it stands, so quotes go escaped.)
set(_q "\\\"")
string(CONCAT CPACK_NSIS_DEFINES
  # A 64-bit program, so a 64-bit installer: it sees the system's own Program Files folder and
  # registry, and needs no 32-bit subsystem (which wine, for one, may lack).
  "Target amd64-unicode\n"
  "VIProductVersion ${_q}${LP2CEL_VERSION_QUAD}${_q}\n"
  "VIFileVersion ${_q}${LP2CEL_VERSION_QUAD}${_q}\n"
  "VIAddVersionKey /LANG=1033 ProductName ${_q}${LP2CEL_DISPLAY_NAME}${_q}\n"
  "VIAddVersionKey /LANG=1033 CompanyName ${_q}${LP2CEL_VENDOR}${_q}\n"
  "VIAddVersionKey /LANG=1033 FileDescription ${_q}${LP2CEL_DISPLAY_NAME} Setup${_q}\n"
  # The version as the programs show theirs: the project's, and the title's letter after it.
  "VIAddVersionKey /LANG=1033 FileVersion ${_q}${PROJECT_VERSION}a${_q}\n"
  "VIAddVersionKey /LANG=1033 ProductVersion ${_q}${PROJECT_VERSION}a${_q}\n"
  "VIAddVersionKey /LANG=1033 LegalCopyright ${_q}Copyright ${LP2CEL_VERSION_YEAR} ${LP2CEL_VENDOR}${_q}\n")
# Installing over an earlier version removes that one first, wherever it was installed, with
# its own uninstaller, so that no second copy is left behind; the user's data stays, as at
# any uninstall. This asks nothing: CPack's own question for it is in English only.
set(_key "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
string(CONCAT CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS
  "ReadRegStr $0 SHCTX ${_q}${_key}${_q} ${_q}UninstallString${_q}\n"
  "  StrCmp $0 ${_q}${_q} lp2cel_no_earlier\n"
  "  StrCpy $1 $0 1\n"
  "  StrCmp $1 '${_q}' 0 +3\n"
  "  StrCpy $0 $0 ${_q}${_q} 1\n"
  "  StrCpy $0 $0 -1\n"
  "  IfFileExists $0 0 lp2cel_no_earlier\n"
  "  StrLen $2 ${_q}\\\\${CPACK_NSIS_UNINSTALL_NAME}.exe${_q}\n"
  "  StrCpy $3 $0 -$2\n"
  "  ExecWait '${_q}$0${_q} /S _?=$3'\n"
  "  Delete $0\n"
  "  RMDir $3\n"
  "  StrCmp $3 ${_q}${CPACK_NSIS_INSTALL_ROOT}\\\\${LP2CEL_VENDOR}\\\\${LP2CEL_DISPLAY_NAME}${_q} 0 +2\n"
  "    RMDir ${_q}${CPACK_NSIS_INSTALL_ROOT}\\\\${LP2CEL_VENDOR}${_q}\n"
  "lp2cel_no_earlier:\n")
# Uninstalling from the default folder removes the vendor's folder and key too, when nothing
# else of the vendor's is left in them.
string(CONCAT CPACK_NSIS_DEFINES "${CPACK_NSIS_DEFINES}"
  "Function un.onUninstSuccess\n"
  "  StrCmp $INSTDIR ${_q}${CPACK_NSIS_INSTALL_ROOT}\\\\${LP2CEL_VENDOR}\\\\${LP2CEL_DISPLAY_NAME}${_q} 0 +2\n"
  "    RMDir ${_q}${CPACK_NSIS_INSTALL_ROOT}\\\\${LP2CEL_VENDOR}${_q}\n"
  "  DeleteRegKey /ifempty SHCTX ${_q}Software\\\\${LP2CEL_VENDOR}${_q}\n"
  "FunctionEnd\n")
