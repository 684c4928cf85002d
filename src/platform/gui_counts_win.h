// src/platform/gui_counts_win.h
// A live count of the GDI and USER objects the program holds, kept by the owners of
// platform/handle_win.h: each adds one when it takes an object and takes one off when it lets it
// go (deleted, or handed to the system that frees it). Windows are not counted by an owner but
// enumerated when asked, so they are always true.
//
// What the count cannot see: objects made inside system libraries on the program's behalf (the
// shell's and the common controls' icons and image lists, the bitmaps and DCs of menus and
// dialogs while they are up, GDI+ internals), shared icons and cursors loaded from resources (the
// system keeps one of each, never more), and the DCs of BeginPaint, which live only inside a
// WM_PAINT. Wine's GetGuiResources answers 0, so the system cannot be asked instead.
#pragma once
#include <windows.h>

enum class GuiKind : int { kDc, kBitmap, kPen, kBrush, kFont, kRegion, kImageList, kIcon, kMenu, kKinds };

// Called by the owners only.
void CountGuiObject(GuiKind kind, int change);
long HeldGuiObjects(GuiKind kind);

struct GuiObjectCounts {
  long gdi = 0;      // DCs, bitmaps, pens, brushes, fonts, regions, image lists
  long user = 0;     // icons, menus and windows
  long windows = 0;  // the windows of this process (part of `user`)
};
GuiObjectCounts CurrentGuiObjectCounts();

// The room left in the process's GDI table, the system's objects included: small regions are made
// until the system refuses one (or 70,000 were made), then all are deleted at once. For a driver
// looking for objects the count above cannot see; while it runs, other GDI calls may fail.
long MeasureGdiRoom();

// The private message a driver sends to the main window to read the counts from outside:
// wParam 0 gives the GDI count, 1 the USER count, 2 the windows, 5 the room in the GDI table;
// anything else gives -1 here (the main window answers 3 and 4 with the bytes and entries of its
// picture cache, 6 and 7 with the KB in use in its heaps and committed to them).
UINT GuiCountsMessage();
LRESULT AnswerGuiCounts(WPARAM which);
