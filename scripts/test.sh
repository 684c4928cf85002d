#!/usr/bin/env bash
# Builds everything and runs every test layer: native unit tests (under ASan and UBSan), the
# fuzz targets once over their seeds, the 32-bit product's build checks, then the Wine integration
# tests and the end-to-end scenarios on a virtual display against the 32-bit product (build/win32),
# and the start-up and paint scenarios against the 64-bit twin. On a machine that cannot run 32-bit programs (scripts/wine-target says why) the Wine
# layer runs against the twin instead, and the log says so at the start and at the end.
# Prints the time of every layer; exits non-zero when any layer fails. No test is run twice.
# A filter that matches no test fails (the test presets say so). A test that skipped itself is
# listed as not run; in CI (CI set, as CI services do) it fails its layer, by name: there
# scripts/setup.sh has installed everything every test needs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh

jobs=$(nproc)
target=$(scripts/wine-target)
notice=""
[ "$target" = win32 ] || notice="NOTICE: the Wine layer ran against the 64-bit twin (build/win64), not the 32-bit product: $(scripts/wine-target --why)"

timings=() current="" started=0
step() {
  finish_step
  current=$* started=$SECONDS
  printf '\n==== %s\n' "$current"
}
finish_step() {
  [ -z "$current" ] || timings+=("$(printf '%6ds  %s' $((SECONDS - started)) "$current")")
  current=""
}
summary() {
  local rc=$?
  finish_step
  printf '\n==== times\n'
  printf '%s\n' "${timings[@]}"
  printf '%6ds  total\n' "$SECONDS"
  [ -z "$notice" ] || printf '\n%s\n' "$notice"
  [ $rc = 0 ] && echo "test: every layer passed" || echo "test: FAILED (exit $rc) in: ${timings[-1]##*  }"
}
trap summary EXIT

# Runs a ctest command with its output shown; in CI, fails when a test did not run, naming it.
# A test that passed only after trying a step again (a start the machine refused) says so in a line
# that begins "retry: "; ctest keeps a passing test's output to itself, so those lines are copied
# here from its log.
in_ci() { case ${CI:-} in "" | false | 0) return 1 ;; esac; }
run_tests() {
  local log stamp rc=0
  log=$(mktemp) stamp=$(mktemp)
  "$@" 2>&1 | tee "$log" || rc=$?
  find build -path '*/Testing/Temporary/LastTest*.log' -newer "$stamp" -exec grep -H '^retry: ' {} + 2>/dev/null \
    | sed 's/^/test: a step was tried again: /' || true
  rm -f "$stamp"
  if in_ci && grep -q '^The following tests did not run:' "$log"; then
    echo "test: FAILED: in CI every test must run, and these did not (skipped, or not run):"
    sed -n '/^The following tests did not run:/,/^$/p' "$log" | tail -n +2
    [ $rc != 0 ] || rc=1
  fi
  rm -f "$log"
  return $rc
}
[ -z "$notice" ] || printf '%s\n' "$notice"

# The unit tests run once, sanitized: the plain optimised build of the same core is compiled into
# both Windows programs below and exercised by every Wine test, so a second native run would cost
# four minutes and find nothing the sanitized run and those builds do not.
for preset in native-asan; do
  step "build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  step "unit tests ($preset)"
  run_tests ctest --preset "$preset" -j "$jobs"
done

step "fuzz targets, once over their seeds (no fuzzing)"
run_tests env JOBS="$jobs" bash scripts/fuzz.sh 0

# The 32-bit build always compiles the Wine tests and tools too: only it catches a callback
# without CALLBACK, a structure of the wrong size for 32 bits, a pointer cut to 32 bits.
step "build win32 (the product, its Wine tests and tools)"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
bash scripts/check-exe.sh build/win32/Tovenk.exe pei-i386 shipped

# Where the 64-bit twin still earns its time. Users get only the 32-bit program, so where 32-bit
# programs run every Wine test and scenario runs against it, and the twin costs just its program,
# keeper and probe (a few compiles) plus two scenarios (start-up, paint: about a minute). That
# minute keeps the source honest for 64 bits (pointer-sized handles in window longs and messages,
# 64-bit structure layouts): a fault there shows as a twin that does not start or paint, and the
# full suite is not run twice to find it. The twin's own Wine tests are not built then: they would
# repeat the product's. Where the kernel refuses 32-bit programs (this sandbox, some containers) the
# twin is the only thing Wine can run, so it is built whole and the whole Wine layer runs against it,
# with a notice; the 32-bit build is still compiled with its tests, which catches the 32-bit width
# faults the compiler can see (a callback without CALLBACK, a structure size checked in a test).
step "build win64 (the 64-bit twin$([ "$target" = win32 ] && echo ", program and probe only" || echo " and its Wine tests"))"
cmake --preset win64 >/dev/null
if [ "$target" = win32 ]; then
  cmake --build --preset win64 -j "$jobs" --target Tovenk keeper winprobe xdnd_drop
else
  cmake --build --preset win64 -j "$jobs"
fi
bash scripts/check-exe.sh build/win64/Tovenk.exe pei-x86-64

step "Wine integration tests and end-to-end scenarios ($target)"
run_tests scripts/with-wine.sh --target "$target" ctest --preset "$target" ${TOVENK_CTEST_ARGS:-}
if [ "$target" = win32 ] && [ -z "${TOVENK_CTEST_ARGS:-}" ]; then
  step "the 64-bit twin starts, paints and exits"
  run_tests scripts/with-wine.sh --target win64 ctest --preset win64 -L twin
fi

# Where the kernel refuses 32-bit programs, the layer above ran the twin: the file users get runs
# its smoke scenarios under emulation (scripts/smoke.sh). Where even that cannot be, the log says
# loudly, at once and in the summary, that the product was not run.
if [ "$target" = win64 ] && [ -n "$(scripts/wine-target --why)" ]; then
  not_run=""
  if [ -n "${TOVENK_CTEST_ARGS:-}" ]; then
    not_run="TOVENK_CTEST_ARGS picks the tests, so the product smoke layer is left out"
  else
    not_run=$(scripts/emulate-32 --why)
  fi
  if [ -z "$not_run" ]; then
    step "product smoke layer (build/win32/Tovenk.exe under emulation)"
    run_tests scripts/smoke.sh
  else
    notice+=$'\n'"!!!! THE PRODUCT WAS NOT RUN: build/win32/Tovenk.exe never started in this run ($not_run)"
    printf '\n%s\n' "${notice##*$'\n'}"
  fi
fi
