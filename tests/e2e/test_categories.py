"""The category menu "类别" on the real launcher, picked from the painted tab with the keys: new,
rename and delete with their input and message boxes (refused names write nothing), and the order
window "排列类别序列", whose every button stores "类别" at once and whose close rebuilds the
catalogue, dropping a category deleted meanwhile."""
import os
import unittest

import e2e_items as items
import e2e_screen as screen
from tovenk_e2e import IDNO, IDOK, IDYES, LauncherTestCase, gbk, probe, quiet, unhex, wait_until, write_bmp

NEW, RENAME, ORDER, DELETE = 1, 2, 3, 4  # positions in the category menu
ORDER_CLASS = "TovenkCategoryOrder"
# The order window's buttons: (x, y) of their centres in its client area.
UP, DOWN, TO_FIRST, TO_LAST = (184, 28), (184, 60), (184, 108), (184, 140)
ICON_I = "0123456789abcdef0123456789ABCDEF.bmp"  # a cached icon's name


def listbox():
    """(selected, item height, left, top, names) of the order window's list, or None."""
    code, fields = probe("listbox", ORDER_CLASS)
    if code != 0:
        return None
    return (int(fields[1]), int(fields[2]), int(fields[3]), int(fields[4]),
            [unhex(f).decode("gbk") for f in fields[5:]])


class CategoriesTest(LauncherTestCase):
    def start(self, names, opened):
        app = self.new_launcher()
        os.makedirs(app.data_dir)
        for name in names:
            open(os.path.join(app.data_dir, name + ".ini"), "wb").close()
        app.write_settings({"类别数据": {"类别": "".join(n + "#@#@#" for n in names), "上次打开": opened},
                            "窗口数据": dict(items.WINDOW_AT)})
        app.start()
        window = app.window()
        self.assertIsNotNone(window, "the main window did not come up")
        return app, window

    def stored(self, app, key="类别"):
        return app.settings()["类别数据"].get(key)

    def pick(self, window, position):
        screen.click(window.left + window.width - 126, window.top + 12)  # the tab "类别"
        self.assertEqual(probe("menu", 5000)[0], 0, "the category menu did not come up")
        items.menu_keys(*(["Down"] * position), "Return")

    def answer_box(self, app, text, button=IDOK):
        box = app.message_box(wait=10)
        self.assertIsNotNone(box, "no message box for " + text)
        self.assertEqual(box[2], text)
        app.press(box[0], button)
        self.assertTrue(wait_until(lambda: app.message_box(wait=0) is None, 5))

    def type_name(self, window, position, prompt, proposed, typed):
        self.pick(window, position)
        box = items.input_box()
        self.assertIsNotNone(box, "no input box")
        self.assertEqual((box.caption, box.prompt, box.text), ("输入项目", prompt, proposed))
        box.answer(typed)

    def test_new_rename_and_delete_with_their_boxes(self):
        app, window = self.start(["xa", "a"], "a")
        files = lambda: sorted(os.listdir(app.data_dir))
        before = files()
        for refused in ("a/b", "con", "..", "x#@#@#y"):
            self.type_name(window, NEW, "新建类别名称：", "", refused)
            box = app.message_box(wait=10)
            self.assertIsNotNone(box, "no message for " + refused)
            self.assertTrue(box[2].startswith("无法使用这个类别名称：" + refused), box[2])
            app.press(box[0], IDOK)
            self.assertEqual(files(), before)
        self.assertEqual(self.stored(app), "xa#@#@#a#@#@#")

        self.type_name(window, NEW, "新建类别名称：", "", "xa")
        self.answer_box(app, "文件已经存在，无法创建！")
        self.type_name(window, NEW, "新建类别名称：", "", "工作.ini")
        self.answer_box(app, "创建成功！")
        self.assertEqual(self.stored(app), "xa#@#@#a#@#@#工作#@#@#")
        self.assertEqual(self.stored(app, "上次打开"), "工作")
        self.assertEqual(os.path.getsize(os.path.join(app.data_dir, "工作.ini")), 0)

        # Rename of "a": the whole entry, never the tail of "xa"; a taken name changes nothing.
        screen.click(window.left + 8, window.top + 26 + 20 + 10)  # the label of "a", the second
        self.assertTrue(wait_until(lambda: self.stored(app, "上次打开") == "a", 5))
        self.type_name(window, RENAME, "类别名称：", "a", "xa")
        self.answer_box(app, "文件已经存在，无法改名！")
        self.assertEqual(self.stored(app), "xa#@#@#a#@#@#工作#@#@#")
        self.type_name(window, RENAME, "类别名称：", "a", "b")
        self.assertTrue(wait_until(lambda: self.stored(app) == "xa#@#@#b#@#@#工作#@#@#", 10), self.stored(app))
        self.assertTrue(os.path.exists(os.path.join(app.data_dir, "b.ini")))
        self.assertFalse(os.path.exists(os.path.join(app.data_dir, "a.ini")))
        self.assertEqual(self.stored(app, "上次打开"), "b")

        # Delete: No keeps everything; Yes takes the file and the icons its items name, never a
        # file of the program's own.
        items.write_ini(os.path.join(app.data_dir, "b.ini"), {
            "i": {"文件位置": "C:\\i.exe", "图标hash": ICON_I},
            "s": {"文件位置": "C:\\s.exe", "图标hash": "data.s"}})
        write_bmp(os.path.join(app.data_dir, ICON_I), 8, 8, (1, 2, 3))
        self.pick(window, DELETE)
        self.answer_box(app, "真的要删除麽？ b", IDNO)
        self.assertTrue(os.path.exists(os.path.join(app.data_dir, "b.ini")))
        self.pick(window, DELETE)
        self.answer_box(app, "真的要删除麽？ b", IDYES)
        self.assertTrue(wait_until(lambda: self.stored(app) == "xa#@#@#工作#@#@#", 10), self.stored(app))
        self.assertFalse(os.path.exists(os.path.join(app.data_dir, "b.ini")))
        self.assertFalse(os.path.exists(os.path.join(app.data_dir, ICON_I)))
        self.assertTrue(os.path.exists(app.settings_path))
        self.pick(window, DELETE)  # nothing is open now
        self.answer_box(app, "请先选中一个类别！")

    def press_order_button(self, button, expected_order, expected_selection):
        selected, height, left, top, _ = listbox()
        screen.click(left - 8 + button[0], top - 16 + button[1])
        done = lambda: (listbox() or (None,) * 5)[4] == expected_order and listbox()[0] == expected_selection
        self.assertTrue(wait_until(done, 5), "list after the press: %r" % (listbox(),))

    def test_order_window_stores_every_press_and_its_close_rebuilds_the_catalogue(self):
        app, window = self.start(["A", "B", "C"], "A")
        self.pick(window, ORDER)
        self.assertTrue(wait_until(lambda: listbox() is not None, 10), "no order window")
        code, fields = probe("window", ORDER_CLASS)
        self.assertEqual(unhex(fields[6]).decode("gbk"), "排列类别序列")
        selected, height, left, top, names = listbox()
        self.assertEqual((selected, names), (-1, ["A", "B", "C"]))

        self.press_order_button(UP, ["A", "B", "C"], -1)  # nothing selected: nothing happens
        screen.click(left + 20, top + 2 + height + height // 2)  # "B"
        self.assertTrue(wait_until(lambda: listbox()[0] == 1, 5))
        steps = [(UP, ["B", "A", "C"], 0), (TO_LAST, ["A", "C", "B"], 2), (UP, ["A", "B", "C"], 1),
                 (TO_FIRST, ["B", "A", "C"], 0), (UP, ["B", "A", "C"], -1)]
        for button, order, selection in steps:
            self.press_order_button(button, order, selection)
            self.assertEqual(self.stored(app), "".join(n + "#@#@#" for n in order))
        screen.click(left + 20, top + 2 + 2 * height + height // 2)  # "C"
        self.press_order_button(TO_FIRST, ["C", "B", "A"], 0)
        self.assertEqual(self.stored(app), "C#@#@#B#@#@#A#@#@#")

        # "B" goes while the window is open: the window still shows it, the rebuild drops it.
        os.remove(os.path.join(app.data_dir, "B.ini"))
        probe("close", ORDER_CLASS)
        self.assertTrue(wait_until(lambda: self.stored(app) == "C#@#@#A#@#@#", 10), self.stored(app))
        self.assertEqual(probe("count", ORDER_CLASS)[1], ["0"])

        # After a restart the catalogue comes back in that order.
        app.close()
        self.assertIsNotNone(app.wait_exit(), "the launcher did not exit")
        app.start()
        self.assertIsNotNone(app.window())
        self.assertTrue(app.answers(), "the launcher does not answer")  # its start, loading included, is done
        self.assertTrue(quiet(app.settings_path, 1.0, 10), "the settings file keeps changing")
        self.assertEqual(self.stored(app), "C#@#@#A#@#@#")
        self.assertEqual(self.stored(app, "上次打开"), "A")


if __name__ == "__main__":
    unittest.main(verbosity=2)
