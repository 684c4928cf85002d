"""Files dropped on the real launcher from another process: each becomes an item of the open
category with its icon cached, a name that is taken is refused with its message, and big, long
or broken drops neither crash nor hang the program nor lose the other files. A file named
outside code page 936 opens through its own type's program by its long name, and the shortcuts
of the category go into a folder named outside that code page."""
import os
import subprocess
import tempfile
import unittest

import e2e_items as items
import e2e_screen as screen
from tovenk_e2e import IDOK, WINE, LauncherTestCase, probe, wait_until

CONFLICT = " 项目名称冲突！请重试。"
WHITE = (255, 255, 255)
BATCH_SHORTCUTS = 1031  # "批量生成快捷方式" of the category menu
SHELL_ICON = "C:\\windows\\system32\\shell32.dll,1"


def register_types(types):
    """Registers each extension ({".docx": program}) to open with its program, for the rest of the
    session's prefix; answers a function that removes them again."""
    def reg(lines):
        with tempfile.NamedTemporaryFile("w", suffix=".reg", delete=False, encoding="ascii") as f:
            f.write("REGEDIT4\r\n\r\n" + "\r\n".join(lines) + "\r\n")
        try:
            subprocess.run([WINE, "reg", "import", items.dos_path(f.name)], stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=60, check=True)
        finally:
            os.remove(f.name)

    def quoted(text):
        return text.replace("\\", "\\\\").replace('"', '\\"')

    lines = []
    for extension, program in types.items():
        kind = "TovenkE2E" + extension
        command = '"%s" "%%1"' % items.dos_path(program)
        lines += ["[HKEY_CLASSES_ROOT\\%s]" % extension, '@="%s"' % kind,
                  "[HKEY_CLASSES_ROOT\\%s\\shell\\open\\command]" % kind, '@="%s"' % quoted(command),
                  # An icon of its own: the recorder has none to lend the type's files.
                  "[HKEY_CLASSES_ROOT\\%s\\DefaultIcon]" % kind, '@="%s"' % quoted(SHELL_ICON)]
    reg(lines)
    return lambda: reg(["[-HKEY_CLASSES_ROOT\\%s]" % name for extension in types
                        for name in (extension, "TovenkE2E" + extension)])


class DropIntakeTest(LauncherTestCase):
    def folder(self, app, relative):
        path = os.path.join(app.run_dir, relative)
        os.makedirs(path, exist_ok=True)
        return path

    def assert_alive(self, app):
        self.assertIsNone(app.process.poll(), "the launcher ended")
        self.assertIsNotNone(app.window(), "the launcher's window is gone")

    def test_three_dropped_files_become_three_items_shown_in_the_grid(self):
        app, window, grid = items.start(self, {})
        work = self.folder(app, "drops/Work.2024")
        picture = os.path.join(app.run_dir, "drops", "pic.bmp")
        items.write_bmp(picture, 32, 32, (200, 0, 0))
        program = items.install_recorder(app, "drops/tool.exe")
        self.assertEqual(items.drop(window, [work, picture, program]), 0)

        found = items.wait_sections(app, 3)
        self.assertEqual(list(found), ["Work.2024", "pic", "tool"])
        self.assertEqual(found["Work.2024"][items.TARGET], "##APP##drops\\Work.2024")
        self.assertEqual(found["tool"][items.ARGUMENTS], "null")
        for name, keys in found.items():
            self.assertTrue(os.path.exists(os.path.join(app.data_dir, keys[items.ICON_HASH])), name)
        self.assertTrue(items.no_box_left(app))

        # The reload after the drop shows all three icons, one per row.
        items.pointer_to(5, 1000)
        painted = lambda shot: self.icons_painted(shot, window, grid, 3)
        self.assertTrue(painted(screen.wait_shot("drop-three", painted)), "the icons are not painted")

    def icons_painted(self, shot, window, grid, count):
        for j in range(1, count + 1):
            x, y = grid.icon(j)
            box = (window.left + x, window.top + y, window.left + x + 64, window.top + y + 64)
            if shot.count(WHITE, box) > 64 * 64 - 200:
                return False
        return True

    def test_a_taken_name_is_refused_with_its_message_and_the_rest_is_taken(self):
        app, window, grid = items.start(self, {"report": items.item("##APP##report")})
        self.folder(app, "report")
        report = os.path.join(app.run_dir, "other", "report.txt")
        os.makedirs(os.path.dirname(report))
        with open(report, "wb") as f:
            f.write(b"text")
        second = self.folder(app, "second")
        self.assertEqual(items.drop(window, [report, second]), 0)

        box = app.message_box()
        self.assertIsNotNone(box, "no conflict message")
        hwnd, caption, text = box
        self.assertEqual((caption, text), ("信息：", "report.txt" + CONFLICT))
        app.press(hwnd, IDOK)
        found = items.wait_sections(app, 2)
        self.assertEqual(list(found), ["report", "second"])
        self.assertEqual(found["report"][items.TARGET], "##APP##report", "the existing item keeps its keys")
        self.assertTrue(items.no_box_left(app))

    def test_a_hundred_files_arrive_whole(self):
        app, window, grid = items.start(self, {})
        folders = [self.folder(app, "many/f%03d" % i) for i in range(100)]
        self.assertEqual(items.drop(window, folders), 0)
        found = items.wait_sections(app, 100, timeout=120)
        self.assertEqual(list(found), ["f%03d" % i for i in range(100)])
        self.assert_alive(app)
        self.assertTrue(items.no_box_left(app))

    def test_paths_at_the_length_limit_are_taken_and_longer_ones_skipped(self):
        app, window, grid = items.start(self, {})
        base = os.path.join(app.run_dir, "long")
        # Wine names the path "Z:" + the Unix path, so the Windows path is 2 bytes longer.
        def of_length(total, tag):
            name = tag + "x" * (total - 2 - len(base) - 1 - len(tag))
            return self.folder(app, os.path.join(base, name))
        longest, too_long = of_length(259, "a"), of_length(270, "b")
        self.assertEqual(len(items.dos_path(longest)), 259)
        plain = self.folder(app, "plain")
        self.assertEqual(items.drop(window, [longest, too_long, plain]), 0)

        found = items.wait_sections(app, 2)
        self.assertEqual(list(found), [os.path.basename(longest), "plain"])
        self.assertEqual(found[os.path.basename(longest)][items.TARGET],
                         "##APP##long\\" + os.path.basename(longest))
        self.assert_alive(app)

    def test_a_file_that_vanished_before_the_drop_does_not_stop_the_others(self):
        app, window, grid = items.start(self, {})
        first, last = self.folder(app, "a"), self.folder(app, "b")
        gone = os.path.join(app.run_dir, "gone.txt")
        self.assertEqual(items.drop(window, [first, gone, last]), 0)
        items.wait_until(lambda: {"a", "b"} <= set(items.sections(app)), 20)
        self.assertLessEqual({"a", "b"}, set(items.sections(app)))
        self.assert_alive(app)

    def test_a_name_outside_the_code_page_opens_by_its_long_name_and_exports_into_such_a_folder(self):
        app, window, grid = items.start(self, {})
        docx = items.install_recorder(app, "types/docx.exe")
        doc = items.install_recorder(app, "types/doc.exe")
        self.addCleanup(register_types({".docx": docx, ".doc": doc}))
        report = os.path.join(app.run_dir, "drops", "보고서.docx")
        os.makedirs(os.path.dirname(report))
        with open(report, "wb") as f:
            f.write(b"report")
        self.assertEqual(items.drop(window, [report]), 0)
        found = items.wait_sections(app, 1)
        self.assertEqual(list(found), ["___"])  # the name as far as the code page holds it
        self.assertNotIn("?", found["___"][items.TARGET])

        # Kept by its short path (REPORT~1.DOC-like), opened by its long name: the .docx program.
        items.double_click_item(window, grid, 1)
        self.assertEqual(items.recorded_wide(docx), '"%s"' % items.dos_path(report))
        self.assertFalse(os.path.exists(doc + ".args"), "opened as a .doc by its short name")

        # The category's shortcuts, into a folder chosen in the browser by its Korean name.
        links = os.path.join(app.run_dir, "바로 가기")
        os.makedirs(links)
        app.command(BATCH_SHORTCUTS)
        code, shown = probe("browse-wide", 30000, items.dos_path(links).encode("utf-16-le").hex())
        self.assertEqual(code, 0, "the folder browser did not take the folder; it shows %r" % (
            bytes.fromhex(shown[0]).decode("utf-16-le") if shown else None))
        shortcut = os.path.join(links, items.CATEGORY, "___.lnk")
        self.assertTrue(wait_until(lambda: os.path.exists(shortcut), 10), os.listdir(links))
        self.assertEqual(found, items.sections(app), "what is stored does not change")
        self.assertTrue(items.no_box_left(app))

    def test_after_repairing_the_drop_target_a_drop_is_taken_once(self):
        app, window, grid = items.start(self, {})
        app.command(items.REPAIR_DROP)
        app.command(items.REPAIR_DROP)
        one = self.folder(app, "one")
        self.assertEqual(items.drop(window, [one]), 0)
        self.assertEqual(list(items.wait_sections(app, 1)), ["one"])
        # A second hook would hand the file over twice, and the second time it meets the first.
        self.assertTrue(items.no_box_left(app))


if __name__ == "__main__":
    unittest.main()
