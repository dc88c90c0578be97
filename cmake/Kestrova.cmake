# Helpers that keep the per-folder CMake files to one line per layer.
# A layer is one folder of src/; its sources are found by glob so that adding a
# class never needs a CMake edit.

# Each layer sees only its own headers and those of the layers it links: its include
# root is a folder of the build tree holding one link, <root>/platform/core -> src/platform/core,
# so includes keep their spelling ("platform/core/Log.h") and an include of a layer that
# is not linked fails the build.
function(kestrova_layer_root target dir)
  get_filename_component(_abs ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR}/src ${_abs})
  set(_root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(_parent ${_root}/${_rel} DIRECTORY)
  file(MAKE_DIRECTORY ${_parent})
  file(CREATE_LINK ${_abs} ${_root}/${_rel} SYMBOLIC)
  set(KESTROVA_LAYER_ROOT ${_root} PARENT_SCOPE)
endfunction()

function(kestrova_layer target dir)
  kestrova_layer_root(${target} ${dir})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  if(NOT _srcs)
    # A layer with headers only (or none yet) still carries its dependencies.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${KESTROVA_LAYER_ROOT})
    target_link_libraries(${target} INTERFACE kestrova_options ${ARGN})
    return()
  endif()
  add_library(${target} STATIC ${_srcs})
  target_include_directories(${target} PUBLIC ${KESTROVA_LAYER_ROOT})
  target_link_libraries(${target} PUBLIC kestrova_options ${ARGN})
endfunction()

# Compile settings of test code (the test programs and their fixtures).
function(kestrova_test_code target)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE kestrova_heavy)
  endif()
  # In the sanitised builds the test code itself is compiled without optimisation: the
  # sanitisers' instrumentation of the test macros' large bodies at -O2 was most of the
  # build's time, and the code under test, in the libraries, keeps the build's -O2.
  # Its undefined-behaviour checks trap instead of printing: a printing check keeps a
  # record of its source place and types, which in the test code (templates instantiated
  # at -O0 in every file) came to 1.5 GB of the test program, relocated at every start
  # of each of its cases. The address sanitiser reports a trap with its stack.
  if(KESTROVA_SANITIZE)
    target_compile_options(${target} PRIVATE -O0 -fsanitize-undefined-trap-on-error)
  endif()
endfunction()

# One test executable per folder of tests/, registered with CTest.
function(kestrova_tests target dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT _srcs)
    return()
  endif()
  # The fixtures' bodies (a fixture that wires the game maps hundreds of types) compile
  # once, in a library of their own that the benchmarks built on them link too; their
  # headers declare them, so a test file that includes one compiles only its own cases.
  set(_fixtures ${_srcs})
  list(FILTER _fixtures INCLUDE REGEX "Fixtures?\\.cpp$")
  list(FILTER _srcs EXCLUDE REGEX "Fixtures?\\.cpp$")
  add_executable(${target} ${_srcs})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARGN} test_support GTest::gtest_main GTest::gmock)
  set(_programs ${target})
  if(_fixtures)
    add_library(${target}_fixtures STATIC ${_fixtures})
    target_include_directories(${target}_fixtures PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target}_fixtures PUBLIC ${ARGN} test_support GTest::gtest GTest::gmock)
    target_link_libraries(${target} PRIVATE ${target}_fixtures)
    list(APPEND _programs ${target}_fixtures)
  endif()
  foreach(_program ${_programs})
    kestrova_test_code(${_program})
  endforeach()
  # The leak checker's tracer can crash on the dynamic TLS that the GL driver's threads
  # leave, depending on the process's layout; it does not follow __tls_get_addr here, and
  # a program whose checker still crashed at exit runs once more.
  if(KESTROVA_SANITIZE)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
                          "${PROJECT_SOURCE_DIR}/scripts/leak-check-retry.sh")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT
                       "KESTROVA_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp;ASAN_OPTIONS=intercept_tls_get_addr=0:handle_sigill=1")
  # Once more, every case of the program in one process, in its order: state that one
  # case leaves behind for the next shows only so.
  add_test(NAME whole.${target} COMMAND ${target})
  # The longest single test of a run: started first, it does not end the run alone.
  set_tests_properties(whole.${target} PROPERTIES TIMEOUT 3600 COST 100000 ENVIRONMENT
                       "KESTROVA_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp;ASAN_OPTIONS=intercept_tls_get_addr=0:handle_sigill=1")
endfunction()

# Every build compiles the benchmarks, so that none goes stale; the release build links
# and runs them. The sanitised builds compile them plainly, without optimisation or debug
# information, and do not link them: each would be a copy of the whole sanitised game,
# about 180 MB a benchmark and a third of the tree's disk.
function(kestrova_bench target)
  if(KESTROVA_SANITIZE)
    add_library(${target} OBJECT ${ARGN})
    target_compile_options(${target} PRIVATE -O0 -g0)
  else()
    add_executable(${target} ${ARGN})
  endif()
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE kestrova_heavy)
  endif()
endfunction()
