// The reminder window's labels and check boxes stand on the face colour with the text colour that
// goes with it, so that high contrast, which may make the face dark, keeps them readable.
#include <windows.h>

#include <gtest/gtest.h>

#include "reminders/reminder_window_win.h"
#include "store/app_dirs.h"
#include "wine/wine_test_support.h"

TEST(ReminderWindowColours, LabelsAndButtonsTakeTheFaceAndItsTextColour) {
  const std::string run = wine_test::ScratchFolder("tovenk-reminder-colours");
  CreateDirectoryA((run + "\\data").c_str(), nullptr);
  SetCurrentAppDirs(MakeAppDirs(run, "Tovenk.exe"));
  OpenReminderWindow(nullptr);
  HWND window = FindWindowA(kReminderWindowClass, nullptr);
  ASSERT_NE(window, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  const struct { UINT message; int control; } cases[] = {
      {WM_CTLCOLORSTATIC, kLabelsId},
      {WM_CTLCOLORSTATIC, kEveryYearId},  // check boxes ask as static controls
      {WM_CTLCOLORBTN, kAddReminderId},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    SetTextColor(dc, 0x123456);  // whatever the control's DC held before
    SetBkColor(dc, 0x654321);
    const LRESULT brush = SendMessageA(window, c.message, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(GetDlgItem(window, c.control)));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_BTNFACE));
    EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
  }
  DeleteDC(dc);
  CloseReminderWindow();
}
