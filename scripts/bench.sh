#!/usr/bin/env bash
# Builds the benchmark programs and runs each one under Wine (one session for all), printing their
# figures; they time the 32-bit product (build/win32), or the 64-bit twin on a machine that cannot
# run 32-bit programs (scripts/wine-target). It judges nothing. Then, in the same session, the week
# of use (bench/week_soak.py) drives the product and prints its memory and GDI/USER objects.
#   scripts/bench.sh            through the preset (win32, or win64 there)
#   BENCH_BUILD_DIR=build/x scripts/bench.sh   another build folder of that kind (configured if needed)
#   SOAK_MINUTES=20 SOAK_REPEATS=16500 SOAK_DROPS=100 scripts/bench.sh
#                               the soak's length (default 60; 0 leaves the soak out), its black-box
#                               repeats (default 16500; 0 leaves them out) and its drop study (default 0)
#   BENCH_SOAK_ONLY=1 scripts/bench.sh   the soak alone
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
cmake --build "$build" --target keeper Tovenk winprobe arg_recorder input_probe xdnd_drop "${benches[@]}"
echo "bench: timing $build/Tovenk.exe ($(LC_ALL=C i686-w64-mingw32-objdump -f "$build/Tovenk.exe" | sed -n 's/.*file format //p'))"

programs=()
for name in "${benches[@]}"; do
  for candidate in "$build/$name.exe" "$build/bench/$name.exe"; do
    if [ -f "$candidate" ]; then programs+=("$candidate"); break; fi
  done
done
[ ${#programs[@]} -gt 0 ] || { echo "bench: no benchmark program was built under $build" >&2; exit 1; }
[ -z "${BENCH_SOAK_ONLY:-}" ] || programs=()

export TOVENK_EXE=$root/$build/Tovenk.exe TOVENK_WINPROBE=$root/$build/winprobe.exe
export TOVENK_XDND_DROP=$root/$build/xdnd_drop TOVENK_SOURCE_DIR=$root
export SOAK_MINUTES=${SOAK_MINUTES:-60} SOAK_REPEATS=${SOAK_REPEATS:-16500} SOAK_DROPS=${SOAK_DROPS:-0}

scripts/with-wine.sh --target "$target" --keeper "$build/keeper.exe" bash -c '
  status=0
  for program in "$@"; do
    printf "\n==== %s\n" "$(basename "$program")"
    rc=0
    "$WINE" "$program" </dev/null || rc=$?
    if [ $rc -ne 0 ]; then echo "($(basename "$program") exited with $rc)"; status=1; fi
  done
  if [ "$SOAK_MINUTES" != 0 ] || [ "$SOAK_REPEATS" != 0 ] || [ "$SOAK_DROPS" != 0 ]; then
    printf "\n==== week_soak.py\n"
    python3 "$TOVENK_SOURCE_DIR/bench/week_soak.py" --minutes "$SOAK_MINUTES" --repeats "$SOAK_REPEATS" \
      --drops "$SOAK_DROPS" || { echo "(week_soak.py failed)"; status=1; }
  fi
  exit $status' bench "${programs[@]}"
