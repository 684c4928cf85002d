// src/view/view_state_win.cpp
#include "view/view_state_win.h"

#include <algorithm>
#include <string>

#include "store/category_catalogue.h"
#include "store/item_store.h"
#include "store/running_settings.h"
#include "ui/display_scale_win.h"
#include "view/colour_theme.h"
#include "view/grid_state_win.h"
#include "view/launcher_layout.h"
#include "view/system_contrast_win.h"
#include "view/view_scale.h"
#include "platform/file_io.h"
#include "platform/window_text_win.h"

namespace {

constexpr char kFindPrefix[] = "\xB2\xE9\xD5\xD2\xA3\xBA";  // 查找：

view::Colour g_titleBar = view::TitleBarColourFor(kDefaultBackground);

// The system's high-contrast colours as last read: at the first look at the view, then at every
// change of the system's settings or colours.
std::optional<view::SystemColours>& SystemContrast() {
  static std::optional<view::SystemColours> contrast = ReadSystemContrast();
  return contrast;
}

GbkText CaptionOf(HWND window) {
  return WindowText(window);
}

// What the title bar shows while finding, in place of the caption.
GbkText FindViewCaption() { return GbkText(kFindPrefix) + FindViewState().query.Text(); }

view::Box BoxOf(const LabelRect& r) { return {r.left, r.top, r.width, r.height}; }
view::Box BoxOf(const ItemCell& c) { return {c.left, c.top, c.width, c.height}; }

}  // namespace

view::ViewState CurrentViewState(const LauncherWindow& window, int highlight) {
  view::ViewState state;
  RECT client{};
  if (window.canvas && GetClientRect(window.canvas, &client)) {
    state.width = client.right - client.left;
    state.height = client.bottom - client.top;
  }
  state.caption = FindViewActive() ? FindViewCaption() : CaptionOf(window.frame);
  state.background = Running().background;
  state.titleBar = g_titleBar;
  state.highContrast = SystemContrast();
  state.categoryPanelWidth = CategoryPanelWidth();
  const CategoryList& categories = GetCategoryList();
  state.categories.reserve(categories.size());
  for (const CategoryEntry& entry : categories) {
    state.categories.push_back({entry.name, BoxOf(entry.label), entry.textColour, entry.backColour, entry.selected});
  }
  const ItemTable& items = ShownItems();
  state.items.reserve(items.size());
  // Pictures are attached for a paint only, to the items in view (view/item_pictures_win.h).
  for (const ItemRecord& item : items) state.items.push_back({item.name, BoxOf(item.cell), 0});
  state.iconSize = Running().iconSize;
  state.nameLength = Running().nameLength;
  state.hoveredButton = LauncherPointer().hoveredButton;
  state.highlight = FindViewActive() ? ShownSelection() : highlight;
  // Gathered in the catalogue's and the menus' 96-DPI figures, drawn and hit at the window's DPI
  // (pictures too are made at the size they are drawn).
  view::ScaleViewToDpi(state, WindowDpi(window.frame));
  view::ApplyGridScroll(state, ShownGridScroll());
  return state;
}

const ItemTable& ShownItemsForPictures(const view::ViewState& state) {
  if (!FindViewActive()) return GetItemTable();
  FindState& f = FindViewState();
  const int panelWidth = std::max(state.categoryPanelWidth, 0);
  const size_t count = std::min(state.items.size(), f.shown.size());
  for (size_t i = 0; i < count; ++i) {
    const view::ItemView& item = state.items[i];
    if (f.stamped[i] || item.hidden || !view::ItemMeetsCanvas(item.cell, panelWidth, state.width, state.height, state.dpi)) continue;
    ItemRecord& record = f.shown[i];
    if (!record.iconFile.empty()) record.iconStamp = file_io::StampOf(record.iconFile).value_or(file_io::FileStamp{});
    f.stamped[i] = true;
  }
  return f.shown;
}

access_model::Situation ReaderSituation(const LauncherWindow& window) {
  access_model::Situation situation;
  situation.selected = ShownSelection();
  situation.canvasFocused = window.canvas && GetFocus() == window.canvas;
  situation.finding = FindViewActive();
  situation.foundCategories = &FoundCategoryNames();
  return situation;
}

void ApplyTheme() {
  const view::Colour background = Running().background;
  SetLabelBackground(background);
  g_titleBar = view::TitleBarColourFor(background);
}

bool RefreshSystemContrast() {
  std::optional<view::SystemColours> now = ReadSystemContrast();
  if (now == SystemContrast()) return false;
  SystemContrast() = now;
  return true;
}
