#!/usr/bin/env bash
# Fails when a file of the game includes a subsystem that is not below its own. The ranks are
# game/layers.txt, lowest first; a subsystem may include itself, pc/ and lower ranks only.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A rank=()
while read -r n names; do
  for sub in $names; do rank[$sub]=$n; done
done < <(grep -E '^[0-9]' game/layers.txt)
status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  target=$(sed -n 's/.*#include "game\/\([a-z_]*\)\/.*/\1/p' <<<"$hit")
  [ -n "$target" ] || continue
  sub=${file#game/}; sub=${sub%%/*}
  if [ "$sub" = "tarnek.cpp" ]; then continue; fi
  from=${rank[$sub]:-}; to=${rank[$target]:-}
  if [ -z "$from" ] || [ -z "$to" ]; then
    echo "$file: subsystem without a layer: $sub or $target"; status=1; continue
  fi
  if [ "$sub" != "$target" ] && [ "$to" -ge "$from" ]; then
    echo "$file: includes game/$target (layer $to) from game/$sub (layer $from)"; status=1
  fi
done < <(grep -rn '#include "game/' game --include='*.cpp' --include='*.h')
[ "$status" -eq 0 ] && echo "layers: every include runs downward"
exit "$status"
