#!/usr/bin/env python3
"""Writes src/find/pinyin_table_data.cpp: the Mandarin readings of every ideograph of code page 936.

Reads Debian's unicode-data package (/usr/share/unicode, or the folder given by --ucd):
Unihan_Readings.txt(.bz2) for the readings (kMandarin, kHanyuPinlu, kXHC1983, kTGHZ2013,
kHanyuPinyin, in that order, each reading once) and UnicodeData.txt for the canonical
equivalents of the compatibility ideographs, which take the readings of their equivalent (the
few unified ideographs of that block have readings of their own).
Tones are dropped and ü is written v. The characters of the code page are those of Python's gbk
codec (the pairs it leaves out are mapped by Windows to the Private Use Area: no ideographs).

    scripts/make-pinyin-table.py            rewrites the file
    scripts/make-pinyin-table.py --check    exits 1 when the file differs from what it would write,
                                            77 when the database is not installed
"""
import argparse
import bz2
import pathlib
import re
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "src" / "find" / "pinyin_table_data.cpp"
FIELDS = ["kMandarin", "kHanyuPinlu", "kXHC1983", "kTGHZ2013", "kHanyuPinyin"]
# Ideographs of the code page that the Unihan readings leave out: 〇 is no unified ideograph.
SUPPLEMENT = {0x3007: ["ling"]}
LEADS = range(0x81, 0xFF)
TRAILS = range(0x40, 0xFF)


def open_text(folder, name):
    plain = folder / name
    if plain.exists():
        return plain.open(encoding="utf-8")
    return bz2.open(str(plain) + ".bz2", "rt", encoding="utf-8")


def plain_syllable(reading):
    """'lǚ' -> 'lv', 'zhòng' -> 'zhong', 'ê̄' -> 'e'; None when letters other than a-z are left."""
    out = []
    for ch in unicodedata.normalize("NFD", reading.strip().lower()):
        if ch == "\u0308":
            if out and out[-1] == "u":
                out[-1] = "v"
        elif unicodedata.combining(ch):
            continue
        else:
            out.append(ch)
    text = "".join(out)
    return text if re.fullmatch(r"[a-z]+", text) else None


def readings_by_char(folder):
    found = {}
    with open_text(folder, "Unihan_Readings.txt") as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t", 2)
            if field not in FIELDS:
                continue
            words = []
            for token in value.split():
                token = token.split(":", 1)[-1]          # a dictionary location before ":"
                token = re.sub(r"\(.*?\)", "", token)    # kHanyuPinlu's frequency
                words.extend(token.split(","))
            found.setdefault(int(code[2:], 16), {}).setdefault(field, []).extend(words)
    readings = {}
    for cp, fields in found.items():
        ordered = []
        for field in FIELDS:
            for word in fields.get(field, []):
                syllable = plain_syllable(word)
                if syllable and syllable not in ordered:
                    ordered.append(syllable)
        if ordered:
            readings[cp] = ordered
    return readings


def canonical_equivalents(folder):
    equivalents = {}
    with open_text(folder, "UnicodeData.txt") as lines:
        for line in lines:
            fields = line.split(";")
            decomposition = fields[5].split()
            if fields[1].startswith("CJK COMPATIBILITY IDEOGRAPH") and len(decomposition) == 1:
                equivalents[int(fields[0], 16)] = int(decomposition[0], 16)
    return equivalents


def is_ideograph(cp, equivalents):
    return (0x3400 <= cp <= 0x4DBF or 0x4E00 <= cp <= 0x9FFF or 0x20000 <= cp <= 0x3FFFF
            or 0xF900 <= cp <= 0xFAFF or cp in SUPPLEMENT)  # the compatibility block holds a few unified ones too


def build(folder):
    readings = readings_by_char(folder)
    equivalents = canonical_equivalents(folder)
    syllables = sorted({s for ordered in list(readings.values()) + list(SUPPLEMENT.values()) for s in ordered})
    syllable_id = {s: i for i, s in enumerate(syllables)}
    entries = []       # per pair: 0 for none, else (id + 1) * 2 + (1 when another reading follows)
    fold = {}          # trail byte of A3xx / A1A1 -> ASCII
    used = set()
    missing = []
    for lead in LEADS:
        for trail in TRAILS:
            if trail == 0x7F:
                entries.append(0)
                continue
            try:
                ch = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                ch = None
            if ch is None or len(ch) != 1:
                entries.append(0)
                continue
            cp = ord(ch)
            if 0xFF01 <= cp <= 0xFF5E or cp == 0x3000:
                fold[(lead << 8) | trail] = 0x20 if cp == 0x3000 else cp - 0xFF01 + 0x21
            if not is_ideograph(cp, equivalents):
                entries.append(0)
                continue
            ordered = readings.get(cp) or readings.get(equivalents.get(cp, -1)) or SUPPLEMENT.get(cp)
            if not ordered:
                missing.append("%02X%02X U+%04X" % (lead, trail, cp))
                entries.append(0)
                continue
            used.update(ordered)
            for i, syllable in enumerate(ordered):
                entries.append((syllable_id[syllable] + 1) * 2 + (1 if i + 1 < len(ordered) else 0))
    return syllables, entries, fold, missing


def render(syllables, entries, fold, missing):
    def rows(values, per_line):
        text = [", ".join(values[i:i + per_line]) + "," for i in range(0, len(values), per_line)]
        return "\n".join("    " + line for line in text)

    pairs = sorted(fold.items())
    out = []
    out.append("// src/find/pinyin_table_data.cpp")
    out.append("// Made by scripts/make-pinyin-table.py from the Unicode Character Database (Unihan readings,")
    out.append("// UnicodeData.txt); change the script, not this file.")
    if missing:
        out.append("// Ideographs of code page 936 without any reading there (found by their characters only):")
        for i in range(0, len(missing), 6):
            out.append("//   " + ", ".join(missing[i:i + 6]))
    out.append('#include "find/pinyin_table_data.h"')
    out.append("")
    out.append("namespace pinyin::data {")
    out.append("")
    out.append("const char* const kSyllables[] = {")
    out.append(rows(['"%s"' % s for s in syllables], 12))
    out.append("};")
    out.append("const size_t kSyllableCount = sizeof(kSyllables) / sizeof(kSyllables[0]);")
    out.append("")
    out.append("// For every pair lead * 256 + trail (0x81..0xFE, 0x40..0xFE) in order: 0 for no reading, else (syllable + 1) * 2, plus 1")
    out.append("// when another reading of the same character follows.")
    out.append("const uint16_t kEntries[] = {")
    out.append(rows([str(v) for v in entries], 24))
    out.append("};")
    out.append("const size_t kEntryCount = sizeof(kEntries) / sizeof(kEntries[0]);")
    out.append("")
    out.append("const FullWidthPair kFullWidth[] = {")
    out.append(rows(["{0x%04X, 0x%02X}" % (code, ascii_) for code, ascii_ in pairs], 6))
    out.append("};")
    out.append("const size_t kFullWidthCount = sizeof(kFullWidth) / sizeof(kFullWidth[0]);")
    out.append("")
    out.append("}  // namespace pinyin::data")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ucd", default="/usr/share/unicode", help="folder of the Unicode Character Database")
    parser.add_argument("--check", action="store_true", help="compare with the file instead of writing it")
    args = parser.parse_args()
    if not (pathlib.Path(args.ucd) / "UnicodeData.txt").exists():
        print("make-pinyin-table: no Unicode Character Database in %s (Debian: unicode-data)" % args.ucd, file=sys.stderr)
        return 77
    syllables, entries, fold, missing = build(pathlib.Path(args.ucd))
    text = render(syllables, entries, fold, missing)
    if args.check:
        if OUTPUT.read_text(encoding="utf-8") != text:
            print("make-pinyin-table: %s differs from what the script makes" % OUTPUT, file=sys.stderr)
            return 1
        return 0
    OUTPUT.write_text(text, encoding="utf-8")
    print("make-pinyin-table: %d syllables, %d entries, %d characters without reading"
          % (len(syllables), len(entries), len(missing)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
