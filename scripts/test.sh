#!/usr/bin/env bash
# Builds everything and runs every test layer: native unit tests (plain and under ASan/UBSan),
# the 32-bit product's build checks, then the Wine integration tests and the end-to-end
# scenarios against the 64-bit twin on a virtual display. Exits non-zero when any layer fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh

jobs=$(nproc)
step() { printf '\n==== %s\n' "$*"; }

for preset in native native-asan; do
  step "build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  step "unit tests ($preset)"
  ctest --preset "$preset" -j "$jobs"
done

step "fuzz targets, once over their seeds (no fuzzing)"
JOBS=$jobs bash scripts/fuzz.sh 0

step "build win32 (the product)"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
bash scripts/check-exe.sh build/win32/Tovenk.exe pei-i386

step "build win64 (the twin under test)"
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$jobs"
bash scripts/check-exe.sh build/win64/Tovenk.exe pei-x86-64

step "Wine integration tests and end-to-end scenarios"
# A scenario that drives real windows through the X server can now and then lose a timing race;
# a failing test program gets one more run, and a second failure fails the layer.
scripts/with-wine.sh ctest --preset win64 --repeat until-pass:2 ${TOVENK_CTEST_ARGS:-}
