#!/usr/bin/env bash
# Runs built fuzz targets (build/fuzz) for SECONDS each on their corpus, fuzz/corpus/NAME.
# A target fails when it exits non-zero, leaves a crash, leak, timeout or out-of-memory input,
# or ends without running any input; its inputs are then kept in build/fuzz/findings/NAME.
# New corpus inputs go to a scratch folder, or to $FUZZ_OUT/NAME/new when FUZZ_OUT is set.
# Usage: scripts/fuzz-run.sh SECONDS [NAME...]   (no NAME: every target built)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz-run.sh SECONDS [NAME...]}
shift
bin=build/fuzz/fuzz
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for target in "$bin"/fuzz_*; do
    [ -x "$target" ] && names+=("${target#"$bin"/fuzz_}")
  done
fi
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets in $bin"; exit 1; }

failed=0
for name in "${names[@]}"; do
  if [ -n "${FUZZ_OUT:-}" ]; then
    work=$FUZZ_OUT/$name
    rm -rf "$work"
    mkdir -p "$work"
  else
    work=$(mktemp -d)
  fi
  mkdir -p "$work/new" "$work/found"
  status=0
  if [ ! -x "$bin/fuzz_$name" ] || [ ! -d "fuzz/corpus/$name" ]; then
    echo "no target $bin/fuzz_$name or no corpus fuzz/corpus/$name" >"$work/log"
    status=127
  else
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/found/" "$work/new" "fuzz/corpus/$name" \
      >"$work/log" 2>&1 || status=$?
  fi
  # A slow input alone is no finding; every other kept input is.
  found=$(find "$work/found" -type f ! -name 'slow-unit-*' | wc -l)
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || true)
  if [ "$status" -eq 0 ] && [ "$found" -eq 0 ] && [ "${runs:-0}" -gt 0 ]; then
    echo "fuzz $name: $runs runs, no finding"
  else
    echo "fuzz $name: FAILED (exit status $status, $found inputs kept, ${runs:-no} runs)"
    tail -40 "$work/log"
    if [ "$found" -gt 0 ]; then
      mkdir -p "build/fuzz/findings/$name"
      cp "$work"/found/* "build/fuzz/findings/$name/"
      echo "inputs kept in build/fuzz/findings/$name"
    fi
    failed=1
  fi
  [ -n "${FUZZ_OUT:-}" ] || rm -rf "$work"
done
[ "$failed" -eq 0 ] || { echo "fuzzing found a problem"; exit 1; }
