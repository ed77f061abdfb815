# wizard/*.cpp are the panel's windows; wizard/logic/*.cpp the rules that need none.
file(GLOB _wizard_gui CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
file(GLOB _wizard_core CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/logic/*.cpp)
lp2cel_sources(GUI ${_wizard_gui})
lp2cel_sources(CORE ${_wizard_core})
# GTK itself, for what the toolkit leaves out: accessible names, access keys (*Gtk.cpp).
if(LP2CEL_GTK)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LP2CEL_GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
  list(APPEND LP2CEL_GUI_LIBRARIES PkgConfig::LP2CEL_GTK3)
endif()
# libcurl sends the test message (wizard/logic/SmtpSession.cpp).
find_package(CURL REQUIRED)
list(APPEND LP2CEL_CORE_LIBRARIES CURL::libcurl)
# toml++ (Debian's header-only libtomlplusplus-dev) reads and writes the settings file. Its
# headers are copied into the build tree, so that a cross build reaches them without the
# host's whole include folder.
find_path(LP2CEL_TOMLPLUSPLUS_DIR toml++/toml.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT LP2CEL_TOMLPLUSPLUS_DIR)
  message(FATAL_ERROR "toml++ is missing: scripts/install-deps installs libtomlplusplus-dev")
endif()
file(COPY ${LP2CEL_TOMLPLUSPLUS_DIR}/toml++ DESTINATION ${CMAKE_BINARY_DIR}/tomlplusplus)
add_library(lp2cel_tomlplusplus INTERFACE)
target_include_directories(lp2cel_tomlplusplus SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/tomlplusplus)
list(APPEND LP2CEL_CORE_LIBRARIES lp2cel_tomlplusplus)
