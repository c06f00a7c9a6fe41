# Fails, naming each file and line, when a file under src/ui includes a header of a
# subsystem (any folder of src/ other than common and ui): the shared window layer reaches
# the subsystems only through the interfaces it is given.
#   cmake -DSOURCE_DIR=<repo>/src -P uiincludes.cmake
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(subsystems "")
foreach(entry ${entries})
  if(IS_DIRECTORY "${SOURCE_DIR}/${entry}" AND NOT entry STREQUAL "common" AND NOT entry STREQUAL "ui")
    list(APPEND subsystems "${entry}")
  endif()
endforeach()
list(JOIN subsystems "|" alternatives)

file(GLOB_RECURSE files "${SOURCE_DIR}/ui/*")
set(found "")
foreach(file ${files})
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${alternatives})/")
  foreach(line ${lines})
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
    string(APPEND found "  src/${shown}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "src/ui includes subsystem headers:\n${found}")
endif()
message(STATUS "src/ui includes none of: ${subsystems}")
