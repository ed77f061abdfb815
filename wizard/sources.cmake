# wizard/*.cpp are the panel's windows; wizard/logic/*.cpp the rules that need none.
# Files ending in Win.cpp or Posix.cpp are the platform's own.
file(GLOB _wizard_gui CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
file(GLOB _wizard_core CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/logic/*.cpp)
if(WIN32)
  list(FILTER _wizard_gui EXCLUDE REGEX "Posix\\.cpp$")
  list(FILTER _wizard_core EXCLUDE REGEX "Posix\\.cpp$")
else()
  list(FILTER _wizard_gui EXCLUDE REGEX "Win\\.cpp$")
  list(FILTER _wizard_core EXCLUDE REGEX "Win\\.cpp$")
endif()
list(APPEND LP2CEL_GUI_SOURCES ${_wizard_gui})
list(APPEND LP2CEL_CORE_SOURCES ${_wizard_core})
# GTK itself, for what the toolkit leaves out: accessible names, access keys.
if(NOT WIN32)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LP2CEL_GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
  list(APPEND LP2CEL_GUI_LIBRARIES PkgConfig::LP2CEL_GTK3)
endif()
# libcurl sends the test message (wizard/logic/SmtpSession.cpp).
find_package(CURL REQUIRED)
list(APPEND LP2CEL_CORE_LIBRARIES CURL::libcurl)
