"""The launcher by keyboard and wheel: after the hotkey, a click, "显示窗口(居中)" (from behind
another program's window) and "显示窗口(仅显示)" the canvas has the keys, typing finds an item of
another category and Enter opens it (Ctrl+Tab and the menu key act on the found items too), Esc
shows the open category again, the arrow keys and Enter open the item they select, and the wheel
brings items below the window's edge up to be double-clicked. Items that are started are copies
of arg_recorder.exe, which records its start."""
import os
import subprocess
import unittest

import e2e_screen as screen
from e2e_items import install_recorder, recorded
from e2e_view_data import start_with_items
from tovenk_e2e import WINE, LauncherTestCase, probe, wait_until

WM_HOTKEY, HOTKEY_ID, WM_IME_CHAR, WM_COMMAND = 0x0312, 33001, 0x0286, 0x0111
VK_RETURN, VK_ESCAPE, VK_HOME, VK_RIGHT, VK_DOWN, VK_APPS = 0x0D, 0x1B, 0x24, 0x27, 0x28, 0x5D
TRAY_SHOW, TRAY_SHOW_CENTRED = 1046, 1047
WINDOW = {"左边": "100", "顶边": "100", "宽": "420", "高": "360"}
MISSING = "##APP##missing.exe"


def keys(*codes):
    """Each key pressed and released in turn through the system's input (SendInput): it goes
    where the program has put the keyboard focus."""
    for code in codes:
        probe("keys", hex(code))


def launcher_focus():
    """(foreground, class of the focused window) of the launcher's thread."""
    code, fields = probe("focus", "TovenkMainWindow")
    return tuple(fields) if code == 0 else None


def window_pixels(shot, w):
    return shot.pixels(w.left, w.top, w.left + w.width, w.top + w.height)


class ViewKeyboardTest(LauncherTestCase):
    def start(self, app, items_of, opened):
        """Starts `app` with the categories `items_of` ({name: [(item, target)]}, in list order),
        `opened` open; (window, grid) once the first icon shows."""
        return start_with_items(app, items_of, opened, WINDOW, "keyboard-items")

    def test_after_the_hotkey_typing_finds_in_other_categories_and_esc_restores(self):
        app = self.new_launcher()
        notepad = install_recorder(app, "tools/notepad.exe")
        w, grid = self.start(app, {"常用": [("Alpha", MISSING), ("Beta", MISSING)],
                                "工具": [("画图", MISSING), ("记事本", "##APP##tools\\notepad.exe")]}, "常用")
        before = window_pixels(screen.Shot("keyboard-before"), w)

        probe("post", w.hwnd, WM_HOTKEY, HOTKEY_ID, 0)  # a window wholly on the screen goes away...
        self.assertTrue(wait_until(lambda: not app.window(0, False).visible, 5), "the hotkey did not hide it")
        probe("post", w.hwnd, WM_HOTKEY, HOTKEY_ID, 0)  # ...and comes forward with the keys
        self.assertTrue(wait_until(lambda: launcher_focus() == ("1", "TovenkCanvas"), 5),
                        "after the hotkey (foreground, focus): %s" % (launcher_focus(),))

        keys(ord("J"), ord("S"), ord("B"))
        typed = screen.wait_shot("keyboard-typed", lambda s: window_pixels(s, w) != before)
        self.assertTrue(window_pixels(typed, w) != before, "typing changed nothing on the window")
        keys(VK_RETURN)
        self.assertIsNotNone(recorded(notepad), "Enter did not open 记事本 of the other category")
        self.assertEqual(app.settings()["类别数据"]["上次打开"], "常用", "opening a found item switched categories")

        keys(VK_ESCAPE)
        restored = screen.wait_shot("keyboard-restored", lambda s: window_pixels(s, w) == before)
        self.assertTrue(window_pixels(restored, w) == before, "Esc did not show the open category as it was")

        # An input method hands a double-byte character over whole; the window gets its two bytes.
        os.remove(notepad + ".args")
        canvas = probe("child", "TovenkMainWindow", "TovenkCanvas")[1][0]
        probe("post", canvas, WM_IME_CHAR, "0x" + "记".encode("gbk").hex(), 0)
        keys(VK_RETURN)
        self.assertIsNotNone(recorded(notepad), "记 from an input method did not find 记事本")
        # The item menu of a found item acts on the item's own category, opened with it selected;
        # the query is gone then, and Esc on an empty query puts the window away as "－" does.
        os.remove(notepad + ".args")
        x, y = grid.item_centre(1)
        screen.click(w.left + x, w.top + y, button=3)
        self.assertEqual(probe("menu", 5000)[0], 0, "no item menu on a found item")
        keys(VK_DOWN, VK_RETURN)
        self.assertIsNotNone(recorded(notepad), "the menu's first entry did not open the found 记事本")
        self.assertEqual(app.settings()["类别数据"]["上次打开"], "工具", "the found item's category is not open")
        # While finding, Ctrl+Tab leaves the found items for the next category, and the menu key
        # opens the item menu of the found item picked by the keys, on its own category.
        os.remove(notepad + ".args")
        last_opened = lambda: app.settings()["类别数据"]["上次打开"]
        keys(ord("J"), ord("S"), ord("B"))
        probe("keys", "0x11,0x09")
        self.assertTrue(wait_until(lambda: last_opened() == "常用", 5), "Ctrl+Tab while finding: %s" % last_opened())
        keys(ord("J"), ord("S"), ord("B"), VK_DOWN, VK_APPS)
        self.assertEqual(probe("menu", 5000)[0], 0, "the menu key opened no menu on a found item")
        keys(VK_DOWN, VK_RETURN)
        self.assertIsNotNone(recorded(notepad), "the menu key's first entry did not open the found 记事本")
        self.assertEqual(last_opened(), "工具", "the menu key did not open the found item's category")
        keys(VK_ESCAPE)
        self.assertTrue(wait_until(lambda: not app.window(0, False).visible, 5), "Esc on an empty query left it shown")

    def test_arrow_keys_select_and_enter_opens_the_item_selected(self):
        app = self.new_launcher()
        recorders = {j: install_recorder(app, "item%d.exe" % j) for j in (1, 3, 4)}
        items = [("Item%d" % j, "##APP##item%d.exe" % j if j in recorders else MISSING) for j in range(1, 7)]
        w, grid = self.start(app, {"常用": items, "工具": [("Tool", MISSING)]}, "常用")
        screen.click(w.left + w.width - 40, w.top + w.height - 40)  # empty grid: the window comes forward
        self.assertTrue(wait_until(lambda: launcher_focus() == ("1", "TovenkCanvas"), 5),
                        "after a click (foreground, focus): %s" % (launcher_focus(),))
        # Down with nothing selected picks item 1, Down goes to 3 below it, Right to 4 beside it.
        keys(VK_DOWN, VK_DOWN, VK_RIGHT)
        left, middle = grid.highlight_left_edge(4)
        framed = screen.wait_shot("keyboard-selected", lambda s: s.pixel(w.left + left, w.top + middle) == (255, 0, 0))
        self.assertEqual(framed.pixel(w.left + left, w.top + middle), (255, 0, 0), "item 4 is not framed")
        keys(VK_RETURN)
        self.assertIsNotNone(recorded(recorders[4]), "Enter did not open item 4")
        self.assertFalse(os.path.exists(recorders[1] + ".args") or os.path.exists(recorders[3] + ".args"),
                         "an item passed on the way was opened")
        # The menu key and Shift+F10 open the item menu of the selection; its first entry is "打开项目".
        for name, combination in (("the menu key", hex(VK_APPS)), ("Shift+F10", "0x10,0x79")):
            os.remove(recorders[4] + ".args")
            probe("keys", combination)
            self.assertEqual(probe("menu", 5000)[0], 0, "%s opened no menu" % name)
            keys(VK_DOWN, VK_RETURN)
            self.assertIsNotNone(recorded(recorders[4]), "after %s the menu's first entry did not open item 4" % name)
        # Ctrl+Tab opens the next category, Ctrl+Shift+Tab the previous one, as their labels do.
        last_opened = lambda: app.settings()["类别数据"]["上次打开"]
        probe("keys", "0x11,0x09")
        self.assertTrue(wait_until(lambda: last_opened() == "工具", 5), "Ctrl+Tab: %s" % last_opened())
        probe("keys", "0x11,0x10,0x09")
        self.assertTrue(wait_until(lambda: last_opened() == "常用", 5), "Ctrl+Shift+Tab: %s" % last_opened())
        # "显示窗口(居中)" brings the window forward from behind another program's (Wine's notepad),
        # "显示窗口(仅显示)" brings it back after the hotkey put it away: Home and Enter typed at
        # once open item 1.
        other = subprocess.Popen([WINE, "notepad"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            self.assertEqual(probe("window", "Notepad", 15000)[0], 0, "no other program's window")
            self.assertTrue(wait_until(lambda: launcher_focus()[0] == "0", 10), "the launcher stayed in front")
            for name, command in (("显示窗口(居中)", TRAY_SHOW_CENTRED), ("显示窗口(仅显示)", TRAY_SHOW)):
                if command == TRAY_SHOW:
                    probe("post", w.hwnd, WM_HOTKEY, HOTKEY_ID, 0)
                    self.assertTrue(wait_until(lambda: not app.window(0, False).visible, 5), "the hotkey did not hide it")
                probe("post", w.hwnd, WM_COMMAND, command, 0)
                self.assertTrue(wait_until(lambda: launcher_focus() == ("1", "TovenkCanvas"), 5),
                                "after %s (foreground, focus): %s" % (name, launcher_focus()))
                keys(VK_HOME, VK_RETURN)
                self.assertIsNotNone(recorded(recorders[1]), "keys typed after %s did not reach the grid" % name)
                os.remove(recorders[1] + ".args")
        finally:
            probe("close", "Notepad")
            other.wait(timeout=30)

    def test_the_wheel_brings_up_items_below_the_edge_for_a_double_click(self):
        app = self.new_launcher()
        target = install_recorder(app, "item41.exe")
        items = [("Item%d" % j, "##APP##item41.exe" if j == 41 else MISSING) for j in range(1, 61)]
        w, grid = self.start(app, {"常用": items}, "常用")
        # 360 pixels show rows 0 to 3 whole; item 41 is in row 20. Six notches of three rows each
        # put row 18 at the top, so item 41 stands where item 5 stood.
        screen.move_pointer(w.left + w.width // 2, w.top + w.height // 2)
        for _ in range(6):
            screen.xdotool("click", 5)
        x, y = grid.item_centre(5)
        mark = lambda s: s.pixel(w.left + w.width - 5, w.top + 26 + 200) == s.pixel(w.left + 2, w.top + 200)
        shot = screen.wait_shot("keyboard-scrolled", mark)
        self.assertTrue(mark(shot), "no scroll mark down the right edge")
        screen.double_click(w.left + x, w.top + y)
        self.assertIsNotNone(recorded(target), "the double click did not open item 41")


if __name__ == "__main__":
    unittest.main(verbosity=2)
