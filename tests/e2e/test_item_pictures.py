"""A 1,000-item category whose icons are all cached: the icons in view show their own pictures
(PNG, ICO with an AND mask and BMP cache files in turn, white where the icon is transparent),
the icons that come into view when the window grows show theirs, and so do the first ones after
switching to another category and back."""
import os
import struct
import time
import unittest
import zlib

import e2e_screen as screen
from e2e_view_data import Grid, add_category, write_view_settings
from tovenk_e2e import LauncherTestCase, MAIN_CLASS, probe, wait_until, write_bmp, write_ini

ITEMS = 1000
WHITE = (255, 255, 255)
CATEGORIES = ["图标", "其他"]


def colour_of(j):
    """Each item's own colour, never black or near black."""
    return 40 + j * 37 % 200, 40 + j * 91 % 200, 40 + j * 53 % 200


def write_png(path, size, rgb):
    raw = b"".join(b"\0" + bytes(rgb) * size for _ in range(size))
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def write_masked_ico(path, size, rgb):
    """A one-image 24-bit icon whose left half is transparent by its AND mask."""
    stride = (size * 3 + 3) // 4 * 4
    colour = (bytes((rgb[2], rgb[1], rgb[0])) * size + b"\0" * (stride - size * 3)) * size
    mask_stride = (size + 31) // 32 * 4
    mask_row = bytearray(mask_stride)
    for x in range(size // 2):
        mask_row[x // 8] |= 0x80 >> (x % 8)
    dib = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 24, 0, 0, 0, 0, 0, 0) + colour + bytes(mask_row) * size
    with open(path, "wb") as f:
        f.write(struct.pack("<HHHBBBBHHII", 0, 1, 1, size, size, 0, 0, 1, 24, len(dib), 22) + dib)


class ItemPicturesTest(LauncherTestCase):
    def test_icons_in_view_show_their_pictures_as_the_window_grows_and_categories_switch(self):
        app = self.new_launcher()
        os.makedirs(app.data_dir, exist_ok=True)
        sections = {}
        for j in range(1, ITEMS + 1):
            icon = "%032d.%s" % (j, ("png", "ico", "bmp")[j % 3])
            path = os.path.join(app.data_dir, icon)
            (write_png, write_masked_ico, write_bmp)[j % 3](path, *((64, 64) if j % 3 == 2 else (64,)), colour_of(j))
            sections["Item%d" % j] = {"文件位置": "C:\\x%d.exe" % j, "运行参数": "null", "图标位置": "null",
                                      "图标hash": icon}
        write_ini(os.path.join(app.data_dir, "图标.ini"), sections)
        add_category(app, "其他", [("Other", "C:\\other.exe")], icon_rgb=(0, 0, 200))
        write_view_settings(app, CATEGORIES, "图标", icon_size=64, columns=2,
                            window={"左边": "50", "顶边": "50", "宽": "420", "高": "400"})
        app.start()
        w = app.window()
        self.assertIsNotNone(w, "the main window did not come up")
        grid = Grid(CATEGORIES)

        def icons_shown(first, last, name):
            """True once items first..last in view show their pictures; else the shot's mismatches."""
            shot = screen.Shot(name)
            wrong = []
            for j in range(first, last + 1):
                x, y = grid.icon(j)
                centre = shot.pixel(w.left + x + 48, w.top + y + 32)  # the right half: opaque in every kind
                if centre != colour_of(j):
                    wrong.append((j, centre, colour_of(j)))
                if j % 3 == 1:  # the icon's transparent left half shows white
                    left = shot.pixel(w.left + x + 10, w.top + y + 32)
                    if left != WHITE:
                        wrong.append((j, "left half", left))
            return wrong

        def in_view(width, height):
            return [j for j in range(1, ITEMS + 1)
                    if grid.panel + grid.cell(j)[0] + 12 + 16 + 64 <= width and grid.cell(j)[1] + 30 + 64 <= height]

        shown = in_view(w.width, w.height)
        self.assertGreaterEqual(len(shown), 6)
        wrong = wait_until(lambda: not icons_shown(shown[0], shown[-1], "pictures-start") or None, 10)
        self.assertTrue(wrong, icons_shown(shown[0], shown[-1], "pictures-start"))

        # Larger: 4 columns' worth of width is still 2 columns, but many more rows come into view.
        probe("place", MAIN_CLASS, 50, 50, 420, 900)
        w = app.window()
        self.assertEqual(w.height, 900)
        screen.move_pointer(w.left + w.width - 12, w.top + 12)  # a hover paint, as a person's pointer makes
        screen.move_pointer(w.left + 150, w.top + 300)
        more = in_view(w.width, w.height)
        self.assertGreater(len(more), len(shown))
        ok = wait_until(lambda: not icons_shown(more[0], more[-1], "pictures-grown") or None, 10)
        self.assertTrue(ok, icons_shown(more[0], more[-1], "pictures-grown"))

        # Away to the other category and back.
        screen.click(w.left + grid.label(1)[0] + 5, w.top + grid.label(1)[1] + 5)
        other = lambda: screen.Shot("pictures-other").pixel(w.left + grid.icon(1)[0] + 32, w.top + grid.icon(1)[1] + 32)
        self.assertEqual(wait_until(lambda: other() == (0, 0, 200), 10), True)
        screen.click(w.left + grid.label(0)[0] + 5, w.top + grid.label(0)[1] + 5)
        ok = wait_until(lambda: not icons_shown(more[0], more[-1], "pictures-back") or None, 10)
        self.assertTrue(ok, icons_shown(more[0], more[-1], "pictures-back"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
