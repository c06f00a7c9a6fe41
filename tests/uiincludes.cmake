# Fails, naming each file and line, when a file under src/ui includes a header of a
# subsystem (any folder of src/ other than common and ui): the shared window layer reaches
# the subsystems only through the interfaces it is given. Within it, the screen-reader layer
# (ui/reader) and the key layer (ui/keys), which every window uses, include nothing of the
# windows' own rooms (ui/card, ui/list, ui/report ...), and the root of src/ui nothing of the
# key layer, but for everywindow.cpp, which installs each layer's part for the whole program.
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

# The rooms of the windows: every folder of src/ui but the two layers and the pictures.
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/ui" "${SOURCE_DIR}/ui/*")
set(rooms "")
foreach(entry ${entries})
  if(IS_DIRECTORY "${SOURCE_DIR}/ui/${entry}" AND NOT entry MATCHES "^(reader|keys|art)$")
    list(APPEND rooms "${entry}")
  endif()
endforeach()
list(JOIN rooms "|" windowRooms)

# Each rule: the files it holds for (a glob under src/ui), and the headers they may not include.
set(rules "reader/*|ui/(${windowRooms})/" "keys/*|ui/(${windowRooms})/" "*.*|ui/keys/")
foreach(rule ${rules})
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 where)
  list(SUBLIST parts 1 -1 forbidden)
  list(JOIN forbidden "|" forbidden)
  file(GLOB files "${SOURCE_DIR}/ui/${where}")
  list(FILTER files EXCLUDE REGEX "/ui/everywindow\\.cpp$")
  foreach(file ${files})
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${forbidden}")
    foreach(line ${lines})
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      string(APPEND crossed "  src/${shown}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(crossed)
  message(FATAL_ERROR "a room of src/ui includes what it may not use:\n${crossed}")
endif()
message(STATUS "src/ui/reader and src/ui/keys include none of: ${rooms}; the root of src/ui, nothing of keys but everywindow.cpp")
