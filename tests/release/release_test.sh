#!/usr/bin/env bash
# usage: release_test.sh EXE
# The release steps that cost seconds: scripts/release.sh names a build folder made by another
# toolchain and refuses a clone with an uncommitted change, saying so, before it builds or writes
# anything; the archive that
# scripts/make-release-zip.py makes of EXE and the committed guide and notices lists exactly
# them, with their bytes (the script reads it back and compares).
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/../.." && pwd)
exe=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

git clone --quiet "$root" "$scratch/clone"
echo "a change" >>"$scratch/clone/README.md"
mkdir -p "$scratch/clone/build/win32"
printf 'compiler: i686-w64-mingw32-g++-posix (GCC) 10-posix\n' >"$scratch/clone/build/win32/toolchain.txt"
rc=0
bash "$scratch/clone/scripts/release.sh" >"$scratch/out" 2>&1 || rc=$?
cat "$scratch/out"
[ $rc = 1 ] || { echo "release_test: release.sh exited $rc on a changed tree, not 1" >&2; exit 1; }
grep -q 'uncommitted changes' "$scratch/out" || { echo "release_test: release.sh did not say why it refused" >&2; exit 1; }
grep -q 'README.md' "$scratch/out" || { echo "release_test: release.sh did not name the changed file" >&2; exit 1; }
grep -q 'build/win32 was made by another toolchain' "$scratch/out" ||
  { echo "release_test: release.sh did not name the build folder of another toolchain" >&2; exit 1; }
[ ! -e "$scratch/clone/dist" ] || { echo "release_test: release.sh wrote dist/ although it refused" >&2; exit 1; }

python3 "$root/scripts/make-release-zip.py" "$scratch/Tovenk.zip" "$exe" "$root/release" 0
echo "release_test: ok"
