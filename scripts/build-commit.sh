#!/usr/bin/env bash
# usage: scripts/build-commit.sh FOLDER [COMMIT]
# Builds the product of a commit (HEAD when none is named) from a fresh clone in FOLDER, which must
# not exist yet, with the win32 preset that CI uses, and prints the path of its Tovenk.exe last.
# Only what is committed goes in: nothing of the working tree, its build folders or its
# uncommitted changes. A compiler launcher set in the environment (CMAKE_<LANG>_COMPILER_LAUNCHER,
# a build cache) is left out, so the bytes are what the compilers make of these sources.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:?usage: build-commit.sh FOLDER [COMMIT]} commit=$(git -C "$root" rev-parse --verify "${2:-HEAD}^{commit}")
[ ! -e "$folder" ] || { echo "build-commit: $folder exists already" >&2; exit 1; }
git clone --quiet --no-checkout "$root" "$folder"
git -C "$folder" checkout --quiet --detach "$commit"
cd "$folder"
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
echo "build-commit: building $commit in $folder" >&2
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "${JOBS:-$(nproc)}" --target Tovenk >&2
echo "$folder/build/win32/Tovenk.exe"
