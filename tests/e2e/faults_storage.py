"""The launcher when its data folder cannot be written: a read-only stick, a full drive, a stick
pulled out and put back. The data folder lies on a file system this scenario controls (a read-only
bind mount, a small tmpfs, a folder renamed away), so it runs in a Wine session of its own inside a
private mount namespace (scripts/with-wine.sh --private-mounts), where the Wine server sees the
mounts too. Each test compares the bytes of every data file before and after."""
import os
import subprocess
import unittest

import e2e_items as items
from tovenk_e2e import IDOK, LauncherTestCase, wait_until

READ_ONLY = "数据文件夹是只读的，更改将不会被保存。"
SOUNDS_OFF, RANDOM_COLOUR, NEW_CATEGORY = 1002, 1009, 1025  # menu commands, posted to the window


def mount(*args):
    subprocess.run(["mount", *args], check=True, stdin=subprocess.DEVNULL, capture_output=True)


def data_files(app):
    """{name: bytes} of every file in the data folder."""
    found = {}
    for name in sorted(os.listdir(app.data_dir)):
        with open(os.path.join(app.data_dir, name), "rb") as f:
            found[name] = f.read()
    return found


class StorageFaultsTest(LauncherTestCase):
    def setUp(self):
        if os.environ.get("TOVENK_PRIVATE_MOUNTS") != "1":
            raise SystemExit("faults_storage: run it inside scripts/with-wine.sh --private-mounts")

    def launcher(self, on_tmpfs=False):
        """A launcher with one item in category "cat" and a second category "b"; on a tmpfs of
        512 KB of its own when asked."""
        app = self.new_launcher()
        if on_tmpfs:
            os.makedirs(app.data_dir)
            mount("-t", "tmpfs", "-o", "size=512k", "tmpfs", app.data_dir)
            self.addCleanup(self.unmount, app)
        items.prepare(app, {"rec": items.item("##APP##rec.exe", "-x")},
                      {"类别": items.CATEGORY + "#@#@#b#@#@#"})
        open(os.path.join(app.data_dir, "b.ini"), "wb").close()
        app.mark_started_before()
        return app

    def unmount(self, app):
        app.stop()
        subprocess.run(["umount", "-l", app.data_dir], stdin=subprocess.DEVNULL, capture_output=True)

    def started(self, app):
        app.start()
        window = app.window()
        self.assertIsNotNone(window, "the main window did not come up")
        self.assertTrue(app.answers())
        return window

    def answer_box(self, app, text):
        box = app.message_box(wait=10)
        self.assertIsNotNone(box, "no message box for " + text)
        self.assertEqual(box[2], text)
        app.press(box[0], IDOK)
        self.assertTrue(wait_until(lambda: app.message_box(wait=0) is None, 5))

    def no_box(self, app):
        self.assertTrue(app.answers())
        box = app.message_box(wait=1.0)
        self.assertIsNone(box, "a box nobody asked for: %r" % (box,))

    def new_category(self, app, name):
        app.command(NEW_CATEGORY)
        box = items.input_box(wait=10)
        self.assertIsNotNone(box, "no input box")
        box.answer(name)

    def test_read_only_folder_starts_shows_opens_and_says_so_once(self):
        app = self.launcher()
        before = data_files(app)
        mount("--bind", app.data_dir, app.data_dir)
        mount("-o", "remount,bind,ro", app.data_dir)
        self.addCleanup(self.unmount, app)
        window = self.started(app)
        grid = items.Grid()
        # The lock still keeps a second instance out, and the first one runs on.
        second = app.spawn()
        self.assertEqual(second.wait(20), 0)
        self.assertIsNone(app.process.poll(), "the first instance ended")
        # Items open.
        rec = items.install_recorder(app, "rec.exe")
        items.double_click_item(window, grid, 1)
        self.assertEqual(items.recorded(rec)[0], "-x")
        # The first change that cannot be kept says why; later ones say nothing.
        app.command(RANDOM_COLOUR)
        self.answer_box(app, READ_ONLY)
        for command in (RANDOM_COLOUR, SOUNDS_OFF):
            app.command(command)
        self.new_category(app, "new")
        self.answer_box(app, "创建失败！" + READ_ONLY)
        self.no_box(app)
        self.assertEqual(data_files(app), before)

    def test_full_drive_says_what_was_not_saved_and_works_once_there_is_room(self):
        app = self.launcher(on_tmpfs=True)
        window = self.started(app)
        before = data_files(app)
        # Fill the drive to the last byte.
        filler = os.path.join(app.data_dir, "filler")
        with open(filler, "wb", buffering=0) as f:
            for chunk in (65536, 4096, 1):
                try:
                    while True:
                        f.write(b"\0" * chunk)
                except OSError:
                    pass
        before["filler"] = data_files(app)["filler"]

        self.new_category(app, "work")
        self.answer_box(app, "创建失败！磁盘空间不足。")
        app.command(RANDOM_COLOUR)
        self.answer_box(app, "设置未能保存：磁盘空间不足。")
        # A drop of several files is one operation: one box names what it could not keep.
        dropped = []
        for n in range(3):
            dropped.append(os.path.join(app.run_dir, "doc%d.txt" % n))
            with open(dropped[-1], "wb") as f:
                f.write(b"text")
        done = subprocess.run([items.XDND_DROP, str(window.left + 150), str(window.top + 200), *dropped],
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        box = app.message_box(wait=10)
        self.assertIsNotNone(box, "no box after the drop")
        self.assertTrue(box[2].startswith("类别“cat”") and box[2].endswith("未能保存：磁盘空间不足。"), box[2])
        app.press(box[0], IDOK)
        self.no_box(app)
        self.assertEqual(data_files(app), before)

        # With room again, the same name is made.
        os.remove(filler)
        self.new_category(app, "work")
        self.answer_box(app, "创建成功！")
        self.assertEqual(data_files(app)["work.ini"], b"")
        self.assertEqual(app.settings()["类别数据"]["类别"], "cat#@#@#b#@#@#work#@#@#")
        self.assertIsNotNone(window)

    def test_vanished_folder_fails_the_writes_until_it_is_back(self):
        app = self.launcher()
        self.started(app)
        before = data_files(app)
        away = app.data_dir + ".away"
        os.rename(app.data_dir, away)
        app.command(RANDOM_COLOUR)
        self.answer_box(app, "设置未能保存：找不到数据文件夹。")
        self.assertFalse(os.path.exists(app.data_dir))
        os.rename(away, app.data_dir)
        self.assertEqual(data_files(app), before)
        app.command(RANDOM_COLOUR)
        self.no_box(app)
        self.assertNotEqual(app.settings()["类别数据"].get("背景颜色"), None)
        self.assertEqual(sorted(data_files(app)), sorted(before))


if __name__ == "__main__":
    unittest.main(verbosity=2)
