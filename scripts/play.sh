#!/usr/bin/env bash
# Builds everything and starts the game. Without a display it plays a short headless demo
# and says where its pictures went.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target tarnek fixturedisc
play=build/default/play
build/default/fixturedisc "$play" >/dev/null
cd "$play/game"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ../../tarnek "$@"
fi
frames="$PWD/../frames"
rm -rf "$frames"
cat > demo.script <<'DEMO'
# headless demo: the title fades in, a grab with Esc, a click ends the game
800 mark title
1000 key Esc
1500 click 320 200
DEMO
status=0
../../tarnek --headless --script demo.script --frames "$frames" "$@" || status=$?
echo "No display: played a headless demo (exit code $status). Its pictures are in $frames"
ls "$frames"
