// src/platform/gui_objects_win.cpp
#include "platform/gui_objects_win.h"

// CreateFontA gets width 0, so the system picks a width to suit the height, and no italic,
// underline or strike-out. A null result yields an empty owner, because GdiObject counts only
// non-null objects.
GdiObject<HFONT> NewFont(int height, int weight, const char* face) {
  return GdiObject<HFONT>(CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                      DEFAULT_PITCH | FF_DONTCARE, face));
}

GdiObject<HPEN> NewSolidPen(int width, COLORREF colour) { return GdiObject<HPEN>(CreatePen(PS_SOLID, width, colour)); }

GdiObject<HBRUSH> NewSolidBrush(COLORREF colour) { return GdiObject<HBRUSH>(CreateSolidBrush(colour)); }

GdiObject<HBITMAP> NewCompatibleBitmap(HDC dc, int width, int height) {
  return GdiObject<HBITMAP>(CreateCompatibleBitmap(dc, width, height));
}

GdiObject<HBITMAP> NewDibSection(const BITMAPINFO& info, void** bits) {
  // With no DC given, DIB_RGB_COLORS means the colour table in `info` holds plain RGB values.
  return GdiObject<HBITMAP>(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0));
}

GdiObject<HBITMAP> NewBitmapFromRows(HDC dc, const BITMAPINFO& info, const void* rows) {
  // CBM_INIT makes CreateDIBitmap copy `rows` into the new bitmap during the call, so the caller
  // may free them afterwards.
  return GdiObject<HBITMAP>(CreateDIBitmap(dc, &info.bmiHeader, CBM_INIT, rows, &info, DIB_RGB_COLORS));
}

GdiObject<HRGN> NewRoundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  return GdiObject<HRGN>(CreateRoundRectRgn(left, top, right, bottom, ellipseWidth, ellipseHeight));
}

IconHandle NewIconFromImage(const void* bytes, size_t size, int width, int height) {
  constexpr DWORD kIconFileVersion = 0x00030000;
  // The system only reads the bytes; its parameter is not const.
  auto* data = static_cast<PBYTE>(const_cast<void*>(bytes));
  return IconHandle(
      CreateIconFromResourceEx(data, static_cast<DWORD>(size), TRUE, kIconFileVersion, width, height, LR_DEFAULTCOLOR));
}

IconHandle ExtractFileIcon(const char* file, UINT index) {
  // The program's own module is passed as the instance ExtractIconA takes. A file without icons
  // yields 1, which IconHandle turns into an empty owner.
  return IconHandle(ExtractIconA(GetModuleHandleA(nullptr), file, index));
}

OwnedMenu NewPopupMenu() { return OwnedMenu(CreatePopupMenu()); }

ImageListHandle NewImageList(int width, int height, UINT flags, int initial, int grow) {
  return ImageListHandle(ImageList_Create(width, height, flags, initial, grow));
}

// This icon is returned bare, with no owner and no count, because the system shares it and frees
// it.
HICON ProgramIcon(HINSTANCE instance) { return LoadIconA(instance, MAKEINTRESOURCEA(1)); }

// A null instance selects the system's predefined cursors, so `id` must be one of the IDC_ values.
HCURSOR SystemCursor(LPCSTR id) { return LoadCursorA(nullptr, id); }
