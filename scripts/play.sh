#!/usr/bin/env bash
# Builds everything and starts the game on the built-in course. Without a display it plays a
# short headless demo and says where its pictures went.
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
cp build/default/tarnek "$game/tarnek"
cd "$game"
# The seconds the game waits after a disc change: 6 (the shortest it takes) unless given.
case "${1:-}" in
  ''|*[!0-9]*) set -- 6 "$@" ;;
esac
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./tarnek "$@"
fi
frames="$play/frames"
rm -rf "$frames"
cat > demo.script <<'DEMO'
# headless demo: the title fades in, a look round with the pointer, a click ends the game
800 mark title
900 move 200 150
1000 mark pointer
1500 click 320 200
DEMO
status=0
./tarnek --headless --script demo.script --frames "$frames" "$@" || status=$?
echo "No display: played a headless demo (exit code $status). Its pictures are in $frames:"
ls "$frames"
