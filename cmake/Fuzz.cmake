# libFuzzer targets (tests/fuzz/), built with clang and the sanitisers. With the option
# on, every library is instrumented for the fuzzer's coverage, so it sees into the
# parsers; the instrumented libraries still link into ordinary programs.
option(KESTROVA_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(KESTROVA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KESTROVA_FUZZ needs clang, not ${CMAKE_CXX_COMPILER_ID}")
  endif()
  if(NOT KESTROVA_SANITIZE)
    message(FATAL_ERROR "KESTROVA_FUZZ needs KESTROVA_SANITIZE")
  endif()
  target_compile_options(kestrova_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(kestrova_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
