#!/usr/bin/env bash
# Installs what building and running needs and is missing (nothing, and no package
# manager, once everything is there), builds Casalvo, installs it into the user's program
# folder and starts it there at its login window.
#
#   bash tools/run.sh [FOLDER]
#
# The program folder is FOLDER, else $CASALVO_HOME, else ~/Casalvo. The program keeps its
# archives, settings, password file, logo and documents in that folder; installing again
# replaces only the program's own files (and the folder's launcher in
# ${XDG_DATA_HOME:-~/.local/share}/applications: casalvo.desktop for ~/Casalvo, one named
# for the folder for any other), never the user's data.
set -euo pipefail
cd "$(dirname "$0")/.."
home=$(realpath -m -- "${1:-${CASALVO_HOME:-$HOME/Casalvo}}")
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCASALVO_BUILD_TESTS=OFF
cmake --build build --target casalvo casalvo_companions casalvo_alarm_sound
cmake --install build --prefix "$home"
cd "$home"
exec "$home/casalvo"
