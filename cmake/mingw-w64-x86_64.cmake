# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads),
# producing executables that need no DLL beside them.
#
# Set LP2CEL_WINDOWS_PREFIX (cache variable or environment variable) to the
# prefix printed by scripts/windows-deps; it holds static wxMSW, zlib,
# libpng and GoogleTest. From it this file sets:
#   wxWidgets_CONFIG_EXECUTABLE  <prefix>/bin/wx-config (for find_package(wxWidgets))
#   CMAKE_FIND_ROOT_PATH         so find_package(GTest) finds <prefix>/lib/cmake/GTest
# Test executables run through CMAKE_CROSSCOMPILING_EMULATOR, a wine wrapper
# (scripts/windows-run), so ctest works unchanged.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LP2CEL_WINDOWS_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${LP2CEL_WINDOWS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LP2CEL_WINDOWS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${LP2CEL_WINDOWS_TRIPLET}-windres)
set(CMAKE_AR           ${LP2CEL_WINDOWS_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB       ${LP2CEL_WINDOWS_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# The toolchain file is read again for every try_compile project, which sees no cache
# variables: each prefix is carried over through the environment.
function(lp2cel_windows_prefix var doc)
  if(NOT ${var} AND DEFINED ENV{${var}})
    set(${var} "$ENV{${var}}")
  endif()
  set(${var} "${${var}}" CACHE PATH "${doc}")
  if(${var})
    set(ENV{${var}} "${${var}}")
  endif()
  set(${var} "${${var}}" PARENT_SCOPE)
endfunction()

lp2cel_windows_prefix(LP2CEL_WINDOWS_PREFIX
  "Prefix with static Windows libraries, as printed by scripts/windows-deps")
if(NOT LP2CEL_WINDOWS_PREFIX)
  message(WARNING "LP2CEL_WINDOWS_PREFIX is not set: wxWidgets and GTest will not be found. "
                  "Use scripts/build-windows, or pass -DLP2CEL_WINDOWS_PREFIX=$(scripts/windows-deps)")
endif()
# Static libcurl has a prefix of its own (the line before the main one from windows-deps).
lp2cel_windows_prefix(LP2CEL_WINDOWS_CURL_PREFIX
  "Prefix with static libcurl, as printed by scripts/windows-deps")

# Static pugixml too (the line before curl's).
lp2cel_windows_prefix(LP2CEL_WINDOWS_PUGIXML_PREFIX
  "Prefix with static pugixml, as printed by scripts/windows-deps")

set(CMAKE_FIND_ROOT_PATH /usr/${LP2CEL_WINDOWS_TRIPLET} ${LP2CEL_WINDOWS_PREFIX}
    ${LP2CEL_WINDOWS_CURL_PREFIX} ${LP2CEL_WINDOWS_PUGIXML_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(LP2CEL_WINDOWS_PREFIX AND EXISTS "${LP2CEL_WINDOWS_PREFIX}/bin/wx-config")
  set(wxWidgets_CONFIG_EXECUTABLE "${LP2CEL_WINDOWS_PREFIX}/bin/wx-config"
      CACHE FILEPATH "wx-config of the static wxMSW build")
endif()

# Static C and C++ runtimes and winpthread: the executable imports only
# Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Release executables ship without symbol tables (halves the size).
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/windows-run")
