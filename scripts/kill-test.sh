#!/usr/bin/env bash
# Kills the game inside its save window: a medal round is played through the menus under
# strace, which sends SIGKILL at the N-th rename, fsync or write the game makes (slot 10 is
# written at every hole start, PLAYERS.DAT after the round). After every kill the next start
# must find whole files and a slot 10 whose two files are one save (--list-saves refuses a
# mixed pair), resuming at the hole of the save before the killed one or of the killed one.
# Usage: scripts/kill-test.sh [POINTS] (default 12 per call kind), after the discs were built
# into build/default/play (scripts/play.sh does that).
set -euo pipefail
cd "$(dirname "$0")/.."
points=${1:-12}
program=$PWD/build/default/tarnek
script=$PWD/scripts/e2e/medal-round.script
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
template=$work/template
"$program" --game-folder "$template" --discs build/default/play/game --list-saves >/dev/null 2>&1
size() { stat -c %s "$1" 2>/dev/null || echo 0; }
bad=0 killed=0
for call in rename fsync write; do
  for ((n = 1; n <= points; n++)); do
    data=$work/run
    rm -rf "$data"
    cp -a "$template" "$data"
    cd "$data"
    status=0
    strace -f -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$((n * 3))" \
      "$program" --headless --script "$script" --max-ms 1505000 >/dev/null 2>&1 || status=$?
    [ "$status" -ne 0 ] && killed=$((killed + 1))
    ok=1
    "$program" --list-saves >saves.txt 2>&1 || ok=0
    "$program" --list-players >players.txt 2>&1 || grep -q "no such file" players.txt || ok=0
    grep -q "damaged\|not from the same save" saves.txt && { ok=0; cat saves.txt; }
    for f in PLAY10.GAM:18352 SAVE10.GAM:767 PLAYERS.DAT:9176; do
      name=${f%%:*} want=${f##*:}
      if [ -e "$name" ] && [ "$(size "$name")" -ne "$want" ]; then ok=0; fi
    done
    printf '%-6s %3d: %s, exit %d, slot 10 %s\n' "$call" $((n * 3)) \
      "$([ $ok = 1 ] && echo whole || echo BROKEN)" "$status" \
      "$(grep -m1 -o 'resumes at hole [0-9]*' saves.txt || echo empty)"
    [ $ok = 1 ] || { bad=1; cat saves.txt players.txt; }
    cd - >/dev/null
  done
done
echo "$killed runs killed"
exit $bad
