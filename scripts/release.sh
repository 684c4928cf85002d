#!/usr/bin/env bash
# Makes dist/Tovenk-<version>.zip from the committed HEAD: Tovenk.exe, the user's guide
# (README.txt) and the notices (NOTICES.txt).
#   - It refuses a working tree with uncommitted changes: a release is made from a commit.
#   - It builds HEAD in a fresh clone in a temporary folder (scripts/build-commit.sh), never from
#     the working tree's build folders; one of them made by another toolchain version is named.
#   - It checks the product (scripts/check-exe.sh), builds the commit a second time in another
#     folder and compares the bytes (scripts/check-reproducible.sh), writes the archive and reads
#     it back against the build (scripts/make-release-zip.py).
#   - Beside the archive, dist/Tovenk-<version>.txt records the commit, the toolchain and the
#     SHA-256 of the exe and of the archive.
# Takes two builds of the program.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

changes=$(git status --porcelain --untracked-files=no)
if [ -n "$changes" ]; then
  echo "release: refused: the working tree has uncommitted changes, and a release is made from a commit." >&2
  echo "release: commit or stash these first:" >&2
  sed 's/^/release:   /' <<<"$changes" >&2
  exit 1
fi
untracked=$(git status --porcelain | grep '^??' || true)
[ -z "$untracked" ] || echo "release: note: untracked files are not part of the commit and stay out: $(cut -c4- <<<"$untracked" | tr '\n' ' ')"

version=$(sed -n 's/^project(Tovenk VERSION \([0-9]*\)\.\([0-9]*\)[.0-9]* .*/\1.\2/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no version in the project() line of CMakeLists.txt" >&2; exit 1; }
commit=$(git rev-parse HEAD)
cxx=i686-w64-mingw32-g++-posix
toolchain="$cxx $($cxx -dumpfullversion); $(i686-w64-mingw32-ld --version | head -n 1); $(cmake --version | head -n 1)"
packages=$(dpkg-query -W -f '${Package} ${Version}\n' g++-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev \
  libz-mingw-w64-dev 2>/dev/null || true)
echo "release: Tovenk $version from $commit"
echo "release: toolchain: $toolchain"

# A build folder of the working tree made by another toolchain is not mixed in (the release
# builds in a clone), but its files would not match the release's: say so.
for preset in win32 win64; do
  made=$(sed -n 's/^set(CMAKE_CXX_COMPILER_VERSION "\(.*\)")$/\1/p' build/$preset/CMakeFiles/*/CMakeCXXCompiler.cmake 2>/dev/null | head -n 1)
  made_cmake=$(ls -d build/$preset/CMakeFiles/[0-9]* 2>/dev/null | head -n 1 | xargs -r basename)
  [ -n "$made" ] || continue
  if [ "$made" != "$($cxx -dumpfullversion)" ] || [ "$made_cmake" != "$(cmake --version | sed -n '1s/.* //p')" ]; then
    echo "release: note: build/$preset was made by another toolchain (compiler $made, CMake $made_cmake); it is not used here, and its files will differ from the release's until it is built afresh (rm -rf build/$preset)"
  fi
done

scratch=$(mktemp -d /tmp/tovenk-release.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
exe=$(bash scripts/build-commit.sh "$scratch/tovenk" "$commit" | tail -n 1)
bash scripts/check-exe.sh "$exe" pei-i386 shipped
bash scripts/check-reproducible.sh "$exe"

mkdir -p dist
zip=dist/Tovenk-$version.zip
rm -f "$zip"
echo "release: $zip:"
python3 scripts/make-release-zip.py "$zip" "$exe" "$scratch/tovenk/release" "$(git show -s --format=%ct "$commit")"
{
  echo "Tovenk $version"
  echo "commit $commit"
  echo "toolchain $toolchain"
  [ -z "$packages" ] || sed 's/^/package /' <<<"$packages"
  echo "sha256 $(sha256sum <"$exe" | cut -d' ' -f1)  Tovenk.exe"
  echo "sha256 $(sha256sum <"$zip" | cut -d' ' -f1)  $(basename "$zip")"
} >"dist/Tovenk-$version.txt"
echo "release: made $zip (record: dist/Tovenk-$version.txt)"
