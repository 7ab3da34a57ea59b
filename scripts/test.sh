#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: unit and end-to-end tests, the same
# under AddressSanitizer and UndefinedBehaviorSanitizer, the window test under Xvfb, and each
# fuzz target briefly on its corpus; on the built course, one headless game per format family;
# the Debian package installed, played and removed.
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
step "the built course: discs, then every format family through the menus"
build/default/discbuild build/default/play
scripts/e2e/check.sh build/e2e
passed=$((passed + 1))
step "the package: install tree, .deb installed, a hole played, removed"
scripts/package-test.sh
passed=$((passed + 1))
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run_suite asan

step "fuzz: build"
cmake --preset fuzz -DTARNEK_WERROR=ON >/dev/null
cmake --build build/fuzz -j "$jobs"
step "fuzz: each target for ${fuzz_seconds}s on its corpus"
log=$(mktemp)
status=0
scripts/fuzz-run.sh "$fuzz_seconds" 2>&1 | tee "$log" || status=$?
n=$(grep -c ': [0-9]* runs, no finding$' "$log" || true)
rm -f "$log"
[ "$status" -eq 0 ] || exit "$status"
passed=$((passed + n))
step "all tests passed"
echo "$passed passed, 0 failed"
