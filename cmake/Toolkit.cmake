# The toolkit and the desktop libraries below it, each found once and given to the targets that
# name it (never directory-wide, so that the core's libraries cannot include a toolkit header
# by accident):
#   lp2cel_wx_base  wxWidgets' base library alone (the console program stays one)
#   lp2cel_wx       the windows: core and base, plus net where a second start is answered over
#                   a local socket (Windows answers it over DDE, in base)
#   PkgConfig::LP2CEL_GTK3  GTK itself, for what the toolkit leaves out (...Gtk.cpp files)
#   PkgConfig::LP2CEL_GLIB  GLib's main loop, which the toolkit runs on there (...Linux.cpp)
# The core's own system libraries are found by the folders that use them (card/, mail/, answers/).

# An interface target carrying the toolkit's include path, definitions, flags and libraries for
# the given components.
function(lp2cel_toolkit_target name)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${name} INTERFACE ${wxWidgets_DEFINITIONS}
                             $<$<CONFIG:Debug>:${wxWidgets_DEFINITIONS_DEBUG}>)
  target_compile_options(${name} INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(${name} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()

lp2cel_toolkit_target(lp2cel_wx_base base)
if(WIN32)
  lp2cel_toolkit_target(lp2cel_wx core base)
else()
  lp2cel_toolkit_target(lp2cel_wx core base net)
endif()

if(LP2CEL_GTK)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LP2CEL_GTK3 REQUIRED IMPORTED_TARGET GLOBAL gtk+-3.0)
endif()
if(LP2CEL_LINUX)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LP2CEL_GLIB REQUIRED IMPORTED_TARGET GLOBAL glib-2.0)
endif()
