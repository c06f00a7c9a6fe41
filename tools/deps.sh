#!/usr/bin/env bash
# Installs from Debian's packages what building and running Casalvo needs (tools/run.sh)
# and, with --tests, what the tests, checks and benchmarks add (tools/test.sh). Calls no
# package manager when everything is already there.
#
#   bash tools/deps.sh [--tests]
#
# Only real packages are listed: a virtual name (one that other packages provide) is never
# installed itself, so it would count as missing on every run. tools/check-deps.py checks
# that both lists hold real packages and that the program's build and the tests' use
# nothing they do not bring.
set -euo pipefail
program_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-multimedia-dev qt6-svg-dev
  libqt6opengl6-dev libgl1-mesa-dev
  fonts-liberation2 fonts-dejavu-core
  qt6-translations-l10n
  lame
  libqpdf-dev
)
test_packages=(
  python3
  xvfb xauth x11-apps xdotool imagemagick poppler-utils dbus-daemon at-spi2-core desktop-file-utils openbox
  python3-gi gir1.2-atspi-2.0
  libbenchmark-dev
  clang-format git
  clang libclang-rt-14-dev
)
packages=("${program_packages[@]}")
case "${1:-}" in
  --tests) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: tools/deps.sh [--tests]" >&2; exit 2 ;;
esac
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
