"""Smoke run of the program with items, in one start: a category whose items have cached PNG, ICO
and BMP icons shows them by their pixels; a picture dropped from another process becomes an item
with a 256 x 256 thumbnail as its cached icon, painted in the grid; "删除项目", picked from the real
item menu with the keys, takes it and its icon file again; the painted "×" asks, the question is
answered from outside, and the program ends with exit code 0 and its window's place written.

Every wait is bounded for a program that runs emulated (scripts/smoke.sh), where it shows its
window one or two minutes after its start and answers each step within seconds."""
import os
import struct
import unittest

import e2e_items as items
import e2e_screen as screen
from test_item_pictures import write_masked_ico, write_png
from tovenk_e2e import IDYES, LauncherTestCase, probe, wait_until, write_bmp

START = 600  # seconds until the window shows (50 to 100 s on an idle machine, emulated)
STEP = 60  # seconds for one step to show its effect
WHITE = (255, 255, 255)
RED = (200, 0, 0)
DELETE_ITEM = 8  # position of "删除项目" in the item menu of a file (its folder preview is left out)
# The cached icons of the prepared items: each kind in its own colour (the ICO's left half is
# transparent by its mask, so it shows white).
# Their names have the one form the program takes as a cached icon: 32 hexadecimal digits.
ICONS = [("png", "5140" * 8 + ".png", write_png, (40, 120, 200)),
         ("ico", "5ec0" * 8 + ".ico", write_masked_ico, (200, 120, 40)),
         ("bmp", "5b30" * 8 + ".bmp", lambda path, size, rgb: write_bmp(path, size, size, rgb), (120, 40, 200))]


def bmp_size_and_centre(path):
    """(width, height, (r, g, b) of the centre pixel) of a 24- or 32-bit uncompressed BMP file."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        return None
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits not in (24, 32) or compression not in (0, 3):
        return None
    stride = (width * bits // 8 + 3) // 4 * 4
    row = abs(height) // 2  # the middle row reads the same bottom-up and top-down
    i = offset + row * stride + width // 2 * bits // 8
    blue, green, red = data[i:i + 3]
    return width, abs(height), (red, green, blue)


class SmokeItems(LauncherTestCase):
    def test_cached_icons_a_drop_the_item_menu_and_the_way_out(self):
        app = self.new_launcher()
        prepared = {}
        os.makedirs(app.data_dir, exist_ok=True)
        for name, icon, write, rgb in ICONS:
            write(os.path.join(app.data_dir, icon), 64, rgb)
            prepared[name] = dict(items.item("##APP##%s.exe" % name, "null"), **{items.ICON_HASH: icon})
        items.prepare(app, prepared)
        app.start()
        window = app.window(wait=START)
        self.assertIsNotNone(window, "the main window did not come up")
        grid = items.Grid()

        def at(j, dx, dy):
            x, y = grid.icon(j)
            return window.left + x + dx, window.top + y + dy

        def wrong_icons(shot):
            """What differs from the prepared icons: (item, pixel, expected) for each."""
            wrong = []
            for j, (name, _, _, rgb) in enumerate(ICONS, 1):
                for point, expected in ((at(j, 48, 32), rgb), (at(j, 10, 32), WHITE if name == "ico" else rgb)):
                    if shot.pixel(*point) != expected:
                        wrong.append((name, shot.pixel(*point), expected))
            return wrong

        shot = screen.wait_shot("smoke-icons", lambda s: not wrong_icons(s), timeout=STEP)
        self.assertEqual(wrong_icons(shot), [], "the cached icons are not painted")

        # A picture dropped from another process: an item whose cached icon is its thumbnail.
        picture = os.path.join(app.run_dir, "drops", "pic.bmp")
        os.makedirs(os.path.dirname(picture))
        write_bmp(picture, 32, 32, RED)
        self.assertEqual(items.drop(window, [picture], at=(150, 400)), 0, "the drop was not taken")
        found = items.wait_sections(app, 4, timeout=STEP)
        self.assertEqual(list(found), ["png", "ico", "bmp", "pic"])
        self.assertEqual(found["pic"][items.TARGET], "##APP##drops\\pic.bmp")
        icon_file = os.path.join(app.data_dir, found["pic"][items.ICON_HASH])
        self.assertTrue(icon_file.endswith(".bmp"), icon_file)
        self.assertTrue(wait_until(lambda: os.path.exists(icon_file), STEP), "no cached icon file")
        self.assertEqual(bmp_size_and_centre(icon_file), (256, 256, RED))
        items.pointer_to(5, 1000)
        shot = screen.wait_shot("smoke-drop", lambda s: s.pixel(*at(4, 32, 32)) == RED, timeout=STEP)
        self.assertEqual(shot.pixel(*at(4, 32, 32)), RED, "the dropped item's icon is not painted")

        # "删除项目" from the item menu, picked with the keys as a person picks it.
        items.click(*items.item_point(window, grid, 4), button=3)
        self.assertTrue(wait_until(lambda: probe("menu", 1000)[0] == 0, STEP), "the item menu did not come up")
        items.menu_keys(*(["Down"] * DELETE_ITEM), "Return")
        self.assertTrue(wait_until(lambda: list(items.sections(app)) == ["png", "ico", "bmp"], STEP),
                        "the item was not deleted: %s" % list(items.sections(app)))
        self.assertTrue(wait_until(lambda: not os.path.exists(icon_file), STEP), "its icon file stays")

        # The painted "×": its question answered from outside, then the program ends with 0 and
        # writes its window's place.
        os.remove(app.settings_path)
        screen.click(window.left + window.width - 10, window.top + 10)
        box = wait_until(lambda: app.message_box(wait=5), STEP)
        self.assertIsNotNone(box, "no question on the close button")
        self.assertEqual(box[1:], ("信息：", "是否要退出程序？"))
        app.press(box[0], IDYES)
        self.assertEqual(app.wait_exit(STEP), 0, "did not end with exit code 0")
        self.assertEqual(app.settings().get("窗口数据"), items.WINDOW_AT)


if __name__ == "__main__":
    unittest.main(verbosity=2)
