#!/usr/bin/env bash
# usage: scripts/check-reproducible.sh [EXE]
# Builds the committed HEAD once more, in a fresh clone in a temporary folder (another path than
# any earlier build), and compares its Tovenk.exe with EXE byte for byte. EXE defaults to
# build/win32/Tovenk.exe, which is a build of HEAD only when the working tree has no changes.
# Every build of one commit with the same toolchain gives the same bytes: the linker writes no
# time stamp, no path of the build machine goes in (scripts/check-exe.sh), the sources and the
# bundled media are made and linked in a fixed order. Run it before a release (scripts/release.sh
# does); it takes one build of the program.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "${1:-$root/build/win32/Tovenk.exe}")
[ -f "$exe" ] || { echo "check-reproducible: no $exe to compare with (build it first)" >&2; exit 1; }
if [ $# = 0 ] && [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "check-reproducible: note: the working tree has uncommitted changes, so $exe may not be a build of HEAD" >&2
fi
scratch=$(mktemp -d /tmp/tovenk-rebuild.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
again=$(bash "$root/scripts/build-commit.sh" "$scratch/elsewhere" HEAD | tail -n 1)
if cmp -s "$exe" "$again"; then
  echo "check-reproducible: the same bytes: $exe and a build of $(git -C "$root" rev-parse --short HEAD) in another folder ($(sha256sum <"$exe" | cut -c1-16)...)"
  exit 0
fi
echo "check-reproducible: DIFFERENT: $exe and a build of $(git -C "$root" rev-parse --short HEAD) in another folder" >&2
echo "check-reproducible: sizes $(stat -c %s "$exe") and $(stat -c %s "$again"); first differing bytes (offset, octal values):" >&2
cmp -l "$exe" "$again" | head -n 8 >&2 || true
exit 1
