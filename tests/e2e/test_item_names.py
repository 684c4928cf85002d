"""Item names from a category file of unknown origin never become paths that leave the program's
own folders. A section named "..\\..\\x" still shows and starts (also through the simulated run),
but the icon rebuild and "生成快捷方式" only say that its name cannot be a file name, and the
files "x.lnk" where that name points from the temporary folder keep their bytes and times. A
normal item, whose name holds double-byte characters with the trail bytes 0x5C and 0x7C, is
rebuilt, run and made a shortcut of as before; the temporary shortcuts lie in private folders that
are gone afterwards, together with a folder that a crashed program left."""
import os
import subprocess
import unittest

import e2e_items as items
import e2e_screen as screen
from tovenk_e2e import IDOK, WINE, LauncherTestCase, probe, unhex, wait_until, write_bmp

HOSTILE = "..\\..\\x"
NORMAL = "乗亅"  # GBK 81 5C 81 7C
NOTEPAD = "C:\\windows\\notepad.exe"
HOSTILE_ICON = "dead" * 8 + ".bmp"  # a cached icon's name
RULES = ("名称中不能有 \\ / : * ? \" < > | 和控制字符，不能是 CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9 "
         "等设备名，也不能以点或空格结尾。")
REFUSED = "无法为此项目生成快捷方式文件，它的名称不能用作文件名：" + HOSTILE + "\r\n" + RULES
RED = (220, 0, 0)


def unix_path(dos_path):
    done = subprocess.run([WINE, "winepath", "-u", dos_path], stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=60, check=True)
    return done.stdout.decode().strip()


def wine_temp_folder():
    """The temporary folder of the Wine prefix's programs, as a Unix path."""
    code, fields = probe("temp")
    assert code == 0, "winprobe temp failed"
    return unix_path(unhex(fields[0]).decode("gbk")).rstrip("/")


def private_folders(temp):
    return sorted(name for name in os.listdir(temp) if name.startswith("Tovenk-"))


class Planted:
    """A file "x.lnk" with bytes of its own, to see that nothing wrote or removed it."""

    def __init__(self, path):
        self.path = os.path.normpath(path)
        self.bytes = b"not the launcher's: " + self.path.encode()
        with open(self.path, "wb") as f:
            f.write(self.bytes)
        os.utime(self.path, ns=(1_000_000_000_000_000_000, 1_000_000_000_000_000_000))

    def untouched(self):
        if not os.path.exists(self.path):
            return False
        with open(self.path, "rb") as f:
            return f.read() == self.bytes and os.stat(self.path).st_mtime_ns == 1_000_000_000_000_000_000


class HostileItemNamesTest(LauncherTestCase):
    def assert_refused(self, app, planted):
        box = app.message_box(wait=15)
        self.assertIsNotNone(box, "no message box")
        hwnd, caption, text = box
        self.assertEqual((caption, text), ("信息：", REFUSED))
        app.press(hwnd, IDOK)
        self.assertTrue(wait_until(lambda: app.message_box(wait=0) is None, 5))
        for p in planted:
            self.assertTrue(p.untouched(), p.path)

    def test_a_name_that_leaves_the_temporary_folder_touches_no_file(self):
        temp = wine_temp_folder()
        # Where "..\..\x" + ".lnk" leads from the temporary folder, and from a folder inside it.
        planted = [Planted(temp + "/../../x.lnk"), Planted(temp + "/../x.lnk")]
        self.addCleanup(lambda: [os.remove(p.path) for p in planted if os.path.exists(p.path)])
        # What a program that crashed in the middle of a rebuild leaves: its lock, unheld, and a shortcut.
        crashed = os.path.join(temp, "Tovenk-99999-1")
        os.makedirs(crashed)
        for name in ("lock", "x.lnk"):
            open(os.path.join(crashed, name), "wb").close()

        app = self.new_launcher()
        items.prepare(app, {
            HOSTILE: dict(items.item("##APP##hostile\\rec.exe", "-hostile"), **{items.ICON_HASH: HOSTILE_ICON}),
            NORMAL: items.item("##APP##tools\\rec.exe", "-normal"),
            "记事本": {items.TARGET: NOTEPAD, items.ARGUMENTS: "null", items.ICON_SOURCE: "null", items.ICON_HASH: ""},
        })
        write_bmp(os.path.join(app.data_dir, HOSTILE_ICON), 64, 64, RED)
        hostile_rec = items.install_recorder(app, "hostile/rec.exe")
        normal_rec = items.install_recorder(app, "tools/rec.exe")
        app.start()
        window = app.window()
        self.assertIsNotNone(window, "the main window did not come up")
        grid = items.Grid()

        # The start-up reload rebuilt the missing icon of the normal item "记事本" through a private
        # folder, and the crashed program's folder is gone.
        def rebuilt():
            icon = items.sections(app).get("记事本", {}).get(items.ICON_HASH, "")
            return icon and os.path.exists(os.path.join(app.data_dir, icon))
        self.assertTrue(wait_until(rebuilt, 20), "the missing icon was not rebuilt: %r" % items.sections(app))
        self.assertTrue(wait_until(lambda: private_folders(temp) == [], 10), private_folders(temp))

        # The hostile item shows: its red icon is painted in the first cell.
        x, y = grid.icon(1)
        at = (window.left + x + 32, window.top + y + 32)
        self.assertEqual(screen.wait_shot("item-names", lambda shot: shot.pixel(*at) == RED).pixel(*at), RED)

        # Its simulated run starts it: the temporary shortcut's name is the program's own.
        items.choose(self, window, grid, 1, items.SIMULATED_RUN)
        self.assertEqual(items.recorded(hostile_rec), ("-hostile", items.dos_path(app.run_dir) + "\\hostile"))
        self.assertTrue(items.no_box_left(app))
        for p in planted:
            self.assertTrue(p.untouched(), p.path)

        # "生成快捷方式": the message instead of the folder browser.
        items.choose(self, window, grid, 1, items.ITEM_SHORTCUT)
        self.assert_refused(app, planted)
        self.assertNotEqual(probe("browse", 500, "-")[0], 0, "a folder browser came up")

        # The normal item: simulated run, and a shortcut into a chosen folder under its own name.
        items.choose(self, window, grid, 2, items.SIMULATED_RUN)
        self.assertEqual(items.recorded(normal_rec), ("-normal", items.dos_path(app.run_dir) + "\\tools"))
        out = os.path.join(app.run_dir, "out")
        os.makedirs(out)
        items.choose(self, window, grid, 2, items.ITEM_SHORTCUT)
        code, _ = probe("browse", 30000, items.dos_path(out).encode("gbk").hex())
        self.assertEqual(code, 0, "the folder browser did not take the folder")
        shortcut = os.path.join(out, NORMAL + ".lnk")
        self.assertTrue(wait_until(lambda: os.path.exists(shortcut), 10), os.listdir(out))
        with open(shortcut, "rb") as f:
            self.assertIn(b"tools\\rec.exe", f.read())

        # The hostile item's icon is gone: the reload would rebuild it, and says why it cannot.
        os.remove(os.path.join(app.data_dir, HOSTILE_ICON))
        before = items.sections(app)[HOSTILE]
        # A cancelled rename reloads the items.
        items.choose(self, window, grid, 2, items.RENAME_ITEM)
        box = items.input_box()
        self.assertIsNotNone(box, "no input box")
        box.cancel()
        self.assert_refused(app, planted)
        self.assertTrue(items.no_box_left(app))
        self.assertEqual(items.sections(app)[HOSTILE], before)
        self.assertEqual(private_folders(temp), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
