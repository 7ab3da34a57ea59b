#!/usr/bin/env bash
# Builds the game and its discs (the `play` preset: no tests) and starts it. The player's game
# folder (golfers, saved games, screenshots) is $XDG_DATA_HOME/tarnek, else
# ~/.local/share/tarnek; the program sets it up at its first start. Without a display computer
# golfers play three holes headless (tarnek --demo --holes 3) and it says where their pictures
# went.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play --target tarnek discbuild fixturedisc update
build=$PWD/build/play
play=$build/play
# The discs, the game folder and the update disc (built once, then taken from the cache).
if "$build/discbuild" "$play"; then
  game="$play/game"
else
  echo "The disc builder failed; starting on the small fixture disc instead."
  "$build/fixturedisc" "$play/fixture" >/dev/null
  game="$play/fixture/game"
fi
program=$build/tarnek
# Outside any game folder, so that the program plays in the player's own.
cd /
# The seconds the game waits after a disc change: 6 (the shortest it takes) unless given.
case "${1:-}" in
  ''|*[!0-9]*) set -- 6 "$@" ;;
esac
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" --discs "$game" "$@"
fi
frames="$play/frames"
rm -rf "$frames"
# A picture every two seconds of machine time while computer golfers play three holes.
demo=$play/demo.script
for ((t = 1000; t <= 900000; t += 2000)); do echo "$t mark demo$(printf %06d "$t")"; done \
  > "$demo"
status=0
"$program" --discs "$game" --headless --demo --holes 3 --script "$demo" --frames "$frames" \
  --max-ms 3600000 "$@" || status=$?
echo "No display: computer golfers played three holes headless (exit code $status)."
echo "Its pictures are in $frames ($(ls "$frames" | wc -l) files)."
