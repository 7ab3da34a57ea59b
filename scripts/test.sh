#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: unit and end-to-end tests, the same
# under AddressSanitizer and UndefinedBehaviorSanitizer, the window test under Xvfb, and each
# fuzz target briefly on its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-20}

step() { printf '\n=== %s ===\n' "$*"; }
passed=0
counted() {  # COMMAND...: runs a ctest command line and adds its tests to the count
  local log; log=$(mktemp)
  "$@" 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  local n; n=$(grep -o 'tests failed out of [0-9]*' "$log" | grep -o '[0-9]*$' || true)
  rm -f "$log"
  [ "$status" -eq 0 ] || exit "$status"
  passed=$((passed + ${n:-0}))
}

run_suite() {  # preset
  local preset=$1 dir=build/$1
  step "$preset: build"
  cmake --preset "$preset" -DTARNEK_WERROR=ON >/dev/null
  cmake --build "$dir" -j "$jobs"
  step "$preset: tests"
  counted ctest --test-dir "$dir" --output-on-failure -j "$jobs" -LE xvfb
  step "$preset: window tests under Xvfb"
  counted xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir "$dir" --output-on-failure -L xvfb
}

run_suite default
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run_suite asan

step "fuzz: build"
cmake --preset fuzz -DTARNEK_WERROR=ON >/dev/null
cmake --build build/fuzz -j "$jobs"
step "fuzz: each target for ${fuzz_seconds}s on its corpus"
failed=0
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target"); name=${name#fuzz_}
  scratch=$(mktemp -d)
  if ASAN_OPTIONS=detect_leaks=0 "$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 "$scratch" "fuzz/corpus/$name" >"$scratch.log" 2>&1; then
    echo "fuzz $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch.log" | grep -o '[0-9]*$') runs, no finding"
    passed=$((passed + 1))
  else
    echo "fuzz $name: FAILED"; tail -40 "$scratch.log"; failed=1
  fi
  rm -rf "$scratch" "$scratch.log"
done
[ "$failed" -eq 0 ] || { echo "fuzzing found a problem"; exit 1; }
step "all tests passed"
echo "$passed passed, 0 failed"
