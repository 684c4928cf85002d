#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a higher layer.

The folders of src/ form layers, and includes only go down or stay level:
    app -> view, commands, desktop, reminders -> icons, store, ui, find -> platform, resources
Prints every offending include as "file:line: folder/ may not include other/header" and exits 1.
"""
import pathlib
import re
import sys

LAYER = {
    "app": 3,
    "view": 2, "commands": 2, "desktop": 2, "reminders": 2,
    "icons": 1, "store": 1, "ui": 1, "find": 1,
    "platform": 0, "resources": 0,
}
# Includes that are known to point up and are being moved; each names the file and the header.
KNOWN = {
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/([^"]+)"')


def main():
    src = pathlib.Path(__file__).resolve().parent.parent / "src"
    errors = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in LAYER:
            errors.append("%s: folder %s/ has no layer in %s" % (path, folder, pathlib.Path(__file__).name))
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            header = "%s/%s" % (target, match.group(2))
            if (str(path.relative_to(src)), header) in KNOWN:
                continue
            if target not in LAYER:
                errors.append("%s:%d: %s is in no layer" % (path, number, header))
            elif LAYER[target] > LAYER[folder]:
                errors.append("%s:%d: %s/ may not include %s" % (path, number, folder, header))
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
