"""The launcher when its data folder cannot be written: a read-only stick, a full drive (a drop of 50
files, a colour, the window's place, a reminder, a new category), a stick pulled out and put back,
a settings file held by another program, and a second instance started while the first writes. The data folder lies on a file system this scenario controls (a read-only
bind mount, a small tmpfs, a folder renamed away), so it runs in a Wine session of its own inside a
private mount namespace (scripts/with-wine.sh --private-mounts), where the Wine server sees the
mounts too. Each test compares the bytes of every data file before and after."""
import os
import subprocess
import tempfile
import unittest

import e2e_items as items
import e2e_screen as screen
from test_reminders import DELAY, DELAY_BOX, ReminderWindow
from tovenk_e2e import (EXE, IDOK, MAIN_CLASS, PROBE, WINE, WM_COMMAND, Launcher, LauncherTestCase, identity, probe,
                        quiet, wait_until, write_bmp)

READ_ONLY = "数据文件夹是只读的，更改将不会被保存。"
SOUNDS_OFF, RANDOM_COLOUR, NEW_CATEGORY = 1002, 1009, 1025  # menu commands, posted to the window
TRAY_CALLBACK, TRAY_DOUBLE_CLICK = 11685, 0x0203  # the tray icon's message and a double click in it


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
        """A launcher with one item in category "cat" and a second category "b"; its whole run
        folder on a tmpfs of its own when asked, with room for the program and little more."""
        if on_tmpfs:
            run_dir = tempfile.mkdtemp(prefix="tovenk-e2e-")
            mount("-t", "tmpfs", "-o", "size=%dk" % (os.path.getsize(EXE) // 1024 + 512), "tmpfs", run_dir)
            self.addCleanup(os.rmdir, run_dir)
            self.addCleanup(subprocess.run, ["umount", "-l", run_dir], stdin=subprocess.DEVNULL, capture_output=True)
            app = Launcher(run_dir)
            self.addCleanup(app.cleanup)
        else:
            app = self.new_launcher()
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
        self.hwnd = window.hwnd
        return window

    def item_shown(self, window):
        """True while the item's icon (one green colour) is painted in the grid."""
        x, y = items.Grid().icon(1)
        at = (window.left + x + 5, window.top + y + 5)
        return screen.wait_shot("faults-item", lambda shot: shot.pixel(*at) == (0, 200, 0)).pixel(*at) == (0, 200, 0)

    def command(self, command_id):
        """Posts a menu command to the main window found at the start (one probe, not two)."""
        self.assertEqual(probe("post", self.hwnd, WM_COMMAND, command_id, 0)[0], 0)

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
        self.command(NEW_CATEGORY)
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
        self.assertTrue(self.item_shown(window), "the item is not shown")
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
        self.command(RANDOM_COLOUR)
        self.answer_box(app, READ_ONLY)
        for command in (RANDOM_COLOUR, SOUNDS_OFF):
            self.command(command)
        self.new_category(app, "new")
        self.answer_box(app, "创建失败！" + READ_ONLY)
        self.no_box(app)
        self.assertEqual(data_files(app), before)

    def test_full_drive_and_pulled_stick_say_what_was_not_saved_and_work_again_later(self):
        app = self.launcher(on_tmpfs=True)
        window = self.started(app)
        before = data_files(app)
        # Fill the drive to the last byte.
        filler = os.path.join(app.run_dir, "filler")
        with open(filler, "wb", buffering=0) as f:
            for chunk in (65536, 4096, 1):
                try:
                    while True:
                        f.write(b"\0" * chunk)
                except OSError:
                    pass

        # A drop of 50 files is one operation: one box names what it could not keep.
        dropped = [os.path.join(tempfile.gettempdir(), "tovenk-fault-%d-%d.bmp" % (os.getpid(), n)) for n in range(50)]
        for path in dropped:
            write_bmp(path, 16, 16, (200, 0, 0))
            self.addCleanup(os.remove, path)
        self.assertEqual(items.drop(window, dropped), 0)
        self.answer_box(app, "图标缓存、类别“cat”未能保存：磁盘空间不足。")
        self.command(RANDOM_COLOUR)
        self.answer_box(app, "设置未能保存：磁盘空间不足。")
        # The window's new place, saved a moment after the move.
        probe("place", MAIN_CLASS, window.left + 40, window.top, window.width, window.height)
        self.answer_box(app, "设置未能保存：磁盘空间不足。")
        window = app.window()
        # A reminder added.
        reminders = ReminderWindow(app)
        reminders.type(DELAY_BOX, "1")
        reminders.press(DELAY)
        self.answer_box(app, "计划提醒未能保存：磁盘空间不足。")
        reminders.close()  # which keeps the ring tone in the settings
        self.answer_box(app, "设置未能保存：磁盘空间不足。")
        self.no_box(app)
        self.assertEqual(data_files(app), before)

        # The stick pulled out: writes fail and say so, and the launcher keeps showing what it loaded.
        away = app.data_dir + ".away"
        os.rename(app.data_dir, away)
        self.command(RANDOM_COLOUR)
        self.answer_box(app, "设置未能保存：找不到数据文件夹。")
        self.assertTrue(self.item_shown(window), "the loaded item is no longer shown")
        self.assertFalse(os.path.exists(app.data_dir))
        os.rename(away, app.data_dir)

        self.new_category(app, "work")
        self.answer_box(app, "创建失败！磁盘空间不足。")
        self.no_box(app)
        self.assertEqual(data_files(app), before)

        # With room again, and the folder back, the writes work without a restart.
        os.remove(filler)
        self.command(RANDOM_COLOUR)
        self.no_box(app)
        self.assertNotEqual(app.settings()["类别数据"].get("背景颜色"), before_colour(before))
        # The launcher is hidden after the input box of "新建类别" here; the tray icon brings it back.
        self.assertEqual(probe("post", self.hwnd, TRAY_CALLBACK, 1, TRAY_DOUBLE_CLICK)[0], 0)
        window = app.window()
        probe("place", MAIN_CLASS, window.left + 40, window.top, window.width, window.height)
        self.assertTrue(wait_until(lambda: app.settings().get("窗口数据", {}).get("左边") == str(window.left + 40), 10),
                        "the window's place was not saved")
        window = app.window()
        self.assertIsNotNone(window, "no main window shown after the move: %r" % (probe("window", MAIN_CLASS),))
        reminders = ReminderWindow(app)
        reminders.type(DELAY_BOX, "1")
        reminders.press(DELAY)
        stored = lambda: data_files(app).get("timedata.s", b"").count(b"#*#")
        self.assertTrue(wait_until(lambda: stored() >= 1 and stored() == reminders.rows(), 10), "the reminder was not saved")
        reminders.close()
        self.no_box(app)

        # The drop again, with room for its icon and its category, now kept; a second instance started
        # meanwhile leaves and changes no file (the drop rewrites the category and adds the icon,
        # never the settings or the lock).
        mount("-o", "remount,size=%dk" % (os.path.getsize(EXE) // 1024 + 32768), app.run_dir)
        before = data_files(app)
        settings_file, lock = identity(app.settings_path), identity(os.path.join(app.data_dir, "tvk.s"))
        category = os.path.join(app.data_dir, "cat.ini")
        again = [path[:-4] + "-again.bmp" for path in dropped]
        for path in again:
            write_bmp(path, 16, 16, (200, 0, 0))
            self.addCleanup(os.remove, path)
        self.assertEqual(items.drop(window, again), 0)
        second = app.spawn()
        self.assertEqual(second.wait(30), 0)
        names = {os.path.basename(path)[:-4] for path in again}
        self.assertTrue(wait_until(lambda: names <= set(items.sections(app)), 30), "the drop was not kept")
        self.assertTrue(quiet(category, 1.0, 20))
        self.no_box(app)
        self.assertEqual((identity(app.settings_path), identity(os.path.join(app.data_dir, "tvk.s"))),
                         (settings_file, lock))
        after = data_files(app)
        self.assertEqual({name: data for name, data in after.items() if name != "cat.ini" and name in before},
                         {name: data for name, data in before.items() if name != "cat.ini"})
        self.assertTrue(after["cat.ini"].startswith(before["cat.ini"].rstrip(b"\r\n")), "the old item was not kept")
        self.new_category(app, "work")
        self.answer_box(app, "创建成功！")
        self.assertEqual(data_files(app)["work.ini"], b"")
        self.assertEqual(app.settings()["类别数据"]["类别"], "cat#@#@#b#@#@#work#@#@#")

        # Another program holds the settings file without sharing writes (a sync client, a scanner):
        # the rewrite is tried for a moment, then told, and the file keeps its bytes; let go, the
        # next change is kept.
        before = data_files(app)
        holder = subprocess.Popen([WINE, PROBE, "hold", items.dos_path(app.settings_path)],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(holder.wait, 20)
        self.addCleanup(holder.stdin.close)
        self.assertEqual(holder.stdout.readline().strip(), b"held")
        self.command(RANDOM_COLOUR)
        self.answer_box(app, "设置未能保存：文件正被其他程序使用。")
        self.assertEqual(data_files(app), before)
        holder.stdin.close()
        self.assertEqual(holder.wait(20), 0)
        self.command(RANDOM_COLOUR)
        self.no_box(app)
        self.assertNotEqual(data_files(app)["data.s"], before["data.s"])


def before_colour(files):
    """The stored background colour in the settings bytes of `files`."""
    for line in files["data.s"].split(b"\r\n"):
        if line.startswith("背景颜色=".encode("gbk")):
            return line.split(b"=", 1)[1].decode("ascii")
    return None


if __name__ == "__main__":
    unittest.main(verbosity=2)
