"""Item order on the real launcher: the four moves picked from the item menu with the keys, and the
Ctrl swap with the pointer and the real Ctrl key, checked by the category file's bytes. Lines
before the first section stay in place, and a key after an item's "图标hash" goes with its item; a
read-only category file says "移动失败！请重试" and keeps its bytes."""
import os
import stat
import unittest

import e2e_items as items
import e2e_screen as screen
from tovenk_e2e import IDOK, LauncherTestCase, gbk, probe, unhex, wait_until

# Positions of the moves in the item menu of a program item (the folder preview is left out):
# nine entries, a separator, then the four moves.
MOVE_UP, MOVE_DOWN, TO_FRONT, TO_END = 10, 11, 12, 13

PREAMBLE = b"; my items\r\n\r\n"


def section(name, extra=b""):
    return (b"[" + gbk(name) + b"]\r\n" + gbk(items.TARGET) + b"=##APP##" + gbk(name) + b".exe\r\n"
            + gbk(items.ARGUMENTS) + b"=null\r\n" + gbk(items.ICON_HASH) + b"=" + gbk(items.ICON) + b"\r\n" + extra)


A = section("A", gbk(items.ICON_SOURCE) + b"=\r\n")  # the key the icon change leaves after the hash
B = section("B")
C = section("C")


def swap_hint():
    code, fields = probe("child", "TovenkMainWindow", "Static")
    return (fields[1] == "1", unhex(fields[6]).decode("gbk")) if code == 0 else None


class ItemOrderTest(LauncherTestCase):
    def start(self, text):
        app = self.new_launcher()
        items.prepare(app, {})
        with open(items.category_path(app), "wb") as f:
            f.write(text)
        app.start()
        window, grid = app.window(), items.Grid()
        self.assertIsNotNone(window, "the main window did not come up")
        self.assertTrue(wait_until(lambda: self.grid_shows(window, grid, 3), 10), "the three items are not shown")
        return app, window, grid

    def grid_shows(self, window, grid, count):
        x, y = grid.icon(count)
        return screen.Shot("item-order").pixel(window.left + x + 5, window.top + y + 5) == (0, 200, 0)

    def file_bytes(self, app):
        with open(items.category_path(app), "rb") as f:
            return f.read()

    def move(self, app, window, grid, j, position, expected):
        items.open_item_menu(self, window, grid, j)
        items.menu_keys(*(["Down"] * position), "Return")
        self.assertTrue(wait_until(lambda: self.file_bytes(app) == expected, 10),
                        "after moving item %d: %r" % (j, self.file_bytes(app)))

    def test_moves_from_the_item_menu_and_the_ctrl_swap(self):
        app, window, grid = self.start(PREAMBLE + A + B + C)
        self.move(app, window, grid, 3, MOVE_UP, PREAMBLE + A + C + B)
        self.move(app, window, grid, 2, MOVE_UP, C + PREAMBLE + A + B)  # from the second place: the very front
        # Lines after a section's hash belong to that section: the comments now go with C.
        self.move(app, window, grid, 1, TO_END, A + B + C + PREAMBLE)
        self.move(app, window, grid, 1, MOVE_DOWN, B + A + C + PREAMBLE)  # A takes its "图标位置" along
        self.move(app, window, grid, 3, TO_FRONT, C + PREAMBLE + B + A)
        before = os.stat(items.category_path(app)).st_mtime_ns
        self.move(app, window, grid, 3, MOVE_DOWN, C + PREAMBLE + B + A)  # the last one: nothing is written
        self.assertEqual(os.stat(items.category_path(app)).st_mtime_ns, before)

        # Ctrl swap: item 1 (C) selected, Ctrl held over item 3 (A), then a left press.
        items.click(*items.item_point(window, grid, 1))
        x, y = items.item_point(window, grid, 3)
        screen.key_down("ctrl")
        try:
            screen.move_pointer(x, y)
            screen.move_pointer(x + 3, y)
            self.assertEqual(swap_hint(), (True, "交换：A"))
            screen.xdotool("click", 1)
        finally:
            screen.key_up("ctrl")
        self.assertTrue(wait_until(lambda: self.file_bytes(app) == A + B + C + PREAMBLE, 10), self.file_bytes(app))
        self.assertFalse(swap_hint()[0], "the hint stays after the swap")
        self.assertTrue(items.no_box_left(app))

    def test_a_read_only_file_says_the_move_failed_and_keeps_its_bytes(self):
        text = A + B + C
        app, window, grid = self.start(text)
        path = items.category_path(app)
        os.chmod(path, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        self.addCleanup(os.chmod, path, stat.S_IRUSR | stat.S_IWUSR)
        items.open_item_menu(self, window, grid, 1)
        items.menu_keys(*(["Down"] * TO_END), "Return")
        box = app.message_box(wait=10)
        self.assertIsNotNone(box, "no message box")
        self.assertEqual(box[1:], ("信息：", "移动失败！请重试"))
        app.press(box[0], IDOK)
        self.assertEqual(self.file_bytes(app), text)


if __name__ == "__main__":
    unittest.main(verbosity=2)
