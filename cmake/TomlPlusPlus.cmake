# lp2cel_tomlplusplus: toml++ (Debian's header-only libtomlplusplus-dev), which reads the
# settings files (answers/) and the mail providers' table (mail/). Its headers are copied into
# the build tree, so that a cross build reaches them without the host's whole include folder.
find_path(LP2CEL_TOMLPLUSPLUS_DIR toml++/toml.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT LP2CEL_TOMLPLUSPLUS_DIR)
  message(FATAL_ERROR "toml++ is missing: scripts/install-deps installs libtomlplusplus-dev")
endif()
file(COPY ${LP2CEL_TOMLPLUSPLUS_DIR}/toml++ DESTINATION ${CMAKE_BINARY_DIR}/tomlplusplus)
add_library(lp2cel_tomlplusplus INTERFACE)
target_include_directories(lp2cel_tomlplusplus SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/tomlplusplus)
