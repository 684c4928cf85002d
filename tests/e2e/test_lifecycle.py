"""The way out of the program, the threads it runs and its modal boxes: every way of leaving (a
close request, the painted "×", the tray menu's exit, a close request while a box is open, a
worker's box still on screen) ends the process with exit code 0 and the geometry written; a long
window drag starts no thread and writes the geometry once, a second after the last move; two
boxes of the double click's workers keep the window hiding from the pointer until both are
closed."""
import os
import threading
import time
import unittest

import e2e_screen as screen
from e2e_view_data import Grid, add_category, write_view_settings
from tovenk_e2e import (IDOK, IDYES, MAIN_CLASS, WM_CLOSE, FileWatch, LauncherTestCase, probe, quiet, unhex,
                        wait_until)

WINDOW = "窗口数据"
EXIT_PROGRAM = 1049  # the tray menu's "退出程序"
GEOMETRY = {"左边": "300", "顶边": "200", "宽": "420", "高": "360"}  # two item columns
CATEGORIES = ["常用"]


def message_boxes():
    """{text: hwnd} of the message boxes on screen."""
    code, fields = probe("msgboxes")
    return {unhex(fields[i + 2]).decode("gbk"): fields[i] for i in range(0, len(fields), 3)} if code == 0 else {}


def thread_count():
    code, fields = probe("threads", MAIN_CLASS)
    return int(fields[0]) if code == 0 else None


class LifecycleTest(LauncherTestCase):
    def start(self, items=None):
        app = self.new_launcher()
        if items:
            os.makedirs(os.path.join(app.run_dir, "folder"), exist_ok=True)
            add_category(app, CATEGORIES[0], items)
            write_view_settings(app, CATEGORIES, CATEGORIES[0], window=GEOMETRY)
        else:
            app.write_settings({WINDOW: GEOMETRY})
        app.start()
        w = app.window()
        self.assertIsNotNone(w, "the main window did not come up")
        return app, w

    def assert_left_with_the_geometry(self, app):
        self.assertEqual(app.wait_exit(10), 0, "did not end with exit code 0")
        self.assertEqual(app.settings().get(WINDOW), GEOMETRY)

    def test_every_way_out_ends_with_zero_and_writes_the_geometry(self):
        def close_request(app, w):
            app.close()

        def close_button(app, w):
            screen.click(w.left + w.width - 10, w.top + 10)
            box = app.message_box()
            self.assertIsNotNone(box, "no question")
            app.press(box[0], IDYES)

        def exit_command(app, w):
            app.command(EXIT_PROGRAM)

        def close_request_under_the_question(app, w):
            # The question of the "×" is a box of the window's own thread: its loop must give
            # the way out up to the program's loop.
            screen.click(w.left + w.width - 10, w.top + 10)
            self.assertIsNotNone(app.message_box(), "no question")
            probe("post", w.hwnd, WM_CLOSE, 0, 0)

        for way in (close_request, close_button, exit_command, close_request_under_the_question):
            with self.subTest(way=way.__name__):
                app, w = self.start()
                # Gone before the next way starts, failed or not: the next would find its window.
                try:
                    os.remove(app.settings_path)
                    way(app, w)
                    self.assert_left_with_the_geometry(app)
                finally:
                    app.cleanup()

    def open_gone_items(self, app, w, count):
        """Double-clicks the first `count` items, whose files are gone; their boxes, by item name."""
        grid = Grid(CATEGORIES)
        ix, iy = grid.icon(1)
        shown = lambda shot: shot.pixel(w.left + ix + 5, w.top + iy + 5) == (0, 200, 0)
        self.assertTrue(shown(screen.wait_shot("lifecycle-items", shown)), "the items did not show")
        for j in range(1, count + 1):
            x, y = grid.item_centre(j)
            screen.click(w.left + x, w.top + y)
            screen.double_click(w.left + x, w.top + y)
            self.assertTrue(wait_until(lambda: len(message_boxes()) == j, 5), "no box for item %d" % j)
        boxes = message_boxes()
        return {text.split(" ")[0]: hwnd for text, hwnd in boxes.items()}

    def test_two_worker_boxes_keep_the_window_hiding_from_the_pointer_until_both_are_closed(self):
        app, w = self.start(items=[("GoneA", "##APP##a.exe"), ("GoneB", "##APP##b.exe")])
        boxes = self.open_gone_items(app, w, 2)
        self.assertEqual(set(boxes), {"GoneA", "GoneB"})
        # One closed, the other still open: a pointer that leaves hides the window.
        app.press(boxes["GoneA"], IDOK)
        self.assertTrue(wait_until(lambda: len(message_boxes()) == 1, 5))
        screen.move_pointer(640, 1010)
        self.assertTrue(wait_until(lambda: not app.window(wait=0, visible=False).visible, 3),
                        "the window stayed although a box is still open")
        app.press(boxes["GoneB"], IDOK)
        self.assertTrue(wait_until(lambda: not message_boxes(), 5))

    def test_leaving_while_a_worker_shows_its_box_closes_the_box_and_ends_with_zero(self):
        app, w = self.start(items=[("Gone", "##APP##missing.exe")])
        self.assertEqual(set(self.open_gone_items(app, w, 1)), {"Gone"})
        os.remove(app.settings_path)
        app.command(EXIT_PROGRAM)
        self.assert_left_with_the_geometry(app)
        self.assertIsNone(app.message_box(wait=0), "the worker's box outlived the program")

    def test_a_five_second_drag_starts_no_thread_and_writes_the_geometry_once_after_it(self):
        app, w = self.start()
        self.assertTrue(quiet(app.settings_path, 1.5, 20), "the settings file keeps changing after start")
        before = thread_count()
        self.assertIsNotNone(before)
        watch = FileWatch(app.settings_path)
        samples, dragging = [], threading.Event()

        def sample():
            while dragging.is_set():
                samples.append(thread_count())

        screen.press_left(w.left + 60, w.top + 12)  # the caption: the system's move loop runs
        dragging.set()
        sampler = threading.Thread(target=sample, daemon=True)
        sampler.start()
        started = time.monotonic()
        step = 0
        while time.monotonic() - started < 5.0:
            step += 1
            screen.xdotool("mousemove", w.left + 60 + step % 40, w.top + 12 + step % 20)
            time.sleep(0.02)
        screen.xdotool("mousemove", w.left + 60 + 7, w.top + 12 + 3)
        last_move = time.monotonic()
        dragging.clear()
        sampler.join()
        screen.release_left()

        # One write, a second after the last move; then nothing more.
        self.assertTrue(wait_until(lambda: [t for t in watch.changes if t > started], 5), "no write after the drag")
        self.assertTrue(app.answers(), "the launcher does not answer")
        # A second write would come a second after the first.
        self.assertTrue(quiet(app.settings_path, 1.5, 10), "the settings file keeps changing")
        writes = [round(t - last_move, 2) for t in watch.stop() if t > started]
        after = thread_count()
        self.assertGreaterEqual(len(samples), 3, "too few looks at the threads during the drag")
        self.assertEqual(set(samples) | {after}, {before}, "threads before %d, during %s, after %d"
                         % (before, samples, after))
        self.assertEqual(len(writes), 1, "writes at %s s from the last move" % writes)
        self.assertGreater(writes[0], 0.8)
        moved = app.window()
        self.assertEqual(app.settings().get(WINDOW), {"左边": str(moved.left), "顶边": str(moved.top),
                                                      "宽": str(moved.width), "高": str(moved.height)})
        self.assertNotEqual((moved.left, moved.top), (w.left, w.top), "the drag did not move the window")


if __name__ == "__main__":
    unittest.main(verbosity=2)
