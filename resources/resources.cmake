# The program's pictures and window icon, built into the executable so that it
# runs from any folder with no data files beside it.
#
# Every picture comes rendered at 100%, 150% and 200% (NAME.png, NAME_1_5x.png,
# NAME_2x.png; render.sh makes them from the drawings in src/). On Windows
# lp2cel.rc carries these PNGs, the icon, the version information and the
# toolkit's manifest. Elsewhere each PNG, and the icon's PNGs, become a generated
# header <FILE>_png.h with the byte array PicturesPosix.cpp reads.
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
set(LP2CEL_PICTURE_NAMES BRANTEL_LOGO_SMALL BRANTEL_LOGO_DARK LP2CELL_SMALL2 BRANTELCONNECT GOOGLEPLAY ITUNES BRANTELCONNECT_FR GOOGLEPLAY_FR ITUNES_FR)
set(LP2CEL_PICTURE_SCALES "" _1_5x _2x)
set(LP2CEL_ICON_SIZES 16 24 32 48 64)

file(MAKE_DIRECTORY "${LP2CEL_GENERATED_DIR}")

set(LP2CEL_RESOURCE_SOURCES "${LP2CEL_RESOURCE_DIR}/Pictures.cpp"
                            "${LP2CEL_RESOURCE_DIR}/PicturesPosix.cpp"
                            "${LP2CEL_RESOURCE_DIR}/PicturesWin.cpp")
lp2cel_platform_files(LP2CEL_RESOURCE_SOURCES)
set(lp2cel_picture_files "")
foreach(name IN LISTS LP2CEL_PICTURE_NAMES)
    foreach(scale IN LISTS LP2CEL_PICTURE_SCALES)
        list(APPEND lp2cel_picture_files "${name}${scale}")
    endforeach()
endforeach()
set(lp2cel_picture_pngs "")
foreach(name IN LISTS lp2cel_picture_files)
    list(APPEND lp2cel_picture_pngs "${LP2CEL_RESOURCE_DIR}/${name}.png")
endforeach()

if(LP2CEL_WIN)
    list(APPEND LP2CEL_RESOURCE_SOURCES "${LP2CEL_RESOURCE_DIR}/lp2cel.rc")
    # The resource compiler does not track the files an .rc names, only its #includes.
    set_source_files_properties("${LP2CEL_RESOURCE_DIR}/lp2cel.rc"
        PROPERTIES OBJECT_DEPENDS "${lp2cel_picture_pngs};${LP2CEL_RESOURCE_DIR}/sample.ico")
    set(LP2CEL_RESOURCE_INCLUDE_DIRS "${LP2CEL_RESOURCE_DIR}")
else()
    foreach(size IN LISTS LP2CEL_ICON_SIZES)
        list(APPEND lp2cel_picture_files "sample_${size}")
    endforeach()
    set(lp2cel_picture_headers "")
    foreach(name IN LISTS lp2cel_picture_files)
        set(png "${LP2CEL_RESOURCE_DIR}/${name}.png")
        set(header "${LP2CEL_GENERATED_DIR}/${name}_png.h")
        add_custom_command(
            OUTPUT "${header}"
            COMMAND "${CMAKE_COMMAND}" "-DNAME=${name}" "-DINPUT=${png}" "-DOUTPUT=${header}"
                    -P "${LP2CEL_RESOURCE_DIR}/png2header.cmake"
            DEPENDS "${png}" "${LP2CEL_RESOURCE_DIR}/png2header.cmake"
            COMMENT "Embedding ${name}.png"
            VERBATIM)
        list(APPEND lp2cel_picture_headers "${header}")
    endforeach()
    list(APPEND LP2CEL_RESOURCE_SOURCES ${lp2cel_picture_headers})
    set_source_files_properties("${LP2CEL_RESOURCE_DIR}/PicturesPosix.cpp"
        PROPERTIES OBJECT_DEPENDS "${lp2cel_picture_headers}")
    set(LP2CEL_RESOURCE_INCLUDE_DIRS "${LP2CEL_GENERATED_DIR}" "${LP2CEL_RESOURCE_DIR}")
endif()
