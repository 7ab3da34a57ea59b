#!/usr/bin/env bash
# Plays headless scripts of scripts/e2e/ through the real game on the built discs
# (build/default/play, made by scripts/play.sh or discbuild), one game folder for all of
# them, so that a later script continues what an earlier one saved. Frames go to
# OUT/<script>/, and after each script the saved games and the golfers as the next start
# reads them (--list-saves, --list-players) to OUT/<script>.txt.
# E2E_LANGUAGE (de or en, German unless set) is the edition golf.cfg chooses.
# Usage: scripts/e2e/run.sh OUT SCRIPT... (names without .script)
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
program=$PWD/build/default/tarnek
here=$PWD/scripts/e2e
data=$out/data/tarnek
"$program" --game-folder "$data" --discs build/default/play/game --list-saves >/dev/null 2>&1
cd "$data"
{ printf 'language %s\r\n' "${E2E_LANGUAGE:-de}"; grep -v '^language' golf.cfg || true; } >golf.cfg.new
mv golf.cfg.new golf.cfg
for name in "$@"; do
  rm -rf "${out:?}/$name"
  last=$(grep -v '^#' "$here/$name.script" | tail -n 1 | awk '{print $1}')
  status=0
  "$program" --headless --script "$here/$name.script" --frames "$out/$name" \
    --max-ms $((last + 5000)) >"$out/$name.log" 2>&1 || status=$?
  { echo "exit $status"; "$program" --list-saves; "$program" --list-players; } >"$out/$name.txt" 2>&1 || true
  echo "$name: exit $status, $(ls "$out/$name" | wc -l) frames, $(grep -c '^Slot' "$out/$name.txt") saved games"
done
