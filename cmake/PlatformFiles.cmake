# The one way the build chooses platform files. A file that only some hosts build says in the
# last word of its name what it needs:
#   ...Win    Windows
#   ...Linux  Linux (its kernel interfaces, or GLib as the desktop runs it there)
#   ...Gtk    the GTK toolkit, which the program's windows use everywhere but on Windows
#   ...Posix  a POSIX system, i.e. everywhere but on Windows
# Every other file is built everywhere. The same flags say which system libraries to link.
set(LP2CEL_WIN ${WIN32})
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(LP2CEL_LINUX TRUE)
else()
  set(LP2CEL_LINUX FALSE)
endif()
if(WIN32)
  set(LP2CEL_GTK FALSE)
  set(LP2CEL_POSIX FALSE)
else()
  set(LP2CEL_GTK TRUE)
  set(LP2CEL_POSIX TRUE)
endif()

# Keeps in the list `var` the files this host builds.
function(lp2cel_platform_files var)
  set(kept)
  foreach(file IN LISTS ${var})
    get_filename_component(name "${file}" NAME_WE)
    set(wanted TRUE)
    foreach(need Win Linux Gtk Posix)
      string(TOUPPER ${need} flag)
      if(name MATCHES "${need}$" AND NOT LP2CEL_${flag})
        set(wanted FALSE)
      endif()
    endforeach()
    if(wanted)
      list(APPEND kept "${file}")
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# lp2cel_library(NAME files...): the static library NAME of this host's files among them, its
# users reaching its headers by their folder ("host/Host.h"). What it may use it says itself,
# with target_link_libraries: the core's libraries never get the toolkit (cmake/Toolkit.cmake).
function(lp2cel_library name)
  set(files ${ARGN})
  lp2cel_platform_files(files)
  add_library(${name} STATIC ${files})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
