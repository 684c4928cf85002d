#!/usr/bin/env bash
# Checks that a built Tovenk.exe is a GUI-subsystem PE of the expected kind that imports only
# DLLs shipped with Windows (so it runs from any folder without installation), and that no test
# code came into it (the same build tree makes the Wine tests). Its PE header carries no time
# stamp (0), so that every build of a commit gives the same bytes. With "shipped" as the third
# argument (the file users get), it also fails when a path of the build machine is inside: the
# source or build folder, or a system folder such as /usr or /tmp (what debug information or a
# __FILE__ would bring). scripts/check-reproducible.sh builds the commit again to compare bytes.
set -euo pipefail
export LC_ALL=C  # objdump's lines are read below: in English whatever the session's locale
exe=$1 format=$2 shipped=${3:-}
root=$(cd "$(dirname "$0")/.." && pwd)
case $format in pei-i386) objdump=i686-w64-mingw32-objdump ;; *) objdump=x86_64-w64-mingw32-objdump ;; esac
headers=$("$objdump" -p "$exe")
grep -q "file format $format" <<<"$headers" || { echo "check-exe: $exe is not $format" >&2; exit 1; }
grep -Eq '^Subsystem[[:space:]]+0*2[[:space:]]' <<<"$headers" || { echo "check-exe: $exe is not a GUI-subsystem program" >&2; exit 1; }
allowed='^(kernel32|user32|gdi32|gdiplus|shell32|comctl32|comdlg32|oleacc|ole32|oleaut32|advapi32|winmm|msvcrt|shlwapi|uxtheme|version)\.dll$'
bad=0
while read -r dll; do
  if ! grep -Eiq "$allowed" <<<"$dll"; then echo "check-exe: $exe imports $dll, which Windows does not ship" >&2; bad=1; fi
done < <(grep 'DLL Name:' <<<"$headers" | awk '{print $3}')
if grep -aq -e '--gtest_' -e 'testing::' "$exe"; then echo "check-exe: $exe carries GoogleTest code" >&2; bad=1; fi
# The COFF header's TimeDateStamp: 4 bytes at 8 past the PE signature, whose offset is at 0x3C.
u32() { od -An -tu4 -j "$1" -N4 "$exe" | tr -d ' '; }
stamp=$(u32 $(($(u32 60) + 8)))
if [ "$stamp" != 0 ]; then echo "check-exe: $exe has the PE time stamp $stamp, not 0: builds of one commit differ" >&2; bad=1; fi
if [ "$shipped" = shipped ]; then
  build_dir=$(cd "$(dirname "$exe")" && pwd)
  for path in "$root" "$build_dir" /usr/ /work/ /root/ /home/ /tmp/ /var/ /build/ /opt/; do
    if grep -aqF -- "$path" "$exe"; then
      echo "check-exe: $exe holds the path $path of the machine that built it:" >&2
      strings -a "$exe" | grep -F -- "$path" | head -n 3 | sed 's/^/check-exe:   /' >&2
      bad=1
    fi
  done
fi
[ $bad = 0 ] || exit 1
echo "check-exe: $exe ok ($format, GUI, no time stamp${shipped:+, no build paths}, imports: $(grep 'DLL Name:' <<<"$headers" | awk '{print $3}' | tr '\n' ' '))"
