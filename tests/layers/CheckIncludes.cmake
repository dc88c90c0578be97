# Fails when a source under DIR (the game's sources, laid out by package) includes a
# game header that its package may not include, naming each such file and include.
#
# The game's packages include downwards only:
#   application -> command -> view -> model, asset, APIDataBase -> utils, notify -> platform
# The files at the game's root belong to a package too: GameRoot, DisplayCore and
# KestrovaMobile start the application and stand with it; GlobalConst and EmbededFonts
# are the build's constants and built-in fonts, which every package reads.
#
# One row a package: the game packages its files may include. model, asset and
# APIDataBase use each other both ways; utils and notify stand lowest, but a utility
# reads configuration assets and notifications carry model payloads, so they are held
# to the same row as the model.
cmake_minimum_required(VERSION 3.20)

set(_everything application GameRoot DisplayCore KestrovaMobile command view model asset APIDataBase utils
                notify GlobalConst EmbededFonts)
set(_below_view model asset APIDataBase utils notify GlobalConst EmbededFonts)

set(_allowed_application ${_everything})
set(_allowed_GameRoot ${_everything})
set(_allowed_DisplayCore ${_everything})
set(_allowed_KestrovaMobile ${_everything})
set(_allowed_command command view ${_below_view})
set(_allowed_view view ${_below_view})
foreach(_package ${_below_view})
  set(_allowed_${_package} ${_below_view})
endforeach()

# The package of a game path ("model/room/X.h", "GameRoot.h"): its first folder, or the
# name of a file at the root.
function(_package_of path out)
  if(path MATCHES "^([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    get_filename_component(_name ${path} NAME_WE)
    set(${out} ${_name} PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE _files RELATIVE ${DIR} ${DIR}/*.h ${DIR}/*.cpp)
list(SORT _files)
set(_found "")
foreach(_file ${_files})
  _package_of(${_file} _from)
  if(NOT DEFINED _allowed_${_from})
    string(APPEND _found "\n  ${_file}: the package ${_from} has no row in the table")
    continue()
  endif()
  file(STRINGS ${DIR}/${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/")
  foreach(_line ${_lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"game/([^\"]+)\".*" "\\1" _header "${_line}")
    _package_of(${_header} _to)
    if(NOT _to IN_LIST _allowed_${_from})
      string(STRIP "${_line}" _line)
      string(APPEND _found "\n  ${_file}: ${_line} (${_from} may not include ${_to})")
    endif()
  endforeach()
endforeach()
if(_found)
  message(FATAL_ERROR "the game's packages include upwards:${_found}")
endif()
