#!/usr/bin/env bash
# The product smoke layer: build/win32/Tovenk.exe, the 32-bit program users get, started by its
# smoke scenarios (tests/e2e/smoke_*.py, CTest label "smoke") on a machine whose kernel refuses
# 32-bit programs. The whole Wine session runs in scripts/emulate-32's private namespace, where the
# 32-bit side of Wine runs under qemu-user; the programs that drive the product (keeper, winprobe,
# input_probe, ...) are the 64-bit ones of build/win64, which run natively, so that only the
# product is emulated. Needs both builds (the win32 preset's tests and the win64 preset's tools).
#   scripts/smoke.sh [CTEST ARG...]
# Exits 3, saying why, where 32-bit programs cannot be emulated either.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
why=$(scripts/emulate-32 --why)
if [ -n "$why" ]; then
  echo "smoke: 32-bit programs cannot be emulated here: $why" >&2
  exit 3
fi
for needed in build/win32/Tovenk.exe build/win32/CTestTestfile.cmake build/win64/keeper.exe build/win64/winprobe.exe; do
  [ -e "$needed" ] || { echo "smoke: $needed is missing (build the win32 preset and the win64 tools first)" >&2; exit 1; }
done
export TOVENK_HELPER_DIR=$root/build/win64
exec scripts/with-wine.sh --emulate-32 --target win32 --keeper "$root/build/win64/keeper.exe" \
  ctest --preset win32 -L smoke "$@"
