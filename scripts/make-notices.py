#!/usr/bin/env python3
"""Writes release/NOTICES.txt: the notices and full licence texts of what Tovenk.exe carries.

Every text is taken from the copyright file of the Debian package that this machine builds the
program with, never retyped:
  - the Unicode Character Database (the Unihan readings behind the find's pinyin table):
    the data file's own notice and /usr/share/doc/unicode-data/copyright;
  - zlib (libz-mingw-w64-dev, linked statically);
  - the MinGW-w64 runtime, winpthreads included (mingw-w64-i686-dev);
  - libgcc and libstdc++ (gcc-/g++-mingw-w64-i686-posix): GCC's copyright statement, the GCC
    Runtime Library Exception 3.1 and the GNU GPL version 3 (/usr/share/common-licenses/GPL-3).
The file is UTF-8 with a byte order mark and CR LF line ends, so that Notepad shows it right
on any Windows.

    scripts/make-notices.py            rewrites the file
    scripts/make-notices.py --check    exits 1 when the file differs from what it would write,
                                       77 when a package it reads is not installed
"""
import argparse
import bz2
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "release" / "NOTICES.txt"
DOC = pathlib.Path("/usr/share/doc")
UNIHAN = pathlib.Path("/usr/share/unicode/Unihan_Readings.txt.bz2")
GPL3 = pathlib.Path("/usr/share/common-licenses/GPL-3")
UNICODE_COPYRIGHT = DOC / "unicode-data" / "copyright"
ZLIB_COPYRIGHT = DOC / "libz-mingw-w64-dev" / "copyright"
MINGW_COPYRIGHT = DOC / "mingw-w64-i686-dev" / "copyright"
GCC_COPYRIGHT = DOC / "gcc-mingw-w64-i686-posix" / "copyright"
SOURCES = [UNIHAN, GPL3, UNICODE_COPYRIGHT, ZLIB_COPYRIGHT, MINGW_COPYRIGHT, GCC_COPYRIGHT]

RULE = "=" * 78


class Missing(Exception):
    pass


def read(path):
    return path.read_text(encoding="utf-8").replace("\r\n", "\n").rstrip("\n") + "\n"


def between(text, start, end, path):
    """The lines of `text` from the one that begins with `start` up to the one that begins with `end`."""
    lines = text.split("\n")
    try:
        first = next(i for i, line in enumerate(lines) if line.startswith(start))
        last = next(i for i in range(first, len(lines)) if lines[i].startswith(end))
    except StopIteration:
        raise SystemExit("make-notices: %s no longer holds a line beginning %r or %r" % (path, start, end))
    return "\n".join(lines[first:last]).rstrip("\n") + "\n"


def unihan_notice():
    """The notice at the head of the Unihan readings file, without its comment marks."""
    with bz2.open(str(UNIHAN), "rt", encoding="utf-8") as lines:
        head = [next(lines) for _ in range(10)]
    notice = [line[2:].rstrip("\n") for line in head if line.startswith("# ")]
    version = next((line.split(":", 1)[1].strip() for line in notice if line.startswith("Unicode version:")), "")
    kept = [line for line in notice
            if line.startswith(("Unicode Character Database", "©", "Unicode and the Unicode Logo", "For terms of use"))]
    if not version or len(kept) != 4:
        raise SystemExit("make-notices: the head of %s is not the notice it used to be" % UNIHAN)
    return version, "\n".join(kept) + "\n"


def section(number, title, what, body):
    return "%s\n%d. %s\n%s\n\n%s\n\n%s" % (RULE, number, title, RULE, what.strip("\n"), body)


def make():
    missing = [str(p) for p in SOURCES if not p.exists()]
    if missing:
        raise Missing(", ".join(missing))
    version, notice = unihan_notice()
    gcc = read(GCC_COPYRIGHT)
    parts = [
        "Tovenk — 第三方声明 / Third-party notices\n\n"
        "Tovenk.exe 包含以下数据与库，它们的版权声明和许可证全文如下。\n"
        "Tovenk.exe carries the data and libraries below; their copyright notices and licence\n"
        "texts follow in full, as the Debian packages it is built with give them.\n\n"
        "  1. Unicode Character Database (Unihan): the pinyin readings used to find items\n"
        "  2. zlib: reading compressed image data (PNG)\n"
        "  3. MinGW-w64 runtime, winpthreads included: the C runtime start-up and support code\n"
        "  4. GCC runtime libraries: libgcc and libstdc++\n",
        section(1, "Unicode Character Database (Unihan)", """
The table of Mandarin readings that the program uses to find items by pinyin is derived from
Unihan_Readings.txt and UnicodeData.txt of the Unicode Character Database, version %s
(Debian package unicode-data). The data has been modified: only the readings of the ideographs
of code page 936 are kept, without tones, with ü written as v.

The notice of the data files:

%s
The copyright file of the Debian package unicode-data:
""" % (version, notice), read(UNICODE_COPYRIGHT)),
        section(2, "zlib", """
zlib is linked into the program. The copyright file of the Debian package libz-mingw-w64-dev:
""", read(ZLIB_COPYRIGHT)),
        section(3, "MinGW-w64 runtime (winpthreads included)", """
The start-up code, C runtime support and POSIX threads library (winpthreads) of MinGW-w64 are
linked into the program. The copyright file of the Debian package mingw-w64-i686-dev:
""", read(MINGW_COPYRIGHT)),
        section(4, "GCC runtime libraries: libgcc and libstdc++", """
libgcc and libstdc++ are linked into the program. They are licensed under the GNU General Public
License, version 3, with version 3.1 of the GCC Runtime Library Exception. From the copyright file
of the Debian package gcc-mingw-w64-i686-posix:
""", between(gcc, "GCC is Copyright (C) 1986", "The libbacktrace library is licensed", GCC_COPYRIGHT)
            + "\n" + between(gcc, "GCC RUNTIME LIBRARY EXCEPTION", "libquadmath/", GCC_COPYRIGHT)
            + "\nThe GNU General Public License, version 3 (/usr/share/common-licenses/GPL-3):\n\n"
            + read(GPL3)),
    ]
    text = "\n\n".join(parts)
    return "\ufeff".encode("utf-8") + text.replace("\n", "\r\n").encode("utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed file instead of writing it")
    args = parser.parse_args()
    try:
        made = make()
    except Missing as missing:
        print("make-notices: not installed here: %s" % missing)
        return 77 if args.check else 1
    if args.check:
        if OUTPUT.exists() and OUTPUT.read_bytes() == made:
            return 0
        print("make-notices: %s differs from what the installed packages give; run scripts/make-notices.py"
              " and review the change" % OUTPUT.relative_to(ROOT))
        return 1
    OUTPUT.parent.mkdir(exist_ok=True)
    OUTPUT.write_bytes(made)
    return 0


if __name__ == "__main__":
    sys.exit(main())
