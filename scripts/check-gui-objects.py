#!/usr/bin/env python3
"""Fails when a file under src/ outside platform/ calls a Win32 function that makes a GDI or USER
object the program would have to free, or borrows a device context.

Such objects are made only by platform/gui_objects_win.* (and the owners of platform/handle_win.h),
which hand each one to an owner that counts it while it is held, so the program's count of GDI and
USER objects is true. Windows are counted by enumeration and may be made anywhere. Prints every
offending call as "file:line: Function" and exits 1.
"""
import pathlib
import re
import sys

MAKERS = [
    # GDI
    r"CreateFont\w*", r"CreatePen\w*", r"ExtCreatePen", r"CreateSolidBrush", r"CreateHatchBrush",
    r"CreatePatternBrush", r"CreateBrushIndirect", r"CreateDIBPatternBrush\w*", r"CreateCompatibleDC",
    r"CreateDC[AW]?", r"CreateIC[AW]?", r"CreateCompatibleBitmap", r"CreateDiscardableBitmap",
    r"CreateBitmap\w*", r"CreateDIBSection", r"CreateDIBitmap", r"Create\w*Rgn\w*", r"ExtCreateRegion",
    r"CreatePalette", r"CreateHalftonePalette", r"CopyImage", r"LoadImage[AW]?", r"LoadBitmap[AW]?",
    r"ImageList_Create", r"ImageList_LoadImage[AW]?", r"ImageList_Duplicate", r"ImageList_Merge",
    r"GdipCreateHBITMAPFromBitmap", r"GdipCreateHICONFromBitmap",
    # DCs lent by the system
    r"GetDC", r"GetDCEx", r"GetWindowDC",
    # USER
    r"CreateIcon\w*", r"CopyIcon", r"CopyCursor", r"CreateCursor", r"DuplicateIcon", r"ExtractIcon(?:Ex)?[AW]?",
    r"ExtractAssociatedIcon\w*", r"SHGetFileInfo[AW]?", r"SHDefExtractIcon[AW]?", r"PrivateExtractIcons[AW]?",
    r"LoadIcon[AW]?", r"LoadCursor\w*", r"CreatePopupMenu", r"CreateMenu", r"LoadMenu\w*", r"GetSystemMenu",
    r"CreateAcceleratorTable[AW]?", r"LoadAccelerators[AW]?",
]
# A call: the name, not part of a longer name, then "(" (a member such as ".CreateIcon(" is no call
# of the system; "::" in front is).
CALL = re.compile(r"(?<![\w.>])(?:::)?(%s)\s*\(" % "|".join(MAKERS))
# Calls that stay where they are, each with the file and the function: GDI+ is used by the icons
# only, and the bitmap it makes goes to a GdiObject at once (LoadThumbnail's callers take it).
KNOWN = {
    ("icons/icon_picture_win.cpp", "GdipCreateHBITMAPFromBitmap"),
    ("icons/item_picture_win.cpp", "GdipCreateHBITMAPFromBitmap"),
}


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def main():
    src = pathlib.Path(__file__).resolve().parent.parent / "src"
    errors = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src)
        if relative.parts[0] == "platform":
            continue
        text = strip_comments(path.read_text(encoding="utf-8", errors="replace"))
        for number, line in enumerate(text.splitlines(), 1):
            for match in CALL.finditer(line):
                if (relative.as_posix(), match.group(1)) not in KNOWN:
                    errors.append("%s:%d: %s" % (path, number, match.group(1)))
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
