#!/usr/bin/env bash
# Installs what building, running and testing Casalvo needs, from Debian's packages.
# Does nothing when everything is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6-dev
  libqt6opengl6-dev libgl1-mesa-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth x11-apps xdotool imagemagick poppler-utils dbus-daemon
  qt6-translations-l10n
  libbenchmark-dev
  clang-format git
  clang libclang-rt-14-dev
  lame
  libqpdf-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
