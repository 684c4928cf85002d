"""Data files from elsewhere (a friend's copy of the data folder, a download) on the real launcher:
a category name in "data.s" that points outside the data folder opens, writes and deletes
nothing there, and an item's "图标hash" that names another file of the data folder, by its long
name or by its short (8.3) one, never deletes that file."""
import os
import re
import unittest

import e2e_items as items
from tovenk_e2e import IDOK, IDYES, LauncherTestCase, probe, unhex, wait_until, write_bmp, write_ini

DELETE_CATEGORY = 1028  # "删除类别"
CACHED = re.compile(r"^[0-9a-f]{32}\.(ico|png|bmp)$")


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class ForeignDataTest(LauncherTestCase):
    def dismiss_boxes(self, app):
        while True:
            box = app.message_box(wait=1)
            if box is None:
                return
            app.press(box[0], IDOK)
            wait_until(lambda: app.message_box(wait=0) is None, 5)

    def test_a_category_named_outside_the_data_folder_is_never_opened_written_or_deleted(self):
        app = self.new_launcher()
        # A program's settings beside the run folder, named from "data.s" as "..\Roaming\Foo\config".
        outside = os.path.join(app.run_dir, "Roaming", "Foo", "config.ini")
        os.makedirs(os.path.dirname(outside))
        config = b"[General]\r\nlanguage=zh\r\n[Window]\r\nleft=10\r\n"
        with open(outside, "wb") as f:
            f.write(config)
        name = "..\\Roaming\\Foo\\config"
        items.prepare(app, {}, {"类别": name + "#@#@#" + items.CATEGORY + "#@#@#", "上次打开": name})
        app.start()
        window = app.window()
        self.assertIsNotNone(window, "the main window did not come up")
        self.assertTrue(app.answers())

        # Not listed: the stored order keeps only the real category, and nothing is open.
        self.assertTrue(wait_until(lambda: app.settings()["类别数据"].get("类别") == items.CATEGORY + "#@#@#", 10),
                        app.settings()["类别数据"].get("类别"))
        self.assertIsNone(app.message_box(wait=1), "a box about the outside file")

        app.command(DELETE_CATEGORY)
        box = app.message_box(wait=10)
        self.assertIsNotNone(box, "no answer to the delete")
        self.assertEqual(box[2], "请先选中一个类别！")
        app.press(box[0], IDOK)

        dropped = os.path.join(app.run_dir, "drops", "note.txt")
        os.makedirs(os.path.dirname(dropped))
        with open(dropped, "wb") as f:
            f.write(b"note")
        items.drop(window, [dropped])
        self.assertTrue(app.answers())
        self.dismiss_boxes(app)

        self.assertEqual(read_bytes(outside), config)
        self.assertEqual(sorted(os.listdir(os.path.dirname(outside))), ["config.ini"])
        self.assertIsNone(app.process.poll(), "the launcher ended")

    def test_an_icon_name_of_another_file_in_the_data_folder_never_deletes_it(self):
        app = self.new_launcher()
        os.makedirs(app.data_dir)
        # A picture the user keeps in the data folder, and the cached icon of another category's item.
        photo = os.path.join(app.data_dir, "photo.png")
        write_bmp(photo, 64, 64, (10, 20, 30))
        other_icon = "0123456789abcdef0123456789abcdef.bmp"
        write_bmp(os.path.join(app.data_dir, other_icon), 64, 64, (0, 0, 200))
        write_ini(os.path.join(app.data_dir, "oth.ini"), {"o": dict(items.item("##APP##o.txt"), **{items.ICON_HASH: other_icon})})
        code, fields = probe("shortname", items.dos_path(os.path.join(app.data_dir, other_icon)))
        self.assertEqual(code, 0, "no short name")
        short = unhex(fields[0]).decode("gbk").rsplit("\\", 1)[1]
        self.assertNotEqual(short.lower(), other_icon, "the file has no short name of its own")
        notepad = "C:\\windows\\notepad.exe"  # a program with an icon of its own
        items.prepare(app, {"long": dict(items.item(notepad, "null"), **{items.ICON_HASH: "photo.png"}),
                            "short": dict(items.item(notepad, "null"), **{items.ICON_HASH: short})},
                      {"类别": items.CATEGORY + "#@#@#oth#@#@#"})
        kept = {path: read_bytes(path) for path in (photo, os.path.join(app.data_dir, other_icon))}
        app.start()
        window = app.window()
        self.assertIsNotNone(window, "the main window did not come up")

        # Neither value is taken as a cached icon: both icons are made anew under names of their own.
        made = lambda: [CACHED.match(keys.get(items.ICON_HASH, "")) is not None for keys in items.sections(app).values()]
        self.assertTrue(wait_until(lambda: made() == [True, True], 30), items.sections(app))
        self.assertTrue(app.answers())

        items.choose(self, window, items.Grid(), 1, items.DELETE_ITEM)
        self.assertTrue(wait_until(lambda: list(items.sections(app)) == ["short"], 10), items.sections(app))
        app.command(DELETE_CATEGORY)
        box = app.message_box(wait=10)
        self.assertIsNotNone(box, "no question before the delete")
        self.assertEqual(box[2], "真的要删除麽？ " + items.CATEGORY)
        app.press(box[0], IDYES)
        self.assertTrue(wait_until(lambda: not os.path.exists(items.category_path(app)), 10), "the category stays")
        self.assertTrue(app.answers())

        for path, content in kept.items():
            self.assertTrue(os.path.exists(path), path)
            self.assertEqual(read_bytes(path), content, path)


if __name__ == "__main__":
    unittest.main()
