# The compilers' warnings, on for every file of ours, tests included, with GCC (Linux and
# MinGW-w64) and clang (the fuzz build, or any other); the toolkit's and the other libraries'
# headers come in as system headers, whose warnings are not ours to mend. Beyond -Wall and
# -Wextra: a name that hides another (-Wshadow), a class with virtual functions and a plain
# destructor, a cast that drops const, a format that is not a literal, an undefined macro in
# #if, a function that should have been static or declared, and (GCC) conditions repeated in
# an if-else chain or a logical operator on the same operands.
# LP2CEL_WERROR turns every warning into an error: the builds of scripts/run-tests set it, so
# that a new warning fails them.
option(LP2CEL_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-qual -Wformat=2
                    -Wundef -Wmissing-declarations)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wduplicated-cond -Wlogical-op)
endif()
if(LP2CEL_WERROR)
  add_compile_options(-Werror)
endif()
