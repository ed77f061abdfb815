# Turns one PNG into a C++ header holding its bytes, the form PicturesPosix.cpp
# reads where images cannot live in the executable's resources.
# Usage: cmake -DNAME=<NAME> -DINPUT=<NAME>.png -DOUTPUT=<NAME>_png.h -P png2header.cmake

foreach(arg NAME INPUT OUTPUT)
    if(NOT DEFINED ${arg})
        message(FATAL_ERROR "png2header.cmake: -D${arg}=... is required")
    endif()
endforeach()

file(READ "${INPUT}" hex HEX)
if(hex STREQUAL "")
    message(FATAL_ERROR "png2header.cmake: ${INPUT} is empty")
endif()

# Sixteen bytes to a line; CMake regexes have no counted repetition, so spell it out.
string(REPEAT "[0-9a-f][0-9a-f]" 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPLACE "\n" "\n    " bytes "${bytes}")
string(REGEX REPLACE "[ \n]+$" "" bytes "${bytes}")

file(WRITE "${OUTPUT}"
"// Generated at build time from ${NAME}.png by png2header.cmake; do not edit.
static const unsigned char ${NAME}_png[] = {
    ${bytes}
};
")
