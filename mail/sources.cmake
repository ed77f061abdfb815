# mail/*.cpp: sending mail and finding mail settings, without the toolkit.
file(GLOB _mail_core CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
lp2cel_sources(CORE ${_mail_core})
if(WIN32)
  list(APPEND LP2CEL_CORE_LIBRARIES crypt32)
endif()
# The provider table (providers.toml) is built into the program as a text, parsed on first use.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/providers.toml)
file(READ ${CMAKE_CURRENT_LIST_DIR}/providers.toml _mail_providers)
file(WRITE ${CMAKE_BINARY_DIR}/generated/MailProvidersData.cpp.new
     "// Generated from mail/providers.toml by mail/sources.cmake.\n"
     "extern const char* const kMailProvidersToml;\n"
     "const char* const kMailProvidersToml = R\"lp2cel_providers(${_mail_providers})lp2cel_providers\";\n")
configure_file(${CMAKE_BINARY_DIR}/generated/MailProvidersData.cpp.new
               ${CMAKE_BINARY_DIR}/generated/MailProvidersData.cpp COPYONLY)
lp2cel_sources(CORE ${CMAKE_BINARY_DIR}/generated/MailProvidersData.cpp)
