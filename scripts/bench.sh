#!/usr/bin/env bash
# Builds the benchmark programs and runs each one under Wine (one session for all), printing their
# figures; they time the 32-bit product (build/win32), or the 64-bit twin on a machine that cannot
# run 32-bit programs (scripts/wine-target). It judges nothing.
#   scripts/bench.sh            through the preset (win32, or win64 there)
#   BENCH_BUILD_DIR=build/x scripts/bench.sh   another build folder of that kind (configured if needed)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

benches=()
for source in bench/*_bench.cpp; do benches+=("$(basename "$source" .cpp)"); done
[ ${#benches[@]} -gt 0 ] || { echo "bench: no bench/*_bench.cpp" >&2; exit 1; }

target=$(scripts/wine-target)
if [ -n "${BENCH_BUILD_DIR:-}" ]; then
  build=$BENCH_BUILD_DIR
  case $target in win32) toolchain=toolchain-mingw32.cmake type=Release ;; *) toolchain=toolchain-mingw64.cmake type=RelWithDebInfo ;; esac
  cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" -DCMAKE_BUILD_TYPE=$type >/dev/null
else
  build=build/$target
  cmake --preset "$target" >/dev/null
fi
cmake --build "$build" --target keeper Tovenk "${benches[@]}"
echo "bench: timing $build/Tovenk.exe ($(LC_ALL=C i686-w64-mingw32-objdump -f "$build/Tovenk.exe" | sed -n 's/.*file format //p'))"

programs=()
for name in "${benches[@]}"; do
  for candidate in "$build/$name.exe" "$build/bench/$name.exe"; do
    if [ -f "$candidate" ]; then programs+=("$candidate"); break; fi
  done
done
[ ${#programs[@]} -gt 0 ] || { echo "bench: no benchmark program was built under $build" >&2; exit 1; }

scripts/with-wine.sh --target "$target" --keeper "$build/keeper.exe" bash -c '
  status=0
  for program in "$@"; do
    printf "\n==== %s\n" "$(basename "$program")"
    rc=0
    "$WINE" "$program" </dev/null || rc=$?
    if [ $rc -ne 0 ]; then echo "($(basename "$program") exited with $rc)"; status=1; fi
  done
  exit $status' bench "${programs[@]}"
