# The project's version as the Windows version information wants it: four 16-bit numbers,
# so the build date 20211203 of 2.3.20211203 becomes 2021,1203.
math(EXPR LP2CEL_VERSION_YEAR "${PROJECT_VERSION_PATCH} / 10000")
math(EXPR LP2CEL_VERSION_MONTH_DAY "${PROJECT_VERSION_PATCH} % 10000")
set(LP2CEL_VERSION_QUAD
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${LP2CEL_VERSION_YEAR}.${LP2CEL_VERSION_MONTH_DAY}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/lp2cel_version.h.in"
               "${LP2CEL_GENERATED_DIR}/lp2cel_version.h" @ONLY)
# lp2cel.rc includes the generated header.
list(APPEND LP2CEL_RESOURCE_INCLUDE_DIRS "${LP2CEL_GENERATED_DIR}")
list(REMOVE_DUPLICATES LP2CEL_RESOURCE_INCLUDE_DIRS)
