# Checked builds, each in a build folder of its own (scripts/sanitize, scripts/fuzz):
#   LP2CEL_SANITIZE  everything, tests included, under AddressSanitizer and UndefinedBehaviorSanitizer
#   LP2CEL_FUZZ      only the core's libraries and their libFuzzer targets (clang), also under both
option(LP2CEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(LP2CEL_FUZZ "Build only the core's libraries and their libFuzzer targets (needs clang)" OFF)

# Undefined behaviour stops the program like a memory error does, so a test cannot pass over it.
set(_lp2cel_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
if(LP2CEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LP2CEL_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # The library gets the fuzzer's coverage hooks; each target links libFuzzer's main.
  add_compile_options(${_lp2cel_sanitizers} -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=address,undefined)
elseif(LP2CEL_SANITIZE)
  # Unoptimised builds three times faster than -O2 under the sanitizers, and the tests spend
  # their time waiting on the toolkit, not in our code; line tables name the source lines in
  # reports, and asserts are on.
  add_compile_options(${_lp2cel_sanitizers} -O0 -g1 -UNDEBUG)
  add_link_options(-fsanitize=address,undefined)
endif()
