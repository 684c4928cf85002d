"""Start-up and shutdown of the real program: data folder and lock, caption, single instance,
hotkey failure, close request, stored geometry."""
import hashlib
import os
import time
import unittest

from tovenk_e2e import IDOK, LauncherTestCase, gbk, probe, wait_until, write_bmp

SETTINGS = "类别数据"
WINDOW = "窗口数据"


class StartupTest(LauncherTestCase):
    def test_first_start_makes_the_data_folder_and_a_one_byte_lock(self):
        app = self.new_launcher().start(first_start=True)
        window = app.window()
        self.assertIsNotNone(window, "the main window did not come up")
        lock = os.path.join(app.data_dir, "tvk.s")
        self.assertTrue(os.path.isdir(app.data_dir))
        with open(lock, "rb") as f:
            self.assertEqual(f.read(), b"\x00")
        self.assertEqual(window.caption, "TovenkV3.16")
        # A very first start shows the donation panel; closing it gives the default size back.
        self.assertTrue(wait_until(lambda: (app.window(0).width, app.window(0).height) == (314, 424), 5))
        code, panel = probe("child", "TovenkMainWindow", "TovenkDonationPanel")
        self.assertEqual(code, 0)
        probe("press", panel[0], 201)
        self.assertTrue(wait_until(lambda: (app.window(0).width, app.window(0).height) == (265, 337), 5))

    def test_stored_title_becomes_the_caption(self):
        app = self.new_launcher()
        app.write_settings({SETTINGS: {"标题": "我的工具"}})
        app.start()
        self.assertEqual(app.window().caption, "我的工具")

    def test_second_instance_exits_at_once_while_the_first_keeps_running(self):
        app = self.new_launcher().start()
        self.assertIsNotNone(app.window())
        second = app.spawn()
        started = time.monotonic()
        self.assertEqual(second.wait(10), 0)
        self.assertLess(time.monotonic() - started, 5)
        self.assertIsNone(app.process.poll(), "the first instance ended")
        self.assertIsNotNone(app.window(wait=1))

    def test_malformed_hotkey_says_so_then_the_window_comes_up(self):
        app = self.new_launcher()
        app.write_settings({SETTINGS: {"热键": "8"}})
        app.start()
        box = app.message_box()
        self.assertIsNotNone(box, "no message box")
        hwnd, caption, text = box
        self.assertEqual((caption, text), ("信息：", "注册热键失败！"))
        self.assertIsNone(app.window(wait=0.5), "the window is up while the box is")
        app.press(hwnd, IDOK)
        self.assertIsNotNone(app.window(), "the window did not come up after the box")

    def test_close_request_writes_the_geometry_and_exits_with_zero(self):
        app = self.new_launcher()
        app.write_settings({WINDOW: {"左边": "100", "顶边": "120", "宽": "300", "高": "400"}})
        app.start()
        window = app.window()
        self.assertEqual((window.left, window.top, window.width, window.height), (100, 120, 300, 400))
        os.remove(app.settings_path)
        app.close()
        self.assertEqual(app.wait_exit(10), 0)
        self.assertEqual(app.settings().get(WINDOW), {"左边": "100", "顶边": "120", "宽": "300", "高": "400"})

    def test_only_a_stored_left_moves_the_window_sideways_only(self):
        plain = self.new_launcher().start()
        default = plain.window()
        plain.stop()
        app = self.new_launcher()
        app.write_settings({WINDOW: {"左边": "7"}})
        app.start()
        window = app.window()
        self.assertEqual((window.left, window.top, window.width, window.height),
                         (7, default.top, default.width, default.height))


    def test_bad_data_folders_start_with_defaults_or_end_cleanly(self):
        # The data "folder" is a file: nothing can be kept, the program still comes up.
        app = self.new_launcher()
        with open(app.data_dir, "wb") as f:
            f.write(b"not a folder")
        app.start()
        self.assertEqual(app.window().caption, "TovenkV3.16")
        app.close()
        self.assertEqual(app.wait_exit(10), 0)
        with open(app.data_dir, "rb") as f:
            self.assertEqual(f.read(), b"not a folder")

        # The lock file is a folder: it cannot be held, so the program ends at once, cleanly.
        locked = self.new_launcher()
        os.makedirs(os.path.join(locked.data_dir, "tvk.s"))
        locked.start()
        self.assertEqual(locked.wait_exit(10), 0)

    def test_settings_full_of_garbage_give_the_defaults_and_keep_their_bytes(self):
        # Opening the catalogue at start stores the category order, appended after everything
        # that was there: every byte of the garbage stays, in place.
        app = self.new_launcher()
        os.makedirs(app.data_dir)
        garbage = bytes(range(256)) * 64 + b"[\xb0]\x00=\xff\r\n=\n[" * 50
        with open(app.settings_path, "wb") as f:
            f.write(garbage)
        app.start()
        self.assertEqual(app.window().caption, "TovenkV3.16")
        with open(app.settings_path, "rb") as f:
            self.assertTrue(f.read().startswith(garbage))

    def test_huge_reminder_and_category_files_neither_stop_a_start_nor_change(self):
        # 64 MB of nothing but reminder separators, and a category file of 20 MB opened at start:
        # the window comes up, the program runs, and neither file loses a byte.
        app = self.new_launcher()
        os.makedirs(app.data_dir)
        icon = "0123456789abcdef0123456789abcdef.bmp"
        write_bmp(os.path.join(app.data_dir, icon), 64, 64, (0, 120, 200))
        reminders = os.path.join(app.data_dir, "timedata.s")
        with open(reminders, "wb") as f:
            f.write(b"#*#" * (64 * 1024 * 1024 // 3))
        category = os.path.join(app.data_dir, "大.ini")
        filler = b";" + b"x" * 10000 + b"\r\n"
        with open(category, "wb") as f:
            for i in range(2000):
                f.write(b"[item%d]\r\n" % i + gbk("文件位置") + b"=C:\\windows\\notepad.exe\r\n" +
                        gbk("图标hash") + b"=" + icon.encode() + b"\r\n" + filler)
        self.assertGreater(os.path.getsize(category), 20 * 1000 * 1000)

        def digest(path):
            with open(path, "rb") as f:
                return hashlib.sha256(f.read()).hexdigest()

        before = {path: digest(path) for path in (reminders, category)}
        app.write_settings({SETTINGS: {"类别": "大#@#@#", "上次打开": "大"}})
        app.start()
        window = app.window(wait=120)
        self.assertIsNotNone(window, "the main window did not come up")
        self.assertTrue(app.answers(60), "the program does not answer")
        self.assertEqual(window.caption, "TovenkV3.16")
        self.assertEqual(app.settings()[SETTINGS]["上次打开"], "大")
        app.close()
        self.assertEqual(app.wait_exit(60), 0)
        for path, hash_before in before.items():
            self.assertEqual(digest(path), hash_before, path)


if __name__ == "__main__":
    unittest.main(verbosity=2)
