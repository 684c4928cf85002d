#!/usr/bin/env bash
# Runs a command inside a Wine session for Tovenk: a virtual X display (unless USE_DISPLAY is set),
# a fresh prefix in code page 936 with the fonts in place, one persistent wineserver and a keeper
# process for the desktop. Fails loudly when any of these cannot start.
#   scripts/with-wine.sh [--target win32|win64] [--keeper path/keeper.exe] COMMAND [ARG...]
# The target is the preset whose programs run in the session (default: scripts/wine-target). For
# win32, the product, the prefix must be a WoW64 prefix and a 32-bit program must be seen to run.
#   scripts/with-wine.sh --emulate-32 [...] COMMAND [ARG...]
# runs the whole session in scripts/emulate-32's private namespace, where the kernel refuses 32-bit
# programs: the 32-bit side of Wine runs under qemu-user, far slower, with a template of its own.
#   scripts/with-wine.sh --private-mounts [...] COMMAND [ARG...]
# runs the whole session, Wine server included, in a private user and mount namespace, where the
# command may mount file systems (a small tmpfs, a read-only bind mount) that Wine then sees; no
# one else sees them, and they go with the session. TOVENK_PRIVATE_MOUNTS=1 tells the command.
# (An emulated session lives in such a namespace already.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target="" keeper="" emulate=no mounts=no
arguments=("$@")
while [ $# -gt 0 ]; do
  case $1 in
    --target) target=$2; shift 2 ;;
    --keeper) keeper=$2; shift 2 ;;
    --emulate-32) emulate=yes; shift ;;
    --private-mounts) mounts=yes; shift ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--target win32|win64] [--keeper keeper.exe] [--emulate-32] [--private-mounts] COMMAND..." >&2; exit 2; }
# The session runs without address-space randomization. Debian's Wine has no preloader, so nothing
# holds Wine's fixed addresses before the kernel places a new process's brk heap, and kernels that
# scatter that heap over 1 GB above the loader (at 0x7d000000) put it over 0x7ffe0000, the shared
# user data page, about once in 8000 starts. That start dies before it runs ("failed to map the
# shared user data", hidden by WINEDEBUG=-all) and its parent's CreateProcess fails with error 1359.
# Without randomization the heap lies right after the loader, far below that page.
if (( (0x$(cat /proc/self/personality) & 0x0040000) == 0 )); then
  exec setarch "$(uname -m)" --addr-no-randomize "$0" "${arguments[@]}"
fi
if [ $emulate = yes ] && [ "${TOVENK_EMULATED_32:-}" != 1 ]; then
  exec "$root/scripts/emulate-32" "$0" "${arguments[@]}"
fi
if [ $mounts = yes ] && [ $emulate = no ] && [ "${TOVENK_PRIVATE_MOUNTS:-}" != 1 ]; then
  exec unshare --user --map-root-user --mount --fork env TOVENK_PRIVATE_MOUNTS=1 "$0" "${arguments[@]}"
fi
[ "${TOVENK_EMULATED_32:-}" != 1 ] || export TOVENK_PRIVATE_MOUNTS=1
[ -n "$target" ] || target=$("$root/scripts/wine-target")
case $target in win32 | win64) ;; *) echo "with-wine: unknown target '$target'" >&2; exit 2 ;; esac
[ -n "$keeper" ] || keeper="$root/build/$target/keeper.exe"

export WINE=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono/Gecko prompts, no audio devices, and no menu entries made for every shortcut written
# (winemenubuilder starts a process per .lnk, which costs a quarter of a second each).
export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv,winepulse.drv=d;winemenubuilder.exe=d"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export TOVENK_WINE_TARGET=$target
[ -x "$WINE" ] || { echo "with-wine: $WINE is missing (run scripts/setup.sh)" >&2; exit 1; }
# 32-bit programs need the 32-bit loader and a kernel that runs 32-bit code.
runs32=yes
why_not_32=$("$root/scripts/wine-target" --why)
[ -z "$why_not_32" ] || runs32=no
if [ "$target" = win32 ] && [ $runs32 = no ]; then
  echo "with-wine: the 32-bit product cannot run here: $why_not_32" >&2
  exit 1
fi

session=$(mktemp -d /tmp/tovenk-wine.XXXXXX)
xvfb_pid=""
cleanup() {
  local rc=$?
  "$WINESERVER" -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$session"
  exit $rc
}
trap cleanup EXIT INT TERM

# A virtual display of our own, on the first free number.
if [ -n "${USE_DISPLAY:-}" ]; then
  export DISPLAY=$USE_DISPLAY
else
  # Xvfb picks a free display number itself and tells us, so parallel sessions never collide.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session/display" >"$session/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$session/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(tr -d '[:space:]' <"$session/display")
  for _ in $(seq 100); do xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 || { echo "with-wine: Xvfb did not start on $DISPLAY" >&2; cat "$session/xvfb.log" >&2; exit 1; }
fi

# A template prefix is made once per machine (about 20 s) and copied for every session. Where
# 32-bit programs run it must be a WoW64 prefix, made after wine32:i386 was installed: a prefix made
# without the 32-bit loader has an empty syswow64 ("could not load kernel32.dll, status c0000135").
# The ready marker names the Wine build and the prefix kind, so a template made by another Wine, or
# before 32-bit programs could run, is made again.
# An emulated session's prefix is made by emulated 32-bit programs (2 to 3 minutes): it has a
# template of its own, and never waits for, nor replaces, the template of native sessions.
template=${TOVENK_WINE_TEMPLATE:-/var/tmp/tovenk-wine-template}
[ $emulate = no ] || template+=-emulated
kind=win64-only
[ $runs32 = no ] || kind="wow64 (wine32 $(dpkg-query -W -f='${Version}' wine32:i386 2>/dev/null || echo unknown))"
[ $emulate = no ] || kind+=", 32-bit side under $(/usr/bin/qemu-i386-static --version | head -1)"
marker="tovenk template 2: $("$WINE" --version 2>/dev/null), $kind"
prefix_ready() {
  [ "$(cat "$1/.tovenk-ready" 2>/dev/null)" = "$marker" ] && [ -f "$1/drive_c/windows/system32/kernel32.dll" ] &&
    { [ $runs32 = no ] || [ -f "$1/drive_c/windows/syswow64/kernel32.dll" ]; }
}
exec 9>"$template.lock"
flock 9  # one session makes the template; the others wait for it
if ! prefix_ready "$template"; then
  echo "with-wine: making the Wine prefix template $template ($marker)" >&2
  made_from=$SECONDS
  rm -rf "$template"; mkdir -p "$template"
  export WINEPREFIX=$template
  "$WINE" wineboot -i </dev/null >"$session/wineboot.log" 2>&1 || true
  "$WINESERVER" -w
  [ -f "$template/system.reg" ] || { echo "with-wine: wineboot could not make a prefix" >&2; tail -20 "$session/wineboot.log" >&2; exit 1; }
  if [ $runs32 = yes ] && [ ! -f "$template/drive_c/windows/syswow64/kernel32.dll" ]; then
    echo "with-wine: the new prefix has no 32-bit system (drive_c/windows/syswow64/kernel32.dll is missing)" >&2
    tail -20 "$session/wineboot.log" >&2
    exit 1
  fi
  cp /usr/share/wine/fonts/* "$template/drive_c/windows/Fonts/" 2>/dev/null || true
  "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
  "$WINESERVER" -w
  printf '%s' "$marker" >"$template/.tovenk-ready"
  echo "with-wine: template made in $((SECONDS - made_from)) s" >&2
fi
export WINEPREFIX=$session/prefix
cp -a "$template" "$WINEPREFIX"
flock -u 9

"$WINESERVER" -p
"$WINE" wineboot </dev/null >/dev/null 2>&1 || { echo "with-wine: wineboot failed" >&2; exit 1; }
[ -f "$keeper" ] || { echo "with-wine: no keeper program at $keeper (build the keeper target of $target)" >&2; exit 1; }
"$WINE" "$keeper" </dev/null >/dev/null 2>&1 &

# Prove that Windows programs of the target's kind really run before handing over.
proves() {
  local out
  out=$("$WINE" "$1" /c echo "$2" </dev/null 2>"$session/proof.log" | tr -d '\r') || true
  [ "$out" = "$2" ] || {
    echo "with-wine: Wine cannot run $3 ($1 printed: ${out:-nothing})" >&2
    tail -5 "$session/proof.log" >&2
    exit 1
  }
}
proves cmd tovenk-64 "a 64-bit program"
[ "$target" = win64 ] || proves 'C:\windows\syswow64\cmd.exe' tovenk-32 "a 32-bit program"
[ $emulate = no ] || echo "with-wine: emulated session ready after $SECONDS s" >&2

"$@"
