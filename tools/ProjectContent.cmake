# The demo game's project files: content/project/ is installed under app/storage/, so
# the game finds "common/_project.json" and each case's "<folder>/_project.json" in its
# storage folder, the data root it loads project files from. Part of the content build.
file(GLOB_RECURSE KESTROVA_PROJECT_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/project/*.json)
set(KESTROVA_PROJECT_STAMP ${CMAKE_BINARY_DIR}/content-project.stamp)
add_custom_command(
  OUTPUT ${KESTROVA_PROJECT_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/content/project ${CMAKE_BINARY_DIR}/app/storage
  COMMAND ${CMAKE_COMMAND} -E touch ${KESTROVA_PROJECT_STAMP}
  DEPENDS ${KESTROVA_PROJECT_FILES}
  COMMENT "Installing the project files into ${CMAKE_BINARY_DIR}/app/storage")
add_custom_target(content_project ALL DEPENDS ${KESTROVA_PROJECT_STAMP})
# The content target is declared further down this folder's CMake file.
cmake_language(DEFER CALL add_dependencies content content_project)
