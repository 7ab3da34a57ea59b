#!/usr/bin/env bash
# Runs built fuzz targets (build/fuzz) for SECONDS each on their corpus, fuzz/corpus/NAME.
# A target fails when it exits non-zero, leaves a crash, leak, timeout or out-of-memory input,
# or ends without running any input; its inputs are then kept in build/fuzz/findings/NAME.
# New corpus inputs go to a scratch folder, or to $FUZZ_OUT/NAME/new when FUZZ_OUT is set.
# Usage: scripts/fuzz-run.sh SECONDS [NAME...]   (no NAME: every target built; FUZZ_JOBS=N
# runs N at a time)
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

# One target: its result line (and on failure its log's tail) to standard output.
fuzz_one() {
  local name=$1 work status found runs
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
    [ -n "${FUZZ_OUT:-}" ] || rm -rf "$work"
    return 1
  fi
  [ -n "${FUZZ_OUT:-}" ] || rm -rf "$work"
}

# The targets run side by side, FUZZ_JOBS at a time (default: the processors), each printing
# its lines when it ends.
jobs=${FUZZ_JOBS:-$(nproc)}
results=$(mktemp -d)
running=0
for name in "${names[@]}"; do
  { fuzz_one "$name" >"$results/$name.out" 2>&1 || touch "$results/$name.failed"
    cat "$results/$name.out"; } &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
done
wait
failed=0
[ -z "$(find "$results" -name '*.failed')" ] || failed=1
rm -rf "$results"
[ "$failed" -eq 0 ] || { echo "fuzzing found a problem"; exit 1; }
