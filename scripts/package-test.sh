#!/usr/bin/env bash
# The install tree and the Debian package of the default build, after its discs were built
# (build/default/play): the desktop entry, the AppStream metadata and the man pages are
# valid, then the package is installed with dpkg (as root or through sudo), plays a hole with
# an empty HOME from any folder, and is removed again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

cmake --install "$build" --prefix "$work/tree" >/dev/null
tree=$work/tree
desktop-file-validate "$tree/share/applications/org.tarnek.tarnek.desktop"
appstreamcli validate --no-net --pedantic "$tree/share/metainfo/org.tarnek.tarnek.metainfo.xml"
for page in tarnek.6 tarnek-update.6; do
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tree/share/man/man6/$page" 2>&1 >/dev/null)
  [ -z "$out" ] || { echo "$page: $out"; exit 1; }
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$tree/share/man/man6/$page" | grep -q "^SYNOPSIS"
done
for size in 16 32 48 64 128 256; do
  test -s "$tree/share/icons/hicolor/${size}x${size}/apps/tarnek.png"
done

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/tarnek_*.deb)
echo "package: $(basename "$deb") ($(du -h "$deb" | cut -f1))"
dpkg-deb -f "$deb" Depends
$SUDO dpkg -i "$deb" >/dev/null
status=0
(
  set -e
  home=$work/home
  mkdir -p "$home"
  cd "$work"
  run() { env -i HOME="$home" PATH=/usr/bin:/bin "$@"; }
  run tarnek --version
  run tarnek --demo --holes 1 --headless
  test -s "$home/.local/share/tarnek/machine.cfg"
) || status=$?
$SUDO dpkg -r tarnek >/dev/null
exit "$status"
