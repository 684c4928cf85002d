#!/usr/bin/env python3
# tests/wine_icons/compare_with_wrestool.py GROUPS_TEST_EXE
# Runs the dump mode of the icon group test under Wine (every icon group of a set of the
# prefix's programs and libraries, written through ExtractIconGroup), then checks it against
# wrestool (icoutils): the same group names in the same order, and the same bytes for every group.
# Needs the Wine session of scripts/with-wine.sh ($WINE, $WINEPREFIX).
import os
import re
import shutil
import subprocess
import sys
import tempfile

LISTED = re.compile(r"^--type=14 --name=('?)([^' ]*)\1 --language=(\d+)")


def same_icon(ref: bytes, ours: bytes) -> bool:
    # wrestool 0.32 sizes its output buffer with the group resource included and writes the
    # unused end of it (6 + 14 x count bytes, not initialised) after the icon: compare the rest.
    if len(ours) < 6 or ref[: len(ours)] != ours:
        return False
    count = int.from_bytes(ours[4:6], "little")
    return len(ref) - len(ours) in (0, 6 + 14 * count)


def is_32_bit(exe: str) -> bool:
    """Whether a Windows program is a 32-bit (i386) one: the machine field of its PE header."""
    with open(exe, "rb") as f:
        head = f.read(4096)
    pe = int.from_bytes(head[0x3C:0x40], "little")
    return head[pe:pe + 4] == b"PE\0\0" and int.from_bytes(head[pe + 4:pe + 6], "little") == 0x14C


# The WOW64 file system redirector, as Microsoft documents it for a 32-bit x86 process ("File
# System Redirector", Programming Guide for 64-bit Windows), which Wine follows: %windir%\System32,
# %windir%\lastgood\system32 and %windir%\regedit.exe are served from SysWOW64 (lastgood\SysWOW64),
# except for the subfolders of System32 below; %windir%\Sysnative names the real System32.
REDIRECTED_FOLDERS = (("windows/system32", "windows/syswow64"),
                      ("windows/lastgood/system32", "windows/lastgood/syswow64"))
REDIRECTED_FILES = {"windows/regedit.exe": "windows/syswow64/regedit.exe"}
EXEMPT_FROM_REDIRECTION = ("windows/system32/catroot", "windows/system32/catroot2", "windows/system32/driverstore",
                           "windows/system32/drivers/etc", "windows/system32/logfiles", "windows/system32/spool")


def under(path: str, folder: str) -> bool:
    return path == folder or path.startswith(folder + "/")


def served_path(relative: str, wow64: bool) -> str:
    """The path below C: of the file that a process is served when it opens C: plus RELATIVE: for a
    32-bit process in a 64-bit prefix, after the redirector's rules; otherwise the path itself."""
    key = relative.lower()
    if not wow64:
        return relative
    if under(key, "windows/sysnative"):
        return "windows/system32" + relative[len("windows/sysnative"):]
    if key in REDIRECTED_FILES:
        return REDIRECTED_FILES[key]
    if any(under(key, exempt) for exempt in EXEMPT_FROM_REDIRECTION):
        return relative
    for folder, served in REDIRECTED_FOLDERS:
        if under(key, folder):
            return served + relative[len(folder):]
    return relative


def unix_path_of(prefix: str, windows_path: str, wow64: bool) -> str:
    """The prefix's file behind a C: path, as the tested program was served it."""
    relative = windows_path[3:].replace("\\", "/")
    return os.path.join(prefix, "drive_c", served_path(relative, wow64))


def main() -> int:
    exe = sys.argv[1]
    wine, prefix = os.environ.get("WINE"), os.environ.get("WINEPREFIX")
    if not wine or not prefix:
        print("run inside scripts/with-wine.sh", file=sys.stderr)
        return 2
    if not shutil.which("wrestool"):
        print("wrestool (icoutils) is missing", file=sys.stderr)
        return 2
    wow64 = is_32_bit(exe)
    # wrestool's listing is read: in the C locale, whatever the session's (Wine keeps code page 936).
    tool_env = dict(os.environ, LC_ALL="C")
    out = tempfile.mkdtemp(prefix="tovenk-icons.")
    try:
        env = dict(os.environ, TOVENK_ICON_DUMP_DIR="Z:" + out.replace("/", "\\"))
        run = subprocess.run([wine, exe, "--gtest_filter=IconGroupDump.*"], env=env, stdin=subprocess.DEVNULL,
                             capture_output=True, text=True, errors="replace")
        if run.returncode != 0:
            print(run.stdout, run.stderr, "the dump failed", sep="\n")
            return 1
        failures = groups = files = 0
        for entry in sorted(os.listdir(out), key=int):
            folder = os.path.join(out, entry)
            windows_path = open(os.path.join(folder, "source.txt"), encoding="ascii").read().strip()
            unix_path = unix_path_of(prefix, windows_path, wow64)
            files += 1
            listing = subprocess.run(["wrestool", "-l", "--type=14", unix_path], capture_output=True, text=True,
                                     env=tool_env).stdout
            theirs = [m.group(2, 3) for m in map(LISTED.match, listing.splitlines()) if m]
            ours = open(os.path.join(folder, "names.txt"), encoding="ascii").read().split()
            if [name for name, _ in theirs] != ours:
                print(f"FAIL {windows_path}: group names or order differ\n  wrestool: {theirs}\n  ours: {ours}")
                failures += 1
                continue
            # All groups at once: wrestool names them FILE_14_NAME_LANGUAGE.ico.
            extracted = os.path.join(folder, "wrestool")
            os.mkdir(extracted)
            subprocess.run(["wrestool", "-x", "--type=14", "-o", extracted + "/", unix_path], capture_output=True,
                           env=tool_env)
            base = os.path.basename(unix_path)
            for position, (name, language) in enumerate(theirs, 1):
                groups += 1
                ref_path = os.path.join(extracted, f"{base}_14_{name}_{language}.ico")
                ref = open(ref_path, "rb").read() if os.path.exists(ref_path) else b""
                with open(os.path.join(folder, f"{position}.ico"), "rb") as f:
                    mine = f.read()
                if not same_icon(ref, mine):
                    print(f"FAIL {windows_path}: group {position} ({name}) differs from wrestool's")
                    failures += 1
            print(f"{windows_path}: {len(theirs)} groups, same as wrestool's")
        print(f"{files} files, {groups} groups compared with wrestool; {failures} failures")
        if files < 8 or groups < 190:
            print("too little was compared", file=sys.stderr)
            return 1
        return 1 if failures else 0
    finally:
        shutil.rmtree(out, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
