# Run by `cmake --install` after the program's files are in place: writes the desktop
# launcher casalvo.desktop into $XDG_DATA_HOME/applications (~/.local/share/applications
# when unset), starting the installed program in its own folder with the program's icon.
# The prefix is the program's folder.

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

set(launcher "${applications}/casalvo.desktop")
message(STATUS "Installing: ${launcher}")
file(MAKE_DIRECTORY "${applications}")
# Written beside and renamed over, so a launcher is never seen half written.
file(WRITE "${launcher}.new"
  "[Desktop Entry]\n"
  "Type=Application\n"
  "Version=1.5\n"
  "Name=Casalvo 2.0\n"
  "Comment=Il programma per chi possiede e gestisce immobili in locazione\n"
  "Exec=${exec}\n"
  "Path=${path}\n"
  "Icon=${icon}\n"
  "Terminal=false\n"
  "Categories=Office;Finance;\n")
file(RENAME "${launcher}.new" "${launcher}")
