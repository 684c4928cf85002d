// The launcher in the system's high-contrast colours, by pixels. Wine cannot switch the mode
// (SPI_SETHIGHCONTRAST is refused and SPI_GETHIGHCONTRAST always answers off), so this program
// links its own ReadSystemContrast in place of the program's, and the tests switch the mode there:
// first on a display list replayed on a memory surface, then on a launcher window of the test's own
// that is told of the change by WM_SETTINGCHANGE and WM_SYSCOLORCHANGE, as the system tells it.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/app_dirs.h"
#include "store/category_catalogue.h"
#include "store/item_store.h"
#include "store/running_settings.h"
#include "store/settings_file.h"
#include "view/colour_theme.h"
#include "view/gdi_replay_win.h"
#include "view/launcher_paint.h"
#include "view/launcher_paint_win.h"
#include "view/launcher_view_win.h"
#include "view/preference_commands_win.h"
#include "view/system_contrast_win.h"
#include "wine/paint_surface.h"
#include "wine/wine_test_support.h"

namespace {

std::optional<view::SystemColours> g_systemContrast;  // what "the system" answers

// A dark set and a light one, every colour different from the others and from the theme's.
constexpr view::SystemColours kDark{0x000000, 0xFFFFFF, 0x00D7FF, 0x400000, 0x303030, 0x00FF00};
constexpr view::SystemColours kLight{0xE0FFFF, 0x800000, 0x800080, 0xF0F0F0, 0xC0C0C0, 0x000080};

}  // namespace

std::optional<view::SystemColours> ReadSystemContrast() { return g_systemContrast; }

namespace {

constexpr int kWidth = 420, kHeight = 300;

view::ViewState Launcher(const view::SystemColours& system) {
  view::ViewState s;
  s.width = kWidth;
  s.height = kHeight;
  s.caption = "TovenkV3.16";
  s.background = view::kDefaultBackground;
  s.titleBar = view::TitleBarColourFor(s.background);
  s.categoryPanelWidth = 32;
  s.categories.push_back({"\xB3\xA3\xD3\xC3", {2, 0, 32, 20}, view::kSelectedLabelText, view::kWhite, true});  // 常用
  s.categories.push_back({"\xB9\xA4\xBE\xDF", {2, 20, 32, 20}, view::kWhite, s.background, false});             // 工具
  s.items.push_back({"Notepad", {0, 0, 182, 72}, 0});
  s.items.push_back({"Paint", {182, 0, 182, 72}, 0});
  s.highlight = 2;
  s.hoveredButton = view::kCloseButton;
  s.highContrast = system;
  return s;
}

TEST(HighContrastPicture, GroundTextFrameAndLabelsAreInTheSystemColours) {
  for (const view::SystemColours& c : {kDark, kLight}) {
    SCOPED_TRACE(c.window);
    PaintSurface surface(kWidth, kHeight);
    ReplayDisplayList(surface.dc(), view::BuildLauncherPaint(Launcher(c)));

    EXPECT_EQ(surface.At(300, 200), c.window);  // the grid's ground
    EXPECT_EQ(surface.At(5, 200), c.buttonFace);  // the category column, P + 12 wide
    EXPECT_EQ(surface.At(44, 200), c.window);
    EXPECT_EQ(surface.At(kWidth - 1, 150), c.windowText);  // the frame lines
    EXPECT_EQ(surface.At(200, kHeight - 1), c.windowText);
    EXPECT_EQ(surface.At(200, 2), c.buttonFace);  // the title bar, its caption in button text
    EXPECT_GT(surface.CountInk(c.buttonText, c.buttonFace, 9, 6, 80, 20), 10);
    // The hovered "×": highlight, its glyph in highlight text.
    EXPECT_EQ(surface.At(kWidth - 22, 2), c.highlight);
    EXPECT_GT(surface.CountInk(c.highlightText, c.highlight, kWidth - 18, 6, kWidth - 6, 20), 3);
    EXPECT_EQ(surface.CountInk(c.buttonText, c.highlight, kWidth - 24, 0, kWidth, 25), 0);
    // The second item framed in the highlight colour (P + x + 13 ...), the window colour inside.
    EXPECT_EQ(surface.At(32 + 182 + 13, 60), c.highlight);
    EXPECT_EQ(surface.At(32 + 182 + 182 + 11, 60), c.highlight);
    EXPECT_EQ(surface.At(32 + 182 + 15, 60), c.window);
    EXPECT_NE(surface.At(32 + 13, 60), c.highlight);  // the first is not framed
    // Names in window text: right of the icon, at (P + x + S + 18, y + S / 2 + 24).
    EXPECT_GT(surface.CountInk(c.windowText, c.window, 32 + 82, 56, 32 + 82 + 40, 70), 5);
    EXPECT_GT(surface.CountInk(c.windowText, c.window, 32 + 182 + 82, 56, 32 + 182 + 82 + 30, 70), 5);
    // The open category in highlight with highlight text, the other in button face and text.
    EXPECT_EQ(surface.At(5, 27), c.highlight);
    EXPECT_GT(surface.CountInk(c.highlightText, c.highlight, 4, 26, 44, 46), 10);
    EXPECT_EQ(surface.At(5, 47), c.buttonFace);
    EXPECT_GT(surface.CountInk(c.buttonText, c.buttonFace, 4, 46, 44, 66), 10);
    // Nothing of the theme shows.
    for (view::Colour theme : {view::kDefaultBackground, view::MakeColour(7, 80, 140), view::kRed, view::kSelectedLabelText})
      EXPECT_EQ(surface.Count(theme, 0, 0, kWidth, kHeight), 0) << std::hex << theme;
  }
}

// The test's own launcher window: one popup that is frame and canvas at once.
LauncherWindow g_window;

LRESULT CALLBACK LauncherProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (hwnd == g_window.frame && HandleMainWindowMessage(g_window, message, wParam, lParam, &result)) return result;
  if (hwnd == g_window.canvas && HandleCanvasMessage(g_window, message, wParam, lParam, &result)) return result;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class ContrastWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A category of two items without icons, laid out in two columns.
    const std::string run = wine_test::ScratchFolder("tovenk-contrast");
    CreateDirectoryA((run + "\\data").c_str(), nullptr);
    SetCurrentAppDirs(MakeAppDirs(run, "contrast_test.exe"));
    // Each names a cached icon that gives no picture, so it shows its placeholder box.
    const std::string icon = std::string(32, 'c') + ".bmp";
    std::string ini;
    for (const char* name : {"Notepad", "Paint"})
      ini += std::string("[") + name + "]\r\n\xCD\xBC\xB1\xEA" "hash=" + icon + "\r\n";  // 图标hash
    ASSERT_TRUE(file_io::WriteWholeFile(CurrentAppDirs().dataDir + icon, "not an image"));
    ASSERT_TRUE(file_io::WriteWholeFile(CurrentAppDirs().dataDir + "cat.ini", ini));
    ASSERT_TRUE(OpenCategoryFile("cat"));
    ASSERT_EQ(GetItemTable().size(), 2u);

    WNDCLASSA launcherClass{};
    launcherClass.lpfnWndProc = LauncherProc;
    launcherClass.hInstance = GetModuleHandleA(nullptr);
    launcherClass.lpszClassName = "ContrastTestLauncher";
    RegisterClassA(&launcherClass);
    HWND window = CreateWindowExA(0, "ContrastTestLauncher", "TovenkV3.16", WS_POPUP, 0, 0, kWidth, kHeight, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    g_window.frame = g_window.canvas = window;
  }
  void TearDown() override {
    DestroyWindow(g_window.frame);
    g_window.frame = g_window.canvas = nullptr;
    g_systemContrast.reset();
  }

  static view::Colour Pixel(int x, int y) { return GetPixel(g_window.backBuffer.Dc(), x, y) & 0xFFFFFF; }
  static std::vector<view::Colour> Picture() {
    std::vector<view::Colour> pixels;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(Pixel(x, y));
    return pixels;
  }
  // What the canvas shows: the back buffer's picture copied onto it.
  static view::Colour OnCanvas(int x, int y) {
    HDC dc = GetDC(g_window.canvas);
    const view::Colour colour = GetPixel(dc, x, y) & 0xFFFFFF;
    ReleaseDC(g_window.canvas, dc);
    return colour;
  }

  // The ground, the column, the title bar, the frame line, the first item's frame and name.
  static void ExpectPaintedIn(const view::SystemColours& c) {
    EXPECT_EQ(Pixel(300, 200), c.window);
    EXPECT_EQ(Pixel(5, 200), c.buttonFace);
    EXPECT_EQ(Pixel(200, 2), c.buttonFace);
    PaintSurface copy(kWidth, kHeight);
    BitBlt(copy.dc(), 0, 0, kWidth, kHeight, g_window.backBuffer.Dc(), 0, 0, SRCCOPY);
    EXPECT_GT(copy.CountInk(c.buttonText, c.buttonFace, 9, 6, 80, 20), 10);
    EXPECT_EQ(Pixel(kWidth - 1, 150), c.windowText);
    EXPECT_EQ(Pixel(8 + 13, 60), c.highlight);
    EXPECT_EQ(Pixel(8 + 15, 60), c.window);
    EXPECT_GT(copy.CountInk(c.windowText, c.window, 8 + 82, 56, 8 + 82 + 40, 70), 5);
    EXPECT_EQ(OnCanvas(300, 200), c.window);
  }
};

TEST_F(ContrastWindowTest, FollowsTheSystemsChangesWithoutARestart) {
  PaintLauncher(g_window, 1);
  const std::vector<view::Colour> themed = Picture();
  EXPECT_EQ(Pixel(300, 200), view::kWhite);
  EXPECT_EQ(Pixel(8 + 13, 60), view::kRed);

  // A change of some other setting, or of the colours, while the mode stays off: nothing repaints.
  const std::uint64_t paints = LauncherPaintCount();
  SendMessageA(g_window.frame, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
  SendMessageA(g_window.frame, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(LauncherPaintCount(), paints);

  // Switched on: the next WM_SETTINGCHANGE repaints in the system's colours, selection kept.
  g_systemContrast = kDark;
  SendMessageA(g_window.frame, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  EXPECT_EQ(LauncherPaintCount(), paints + 1);
  ExpectPaintedIn(kDark);
  // Other system colours while on: WM_SYSCOLORCHANGE repaints in them.
  g_systemContrast = kLight;
  SendMessageA(g_window.frame, WM_SYSCOLORCHANGE, 0, 0);
  ExpectPaintedIn(kLight);
  // The same again changes nothing and paints nothing.
  SendMessageA(g_window.frame, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(LauncherPaintCount(), paints + 2);
  // Paints for other reasons keep the system's colours.
  PaintLauncher(g_window, 2);
  EXPECT_EQ(Pixel(8 + 182 + 13, 60), kLight.highlight);
  EXPECT_EQ(Pixel(8 + 13, 60), kLight.window);

  // Switched off: the theme's picture comes back, pixel for pixel.
  g_systemContrast.reset();
  PaintLauncher(g_window, 1);
  SendMessageA(g_window.frame, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  EXPECT_TRUE(Picture() == themed);
}

TEST_F(ContrastWindowTest, ColourCommandsStoreTheirColourWhichShowsOnceTheModeIsOff) {
  g_systemContrast = kDark;
  SendMessageA(g_window.frame, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  PaintLauncher(g_window, -1);  // as a colour command paints
  const std::vector<view::Colour> contrasted = Picture();
  const view::Colour before = Running().background;

  RunRandomThemeCommand(g_window);
  const view::Colour background = Running().background;
  ASSERT_NE(background, before);
  EXPECT_EQ(settings::Read(settings::kCategorySection, settings::kBackground), std::to_string(background));
  EXPECT_TRUE(Picture() == contrasted) << "the stored colour showed while high contrast is on";

  g_systemContrast.reset();
  SendMessageA(g_window.frame, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(Pixel(5, 200), background);
  EXPECT_EQ(Pixel(300, 200), view::kWhite);
  EXPECT_EQ(settings::Read(settings::kCategorySection, settings::kBackground), std::to_string(background));
}

}  // namespace
