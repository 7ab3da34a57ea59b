#!/usr/bin/env bash
# Builds everything and starts the game on the built-in course. The player's game folder
# (golfers, saved games, screenshots) is in $XDG_DATA_HOME/tarnek, else ~/.local/share/tarnek,
# and is set up there on first start. Without a display computer golfers play three holes
# headless (tarnek --demo --holes 3) and it says where their pictures went.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target tarnek discbuild fixturedisc update
play=$PWD/build/default/play
# The discs, the game folder and the update disc (built once, then taken from the cache).
if build/default/discbuild "$play"; then
  game="$play/game"
else
  echo "The disc builder failed; starting on the small fixture disc instead."
  build/default/fixturedisc "$play/fixture" >/dev/null
  game="$play/fixture/game"
fi
program=$PWD/build/default/tarnek
data=$(scripts/setup-game-folder.sh "$game")
echo "Game folder: $data"
cd "$data"
# The seconds the game waits after a disc change: 6 (the shortest it takes) unless given.
case "${1:-}" in
  ''|*[!0-9]*) set -- 6 "$@" ;;
esac
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi
frames="$play/frames"
rm -rf "$frames"
# A picture every two seconds of machine time while computer golfers play three holes.
demo=$play/demo.script
for ((t = 1000; t <= 900000; t += 2000)); do echo "$t mark demo$(printf %06d "$t")"; done \
  > "$demo"
status=0
"$program" --headless --demo --holes 3 --script "$demo" --frames "$frames" --max-ms 3600000 \
  "$@" || status=$?
echo "No display: computer golfers played three holes headless (exit code $status)."
echo "Its pictures are in $frames ($(ls "$frames" | wc -l) files)."
