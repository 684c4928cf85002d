#!/usr/bin/env python3
"""Checks the user's guide that ships beside Tovenk.exe (release/README.txt).

- Its form: UTF-8 with a byte order mark and CR LF line ends, which Notepad shows right on every
  Windows (a system code page of 936 or not), and characters that code page 936 can hold.
- Every program text it quotes in corner brackets, 「打开项目」, is a text of the program: the
  code page 936 bytes of the quote occur in a string literal under src/ (adjacent literals
  joined, escapes decoded). A menu entry renamed or removed leaves the guide wrong, and this
  check fails, naming the quote.
Prints every fault and exits 1 when there is one.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GUIDE = ROOT / "release" / "README.txt"
QUOTE = re.compile("「([^「」]+)」")
SIMPLE_ESCAPES = {"n": 10, "t": 9, "r": 13, "0": 0, "\\": 92, '"': 34, "'": 39, "?": 63, "a": 7, "b": 8, "f": 12, "v": 11}


def literal_bytes(body):
    """The bytes of a C string literal's body (between its quotes)."""
    out = bytearray()
    i = 0
    while i < len(body):
        ch = body[i]
        if ch != "\\":
            out += ch.encode("utf-8")
            i += 1
            continue
        nxt = body[i + 1]
        if nxt == "x":
            digits = re.match(r"[0-9A-Fa-f]+", body[i + 2:]).group(0)
            out.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        elif nxt in "01234567":
            digits = re.match(r"[0-7]{1,3}", body[i + 1:]).group(0)
            out.append(int(digits, 8) & 0xFF)
            i += 1 + len(digits)
        else:
            out.append(SIMPLE_ESCAPES.get(nxt, ord(nxt)))
            i += 2
    return bytes(out)


TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|\s+|.', re.S)


def source_texts(text):
    """Every string of a C++ source: runs of adjacent literals joined, as the compiler joins them."""
    texts, current = [], None
    for token in TOKEN.finditer(text):
        piece = token.group(0)
        if piece.startswith('"'):
            current = (current or b"") + literal_bytes(piece[1:-1])
        elif piece.isspace() or piece.startswith(("//", "/*")):
            continue
        elif current is not None:
            texts.append(current)
            current = None
    if current is not None:
        texts.append(current)
    return texts


def main():
    faults = []
    raw = GUIDE.read_bytes()
    if not raw.startswith(b"\xef\xbb\xbf"):
        faults.append("%s: no UTF-8 byte order mark at its start" % GUIDE.name)
    if re.search(rb"(?<!\r)\n|\r(?!\n)", raw):
        faults.append("%s: a line end that is not CR LF" % GUIDE.name)
    try:
        guide = raw.decode("utf-8-sig")
    except UnicodeDecodeError as error:
        print("%s: not UTF-8: %s" % (GUIDE.name, error))
        return 1
    for number, line in enumerate(guide.split("\r\n"), 1):
        try:
            line.encode("gbk")
        except UnicodeEncodeError as error:
            faults.append("%s:%d: %r is no character of code page 936" % (GUIDE.name, number, error.object[error.start]))
    texts = []
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            texts += source_texts(path.read_text(encoding="utf-8"))
    for number, line in enumerate(guide.split("\r\n"), 1):
        for quote in QUOTE.findall(line):
            try:
                wanted = quote.encode("gbk")
            except UnicodeEncodeError:
                continue  # told above
            if not any(wanted in text for text in texts):
                faults.append("%s:%d: 「%s」 is no text of the program (not in a string of src/)" % (GUIDE.name, number, quote))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
