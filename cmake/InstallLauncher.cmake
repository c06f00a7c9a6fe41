# Run by `cmake --install` after the program's files are in place: writes the folder's
# desktop launcher into $XDG_DATA_HOME/applications (~/.local/share/applications when
# unset), starting the installed program in its own folder with the program's icon. The
# prefix is the program's folder. Each folder has a launcher of its own, so installing a
# second folder never takes the first one's away from the menu: the usual folder ~/Casalvo
# has casalvo.desktop, "Casalvo 2.0"; any other has casalvo-NAME-HASH.desktop (NAME from the
# folder's name, HASH from its whole path), "Casalvo 2.0 (FOLDER)".

# `cmake --install --prefix` has made the prefix absolute already.
string(REGEX REPLACE "(.)/+$" "\\1" folder "${CMAKE_INSTALL_PREFIX}")
if(NOT IS_ABSOLUTE "${folder}")
  message(FATAL_ERROR "The program's folder must be an absolute path: ${folder}")
endif()
if(DEFINED ENV{XDG_DATA_HOME} AND IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
  set(applications "$ENV{XDG_DATA_HOME}/applications")
elseif(DEFINED ENV{HOME})
  set(applications "$ENV{HOME}/.local/share/applications")
else()
  message(WARNING "Neither XDG_DATA_HOME nor HOME is set: no desktop launcher is installed")
  return()
endif()

# A value of the desktop entry format: backslashes doubled, and no line may break it.
function(casalvo_desktop_value text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The program as one quoted argument of Exec: inside the quotes ", `, $ and \ take a
# backslash, and % (a field code to the launcher) is written twice.
set(program "${folder}/casalvo")
string(REPLACE "\\" "\\\\" program "${program}")
foreach(c "\"" "`" "$")
  string(REPLACE "${c}" "\\${c}" program "${program}")
endforeach()
casalvo_desktop_value("\"${program}\"" exec)
string(REPLACE "%" "%%" exec "${exec}")
casalvo_desktop_value("${folder}" path)
casalvo_desktop_value("${folder}/casalvo.svg" icon)

set(usual "")
if(DEFINED ENV{HOME} AND IS_ABSOLUTE "$ENV{HOME}")
  file(REAL_PATH "$ENV{HOME}/Casalvo" usual)
endif()
file(REAL_PATH "${folder}" real_folder)
set(shared_launcher "${applications}/casalvo.desktop")
if(real_folder STREQUAL usual)
  set(launcher "${shared_launcher}")
  set(name "Casalvo 2.0")
else()
  get_filename_component(base "${folder}" NAME)
  string(REGEX REPLACE "[^A-Za-z0-9]+" "-" base "${base}")
  string(REGEX REPLACE "^-+|-+$" "" base "${base}")
  string(SUBSTRING "${base}" 0 32 base)
  string(SHA1 hash "${real_folder}")
  string(SUBSTRING "${hash}" 0 8 hash)
  if(base STREQUAL "")
    set(launcher "${applications}/casalvo-${hash}.desktop")
  else()
    set(launcher "${applications}/casalvo-${base}-${hash}.desktop")
  endif()
  # The folder as the user knows it: under the home folder, from "~".
  set(shown "${folder}")
  if(DEFINED ENV{HOME} AND IS_ABSOLUTE "$ENV{HOME}")
    string(REGEX REPLACE "(.)/+$" "\\1" home "$ENV{HOME}")
    string(FIND "${folder}" "${home}/" at)
    if(at EQUAL 0)
      string(LENGTH "${home}" home_length)
      string(SUBSTRING "${folder}" ${home_length} -1 shown)
      set(shown "~${shown}")
    endif()
  endif()
  casalvo_desktop_value("Casalvo 2.0 (${shown})" name)
endif()

message(STATUS "Installing: ${launcher}")
file(MAKE_DIRECTORY "${applications}")
# Written beside and renamed over, so a launcher is never seen half written.
file(WRITE "${launcher}.new"
  "[Desktop Entry]\n"
  "Type=Application\n"
  "Version=1.4\n"
  "Name=${name}\n"
  "Comment=Il programma per chi possiede e gestisce immobili in locazione\n"
  "Exec=${exec}\n"
  "Path=${path}\n"
  "Icon=${icon}\n"
  "Terminal=false\n"
  "Categories=Office;Finance;\n")
file(RENAME "${launcher}.new" "${launcher}")

# Before each folder had its own launcher, every install wrote casalvo.desktop: one still
# starting this folder now stands beside the folder's own and is removed.
if(NOT launcher STREQUAL shared_launcher AND EXISTS "${shared_launcher}")
  file(STRINGS "${shared_launcher}" shared_path REGEX "^Path=")
  if(shared_path STREQUAL "Path=${path}")
    message(STATUS "Removing: ${shared_launcher}, now ${launcher}")
    file(REMOVE "${shared_launcher}")
  endif()
endif()
