#!/usr/bin/env bash
# Installs what is missing (Debian, as root or through sudo); quiet when all is there.
#   install-deps.sh play   what building the game and its discs and playing need
#   install-deps.sh        that and what the tests, benchmarks and packaging need
set -euo pipefail
players=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libpng-dev
  espeak-ng sox
)
developers=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev libgif-dev
  xvfb xauth tmux xdotool imagemagick x11-utils
  appstream desktop-file-utils man-db dpkg-dev
)
packages=("${players[@]}")
[ "${1:-}" = play ] || packages+=("${developers[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
