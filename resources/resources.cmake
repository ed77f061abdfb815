# The program's pictures and window icon, built into the executable so that it
# runs from any folder with no data files beside it.
#
# On Windows lp2cel.rc carries the PNGs, the icon, the version information and
# the toolkit's manifest. Elsewhere each PNG becomes a generated header
# <NAME>_png.h with the byte array that wxBITMAP_PNG(NAME) reads.
#
# Sets:
#   LP2CEL_RESOURCE_SOURCES       sources to add to the executable
#   LP2CEL_RESOURCE_INCLUDE_DIRS  include folders for those sources
#
# Custom command outputs are only visible in the directory that includes this
# file, so add the sources to a target defined there. With MSVC, link with
# /MANIFEST:NO: lp2cel.rc already embeds the toolkit's manifest, and a second
# one from the linker is a duplicate resource.

set(LP2CEL_RESOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(LP2CEL_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
set(LP2CEL_PICTURE_NAMES BRANTEL_LOGO_SMALL LP2CELL_SMALL2 BRANTELCONNECT GOOGLEPLAY ITUNES)

file(MAKE_DIRECTORY "${LP2CEL_GENERATED_DIR}")

set(LP2CEL_RESOURCE_SOURCES "${LP2CEL_RESOURCE_DIR}/Pictures.cpp")
set(lp2cel_picture_pngs "")
set(lp2cel_picture_headers "")
foreach(name IN LISTS LP2CEL_PICTURE_NAMES)
    set(png "${LP2CEL_RESOURCE_DIR}/${name}.png")
    set(header "${LP2CEL_GENERATED_DIR}/${name}_png.h")
    add_custom_command(
        OUTPUT "${header}"
        COMMAND "${CMAKE_COMMAND}" "-DNAME=${name}" "-DINPUT=${png}" "-DOUTPUT=${header}"
                -P "${LP2CEL_RESOURCE_DIR}/png2header.cmake"
        DEPENDS "${png}" "${LP2CEL_RESOURCE_DIR}/png2header.cmake"
        COMMENT "Embedding ${name}.png"
        VERBATIM)
    list(APPEND lp2cel_picture_pngs "${png}")
    list(APPEND lp2cel_picture_headers "${header}")
endforeach()
list(APPEND LP2CEL_RESOURCE_SOURCES ${lp2cel_picture_headers})
set_source_files_properties("${LP2CEL_RESOURCE_DIR}/Pictures.cpp"
    PROPERTIES OBJECT_DEPENDS "${lp2cel_picture_headers};${LP2CEL_RESOURCE_DIR}/sample.xpm")

if(WIN32)
    list(APPEND LP2CEL_RESOURCE_SOURCES "${LP2CEL_RESOURCE_DIR}/lp2cel.rc")
    # The resource compiler does not track the files an .rc names, only its #includes.
    set_source_files_properties("${LP2CEL_RESOURCE_DIR}/lp2cel.rc"
        PROPERTIES OBJECT_DEPENDS "${lp2cel_picture_pngs};${LP2CEL_RESOURCE_DIR}/sample.ico")
endif()

set(LP2CEL_RESOURCE_INCLUDE_DIRS "${LP2CEL_GENERATED_DIR}" "${LP2CEL_RESOURCE_DIR}")
