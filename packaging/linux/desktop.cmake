# What makes the Linux program installed software rather than a bare executable: the menu
# entry, AppStream metadata for software centres, the icon in the hicolor theme at each size
# plus the scalable drawing, the manual page, and the Debian copyright and changelog.

set(_here "${CMAKE_CURRENT_LIST_DIR}")
set(_out "${CMAKE_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${_out}")

install(FILES "${_here}/${LP2CEL_APP_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The release date is the version's build date (2.3.20211203: 2021-12-03).
string(REGEX REPLACE "^(....)(..)(..)$" "\\1-\\2-\\3" LP2CEL_RELEASE_DATE "${PROJECT_VERSION_PATCH}")
execute_process(COMMAND date -u -R -d "${LP2CEL_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE LP2CEL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file("${_here}/${LP2CEL_APP_ID}.metainfo.xml.in"
               "${_out}/${LP2CEL_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${_out}/${LP2CEL_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon, rendered from the committed drawings: the pixel-aligned one at 16 px, the
# detailed one at the larger sizes, and that drawing itself as the scalable icon.
find_program(LP2CEL_RSVG_CONVERT rsvg-convert)
if(NOT LP2CEL_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) is needed to render the "
                      "program's icons; scripts/install-deps installs it")
endif()
set(LP2CEL_ICON_SIZES 16 24 32 48 64 128 256)
set(_icons "")
foreach(size IN LISTS LP2CEL_ICON_SIZES)
  if(size EQUAL 16)
    set(_svg "${CMAKE_SOURCE_DIR}/resources/src/sample_16.svg")
  else()
    set(_svg "${CMAKE_SOURCE_DIR}/resources/src/sample.svg")
  endif()
  set(_dir "${_out}/icons/hicolor/${size}x${size}/apps")
  set(_png "${_dir}/${LP2CEL_APP_ID}.png")
  add_custom_command(
    OUTPUT "${_png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_dir}"
    COMMAND "${LP2CEL_RSVG_CONVERT}" -w ${size} -h ${size} "${_svg}" -o "${_png}"
    DEPENDS "${_svg}"
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND _icons "${_png}")
  install(FILES "${_png}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian's documentation files: compressed without a time stamp, so builds are reproducible.
find_program(LP2CEL_GZIP gzip REQUIRED)
configure_file("${_here}/changelog.in" "${_out}/changelog" @ONLY)
set(_docs "${_out}/changelog.gz" "${_out}/lp2cel-setup.1.gz" "${_out}/lp2cel.1.gz" "${_out}/fr/lp2cel.1.gz")
add_custom_command(
  OUTPUT ${_docs}
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${_out}/fr"
  COMMAND "${LP2CEL_GZIP}" -9nc "${_out}/changelog" > "${_out}/changelog.gz"
  COMMAND "${LP2CEL_GZIP}" -9nc "${_here}/lp2cel-setup.1" > "${_out}/lp2cel-setup.1.gz"
  COMMAND "${LP2CEL_GZIP}" -9nc "${_here}/lp2cel.1" > "${_out}/lp2cel.1.gz"
  COMMAND "${LP2CEL_GZIP}" -9nc "${_here}/lp2cel.fr.1" > "${_out}/fr/lp2cel.1.gz"
  DEPENDS "${_out}/changelog" "${_here}/lp2cel-setup.1" "${_here}/lp2cel.1" "${_here}/lp2cel.fr.1"
  COMMENT "Compressing the changelog and the manual pages")

add_custom_target(lp2cel_desktop_files ALL DEPENDS ${_icons} ${_docs})

install(FILES "${CMAKE_SOURCE_DIR}/resources/src/sample.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME "${LP2CEL_APP_ID}.svg")
install(FILES "${_out}/lp2cel-setup.1.gz" "${_out}/lp2cel.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# lp2cel's manual page in French, where man finds it for a French locale.
install(FILES "${_out}/fr/lp2cel.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
# lp2cel's commands, options and cards completed by bash, loaded when first asked for.
install(FILES "${_here}/lp2cel.bash-completion" DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME lp2cel)
install(FILES "${_here}/copyright" "${_out}/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lp2cel-setup)
