// src/reminders/reminder_window_win.cpp
// The window is a plain top-level window with standard controls at fixed client coordinates.
// Its list is a virtual report list: rows are drawn from the reminder list itself, so showing
// 10,000 reminders costs nothing, and what it shows is always what memory holds.
#include "reminders/reminder_window_win.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/exception_boundary.h"
#include "platform/gui_objects_win.h"
#include "platform/message_box.h"
#include "reminders/reminder_alarm.h"
#include "reminders/reminder_form.h"
#include "reminders/reminder_list.h"
#include "reminders/reminder_loop_win.h"
#include "reminders/reminder_texts.h"
#include "reminders/tune_player_win.h"
#include "store/running_settings.h"
#include "store/settings_file.h"
#include "platform/window_class_win.h"
#include "platform/window_text_win.h"
#include "ui/display_scale.h"
#include "ui/display_scale_win.h"
#include "ui/monitors_win.h"

namespace {

using namespace reminder_text;

constexpr int kWindowWidth = 527;
constexpr int kWindowHeight = 481;
// The origin of the group "时间" at 96 DPI, matching the group box's own place below (8, 208); the
// part boxes, their labels and the every-boxes are offset by it, so moving the group means
// changing both.
constexpr int kGroupLeft = 8, kGroupTop = 208;  // the part boxes are placed inside "时间"
// Column widths at 96 DPI; together 385, inside the list's client width of 392 (400 - 8).
constexpr int kColumnWidths[3] = {150, 85, 150};

// Set in WM_CREATE, before CreateWindowExA returns, so Control() works while the controls are made
// and filled; cleared in WM_DESTROY, which lets OpenReminderWindow make a new window and stops
// TakeReminderWindowKeys from taking keys.
HWND g_window = nullptr;

// ---- controls --------------------------------------------------------------------------

struct ControlSpec {
  const char* windowClass;
  const char* text;
  DWORD style;
  int id;
  int left, top, width, height;
};

constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;

// Everything but the list, in tab order. Part boxes, their labels and their every-boxes sit in
// the group "时间" and are given here in the group's coordinates (added below).
std::vector<ControlSpec> FormControls() {
  std::vector<ControlSpec> c;
  c.push_back({"BUTTON", kDeleteReminder, kButton, kDeleteReminderId, 408, 8, 96, 24});
  c.push_back({"BUTTON", kDeleteExpired, kButton, kDeleteExpiredId, 408, 40, 96, 24});
  // Only the first ring-tone radio carries WS_GROUP and WS_TABSTOP, so the seven form one group
  // with a single tab stop and arrow keys move between them; their texts are set after creation.
  for (int i = 0; i < 7; ++i)
    c.push_back({"BUTTON", nullptr, static_cast<DWORD>(BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0)), kRingTone1Id + i, 416,
                 80 + 16 * i, 96, 16});
  // WS_GROUP on the group box ends the radio group begun above.
  c.push_back({"BUTTON", kTimeGroup, BS_GROUPBOX | WS_GROUP, kTimeGroupId, 8, 208, 392, 64});
  // Left edges in the group's coordinates: the year box is 48 wide, the other four 24. The year
  // box lands at 8 + 8 = 16, 208 + 16 = 224 in the client area at 96 DPI.
  constexpr int boxLeft[5] = {8, 104, 176, 248, 312}, boxWidth[5] = {48, 24, 24, 24, 24};
  constexpr int labelLeft[5] = {64, 136, 208, 280, 344};
  for (int i = 0; i < 5; ++i) {
    c.push_back({"EDIT", "", kEdit, kYearBoxId + i, kGroupLeft + boxLeft[i], kGroupTop + 16, boxWidth[i], 20});
    c.push_back({"STATIC", kUnits[i], kLabel, kLabelsId + i, kGroupLeft + labelLeft[i], kGroupTop + 20, 24, 16});
  }
  for (int i = 0; i < 5; ++i)
    c.push_back({"BUTTON", kEveryTokens[i], kCheck, kEveryYearId + i, kGroupLeft + boxLeft[i], kGroupTop + 40, 44, 16});
  c.push_back({"BUTTON", kAddReminder, kButton, kAddReminderId, 408, 216, 104, 56});
  for (int i = 0; i < 7; ++i)
    c.push_back({"BUTTON", kWeekdayBoxes[i], kCheck, kMondayId + i, 8 + 56 * i, 280, 56, 16});
  c.push_back({"BUTTON", kWorkdays, kCheck, kWorkdaysId, 400, 280, 56, 16});
  c.push_back({"BUTTON", kRestDays, kCheck, kRestDaysId, 456, 280, 56, 16});
  c.push_back({"STATIC", kContentLabel, kLabel, kLabelsId + 5, 8, 304, 56, 16});
  // ES_WANTRETURN makes Enter a new line in the content box instead of the IDOK that
  // IsDialogMessage would send.
  c.push_back({"EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP, kContentBoxId, 8,
               320, 504, 96});
  for (int i = 0; i < 3; ++i)
    c.push_back({"BUTTON", kQuickButtons[i], kButton, kQuick5Id + i, 8 + 104 * i, 422, 96, 24});
  c.push_back({"STATIC", kDelayLabel, kLabel, kLabelsId + 6, 320, 427, 40, 16});
  c.push_back({"EDIT", kDelayInitial, kEdit, kDelayBoxId, 368, 423, 72, 24});
  c.push_back({"BUTTON", kDelayReminder, kButton, kDelayReminderId, 444, 422, 72, 24});
  return c;
}

HWND Control(int id) { return GetDlgItem(g_window, id); }

GbkText ControlText(int id) {
  return WindowText(Control(id));
}

void SetControlText(int id, const GbkText& text) { SetWindowTextA(Control(id), text.c_str()); }

// Only BST_CHECKED counts; an indeterminate state reads as unchecked.
bool IsChecked(int id) { return SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
void SetChecked(int id, bool checked) {
  SendMessageA(Control(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Places and widths are 96-DPI figures, taken at the window's DPI. The stock font is the
// system's, made at its DPI.
int At(int at96, int dpi) { return display_scale::Scaled(at96, dpi); }

void MakeList(HWND window, HINSTANCE instance, HFONT font, int dpi) {
  // LVS_OWNERDATA makes the list virtual: it holds only a row count and asks for each text through
  // LVN_GETDISPINFOA.
  HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                                  LVS_OWNERDATA,
                              At(8, dpi), At(8, dpi), At(400, dpi) - At(8, dpi), At(200, dpi) - At(8, dpi), window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kReminderListId)),
                              instance, nullptr);
  // Without the list the rest of the form is still made; later sends to the missing control do
  // nothing.
  if (!list) return;
  SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  for (int i = 0; i < 3; ++i) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    // LVCOLUMNA takes a non-const pointer, but inserting a column only reads the text.
    column.pszText = const_cast<char*>(kColumns[i]);
    column.cx = At(kColumnWidths[i], dpi);
    column.iSubItem = i;
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
  }
}

void MakeControls(HWND window) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  // The window's own DPI, so controls scale to the monitor the window was created on.
  const int dpi = WindowDpi(window);
  MakeList(window, instance, font, dpi);
  for (const ControlSpec& entry : FormControls()) {
    const int left = At(entry.left, dpi), top = At(entry.top, dpi);
    // Only classes starting with 'E' (the edit boxes) get the sunken client edge.
    HWND control = CreateWindowExA(entry.windowClass[0] == 'E' ? WS_EX_CLIENTEDGE : 0, entry.windowClass,
                                   entry.text ? entry.text : "", WS_CHILD | WS_VISIBLE | entry.style, left, top,
                                   At(entry.left + entry.width, dpi) - left, At(entry.top + entry.height, dpi) - top,
                                   window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)), instance, nullptr);
    if (control) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  // The radios were created without text; here they get the prefix plus 1 .. 7.
  for (int i = 0; i < 7; ++i) SetControlText(kRingTone1Id + i, kRingTonePrefix + gbk::FromInteger(i + 1));
}

// ---- the list ----------------------------------------------------------------------------

int SelectedRow() {
  // Searching from -1 with LVNI_SELECTED gives the first selected row, or -1 when none is.
  return static_cast<int>(SendMessageA(Control(kReminderListId), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Every row goes and one row per reminder comes, none selected.
void RefillReminderList() {
  HWND list = Control(kReminderListId);
  LVITEMA none{};
  none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  // Item -1 applies the state to every row; a zero state under this mask clears selection and
  // focus.
  SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
  // The row count is the reminder count; texts are fetched on demand, so nothing else is copied.
  SendMessageA(list, LVM_SETITEMCOUNT, Reminders().records.size(), 0);
  // Rows already on screen are redrawn, so they ask for their texts again.
  InvalidateRect(list, nullptr, TRUE);
}

// Copies as much of `text` as fits into `out` (room for `capacity` bytes with the zero),
// never half a character.
void CopyCut(const GbkText& text, char* out, int capacity) {
  if (!out || capacity <= 0) return;
  size_t n = 0;
  while (n < text.size()) {
    const size_t step = gbk::CharLength(text, n);
    // Stops before a character that would leave no byte for the zero. With capacity 4 and "ab"
    // followed by a two-byte character: n goes 0 → 1 → 2, then 2 + 2 >= 4 stops, so "ab" is
    // copied.
    if (n + step >= static_cast<size_t>(capacity)) break;
    n += step;
  }
  text.copy(out, n);
  out[n] = '\0';
}

void FillRowText(NMLVDISPINFOA& info) {
  if (!(info.item.mask & LVIF_TEXT)) return;
  const auto& records = Reminders().records;
  const size_t row = static_cast<size_t>(info.item.iItem);
  // A row past the records, after a deletion not yet shown, gets an empty text rather than an
  // out-of-range read.
  if (info.item.iItem < 0 || row >= records.size()) {
    CopyCut("", info.item.pszText, info.item.cchTextMax);
    return;
  }
  const ReminderRecord& r = records[row];
  // Sub-item 0 is the time pattern, 1 the weekdays, and any other the content.
  const GbkText& text = info.item.iSubItem == 0 ? r.timePattern : info.item.iSubItem == 1 ? r.weekdays : r.content;
  CopyCut(text, info.item.pszText, info.item.cchTextMax);
}

// ---- the form ----------------------------------------------------------------------------

ReminderForm ReadForm() {
  ReminderForm form;
  for (int i = 0; i < 5; ++i) {
    form.parts[i] = ControlText(kYearBoxId + i);
    form.every[i] = IsChecked(kEveryYearId + i);
  }
  for (int i = 0; i < 7; ++i) form.weekdays[i] = IsChecked(kMondayId + i);
  form.workdays = IsChecked(kWorkdaysId);
  form.restDays = IsChecked(kRestDaysId);
  form.content = ControlText(kContentBoxId);
  return form;
}

void ShowParts(const PatternParts& parts) {
  for (int i = 0; i < 5; ++i) SetControlText(kYearBoxId + i, parts[i]);
}

void ShowWeekdays(const WeekdayFlags& days) {
  for (int i = 0; i < 7; ++i) SetChecked(kMondayId + i, days[i]);
}

// ---- commands ------------------------------------------------------------------------------

void AddFromForm() {
  // All validation lies in ReminderFromFormValues; a non-empty refusal means nothing is added or
  // saved.
  const ReminderFromForm result = ReminderFromFormValues(ReadForm());
  if (!result.refusal.empty()) {
    // Not marked open: the launcher must not hide while the user works in this window.
    ShowMessage(result.refusal);
    return;
  }
  // The weekdays that the check gives back are shown, so the boxes match the stored record.
  ShowWeekdays(result.weekdays);
  AppendReminder(Reminders(), result.record.timePattern, result.record.weekdays, result.record.content);
  SaveReminders(Reminders());
  RefillReminderList();
}

void AddQuickReminder(int32_t minutes) {
  const ClockTime at = QuickReminderTime(ReminderNow(), minutes);
  // The computed time is shown in the part boxes before the reminder is stored.
  ShowParts(PartTexts(at));
  const ReminderRecord record = QuickReminder(at);
  AppendReminder(Reminders(), record.timePattern, record.weekdays, record.content);
  SaveReminders(Reminders());
  RefillReminderList();
}

void DeleteSelected() {
  const int row = SelectedRow();
  if (row < 0) return;
  // The alarms are disarmed around the removal and saving and armed again afterwards from the
  // changed list.
  DisarmReminders();
  RemoveReminderAt(Reminders(), static_cast<size_t>(row) + 1);
  SaveReminders(Reminders());
  ArmReminders();
  RefillReminderList();
}

void DeleteExpired() {
  const ClockTime now = ReminderNow();
  DisarmReminders();
  RemoveExpired(Reminders(), now);
  SaveReminders(Reminders());
  ArmReminders();
  RefillReminderList();
}

void LoadRow(int row) {
  const auto& records = Reminders().records;
  if (row < 0 || static_cast<size_t>(row) >= records.size()) return;
  // The form read from the controls is passed in; only its parts, weekdays and content are written
  // back, and the every-boxes, workdays and rest days stay as they are.
  ReminderForm form = ReadForm();
  LoadRowIntoForm(records[static_cast<size_t>(row)], form);
  ShowParts(form.parts);
  ShowWeekdays(form.weekdays);
  SetControlText(kContentBoxId, form.content);
}

void PickRingTone(int tone) {
  // Only the running setting changes here, and the tune plays as a preview; the file is written
  // when the window is destroyed.
  Running().ringTone = tone;
  PlayTune(tone);
}

void WriteRingTone() {
  // Writes the number 1 .. 7 of a checked radio; with none checked nothing is written.
  for (int i = 0; i < 7; ++i)
    if (IsChecked(kRingTone1Id + i))
      settings::Write(settings::kCategorySection, settings::kRingTone, gbk::FromInteger(i + 1));
}

void RunControl(int id, int code) {
  if (code != BN_CLICKED) return;
  if (id >= kEveryYearId && id < kEveryYearId + 5) {
    // A checked every-box disables the matching part box: the every-year box at 131 controls the
    // year box at 121.
    EnableWindow(Control(kYearBoxId + (id - kEveryYearId)), !IsChecked(id));
    return;
  }
  if (id >= kRingTone1Id && id < kRingTone1Id + 7) {
    // Radio ids 111 .. 117 become tones 1 .. 7.
    PickRingTone(id - kRingTone1Id + 1);
    return;
  }
  switch (id) {
    case kAddReminderId: AddFromForm(); break;
    case kDeleteReminderId: DeleteSelected(); break;
    case kDeleteExpiredId: DeleteExpired(); break;
    case kQuick5Id: AddQuickReminder(5); break;
    case kQuick10Id: AddQuickReminder(10); break;
    case kQuick30Id: AddQuickReminder(30); break;
    // The delay box text is turned into minutes by DelayMinutes.
    case kDelayReminderId: AddQuickReminder(DelayMinutes(ControlText(kDelayBoxId))); break;
    // IsDialogMessage sends IDOK for Enter; it only loads a row when the list has focus.
    case IDOK:  // Enter: on the list it activates the selected row
      if (GetFocus() == Control(kReminderListId)) LoadRow(SelectedRow());
      break;
  }
}

void Fill() {
  ShowParts(PartTexts(ReminderNow()));
  RefillReminderList();
  // A result of 0 leaves every radio unchecked; otherwise tune n checks radio kRingTone1Id + n -
  // 1.
  const int tune = TuneForRingTone(Running().ringTone);
  if (tune != 0) SetChecked(kRingTone1Id + tune - 1, true);
}

LRESULT WindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      g_window = window;
      MakeControls(window);
      Fill();
      return 0;
    case WM_COMMAND:
      RunControl(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:  // labels, check boxes, the group and disabled boxes on the face colour
    case WM_CTLCOLORBTN:
      // Their text in the colour that goes with the face, which high contrast may make light.
      SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNTEXT));
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
      // The returned brush paints the control background in the face colour.
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_NOTIFYFORMAT:
      // Asks the list for ANSI notifications, so it sends LVN_GETDISPINFOA, which the handler
      // below reads.
      return NFR_ANSI;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      // Notifications from other controls fall through to DefWindowProcA.
      if (header->idFrom != static_cast<UINT_PTR>(kReminderListId)) break;
      if (header->code == LVN_GETDISPINFOA) FillRowText(*reinterpret_cast<NMLVDISPINFOA*>(lParam));
      // The activated row goes through LoadRow, which ignores rows out of range.
      if (header->code == LVN_ITEMACTIVATE) LoadRow(reinterpret_cast<NMITEMACTIVATE*>(lParam)->iItem);
      return 0;
    }
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      // The checked tone is saved on every destruction, whether by the close box or by
      // CloseReminderWindow.
      WriteRingTone();
      g_window = nullptr;
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ReminderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Every message passes through ExceptionBoundary around WindowMessage.
  return ExceptionBoundary(LRESULT{0}, [&] { return WindowMessage(window, message, wParam, lParam); });
}

bool RegisterWindowClass(HINSTANCE instance) {
  // The list-view class must be registered before MakeList creates the list.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  ProgramWindowClass windowClass{kReminderWindowClass, ReminderWindowProc};
  windowClass.icon = ProgramIcon(instance);
  windowClass.instance = instance;
  return RegisterProgramWindowClass(windowClass);
}

}  // namespace

void OpenReminderWindow(HWND launcher) {
  // With a window already open, no second one is made: it is restored if minimized and brought
  // forward.
  if (g_window && IsWindow(g_window)) {
    if (IsIconic(g_window)) ShowWindow(g_window, SW_RESTORE);
    SetForegroundWindow(g_window);
    return;
  }
  HINSTANCE instance = GetModuleHandleA(nullptr);
  if (!RegisterWindowClass(instance)) return;
  const int dpi = WindowDpi(launcher);
  // Size scaled to the launcher's DPI: 527 × 481 at 96 DPI.
  const int width = At(kWindowWidth, dpi), height = At(kWindowHeight, dpi);
  const monitors::Position at = CentredNear(launcher, width, height);
  // WS_EX_CONTROLPARENT lets dialog navigation enter the children; with no parent or owner the
  // window stands on its own.
  HWND window = CreateWindowExA(WS_EX_CONTROLPARENT, kReminderWindowClass, kWindowCaption,
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, at.left, at.top, width,
                                height, nullptr, nullptr, instance, nullptr);
  if (!window) return;
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
}

bool TakeReminderWindowKeys(MSG& msg) {
  // Only messages for the window or its children go to IsDialogMessageA; others return false so
  // the loop dispatches them itself.
  if (!g_window || (msg.hwnd != g_window && !IsChild(g_window, msg.hwnd))) return false;
  return IsDialogMessageA(g_window, &msg) != FALSE;
}

void CloseReminderWindow() {
  // Destroying runs WM_DESTROY, which writes the ring tone and clears g_window.
  if (g_window && IsWindow(g_window)) DestroyWindow(g_window);
}
