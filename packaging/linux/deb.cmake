# The Debian package: lp2cel-setup_<version>_<arch>.deb, dependencies worked out from the
# executable's libraries by dpkg-shlibdeps (Debian package dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The staging tree's folders as Debian wants them, whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

execute_process(COMMAND dpkg --print-architecture
                OUTPUT_VARIABLE LP2CEL_DEB_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE _dpkg_failed)
if(_dpkg_failed OR NOT LP2CEL_DEB_ARCH)
  set(LP2CEL_DEB_ARCH amd64)
endif()
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${LP2CEL_DEB_ARCH}")
set(CPACK_DEBIAN_FILE_NAME "${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${LP2CEL_DEB_ARCH}.deb")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LP2CEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own catalogues (stock buttons, message boxes in the user's language);
# libcurl, which the program opens by its soname when the test email is first sent
# (mail/CurlLinux.cpp), so that dpkg-shlibdeps cannot see it: the OpenSSL build the program
# is compiled against, at least the version that has every option it sets; and the world's
# provider database that "Find my carrier's settings..." and lp2cel carriers read.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "wx3.2-i18n, libcurl4 (>= 7.85.0), mobile-broadband-provider-info")
