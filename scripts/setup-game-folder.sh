#!/usr/bin/env bash
# Sets up the player's game folder in the user's data folder ($XDG_DATA_HOME/tarnek, else
# ~/.local/share/tarnek) from a game folder the disc builder made, and prints its path.
# PLAYERS.DAT, the saved games (.GAM), golf.cfg and screenshots/ live there, so a rebuild or
# `rm -rf build` loses nothing; the discs stay where the builder put them and machine.cfg
# points the CD drive at them.
# Usage: setup-game-folder.sh BUILT_GAME_FOLDER
set -euo pipefail
built=$(cd "$1" && pwd)
base=${XDG_DATA_HOME:-}
case "$base" in /*) ;; *) base=$HOME/.local/share ;; esac
data=$base/tarnek
mkdir -p "$data/golf/program" "$data/screenshots"

# The builder's own files: a rebuild may bring new ones.
for f in TARNEK.DAT gus0.bin sbl0.bin GOLF.BAT ORVALLE.BMP; do
  if [ -e "$built/$f" ]; then cp -f "$built/$f" "$data/$f"; fi
done
# The player's settings: written once, then his.
if [ ! -e "$data/golf.cfg" ]; then cp "$built/golf.cfg" "$data/golf.cfg"; fi

# The discs of the built machine.cfg, as absolute folders.
discs=""
line=$(grep -i '^[[:space:]]*cdrom' "$built/machine.cfg" | head -n 1 | sed 's/#.*//')
letter=$(printf '%s' "${line%%=*}" | awk '{print toupper($2)}')
for d in ${line#*=}; do
  case "$d" in /*) ;; *) d=$built/$d ;; esac
  discs="$discs $(cd "$d" && pwd)"
done
cdrom="cdrom $letter =$discs"

if [ ! -e "$data/machine.cfg" ]; then
  cat > "$data/machine.cfg" <<CFG
# The machine the game runs on (set up by scripts/setup-game-folder.sh).
drive C = .        # the game folder: golf.cfg, PLAYERS.DAT, the saved games
$cdrom
current = C:\\
aspect = 4:3       # 640 x 400 as the monitors of its time showed it (square: aspect = 1:1)
scaling = fit      # integer, fit (the largest in proportion) or stretch
title = Orvalle
icon = ORVALLE.BMP
CFG
else
  # Keep the player's own lines; only the discs follow the build.
  tmp=$(mktemp "$data/.machine.XXXXXX")
  # The window's title and icon are added to a folder set up before they existed.
  awk -v cd="$cdrom" 'tolower($1) == "cdrom" { print cd; next }
    tolower($1) == "title" { t = 1 } tolower($1) == "icon" { i = 1 } { print }
    END { if (!t) print "title = Orvalle"; if (!i) print "icon = ORVALLE.BMP" }' \
    "$data/machine.cfg" > "$tmp"
  chmod 644 "$tmp"
  mv -f "$tmp" "$data/machine.cfg"
fi
printf '%s\n' "$data"
