"""A reminder for the next minute of the real clock rings in the real program: its content comes up
in a balloon of the shell's tray (Wine's tray shows balloons as tooltips of its own), and the
reminder stays in the file and in the list. This Wine has no MIDI device, so the tune is silent.
The scenario needs the program's tray icon; without one it is skipped (CTest: not run)."""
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
        if not wait_until(lambda: probe("child", TRAY, TRAY_ICON)[0] == 0, 5):
            self.skipTest("the program shows no tray icon, so no balloon can be seen")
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

        # It rings within a second or two of the minute's change (the tray shows the balloon
        # after its own short delay).
        self.assertTrue(wait_until(lambda: "临时提醒！" in balloon_texts(), 80), "no balloon came")
        self.assertEqual(datetime.datetime.now().minute, due.minute)
        self.assertEqual(read_file(path), expected)
        self.assertEqual(window.rows(), 1)


if __name__ == "__main__":
    unittest.main()
