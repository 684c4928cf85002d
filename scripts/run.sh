#!/usr/bin/env bash
# Builds the 32-bit product, leaves it in dist/Tovenk.exe for Windows users (with the guide and
# the notices beside it, as a release ships them) and runs it under Wine
# from run/ (its data folder stays there between runs), on the current X display or, without one,
# on a virtual display that this script starts. On a machine that cannot run 32-bit programs the
# 64-bit twin runs instead, and the script says so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
target=$(scripts/wine-target)
presets=(win32)
[ "$target" = win32 ] || presets+=("$target")
for preset in "${presets[@]}"; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" --target Tovenk keeper
done
mkdir -p dist run
cp build/win32/Tovenk.exe dist/Tovenk.exe
cp release/README.txt release/NOTICES.txt dist/
cp "build/$target/Tovenk.exe" run/Tovenk.exe
echo "run: the Windows program is in $root/dist/Tovenk.exe"
[ "$target" = win32 ] || echo "run: NOTICE: the 64-bit twin runs here, not the product: $(scripts/wine-target --why)"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "run: showing Tovenk on display $DISPLAY"
  export USE_DISPLAY=$DISPLAY
else
  echo "run: no X display here; starting a virtual one (Xvfb)"
fi
exec scripts/with-wine.sh --target "$target" "$(command -v bash)" -c '
  echo "run: Tovenk runs on display $DISPLAY (a screenshot: import -display $DISPLAY -window root shot.png)"
  cd run && "$WINE" Tovenk.exe
  echo "run: Tovenk ended with exit code $?"'
