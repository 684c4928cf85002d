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
#     SHA-256 of the exe and of the archive (scripts/toolchain-id).
# Takes two builds of the program.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

version=$(sed -n 's/^project(Tovenk VERSION \([0-9]*\)\.\([0-9]*\)[.0-9]* .*/\1.\2/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no version in the project() line of CMakeLists.txt" >&2; exit 1; }
commit=$(git rev-parse HEAD)
toolchain=$(bash scripts/toolchain-id i686-w64-mingw32)
echo "release: Tovenk $version from $commit"
sed 's/^/release: toolchain: /' <<<"$toolchain"

# A build folder of the working tree made by another toolchain is not mixed in (the release
# builds in a clone), but its files would not match the release's: say so.
for preset in win32 win64; do
  [ -f "build/$preset/toolchain.txt" ] || continue
  triple=i686-w64-mingw32
  [ $preset = win32 ] || triple=x86_64-w64-mingw32
  if ! now=$(bash scripts/toolchain-id $triple) || [ "$now" != "$(cat "build/$preset/toolchain.txt")" ]; then
    echo "release: note: build/$preset was made by another toolchain; it is not used here, and its files differ from the release's until it is built afresh (rm -rf build/$preset):"
    diff <(echo "$now") "build/$preset/toolchain.txt" | sed -n 's/^> /release:   it had: /p; s/^< /release:   now:    /p' || true
  fi
done
for preset in win32 win64; do
  if [ -f "build/$preset/CMakeCache.txt" ] && [ ! -f "build/$preset/toolchain.txt" ]; then
    echo "release: note: build/$preset keeps no record of the toolchain that made it; it is not used here"
  fi
done

changes=$(git status --porcelain --untracked-files=no)
if [ -n "$changes" ]; then
  echo "release: refused: the working tree has uncommitted changes, and a release is made from a commit." >&2
  echo "release: commit or stash these first:" >&2
  sed 's/^/release:   /' <<<"$changes" >&2
  exit 1
fi
untracked=$(git status --porcelain | grep '^??' || true)
[ -z "$untracked" ] || echo "release: note: untracked files are not part of the commit and stay out: $(cut -c4- <<<"$untracked" | tr '\n' ' ')"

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
  echo "$toolchain"
  echo "sha256 $(sha256sum <"$exe" | cut -d' ' -f1)  Tovenk.exe"
  echo "sha256 $(sha256sum <"$zip" | cut -d' ' -f1)  $(basename "$zip")"
} >"dist/Tovenk-$version.txt"
echo "release: made $zip (record: dist/Tovenk-$version.txt)"
