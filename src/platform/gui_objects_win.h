// src/platform/gui_objects_win.h
// The one place the program makes GDI and USER objects: each maker hands its object to an owner
// of platform/handle_win.h at once, so that it is counted while held and released on every path.
// scripts/check-gui-objects.py fails when a file outside platform/ calls a maker of the system.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <cstddef>

#include "platform/handle_win.h"

// A font of the given height (as CreateFontA takes it), in code page 936 where the face lacks a
// glyph, with the default precision, quality and pitch.
GdiObject<HFONT> NewFont(int height, int weight, const char* face);
GdiObject<HPEN> NewSolidPen(int width, COLORREF colour);
GdiObject<HBRUSH> NewSolidBrush(COLORREF colour);
GdiObject<HBITMAP> NewCompatibleBitmap(HDC dc, int width, int height);
// A DIB section described by `info`; `bits` receives its pixels.
GdiObject<HBITMAP> NewDibSection(const BITMAPINFO& info, void** bits);
// A bitmap of the kind of `dc` made from the DIB rows `rows` described by `info`.
GdiObject<HBITMAP> NewBitmapFromRows(HDC dc, const BITMAPINFO& info, const void* rows);
GdiObject<HRGN> NewRoundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
// An icon from the bytes of one image of an .ico file (CreateIconFromResourceEx, version 3.0).
IconHandle NewIconFromImage(const void* bytes, size_t size, int width, int height);
// The icon at `index` of a file (ExtractIconA); an empty owner when there is none.
IconHandle ExtractFileIcon(const char* file, UINT index);
OwnedMenu NewPopupMenu();
ImageListHandle NewImageList(int width, int height, UINT flags, int initial, int grow);

// Shared objects: the system loads each once and frees it itself, so they are not counted.
HICON ProgramIcon(HINSTANCE instance);  // resource #1
HCURSOR SystemCursor(LPCSTR id);
