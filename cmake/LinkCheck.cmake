# The linker holds the layers apart: for each library of ours, a program that links all of it
# (every object, used or not) with only what its CMakeLists.txt says it links. A call into a
# library it does not name leaves a symbol undefined, and the build fails, naming it. The
# programs are stubs, built with the rest and never run. GNU ld and MinGW's (WHOLE_ARCHIVE).
function(lp2cel_check_links)
  set(stub "${CMAKE_BINARY_DIR}/link-check/main.cpp")
  file(WRITE "${stub}.new" "int main() { return 0; }\n")
  configure_file("${stub}.new" "${stub}" COPYONLY)
  foreach(library IN LISTS ARGN)
    add_executable(${library}_links "${stub}")
    target_link_libraries(${library}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    set_target_properties(${library}_links PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/link-check")
  endforeach()
endfunction()
