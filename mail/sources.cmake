# mail/*.cpp: sending mail and finding mail settings, without the toolkit.
file(GLOB _mail_core CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
lp2cel_sources(CORE ${_mail_core})
if(WIN32)
  list(APPEND LP2CEL_CORE_LIBRARIES crypt32)
endif()
