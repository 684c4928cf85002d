"""Window placement: the minimum size, parking at the left, right and top screen edges while the
pointer is away and coming back when it nears, the geometry written once after a burst of moves,
odd stored sizes and display values that must neither crash nor hang the program, and stored
places off the screen that come up whole on it without being written."""
import os
import time
import unittest

import e2e_screen as screen
from e2e_view_data import add_category, write_view_settings
from tovenk_e2e import MAIN_CLASS, FileWatch, LauncherTestCase, probe, quiet, wait_until

SCREEN_WIDTH = 1280
WINDOW = "窗口数据"
FAR = (640, 1010)  # well away from every place the window takes here
TITLE = (7, 80, 140)         # the title bar in the default colours
BACKGROUND = (44, 133, 210)  # the frame lines and the column


def place(left, top, width, height):
    probe("place", MAIN_CLASS, left, top, width, height)


def topmost():
    return probe("topmost", MAIN_CLASS)[1] == ["1"]


def stored_left(app):
    return app.settings().get(WINDOW, {}).get("左边")


class ViewPlacementTest(LauncherTestCase):
    def start(self, window=None):
        app = self.new_launcher()
        if window:
            app.write_settings({WINDOW: window})
        screen.move_pointer(*FAR)
        app.start()
        self.assertIsNotNone(app.window(), "the main window did not come up")
        return app

    def wait_window(self, app, predicate, timeout=10.0):
        return wait_until(lambda: (lambda w: w if w and predicate(w) else None)(app.window(wait=0, visible=False)),
                          timeout)

    def test_too_small_sizes_become_the_minimum(self):
        app = self.start()
        for asked, expected in (((150, 100), (240, 160)), ((199, 300), (240, 300)), ((200, 160), (200, 160))):
            place(300, 300, *asked)
            w = self.wait_window(app, lambda w: (w.width, w.height) == expected)
            self.assertIsNotNone(w, "%s did not become %s" % (asked, expected))

    def test_left_edge_parks_while_the_pointer_is_away_and_comes_back_when_it_nears(self):
        app = self.start()
        place(-30, 200, 240, 300)
        parked = self.wait_window(app, lambda w: w.left == 2 - 240)
        self.assertIsNotNone(parked, "not parked at the left")
        self.assertEqual(parked.top, 200)
        self.assertTrue(topmost())
        # Parking is a move: one second later the parked place is stored.
        self.assertTrue(wait_until(lambda: stored_left(app) == "-238", 10), "stored left: %s" % stored_left(app))
        screen.move_pointer(22, 300)
        self.assertIsNotNone(self.wait_window(app, lambda w: w.left == 0), "not back at the left edge")
        screen.move_pointer(*FAR)
        self.assertIsNotNone(self.wait_window(app, lambda w: w.left == -238), "not parked again")

    def test_right_and_top_edges_park_and_come_back(self):
        app = self.start()
        place(SCREEN_WIDTH - 100, 300, 240, 300)
        self.assertIsNotNone(self.wait_window(app, lambda w: w.left == SCREEN_WIDTH - 2), "not parked at the right")
        screen.move_pointer(SCREEN_WIDTH - 15, 400)
        self.assertIsNotNone(self.wait_window(app, lambda w: w.left == SCREEN_WIDTH - 240), "not back at the right")
        screen.move_pointer(*FAR)
        place(300, -5, 240, 300)
        self.assertIsNotNone(self.wait_window(app, lambda w: (w.left, w.top) == (300, 4 - 300)),
                             "not parked at the top")
        screen.move_pointer(400, 10)
        self.assertIsNotNone(self.wait_window(app, lambda w: (w.left, w.top) == (300, 0)), "not back at the top")

    def test_a_window_inside_the_screen_stays_where_it_is(self):
        app = self.start(window={"左边": "300", "顶边": "200", "宽": "240", "高": "300"})
        self.assertTrue(app.answers(), "the launcher does not answer")  # its start, placing included, is done
        time.sleep(1.0)  # and a correction on a timer would have come by now
        w = app.window()
        self.assertEqual((w.left, w.top), (300, 200))

    def test_ten_quick_moves_write_the_geometry_once_a_second_after_the_last(self):
        app = self.start(window={"左边": "300", "顶边": "200", "宽": "240", "高": "300"})
        self.assertTrue(quiet(app.settings_path, 1.5, 20), "the settings file keeps changing after start")
        watch = FileWatch(app.settings_path)
        probe("moves", MAIN_CLASS, 10, 50, 7)
        last_move = time.monotonic()
        wait_until(lambda: watch.changes, 10)
        self.assertTrue(app.answers(), "the launcher does not answer")
        # A second write would come a second after the first.
        self.assertTrue(quiet(app.settings_path, 1.5, 10), "the settings file keeps changing")
        changes = watch.stop()
        self.assertEqual(len(changes), 1, "writes at %s" % [round(t - last_move, 2) for t in changes])
        self.assertGreater(changes[0] - last_move, 0.8)
        self.assertEqual(app.settings().get(WINDOW),
                         {"左边": "370", "顶边": "200", "宽": "240", "高": "300"})

    def test_a_stored_place_off_the_screen_comes_up_whole_and_is_not_written(self):
        cases = [
            ({"左边": "-32000", "顶边": "-32000", "宽": "240", "高": "300"}, (520, 362, 240, 300)),
            ({"左边": "1000000", "顶边": "1000000", "宽": "240", "高": "300"}, (520, 362, 240, 300)),
            ({"左边": "50", "顶边": "60", "宽": "1000000", "高": "1000000"}, (0, 0, SCREEN_WIDTH, 1024)),
            ({"左边": "50", "顶边": "60", "宽": "0", "高": "0"}, (50, 60, 240, 160)),
        ]
        for stored, expected in cases:
            with self.subTest(stored=stored):
                # Each case's program is gone before the next starts: the next would find its window.
                app = self.start(window=stored)
                try:
                    self.assertTrue(app.answers(), "the launcher does not answer")
                    w = app.window()
                    self.assertEqual((w.left, w.top, w.width, w.height), expected)
                    time.sleep(1.2)  # past the delayed save that a change of the program's own would start
                    self.assertEqual(app.settings().get(WINDOW), stored, "the stored place was written")
                finally:
                    app.cleanup()

    def test_a_dpi_change_takes_the_suggested_rectangle_and_repaints(self):
        app = self.start(window={"左边": "300", "顶边": "200", "宽": "240", "高": "300"})
        self.assertEqual(probe("dpichanged", MAIN_CLASS, 96, 500, 250, 900, 650)[0], 0, "not sent")
        w = app.window()
        self.assertEqual((w.left, w.top, w.width, w.height), (500, 250, 400, 400))
        # Painted at the new size: the title bar reaches the new right edge, the frame line the new
        # bottom, both where the old window never was.
        shot = screen.wait_shot("placement-dpi-changed",
                                lambda s: s.pixel(w.left + 250, w.top + 13) == TITLE and
                                s.pixel(w.left + 150, w.top + 398) == BACKGROUND)
        self.assertEqual(shot.pixel(w.left + 250, w.top + 13), TITLE)
        self.assertEqual(shot.pixel(w.left + 150, w.top + 398), BACKGROUND)
        # A suggestion below the minimum size: the size rules still hold.
        self.assertEqual(probe("dpichanged", MAIN_CLASS, 96, 500, 250, 500, 250)[0], 0, "not sent")
        w = app.window()
        self.assertEqual((w.left, w.top, w.width, w.height), (500, 250, 240, 160))
        self.assertTrue(app.answers(), "the launcher does not answer")

    def test_odd_sizes_and_display_values_neither_crash_nor_hang(self):
        cases = [
            ({"宽": "1", "高": "1"}, {}),
            ({"宽": "10000", "高": "10000"}, {}),
            ({"宽": "-50", "高": "-50"}, {}),
            ({"宽": "400", "高": "400"}, {"图片大小": "0"}),
            ({"宽": "400", "高": "400"}, {"图片大小": "-64"}),
            ({"宽": "400", "高": "400"}, {"横向图标列数": "-3"}),
            ({"宽": "400", "高": "400"}, {"图片大小": "100000", "项目显示长度": "-7"}),
        ]
        for geometry, values in cases:
            # Each case's program is gone before the next starts, failed or not: the next would
            # find its window.
            app = self.new_launcher()
            with self.subTest(geometry=geometry, values=values):
                try:
                    self.check_odd_values(app, geometry, values)
                finally:
                    app.cleanup()

    def check_odd_values(self, app, geometry, values):
        os.makedirs(os.path.join(app.run_dir, "folder"), exist_ok=True)
        add_category(app, "常用", [("Item%d" % j, "##APP##folder") for j in range(1, 6)])
        write_view_settings(app, ["常用"], "常用", extra=values, window={"左边": "50", "顶边": "50", **geometry})
        app.start()
        w = app.window()
        self.assertIsNotNone(w, "no window")
        self.assertGreaterEqual(w.width, 200)
        self.assertGreaterEqual(w.height, 160)
        # The pointer over the window: hover repaints, a press picks or moves nothing.
        screen.move_pointer(w.left + 60, w.top + 100)
        screen.click(w.left + 60, w.top + 100)
        screen.move_pointer(w.left + 100, w.top + 12)
        self.assertTrue(app.answers(), "the program hangs or ended")
        self.assertIsNone(app.process.poll(), "the program ended")
        self.assertIsNotNone(app.window(), "the window is gone")


if __name__ == "__main__":
    unittest.main(verbosity=2)
