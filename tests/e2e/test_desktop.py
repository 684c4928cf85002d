"""Desktop integration from outside: the tray icon (its callback messages, its menu, the taskbar
coming back, the repair entry, the way out), the hotkey's toggle and the hotkey window, the three
switches and start with the system on the registry (quoted for a folder with a blank), and the
donation panel of a first start."""
import os
import shutil
import subprocess
import tempfile
import unittest

import e2e_screen as screen
from tovenk_e2e import (IDOK, MAIN_CLASS, WINE, WM_COMMAND, Launcher, LauncherTestCase, probe, registry_view, unhex,
                        wait_until)

WINDOW = "窗口数据"
CATEGORY = "类别数据"
GEOMETRY = {"左边": "300", "顶边": "200", "宽": "420", "高": "360"}
TRAY_CALLBACK = 11685
WM_HOTKEY, WM_KEYDOWN = 0x0312, 0x0100
HOTKEY_ID = 33001
DONATE, START_WITH_SYSTEM, SOUNDS_OFF, HIDE_ON_CLOSE, AUTO_HIDE = 1000, 1001, 1002, 1003, 1004
CUSTOM_HOTKEY, REPAIR_TRAY, TRAY_SHOW_CENTRED, EXIT_PROGRAM = 1006, 1012, 1047, 1049
RUN_KEY = r"HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Run"
SCREEN_W, SCREEN_H = 1280, 1024


def tray_icons():
    code, fields = probe("trayicons")
    return int(fields[0]) if code == 0 else -1


def reg(*args):
    """Wine's reg.exe on the registry view the program under test sees."""
    return subprocess.run([WINE, "reg", *args, registry_view()], stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=60)


def run_value():
    done = reg("query", RUN_KEY, "/v", "Tovenk")
    for line in done.stdout.decode("gbk", "replace").splitlines():
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[0] == "Tovenk":
            return parts[2].strip()
    return None


class DesktopTest(LauncherTestCase):
    def start(self, settings=None, first_start=False):
        app = self.new_launcher()
        app.write_settings(settings or {WINDOW: GEOMETRY})
        app.start(first_start=first_start)
        w = app.window()
        self.assertIsNotNone(w, "the main window did not come up")
        return app, w

    def answer(self, app, expected):
        box = app.message_box()
        self.assertIsNotNone(box, "no message box for %s" % expected)
        self.assertEqual(box[2], expected)
        app.press(box[0], IDOK)
        self.assertTrue(wait_until(lambda: app.message_box(wait=0) is None, 5), "the box stayed")

    def test_tray_icon_events_repairs_and_exit(self):
        app, w = self.start()
        self.assertTrue(wait_until(lambda: tray_icons() == 1, 5), "no icon in the notification area")
        original_proc = probe("prop", MAIN_CLASS, "WinProc")[1][0]
        self.assertNotEqual(original_proc, "0")

        # The hotkey puts the window away; a double click on the icon (515) brings it back.
        probe("post", w.hwnd, WM_HOTKEY, HOTKEY_ID, 0)
        self.assertTrue(wait_until(lambda: not app.window(0, False).visible, 5), "the hotkey did not hide it")
        probe("post", w.hwnd, TRAY_CALLBACK, 1, 515)
        self.assertTrue(wait_until(lambda: app.window(0, False).visible, 5), "515 did not show the window")

        # 517 pops the tray menu up at the pointer.
        screen.move_pointer(640, 500)
        probe("post", w.hwnd, TRAY_CALLBACK, 1, 517)
        code, menu = probe("menu", 5000)
        self.assertEqual(code, 0, "no tray menu")
        self.assertLessEqual(abs(int(menu[3]) - 635), 2, "the menu is not right-aligned at the pointer")
        screen.click(1200, 1000)  # a click elsewhere closes it
        self.assertTrue(wait_until(lambda: probe("menu", 0)[0] != 0, 5), "the menu stayed")

        # "显示窗口(居中)" centres a window docked partly off the left edge.
        probe("place", MAIN_CLASS, -200, 100, 420, 360)
        probe("post", w.hwnd, WM_COMMAND, TRAY_SHOW_CENTRED, 0)
        centred = ((SCREEN_W - 420) // 2, (SCREEN_H - 360) // 2)
        self.assertTrue(wait_until(lambda: (app.window(0).left, app.window(0).top) == centred, 5),
                        "not centred: %s" % ((app.window(0).left, app.window(0).top),))

        # The taskbar comes back twice, then "修复托盘异常" fifty times: one icon, one hook.
        probe("broadcast", "TaskbarCreated")
        probe("broadcast", "TaskbarCreated")
        for _ in range(50):
            probe("post", w.hwnd, WM_COMMAND, REPAIR_TRAY, 0)
        probe("post", w.hwnd, WM_HOTKEY, HOTKEY_ID, 0)  # runs after the repairs: they are done
        self.assertTrue(wait_until(lambda: not app.window(0, False).visible, 10))
        self.assertEqual(tray_icons(), 1)
        self.assertEqual(probe("prop", MAIN_CLASS, "WinProc")[1][0], original_proc, "the tray procedure stacked")
        probe("post", w.hwnd, TRAY_CALLBACK, 1, 515)
        self.assertTrue(wait_until(lambda: app.window(0, False).visible, 5), "the icon stopped working")

        # "退出程序": the icon goes, the geometry is saved, exit code 0.
        os.remove(app.settings_path)
        probe("post", w.hwnd, WM_COMMAND, EXIT_PROGRAM, 0)
        self.assertEqual(app.wait_exit(10), 0)
        self.assertEqual(tray_icons(), 0)
        self.assertEqual(app.settings().get(WINDOW), {"左边": str(centred[0]), "顶边": str(centred[1]),
                                                      "宽": "420", "高": "360"})

    def test_hotkey_toggles_and_the_hotkey_window_captures_keys(self):
        app, w = self.start({WINDOW: GEOMETRY, CATEGORY: {"热键": "3+75"}})
        # A real key press through the X server: it reaches Wine while one of its windows has the
        # X focus, so the launcher is clicked first (on its empty grid).
        screen.click(w.left + w.width // 2, w.top + w.height - 20)
        screen.xdotool("key", "ctrl+shift+k")
        self.assertTrue(wait_until(lambda: not app.window(0, False).visible, 5), "Ctrl+Shift+K did not hide it")
        probe("post", w.hwnd, WM_HOTKEY, HOTKEY_ID, 0)
        self.assertTrue(wait_until(lambda: app.window(0, False).visible, 5), "the hotkey did not show it")
        probe("post", w.hwnd, WM_HOTKEY, HOTKEY_ID + 1, 0)  # not the program's id
        self.assertTrue(app.window(0, False).visible)

        probe("post", w.hwnd, WM_COMMAND, CUSTOM_HOTKEY, 0)
        code, fields = probe("window", "TovenkHotkeyWindow", 5000)
        self.assertEqual(code, 0, "no hotkey window")
        left, top, right, bottom = map(int, fields[2:6])
        self.assertEqual((right - left, bottom - top), (324, 165))
        self.assertEqual(unhex(fields[6]).decode("gbk"), "设置热键")
        box = lambda: probe("child", "TovenkHotkeyWindow", "Edit")[1]
        self.assertEqual(unhex(box()[6]), b"*")
        edit_left, edit_top = int(box()[2]) - left, int(box()[3]) - top
        self.assertGreaterEqual(edit_left, 96)

        probe("post", box()[0], WM_KEYDOWN, 0x67, 0)  # keypad 7
        self.assertTrue(wait_until(lambda: unhex(box()[6]) == b"0+55", 5), unhex(box()[6]))
        probe("keys", "0x11,0x12,0x4B")  # Ctrl+Alt+K, to the box that has the focus
        self.assertTrue(wait_until(lambda: unhex(box()[6]) == b"5+75", 5), unhex(box()[6]))
        probe("press", fields[0], 102)  # "设置热键"
        self.answer(app, "ok!")
        self.assertEqual(app.settings()[CATEGORY]["热键"], "5+75")
        probe("close", "TovenkHotkeyWindow")
        self.assertTrue(wait_until(lambda: probe("window", "TovenkHotkeyWindow")[0] != 0, 5))
        probe("post", w.hwnd, WM_COMMAND, CUSTOM_HOTKEY, 0)  # "*" again on the next opening
        code, fields = probe("window", "TovenkHotkeyWindow", 5000)
        self.assertEqual(code, 0)
        self.assertEqual(unhex(box()[6]), b"*")
        # "*" names no key: nothing is stored, and the hotkey stored before stays.
        probe("press", fields[0], 102)
        self.answer(app, "请先在编辑框中按下热键！")
        self.assertEqual(app.settings()[CATEGORY]["热键"], "5+75")
        probe("close", "TovenkHotkeyWindow")

    def test_the_default_hotkey_is_win_and_the_key_left_of_1(self):
        app, w = self.start()
        screen.click(w.left + w.width // 2, w.top + w.height - 20)
        screen.xdotool("key", "super+grave")
        self.assertTrue(wait_until(lambda: not app.window(0, False).visible, 5), "Win+` did not hide it")
        probe("post", w.hwnd, WM_HOTKEY, HOTKEY_ID, 0)
        self.assertTrue(wait_until(lambda: app.window(0, False).visible, 5), "the hotkey did not show it")

    def test_switches_and_start_with_system(self):
        app, w = self.start()
        keys = {SOUNDS_OFF: "声音", HIDE_ON_CLOSE: "关闭窗口时隐藏", AUTO_HIDE: "自动后台隐藏"}
        for command, key in keys.items():
            probe("post", w.hwnd, WM_COMMAND, command, 0)
            self.assertTrue(wait_until(lambda: app.settings().get(CATEGORY, {}).get(key) == "T", 5), key)
            probe("post", w.hwnd, WM_COMMAND, command, 0)
            self.assertTrue(wait_until(lambda: app.settings().get(CATEGORY, {}).get(key) == "F", 5), key)

        reg("delete", RUN_KEY, "/v", "Tovenk", "/f")
        probe("post", w.hwnd, WM_COMMAND, START_WITH_SYSTEM, 0)
        self.answer(app, "已设置开机启动！")
        value = run_value()
        self.assertIsNotNone(value)
        self.assertTrue(value.endswith("\\Tovenk.exe"), value)
        probe("post", w.hwnd, WM_COMMAND, START_WITH_SYSTEM, 0)
        self.answer(app, "已去除开机启动！")
        self.assertIsNone(run_value())

        # The program's path in another letter case: the entry starts unchecked, and choosing it
        # writes the exact path.
        reg("add", RUN_KEY, "/v", "Tovenk", "/d", value.lower(), "/f")
        app.close()
        self.assertEqual(app.wait_exit(10), 0)
        app.start()
        w = app.window()
        probe("post", w.hwnd, WM_COMMAND, START_WITH_SYSTEM, 0)
        self.answer(app, "已设置开机启动！")
        self.assertEqual(run_value(), value)
        reg("delete", RUN_KEY, "/v", "Tovenk", "/f")

    def test_start_with_system_from_a_folder_with_a_blank_is_quoted(self):
        parent = tempfile.mkdtemp(prefix="tovenk-e2e-")
        self.addCleanup(shutil.rmtree, parent, True)
        run_dir = os.path.join(parent, "Portable Apps")
        os.makedirs(run_dir)
        app = Launcher(run_dir)
        self.addCleanup(app.cleanup)
        self.addCleanup(reg, "delete", RUN_KEY, "/v", "Tovenk", "/f")
        app.write_settings({WINDOW: GEOMETRY})
        app.start()
        w = app.window()
        self.assertIsNotNone(w, "the main window did not come up")
        reg("delete", RUN_KEY, "/v", "Tovenk", "/f")
        probe("post", w.hwnd, WM_COMMAND, START_WITH_SYSTEM, 0)
        self.answer(app, "已设置开机启动！")
        value = run_value()
        self.assertIsNotNone(value)
        self.assertTrue(value.startswith('"') and value.endswith('\\Portable Apps\\Tovenk.exe"'), value)

        # After a restart the entry is checked, whether the value is quoted (as written now) or bare
        # (as older copies wrote it), and choosing it removes the value.
        for stored in (value, value[1:-1]):
            reg("add", RUN_KEY, "/v", "Tovenk", "/d", stored, "/f")
            self.assertEqual(run_value(), stored)
            app.close()
            self.assertEqual(app.wait_exit(10), 0)
            app.start()
            w = app.window()
            self.assertIsNotNone(w, "the main window did not come back")
            probe("post", w.hwnd, WM_COMMAND, START_WITH_SYSTEM, 0)
            self.answer(app, "已去除开机启动！")
            self.assertIsNone(run_value(), stored)

    def test_first_start_shows_the_donation_panel(self):
        app, w = self.start(first_start=True)
        self.assertTrue(wait_until(lambda: (app.window(0).width, app.window(0).height) == (314, 424), 5),
                        "the window did not take the panel's size")
        code, panel = probe("child", MAIN_CLASS, "TovenkDonationPanel")
        self.assertEqual(code, 0)
        self.assertEqual((int(panel[2]) - app.window(0).left, int(panel[3]) - app.window(0).top), (16, 32))
        # The panel lies over the launcher: its face is not the launcher's painting beside it.
        shot = screen.Shot("donation-panel")
        x, y = app.window(0).left, app.window(0).top
        self.assertNotEqual(shot.pixel(x + 16 + 12, y + 32 + 360), shot.pixel(x + 8, y + 32 + 360))
        probe("press", panel[0], 201)
        self.assertTrue(wait_until(lambda: (app.window(0).width, app.window(0).height) == (420, 360), 5),
                        "the close button did not give the size back")
        self.assertEqual(probe("child", MAIN_CLASS, "TovenkDonationPanel")[1][1], "0")
        # From the menu entry too, and the size given back is the one from before.
        probe("post", w.hwnd, WM_COMMAND, DONATE, 0)
        self.assertTrue(wait_until(lambda: app.window(0).width == 314, 5))
        probe("press", panel[0], 201)
        self.assertTrue(wait_until(lambda: (app.window(0).width, app.window(0).height) == (420, 360), 5))


if __name__ == "__main__":
    unittest.main()
