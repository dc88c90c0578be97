# Ninja runs one job per core by default, but a sanitised test file can take over 1 GiB to
# compile and a test fixture over 2 GiB, so a machine with many cores and little memory
# runs out of it. The pools bound the jobs by the memory free when the build is configured: the game's
# and the tools' sources take under 1 GiB each and share the `kestrova_compile` pool, the
# test programs' sources take the `kestrova_heavy` pool, and links the `kestrova_link` pool.
# Ninja's own job limit (`-j`, by default the cores and two) bounds them all together. The
# `cmake --preset` of every build step configures again, so the bounds follow the machine.
if(CMAKE_GENERATOR MATCHES "Ninja")
  cmake_host_system_information(RESULT _kestrova_free_mib QUERY AVAILABLE_PHYSICAL_MEMORY)
  cmake_host_system_information(RESULT _kestrova_cores QUERY NUMBER_OF_LOGICAL_CORES)
  set(KESTROVA_COMPILE_MIB "1000" CACHE STRING "Memory a compile job of the game or the tools may take, in MiB")
  set(KESTROVA_HEAVY_MIB "2000" CACHE STRING "Memory a compile job of a test program may take, in MiB")
  set(KESTROVA_LINK_MIB "4000" CACHE STRING "Memory a link job may take, in MiB")
  # A heavy job may run beside light ones: the heavy pool leaves a light job's share of
  # the memory for each core.
  math(EXPR _kestrova_compile_jobs "${_kestrova_free_mib} / ${KESTROVA_COMPILE_MIB}")
  math(EXPR _kestrova_heavy_jobs "(${_kestrova_free_mib} - ${_kestrova_cores} * ${KESTROVA_COMPILE_MIB} / 4) / ${KESTROVA_HEAVY_MIB}")
  math(EXPR _kestrova_link_jobs "${_kestrova_free_mib} / ${KESTROVA_LINK_MIB}")
  foreach(_pool _kestrova_compile_jobs _kestrova_heavy_jobs _kestrova_link_jobs)
    if(${_pool} LESS 1)
      set(${_pool} 1)
    elseif(${_pool} GREATER _kestrova_cores)
      set(${_pool} ${_kestrova_cores})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY JOB_POOLS kestrova_compile=${_kestrova_compile_jobs}
                                         kestrova_heavy=${_kestrova_heavy_jobs} kestrova_link=${_kestrova_link_jobs})
  set(CMAKE_JOB_POOL_COMPILE kestrova_compile)
  set(CMAKE_JOB_POOL_LINK kestrova_link)
  message(STATUS "Build jobs: ${_kestrova_compile_jobs} compiling, ${_kestrova_heavy_jobs} compiling tests, "
                 "${_kestrova_link_jobs} linking (${_kestrova_free_mib} MiB free)")
endif()
