"""The icon change on the real launcher: "更改/自定义图标" picked from the item menu of a program item,
an ICO file chosen in the system's open-file dialog; the item gets a new cached icon that shows
the ICO's picture, and keeps its "##APP##" location and its run arguments. So does an ICO file
named outside code page 936."""
import os
import struct
import unittest

import e2e_items as items
import e2e_screen as screen
from tovenk_e2e import IDOK, LauncherTestCase, probe, unhex, wait_until

FILE_NAME_EDIT = 0x47C
RED = (220, 20, 20)
BLUE = (20, 20, 220)


def write_ico(path, rgb, side=32):
    """A one-image ICO: a 32-bit opaque square of one colour."""
    pixels = bytes((rgb[2], rgb[1], rgb[0], 255)) * (side * side)
    mask = b"\0" * (4 * side)  # 32 pixels a row: 4 bytes, every pixel opaque
    info = struct.pack("<IiiHHIIiiII", 40, side, side * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = info + pixels + mask
    header = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), 22)
    with open(path, "wb") as f:
        f.write(header + image)


def near(a, b, tolerance=24):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


class IconChangeTest(LauncherTestCase):
    def choose_icon(self, app, window, grid, icon):
        """Picks "更改/自定义图标" of item 1 and types the icon file's path into the dialog; answers
        the item's keys once it has a new cached icon."""
        before = items.sections(app)["rec"][items.ICON_HASH]
        items.choose(self, window, grid, 1, items.CHANGE_ICON)
        def dialog():
            code, fields = probe("window", "#32770", 10000)
            return fields if code == 0 and fields[1] == "1" else None
        fields = wait_until(dialog, 10)
        self.assertIsNotNone(fields, "no open-file dialog")
        # The caption is set while the dialog starts: read it once the dialog shows.
        self.assertEqual(unhex(dialog()[6]).decode("gbk"), "选择图标文件")
        typed = probe("settext-wide", fields[0], FILE_NAME_EDIT, items.dos_path(icon).encode("utf-16-le").hex())
        self.assertEqual(typed[0], 0)
        app.press(fields[0], IDOK)

        changed = lambda: items.sections(app).get("rec", {}).get(items.ICON_HASH) not in (None, before)
        self.assertTrue(wait_until(changed, 20), "the item has no new icon: %r %r" % (
            items.sections(app), app.message_box(wait=1)))
        return items.sections(app)["rec"]

    def test_an_ico_chosen_in_the_dialog_becomes_the_programs_icon(self):
        app, window, grid = items.start(self, {"rec": items.item("##APP##tools\\rec.exe", "-a b")})
        items.install_recorder(app, "tools/rec.exe")
        # A plain name, then one outside code page 936 (reached by its short path).
        for name, colour in (("mine.ico", RED), ("그림.ico", BLUE)):
            icon = os.path.join(app.run_dir, name)
            write_ico(icon, colour)
            keys = self.choose_icon(app, window, grid, icon)
            self.check_icon(app, window, grid, keys, colour)

    def check_icon(self, app, window, grid, keys, colour):
        self.assertEqual(keys[items.TARGET], "##APP##tools\\rec.exe")
        self.assertEqual(keys[items.ARGUMENTS], "-a b")
        self.assertEqual(keys.get(items.ICON_SOURCE), "")
        self.assertTrue(os.path.exists(os.path.join(app.data_dir, keys[items.ICON_HASH])))
        self.assertTrue(os.path.exists(os.path.join(app.data_dir, items.ICON)), "the old cache file stays")
        x, y = grid.icon(1)
        self.assertTrue(wait_until(lambda: near(screen.Shot("icon-change").pixel(window.left + x + 32,
                                                                                 window.top + y + 32), colour), 10),
                        "the grid does not show the chosen icon")
        self.assertTrue(items.no_box_left(app))


if __name__ == "__main__":
    unittest.main(verbosity=2)
