"""Smoke run of the program on the desktop, in one start: its icon shows in the shell's tray; "计划提醒",
picked from the real settings menu with the keys, opens the reminder window; an empty reminder is
refused with a message box answered from outside, a filled one is added to "timedata.s" byte for
byte, and the ring tone chosen is written when the window closes; a close request from the system
ends the program with exit code 0, its tray icon gone and its settings written.

Every wait is bounded for a program that runs emulated (scripts/smoke.sh), where it shows its
window one or two minutes after its start and answers each step within seconds."""
import os
import unittest

import e2e_items as items
import e2e_screen as screen
from test_desktop import tray_icons
from test_reminders import ADD, CONTENT, DAY, HOUR, MINUTE, MONTH, RING_TONE_1, WINDOW_CLASS, YEAR, ReminderWindow, record
from tovenk_e2e import IDOK, WM_CLOSE, LauncherTestCase, probe, wait_until

START = 600  # seconds until the window shows (50 to 100 s on an idle machine, emulated)
STEP = 50  # seconds for one step to show its effect (below the 60 s bound of one winprobe call)
# To the right of the centred reminder window, clear of the pointer's clicks on it.
GEOMETRY = {"左边": "950", "顶边": "100", "宽": "300", "高": "360"}
TRAY, TRAY_ICON = "__winex11_standalone_tray", "__winex11_tray_icon"  # Wine's own tray window
REMINDERS_FROM_THE_END = 3  # "计划提醒" is the third entry from the settings menu's end (a separator between)


def read(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


class SmokeDesktop(LauncherTestCase):
    def test_tray_icon_a_reminder_added_from_the_menu_and_the_way_out(self):
        app = self.new_launcher()
        app.write_settings({"窗口数据": dict(GEOMETRY)})
        app.start()
        window = app.window(wait=START)
        self.assertIsNotNone(window, "the main window did not come up")

        # The tray icon: there, shown, and painted (more than the tray's plain background).
        def tray_icon():
            code, fields = probe("child", TRAY, TRAY_ICON)
            return fields if code == 0 and fields[1] == "1" else None
        icon = wait_until(tray_icon, STEP)
        self.assertIsNotNone(icon, "no icon in the notification area")
        self.assertEqual(tray_icons(), 1)
        left, top, right, bottom = map(int, icon[2:6])
        painted = lambda s: len(set(s.pixels(left, top, right, bottom))) > 2
        self.assertTrue(painted(screen.wait_shot("smoke-tray", painted, timeout=STEP)), "the tray icon is blank")

        # "计划提醒" from the settings tab's menu, picked with the keys.
        screen.click(window.left + window.width - 70, window.top + 12)
        self.assertTrue(wait_until(lambda: probe("menu", 1000)[0] == 0, STEP), "the settings menu did not come up")
        items.menu_keys(*(["Up"] * REMINDERS_FROM_THE_END), "Return")
        reminders = ReminderWindow(app, command=False, wait=STEP)

        # Empty content: refused with a message, answered from outside; nothing is written.
        path = os.path.join(app.data_dir, "timedata.s")
        reminders.press(ADD)
        box = wait_until(lambda: app.message_box(wait=5), STEP)
        self.assertIsNotNone(box, "no message for the empty reminder")
        self.assertEqual(box[1:], ("信息：", "提醒内容为空！"))
        app.press(box[0], IDOK)
        self.assertTrue(wait_until(lambda: app.message_box(wait=0) is None, STEP), "the box stayed")
        self.assertFalse(os.path.exists(path) and os.path.getsize(path), "an empty reminder was written")

        # A filled one: its record, byte for byte.
        for box_id, text in ((YEAR, "2030"), (MONTH, "1"), (DAY, "2"), (HOUR, "8"), (MINUTE, "30"),
                             (CONTENT, "冒烟提醒")):
            reminders.type(box_id, text)
        reminders.press(ADD)
        expected = record("2030年1月2日8时30分", "", "冒烟提醒")
        self.assertTrue(wait_until(lambda: read(path) == expected, STEP), "the reminder file holds %r" % read(path))
        self.assertEqual(reminders.rows(), 1)

        # The third ring tone, written when the window closes.
        reminders.press(RING_TONE_1 + 2)
        probe("post", reminders.hwnd, WM_CLOSE, 0, 0)
        self.assertTrue(wait_until(lambda: probe("count", WINDOW_CLASS)[1] == ["0"], STEP), "the window stayed")
        self.assertEqual(app.settings().get("类别数据", {}).get("提醒音"), "3")

        # A close request from the system: exit code 0, the icon gone, everything written.
        app.close()
        self.assertEqual(app.wait_exit(STEP), 0, "did not end with exit code 0")
        self.assertEqual(tray_icons(), 0, "the tray icon outlived the program")
        settings = app.settings()
        self.assertEqual(settings.get("窗口数据"), GEOMETRY)
        self.assertEqual(settings.get("类别数据", {}).get("提醒音"), "3")
        self.assertEqual(read(path), expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
