"""A reminder for the next minute of the real clock rings in the real program: its content comes up
in a balloon of the shell's tray (Wine's tray shows balloons as tooltips of its own), and the
reminder stays in the file and in the list. This Wine has no MIDI device, so the tune is silent.
The balloon is seen through the program's tray icon, which must be there (as in test_desktop)."""
import datetime
import os
import time
import unittest

from test_reminders import DELAY, DELAY_BOX, ReminderWindow, fixed_pattern, record
from tovenk_e2e import LauncherTestCase, probe, unhex, wait_until

TRAY, TRAY_ICON = "__winex11_standalone_tray", "__winex11_tray_icon"  # Wine's own tray window


def read_file(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def balloon_texts():
    code, fields = probe("balloons")
    return [unhex(fields[i + 1]).decode("gbk") for i in range(0, len(fields), 2)] if code == 0 else []


class ReminderRing(LauncherTestCase):
    def test_a_reminder_for_the_next_minute_rings_with_a_balloon_and_stays(self):
        launcher = self.new_launcher()
        launcher.write_settings({"窗口数据": {"左边": "950", "顶边": "100", "宽": "300", "高": "360"}})
        launcher.start()
        self.assertIsNotNone(launcher.window())
        self.assertTrue(wait_until(lambda: probe("child", TRAY, TRAY_ICON)[0] == 0, 5), "the program shows no tray icon")
        self.assertEqual(balloon_texts(), [])

        # "延迟提醒" with 1: a reminder for the next minute. Added well inside a minute, so that
        # the minute read here is the one the program reads.
        if datetime.datetime.now().second >= 50:
            time.sleep(61 - datetime.datetime.now().second)
        window = ReminderWindow(launcher)
        window.type(DELAY_BOX, "1")
        due = datetime.datetime.now() + datetime.timedelta(minutes=1)
        window.press(DELAY)
        expected = record(fixed_pattern(due), "", "临时提醒！")
        path = os.path.join(launcher.data_dir, "timedata.s")
        self.assertTrue(wait_until(lambda: read_file(path) == expected, 10))

        # It rings in its minute (the tray shows the balloon after its own short delay). Each look
        # notes when it began and ended: the balloon came after the last look that missed it began,
        # and before the look that saw it ended, however slow the looks are under load.
        looks = [(datetime.datetime.now(), datetime.datetime.now(), False)]  # the reminder was added
        def rung():
            began = datetime.datetime.now()
            seen = "临时提醒！" in balloon_texts()
            looks.append((began, datetime.datetime.now(), seen))
            return seen
        self.assertTrue(wait_until(rung, 80), "no balloon came")
        minute = due.replace(second=0, microsecond=0)
        self.assertGreaterEqual(looks[-1][1], minute, "it rang before its minute: looks %s" % looks[-2:])
        self.assertLess(looks[-2][0], minute + datetime.timedelta(minutes=1),
                        "it rang after its minute: looks %s" % looks[-2:])
        self.assertEqual(read_file(path), expected)
        self.assertEqual(window.rows(), 1)


if __name__ == "__main__":
    unittest.main()
