// src/view/gdi_replay_win.cpp
#include "view/gdi_replay_win.h"

#include <cstring>
#include <utility>
#include <vector>

#include "icons/picture_cache.h"
#include "platform/dib_win.h"
#include "platform/gui_objects_win.h"
#include "platform/handle_win.h"
#include "ui/display_scale.h"

namespace {

// COLORREF for GDI: the stored colour may carry anything in its top byte, which GDI would read
// as a palette index.
COLORREF Gdi(view::Colour colour) { return static_cast<COLORREF>(colour & 0x00FFFFFF); }

struct KeptFont {
  const char* name;
  bool bold;
  int height;
  GdiObject<HFONT> font;
};

// The launcher uses two or three fonts at each DPI it meets; they are made on first use and kept.
HFONT FontFor(int dpi, const char* name, bool bold) {
  static std::vector<KeptFont> fonts;
  const int height = CanvasFontHeight(dpi);
  for (const KeptFont& kept : fonts) {
    if (kept.bold == bold && kept.height == height && std::strcmp(kept.name, name) == 0) return kept.font.Get();
  }
  // GB2312_CHARSET: where the named font is missing, the system falls back to a Chinese one.
  GdiObject<HFONT> font = NewFont(height, bold ? FW_BOLD : FW_NORMAL, name);
  if (!font) return nullptr;
  fonts.push_back({name, bold, height, std::move(font)});
  return fonts.back().font.Get();
}

// The drawing state of one replay: a pen and a brush are made only when their colour or width
// changes, and everything made is released at the end.
class DrawingState {
 public:
  DrawingState(HDC dc, int dpi) : dc_(dc), dpi_(dpi) {
    originalPen_ = GetCurrentObject(dc, OBJ_PEN);
    originalBrush_ = GetCurrentObject(dc, OBJ_BRUSH);
    originalFont_ = GetCurrentObject(dc, OBJ_FONT);
    SetBkMode(dc, TRANSPARENT);
  }
  // The DCs get their own objects back before the members delete what was made.
  ~DrawingState() {
    SelectObject(dc_, originalPen_);
    SelectObject(dc_, originalBrush_);
    SelectObject(dc_, originalFont_);
  }
  DrawingState(const DrawingState&) = delete;
  DrawingState& operator=(const DrawingState&) = delete;

  void UsePen(int width, view::Colour colour) {
    if (pen_ && width == penWidth_ && colour == penColour_) return;
    GdiObject<HPEN> pen = NewSolidPen(width, Gdi(colour));
    if (!pen) return;
    SelectObject(dc_, pen.Get());
    pen_ = std::move(pen);  // the old pen, no longer selected, is deleted
    penWidth_ = width;
    penColour_ = colour;
  }

  void UseBrush(view::Colour colour) {
    if (brush_ && colour == brushColour_) return;
    GdiObject<HBRUSH> brush = NewSolidBrush(Gdi(colour));
    if (!brush) return;
    SelectObject(dc_, brush.Get());
    brush_ = std::move(brush);
    brushColour_ = colour;
  }

  void UseFont(const char* name, bool bold) {
    if (font_ && bold == bold_ && name == fontName_) return;
    if (HFONT font = FontFor(dpi_, name, bold)) {
      SelectObject(dc_, font);
      font_ = font;
      fontName_ = name;
      bold_ = bold;
    }
  }

  // An item picture's pixels sent straight from memory, one to one.
  void DrawPicture(int x, int y, std::uintptr_t handle) {
    const auto* picture = reinterpret_cast<const ItemPicture*>(handle);
    const int size = picture ? picture->size : 0;
    if (size < 1 || picture->pixels.size() != size_t(size) * size_t(size)) return;
    const BITMAPINFO info = TopDownBitmapInfo(size, size, 32);
    StretchDIBits(dc_, x, y, size, size, 0, 0, size, size, picture->pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  }

 private:
  HDC dc_;
  int dpi_;
  HGDIOBJ originalPen_, originalBrush_, originalFont_;
  GdiObject<HPEN> pen_;
  int penWidth_ = 0;
  view::Colour penColour_ = 0;
  GdiObject<HBRUSH> brush_;
  view::Colour brushColour_ = 0;
  HFONT font_ = nullptr;
  const char* fontName_ = nullptr;
  bool bold_ = false;
};

}  // namespace

int CanvasFontHeight(int dpi) { return -MulDiv(kCanvasFontPoints, display_scale::UsableDpi(dpi), 72); }

void ReplayDisplayList(HDC dc, const view::DisplayList& list) {
  if (!dc) return;
  DrawingState state(dc, list.dpi);
  for (const view::DrawCommand& c : list.commands) {
    switch (c.kind) {
      case view::DrawKind::Rectangle:
        state.UsePen(c.penWidth, c.penColour);
        state.UseBrush(c.brushColour);
        Rectangle(dc, c.x1, c.y1, c.x2, c.y2);
        break;
      case view::DrawKind::Line:
        state.UsePen(c.penWidth, c.penColour);
        MoveToEx(dc, c.x1, c.y1, nullptr);
        LineTo(dc, c.x2, c.y2);
        break;
      case view::DrawKind::Text:
        state.UseFont(c.fontName, c.bold);
        SetTextColor(dc, Gdi(c.textColour));
        TextOutA(dc, c.x1, c.y1, c.text.data(), static_cast<int>(c.text.size()));
        break;
      case view::DrawKind::Picture:
        state.DrawPicture(c.x1, c.y1, c.picture);
        break;
    }
  }
}
