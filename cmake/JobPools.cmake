# Ninja runs one job per core by default, but a sanitised test file with its fixtures can
# take close to 3 GiB to compile, so a machine with many cores and little memory runs out of
# it. The pools bound the compile and link jobs by the memory free when the build is
# configured; the `cmake --preset` of every build step configures again, so the bound
# follows the machine.
if(CMAKE_GENERATOR MATCHES "Ninja")
  cmake_host_system_information(RESULT _kestrova_free_mib QUERY AVAILABLE_PHYSICAL_MEMORY)
  cmake_host_system_information(RESULT _kestrova_cores QUERY NUMBER_OF_LOGICAL_CORES)
  set(KESTROVA_COMPILE_MIB "3200" CACHE STRING "Memory a compile job may take, in MiB")
  set(KESTROVA_LINK_MIB "4000" CACHE STRING "Memory a link job may take, in MiB")
  math(EXPR _kestrova_compile_jobs "${_kestrova_free_mib} / ${KESTROVA_COMPILE_MIB}")
  math(EXPR _kestrova_link_jobs "${_kestrova_free_mib} / ${KESTROVA_LINK_MIB}")
  foreach(_pool _kestrova_compile_jobs _kestrova_link_jobs)
    if(${_pool} LESS 1)
      set(${_pool} 1)
    elseif(${_pool} GREATER _kestrova_cores)
      set(${_pool} ${_kestrova_cores})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY JOB_POOLS kestrova_compile=${_kestrova_compile_jobs}
                                         kestrova_link=${_kestrova_link_jobs})
  set(CMAKE_JOB_POOL_COMPILE kestrova_compile)
  set(CMAKE_JOB_POOL_LINK kestrova_link)
  message(STATUS "Build jobs: ${_kestrova_compile_jobs} compiling, ${_kestrova_link_jobs} linking "
                 "(${_kestrova_free_mib} MiB free)")
endif()
