#!/usr/bin/env bash
# Kills the game (SIGKILL) at random moments while it plays a medal round through the menus,
# writing slot 10 at every hole start and PLAYERS.DAT after the round. After every kill the
# next start must read whole files: --list-saves and --list-players find nothing damaged and
# the files have their full sizes. Usage: scripts/kill-test.sh [RUNS] (default 40), after the
# discs were built into build/default/play (scripts/play.sh does that).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-40}
program=$PWD/build/default/tarnek
script=$PWD/scripts/e2e/medal-round.script
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/tarnek
"$program" --game-folder "$data" --discs build/default/play/game --list-saves >/dev/null 2>&1
cd "$data"
size() { stat -c %s "$1" 2>/dev/null || echo 0; }
bad=0
for ((i = 1; i <= runs; i++)); do
  "$program" --headless --script "$script" --max-ms 1505000 >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
  sleep $((RANDOM % 4))
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  ok=1
  "$program" --list-saves >saves.txt 2>&1 || ok=0
  "$program" --list-players >players.txt 2>&1 || ok=0
  for f in PLAY10.GAM:18352 SAVE10.GAM:767 PLAYERS.DAT:9176; do
    name=${f%%:*} want=${f##*:}
    if [ -e "$name" ] && [ "$(size "$name")" -ne "$want" ]; then ok=0; fi
  done
  temps=$(find . -maxdepth 1 -name '*.TMP' | wc -l)
  printf 'run %2d: %s, rounds played %s, %s temporary file(s) left\n' "$i" \
    "$([ $ok = 1 ] && echo whole || echo BROKEN)" \
    "$(grep -m1 -o 'rounds [0-9]*' players.txt | grep -o '[0-9]*' || echo -)" "$temps"
  [ $ok = 1 ] || { bad=1; cat saves.txt players.txt; }
done
exit $bad
