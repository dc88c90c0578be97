# ccache, shared between clones: paths under the source folder are hashed relative to
# it (CCACHE_BASEDIR) and the build folder is left out of the hash of objects with debug
# information (CCACHE_NOHASHDIR), so a fresh clone in another folder hits the cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(_launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

# Gives a path-valued definition only to the sources of `target` that use it, so that
# the others compile the same in every clone and share the cache.
function(kestrova_path_definition target name value)
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  foreach(_source ${_sources})
    cmake_path(ABSOLUTE_PATH _source BASE_DIRECTORY ${_dir} OUTPUT_VARIABLE _path)
    file(STRINGS ${_path} _uses REGEX "${name}")
    if(_uses)
      set_property(SOURCE ${_path} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_DEFINITIONS
                   "${name}=\"${value}\"")
    endif()
  endforeach()
endfunction()
