"""Display preferences and colours on the real launcher, picked from the painted tabs "显示" and
"设置" with the keys: a custom icon size lays the grid out at that size (checked by pixel), a custom
column count is stored as typed and kept over a restart; "随机更换颜色" gives the same colours
after every fresh start; a white picked in the system colour dialog is stored as grey 153 and the
title bar shows the colour derived from it."""
import os
import time
import unittest

import e2e_items as items
import e2e_screen as screen
from e2e_view_data import Grid, add_category, write_view_settings
from tovenk_e2e import IDOK, LauncherTestCase, gbk, probe, wait_until

CUSTOM_ICON_SIZE, CUSTOM_COLUMNS = 7, 12  # positions in "显示" (from the top)
RANDOM_COLOUR, CUSTOM_COLOUR = 4, 5        # positions in "设置" (from the bottom)
COLOUR_RED, COLOUR_GREEN, COLOUR_BLUE = 706, 707, 708  # the colour dialog's edit boxes
GREEN = (0, 200, 0)


class DisplayColoursTest(LauncherTestCase):
    def start(self, app=None):
        if app is None:
            app = self.new_launcher()
            add_category(app, "cat", [("Item%d" % j, "##APP##folder") for j in range(1, 4)])
            os.makedirs(os.path.join(app.run_dir, "folder"), exist_ok=True)
            write_view_settings(app, ["cat"], "cat", window={"左边": "100", "顶边": "100", "宽": "900", "高": "500"})
        app.start()
        window = app.window()
        self.assertIsNotNone(window, "the main window did not come up")
        return app, window

    def restart(self, app):
        app.close()
        self.assertEqual(app.wait_exit(10), 0, "the launcher did not exit")
        return self.start(app)

    def stored(self, app, key):
        return app.settings().get("类别数据", {}).get(key)

    def pick(self, window, tab_x, keys):
        screen.click(window.left + window.width - tab_x, window.top + 12)
        self.assertEqual(probe("menu", 5000)[0], 0, "the menu did not come up")
        items.menu_keys(*keys, "Return")

    def icon_shown(self, window, grid, j):
        x, y = grid.icon(j)
        shot = screen.Shot("display-icons")
        return shot.pixel(window.left + x + grid.size - 3, window.top + y + grid.size - 3) == GREEN

    def test_custom_icon_size_and_columns(self):
        app, window = self.start()
        self.pick(window, 98, ["Down"] * CUSTOM_ICON_SIZE)
        box = items.input_box()
        self.assertIsNotNone(box, "no input box")
        self.assertEqual((box.caption, box.prompt, box.text), ("设置图标大小", "设置图标大小：", "128"))
        box.answer("128")
        grid = Grid(["cat"], icon_size=128)
        self.assertTrue(wait_until(lambda: self.icon_shown(window, grid, 2), 10), "no 128-pixel icons in two columns")
        self.assertEqual(self.stored(app, "图片大小"), "128")

        self.pick(window, 98, ["Down"] * CUSTOM_COLUMNS)
        box = items.input_box()
        self.assertEqual((box.caption, box.prompt, box.text), ("设置列数", "请输入横向显示列数：", "1"))
        box.answer("3")
        grid = Grid(["cat"], icon_size=128, columns=3)
        self.assertTrue(wait_until(lambda: self.icon_shown(window, grid, 3), 10), "the third icon is not in row one")
        self.assertEqual(self.stored(app, "横向图标列数"), "3")

        app, window = self.restart(app)
        self.assertTrue(wait_until(lambda: self.icon_shown(window, grid, 3), 10), "the layout did not survive")

    def random_twice(self, app, window):
        colours = []
        for _ in range(2):
            before = self.stored(app, "背景颜色")
            self.pick(window, 70, ["Up"] * RANDOM_COLOUR)
            self.assertTrue(wait_until(lambda: self.stored(app, "背景颜色") != before, 5), "no colour stored")
            colours.append(self.stored(app, "背景颜色"))
        return colours

    def test_random_colours_repeat_after_a_restart_and_a_picked_white_is_limited(self):
        app, window = self.start()
        first = self.random_twice(app, window)
        self.assertNotEqual(first[0], first[1])
        app, window = self.restart(app)
        self.assertEqual(self.random_twice(app, window), first)
        value = int(first[1])
        column = (value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF)
        self.assertTrue(wait_until(lambda: screen.Shot("random").pixel(window.left + 5, window.top + 200) == column, 5))

        self.pick(window, 70, ["Up"] * CUSTOM_COLOUR)
        code, fields = probe("window", "#32770", 10000)
        self.assertEqual(code, 0, "no colour dialog")
        dialog = fields[0]
        for control in (COLOUR_RED, COLOUR_GREEN, COLOUR_BLUE):
            self.assertEqual(probe("settext", dialog, control, "255".encode().hex())[0], 0)
        app.press(dialog, IDOK)
        self.assertTrue(wait_until(lambda: self.stored(app, "背景颜色") == str(153 | 153 << 8 | 153 << 16), 10),
                        self.stored(app, "背景颜色"))
        # Grey 153 (lightness 60) gives a title bar of lightness 40: grey 102.
        shot = lambda: screen.Shot("picked")
        self.assertTrue(wait_until(lambda: shot().pixel(window.left + window.width - 150, window.top + 13)
                                   == (102, 102, 102), 5), "the title bar does not show the derived grey")
        self.assertEqual(shot().pixel(window.left + 5, window.top + 200), (153, 153, 153))


if __name__ == "__main__":
    unittest.main(verbosity=2)
