"""The reminder window of the real program, driven from outside: opened from its menu entry (a
second time it stays one window), filled and added, refused with empty content, with every-boxes
that disable their part box and "工作日" that checks its days; quick reminders, deleting the
selected row and the expired ones, the ring tone written on close and checked on reopening; and
after a restart the file and the list are the same. Its message boxes leave a docked launcher
where it is."""
import datetime
import os
import unittest

import e2e_screen as screen
from tovenk_e2e import IDOK, WM_CLOSE, LauncherTestCase, gbk, probe, unhex, wait_until

WINDOW_CLASS = "TovenkReminderWindow"
OPEN_REMINDERS = 1010  # the settings menu's "计划提醒"
# Control ids of the window's children.
LIST, DELETE, DELETE_EXPIRED, RING_TONE_1 = 100, 101, 102, 111
YEAR, MONTH, DAY, HOUR, MINUTE = 121, 122, 123, 124, 125
EVERY_DAY = 133
ADD, MONDAY, SATURDAY, SUNDAY, WORKDAYS = 140, 151, 156, 157, 160
CONTENT, QUICK_5, DELAY_BOX, DELAY = 170, 181, 190, 191
WM_KEYDOWN, VK_END = 0x0100, 0x23
LVM_GETITEMCOUNT, LVM_GETHEADER = 0x1004, 0x101F


def record(pattern, weekdays, content):
    return gbk(pattern) + b"#$#" + gbk(weekdays) + b"#$#" + gbk(content) + b"#$##*#"


def fixed_pattern(t):
    return "%d年%d月%d日%d时%d分" % (t.year, t.month, t.day, t.hour, t.minute)


class ReminderWindow:
    def __init__(self, launcher, command=True, wait=10.0):
        """The reminder window, opened by its command unless `command` is False (it was opened
        otherwise, e.g. from the menu), once it is there (within `wait` seconds)."""
        self.launcher = launcher
        if command:
            launcher.command(OPEN_REMINDERS)
        code, fields = probe("window", WINDOW_CLASS, int(wait * 1000))
        assert code == 0, "the reminder window did not open"
        self.hwnd = fields[0]
        self.caption = unhex(fields[6]).decode("gbk")
        left, top, right, bottom = map(int, fields[2:6])
        self.size = (right - left, bottom - top)

    def control(self, control_id):
        """(hwnd, enabled, checked, text) of a child."""
        code, fields = probe("control", self.hwnd, control_id)
        assert code == 0, "no control %d" % control_id
        return fields[0], fields[1] == "1", fields[2] == "1", unhex(fields[7]).decode("gbk")

    def activate_first_row(self):
        """A double click on the first row, just below the column headers."""
        code, fields = probe("send", self.control(LIST)[0], LVM_GETHEADER, 0, 0)
        header = "%x" % int(fields[0])
        code, fields = probe("rect", header)
        assert code == 0, "the list has no header"
        left, bottom = int(fields[0]), int(fields[3])
        screen.double_click(left + 60, bottom + 6)

    def type(self, control_id, text):
        probe("settext", self.hwnd, control_id, gbk(text).hex() or "-")

    def press(self, control_id):
        probe("press", self.hwnd, control_id)

    def rows(self):
        code, fields = probe("send", self.control(LIST)[0], LVM_GETITEMCOUNT, 0, 0)
        return int(fields[0]) if code == 0 else None

    def select_last_row(self):
        probe("post", self.control(LIST)[0], WM_KEYDOWN, VK_END, 0)

    def close(self):
        probe("post", self.hwnd, WM_CLOSE, 0, 0)
        assert wait_until(lambda: probe("count", WINDOW_CLASS)[1] == ["0"], 10), "the window did not close"


class ReminderWindowScenario(LauncherTestCase):
    def reminder_file(self, launcher):
        path = os.path.join(launcher.data_dir, "timedata.s")
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def wait_for_file(self, launcher, expected):
        wait_until(lambda: self.reminder_file(launcher) == expected, 10)
        return self.reminder_file(launcher)

    def test_add_delete_ring_tone_and_restart(self):
        launcher = self.new_launcher()
        # The launcher to the right of the centred reminder window, clear of the pointer's clicks.
        launcher.write_settings({"窗口数据": {"左边": "950", "顶边": "100", "宽": "300", "高": "360"}})
        launcher.start()
        self.assertIsNotNone(launcher.window())
        window = ReminderWindow(launcher)
        self.assertEqual(window.caption, "计划任务-添加提醒")
        self.assertEqual(window.size, (527, 481))
        # Empty content: the message, and nothing added.
        window.press(ADD)
        box = launcher.message_box()
        self.assertIsNotNone(box)
        self.assertEqual(box[1:], ("信息：", "提醒内容为空！"))
        launcher.press(box[0], IDOK)
        self.assertIn(self.reminder_file(launcher), (None, b""))

        # The menu entry again brings the open window forward, no second one. An every-box
        # disables its part box while checked; its click is posted after the command, so once
        # the box is disabled the command has run.
        launcher.command(OPEN_REMINDERS)
        window.press(EVERY_DAY)
        self.assertTrue(wait_until(lambda: not window.control(DAY)[1], 5))
        self.assertEqual(probe("count", WINDOW_CLASS)[1], ["1"])
        window.press(EVERY_DAY)
        self.assertTrue(wait_until(lambda: window.control(DAY)[1], 5))

        # "工作日" and "星期日": the weekdays 2 3 4 5 6 1, and the workday boxes stay checked.
        for box_id, text in ((YEAR, "2030"), (MONTH, "1"), (DAY, "2"), (HOUR, "8"), (MINUTE, "30"), (CONTENT, "开会")):
            window.type(box_id, text)
        window.press(WORKDAYS)
        window.press(SUNDAY)
        window.press(ADD)
        first = record("2030年1月2日8时30分", "2 3 4 5 6 1 ", "开会")
        self.assertEqual(self.wait_for_file(launcher, first), first)
        self.assertTrue(window.control(MONDAY)[2])

        # A separator in the content is refused with a message; the file stays as it was.
        window.type(CONTENT, "a#$#b")
        window.press(ADD)
        box = launcher.message_box()
        self.assertIsNotNone(box)
        launcher.press(box[0], IDOK)
        self.assertEqual(self.reminder_file(launcher), first)

        # An expired one, a delayed one five minutes back, a quick one five minutes ahead.
        window.type(YEAR, "2020")
        window.type(CONTENT, "旧")
        window.press(ADD)
        expired = record("2020年1月2日8时30分", "2 3 4 5 6 1 ", "旧")
        self.assertEqual(self.wait_for_file(launcher, first + expired), first + expired)
        window.type(DELAY_BOX, "-5")
        before = datetime.datetime.now()
        window.press(DELAY)
        self.assertTrue(wait_until(lambda: self.reminder_file(launcher).count(b"#*#") == 3, 10))
        window.press(QUICK_5)
        self.assertTrue(wait_until(lambda: self.reminder_file(launcher).count(b"#*#") == 4, 10))
        after = datetime.datetime.now()
        minute = datetime.timedelta(minutes=1)
        quick = lambda t: record(fixed_pattern(t), "", "临时提醒！")
        stored = self.reminder_file(launcher)
        self.assertTrue(any(stored == first + expired + quick(a - 5 * minute) + quick(b + 5 * minute)
                            for a in (before, after) for b in (before, after)), stored)
        self.assertEqual(window.rows(), 4)

        # Delete the selected (last) row, then the expired ones: only the first stays.
        window.select_last_row()
        window.press(DELETE)
        self.assertTrue(wait_until(lambda: self.reminder_file(launcher).count(b"#*#") == 3, 10))
        window.press(DELETE_EXPIRED)
        self.assertEqual(self.wait_for_file(launcher, first), first)
        self.assertEqual(window.rows(), 1)

        # Activating a row loads it into the form; weekday boxes checked before stay checked.
        for box_id, text in ((YEAR, "1999"), (MINUTE, "7"), (CONTENT, "x")):
            window.type(box_id, text)
        window.press(SATURDAY)
        window.activate_first_row()
        self.assertTrue(wait_until(lambda: window.control(CONTENT)[3] == "开会", 10))
        self.assertEqual([window.control(i)[3] for i in (YEAR, MONTH, DAY, HOUR, MINUTE)], ["2030", "1", "2", "8", "30"])
        self.assertTrue(all(window.control(MONDAY + i)[2] for i in range(7)))

        # The ring tone is written on close (this Wine has no MIDI device: the tune is silent).
        window.press(RING_TONE_1 + 3)
        window.close()
        self.assertEqual(launcher.settings().get("类别数据", {}).get("提醒音"), "4")
        window = ReminderWindow(launcher)
        self.assertTrue(window.control(RING_TONE_1 + 3)[2])
        self.assertFalse(window.control(RING_TONE_1)[2])

        # A restart: the same file, the same list.
        launcher.close()
        self.assertEqual(launcher.wait_exit(), 0)
        launcher.start()
        self.assertIsNotNone(launcher.window())
        window = ReminderWindow(launcher)
        self.assertEqual(window.rows(), 1)
        self.assertEqual(self.reminder_file(launcher), first)

    def test_its_message_box_leaves_a_docked_launcher_shown(self):
        launcher = self.new_launcher()
        # Docked at the left edge; the pointer stays over the centred reminder window, far from it.
        launcher.write_settings({"窗口数据": {"左边": "-30", "顶边": "100", "宽": "240", "高": "360"}})
        screen.move_pointer(640, 512)
        launcher.start()
        self.assertIsNotNone(launcher.window())
        shown = lambda: launcher.window(wait=0, visible=False).visible
        parked = lambda: launcher.window(wait=0, visible=False).left == 2 - 240
        self.assertTrue(wait_until(parked, 10), "the launcher was not parked at the edge")
        window = ReminderWindow(launcher)
        window.press(ADD)
        box = launcher.message_box()
        self.assertIsNotNone(box)
        self.assertEqual(box[2], "提醒内容为空！")
        # The edge watcher looks every 300 ms: a few of its ticks with the box open, then a few after.
        self.assertFalse(wait_until(lambda: not shown(), 1.5), "hidden while the box is open")
        launcher.press(box[0], IDOK)
        self.assertTrue(wait_until(lambda: launcher.message_box(wait=0) is None, 5), "the box stayed")
        self.assertFalse(wait_until(lambda: not shown(), 1.5), "hidden after the box closed")
        self.assertTrue(parked())


if __name__ == "__main__":
    unittest.main()
