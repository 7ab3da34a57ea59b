#!/usr/bin/env bash
# Plays every format family's script through the menus on the built course (scripts/e2e/,
# in the order that lets a later script continue what an earlier one saved) and checks what
# a player would find afterwards: each run ends through the quit screen, with no sanitizer
# report, and the saved games and careers read back as the scripts left them.
# Usage: scripts/e2e/check.sh OUT   (the discs in build/default/play, made by discbuild)
#        E2E_LANGUAGE=en scripts/e2e/check.sh OUT   plays the English edition
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$1
rm -rf "$out"
scripts=(medal-round fourball-stableford foursomes-match greensome-medal skins tournament-save
  tournament-resume cup-first-wave cup-resume practice quick-round shot-pause
  smoke-fourball-match smoke-fourball-medal smoke-foursomes-medal smoke-foursomes-stableford
  smoke-greensome-match smoke-greensome-stableford smoke-match smoke-one-club smoke-stableford
  language-tour)
scripts/e2e/run.sh "$out" "${scripts[@]}"
failed=0
closing='Vielen Dank, dass Sie Orvalle gespielt haben.'
[ "${E2E_LANGUAGE:-de}" = en ] && closing='Thank you for playing Orvalle.'
expect() {  # SCRIPT TEXT: the text is in what the next start reads after SCRIPT
  grep -qF -- "$2" "$out/$1.txt" || { echo "e2e $1: missing \"$2\""; failed=1; }
}
for name in "${scripts[@]}"; do
  grep -q '^exit 1$' "$out/$name.txt" || { echo "e2e $name: did not end normally"; failed=1; }
  grep -qF "$closing" "$out/$name.log" ||
    { echo "e2e $name: no closing message"; failed=1; }
  if grep -qE 'runtime error|AddressSanitizer' "$out/$name.log"; then
    echo "e2e $name: sanitizer report"; failed=1
  fi
done
expect medal-round "medal, resumes at hole 18"
expect medal-round "rounds 1,"
expect fourball-stableford "four-ball Stableford, resumes at hole 3"
expect greensome-medal "greensome medal, resumes at hole 9"
expect skins "skins, resumes at hole 18"
expect tournament-save "tournament, resumes at hole"
expect tournament-resume "rounds 4,"
expect cup-first-wave "team cup, resumes at hole 1 of cup round 1 (hole-play 2)"
expect shot-pause "Slot 4:"
expect cup-resume "team cup, resumes at hole 2 of cup round 1 (hole-play 3)"
[ "$failed" -eq 0 ] && echo "e2e: ${#scripts[@]} format scripts played through the menus"
exit "$failed"
