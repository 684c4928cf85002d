"""Two monitors side by side (1280x800, the primary, and 1024x768 right of it): the window docks at
the second monitor's outer edge and not where the monitors meet, the hotkey hides and shows it
there, "显示窗口(居中)" and the hotkey window centre on the launcher's monitor, and a stored place
beyond every monitor comes up on the primary one without the file being written.

Runs in a Wine session of its own on an Xorg server with the dummy video driver
(scripts/with-two-monitors), which it starts itself from inside the usual session."""
import os
import subprocess
import sys
import time
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INSIDE = os.environ.get("TOVENK_TWO_MONITORS") == "1"
XORG_READY = all(os.path.exists(p) for p in ("/usr/bin/Xorg", "/usr/bin/xrandr",
                                               "/usr/lib/xorg/modules/drivers/dummy_drv.so"))

if INSIDE:
    import e2e_screen as screen
    from tovenk_e2e import MAIN_CLASS, WM_COMMAND, LauncherTestCase, probe, wait_until
else:
    LauncherTestCase = unittest.TestCase

WINDOW = "窗口数据"
WM_HOTKEY, HOTKEY_ID = 0x0312, 33001
CUSTOM_HOTKEY, TRAY_SHOW_CENTRED = 1006, 1047
RIGHT = 2304                 # the second monitor's outer edge
FAR = (600, 790)             # on the primary, away from every place the window takes here


class TwoMonitorsTest(LauncherTestCase):
    def start(self, window):
        app = self.new_launcher()
        app.write_settings({WINDOW: window})
        screen.move_pointer(*FAR)
        app.start()
        self.assertIsNotNone(app.window(), "the main window did not come up")
        return app

    def wait_window(self, app, predicate, what, timeout=10.0):
        found = wait_until(lambda: (lambda w: w if w and predicate(w) else None)(app.window(0, False)), timeout)
        w = app.window(0, False)
        self.assertIsNotNone(found, "%s: the window is at %s" % (what, w and (w.left, w.top, w.visible)))
        return found

    def test_docks_hides_and_centres_on_the_second_monitor(self):
        app = self.start({"左边": "1500", "顶边": "200", "宽": "240", "高": "300"})
        w = app.window()
        self.assertEqual((w.left, w.top), (1500, 200))

        # Against the primary's right edge, where the second monitor adjoins: never parked.
        probe("place", MAIN_CLASS, 1280 - 240, 200, 240, 300)
        self.assertTrue(app.answers())
        time.sleep(0.7)  # two watcher ticks
        self.assertEqual(app.window().left, 1280 - 240)

        # At the second monitor's outer edge: parked with 2 pixels showing, back when the pointer nears.
        probe("place", MAIN_CLASS, RIGHT - 100, 200, 240, 300)
        self.wait_window(app, lambda w: w.left == RIGHT - 2, "not parked at the outer edge")
        screen.move_pointer(RIGHT - 10, 300)
        self.wait_window(app, lambda w: w.left == RIGHT - 240, "not back at the outer edge")
        screen.move_pointer(*FAR)
        self.wait_window(app, lambda w: w.left == RIGHT - 2, "not parked again")

        # The hotkey: a window wholly on the second monitor is put away, and comes back there.
        probe("place", MAIN_CLASS, 1500, 200, 240, 300)
        self.wait_window(app, lambda w: (w.left, w.visible) == (1500, True), "not placed")
        probe("post", w.hwnd, WM_HOTKEY, HOTKEY_ID, 0)
        self.wait_window(app, lambda w: not w.visible, "the hotkey did not hide it")
        probe("post", w.hwnd, WM_HOTKEY, HOTKEY_ID, 0)
        self.wait_window(app, lambda w: w.visible and (w.left, w.top) == (1500, 200), "the hotkey did not show it")

        # "显示窗口(居中)" centres it on the second monitor.
        probe("post", w.hwnd, WM_COMMAND, TRAY_SHOW_CENTRED, 0)
        self.wait_window(app, lambda w: (w.left, w.top) == (1280 + (1024 - 240) // 2, (768 - 300) // 2),
                         "not centred on the second monitor")

        # So does the hotkey window, a secondary window of the launcher.
        probe("post", w.hwnd, WM_COMMAND, CUSTOM_HOTKEY, 0)
        code, fields = probe("window", "TovenkHotkeyWindow", 5000)
        self.assertEqual(code, 0, "no hotkey window")
        self.assertEqual(tuple(map(int, fields[2:4])), (1280 + (1024 - 324) // 2, (768 - 165) // 2))
        probe("close", "TovenkHotkeyWindow")
        self.assertTrue(wait_until(lambda: probe("window", "TovenkHotkeyWindow")[0] != 0, 5))

    def test_a_place_beyond_every_monitor_comes_up_on_the_primary_and_is_not_written(self):
        stored = {"左边": "3000", "顶边": "100", "宽": "240", "高": "300"}
        app = self.start(stored)
        self.assertTrue(app.answers())
        w = app.window()
        self.assertEqual((w.left, w.top, w.width, w.height), ((1280 - 240) // 2, (800 - 300) // 2, 240, 300))
        time.sleep(1.5)  # past the delayed save a move would have started
        self.assertEqual(app.settings().get(WINDOW), stored, "the settings file was written at the start")
        # The user's next move writes the new place.
        probe("place", MAIN_CLASS, 300, 200, 240, 300)
        self.assertTrue(wait_until(lambda: app.settings().get(WINDOW, {}).get("左边") == "300", 10))


@unittest.skipUnless(XORG_READY, "Xorg with the dummy video driver is not installed (scripts/setup.sh)")
class TwoMonitorSession(unittest.TestCase):
    """From the usual session: runs the scenario above in a session of two monitors."""

    def test_in_a_session_of_two_monitors(self):
        target = os.environ.get("TOVENK_WINE_TARGET", "win64")
        env = dict(os.environ, TOVENK_TWO_MONITORS="1")
        done = subprocess.run([os.path.join(ROOT, "scripts", "with-two-monitors"),
                               os.path.join(ROOT, "scripts", "with-wine.sh"), "--target", target,
                               sys.executable, os.path.abspath(__file__)],
                              env=env, stdin=subprocess.DEVNULL, timeout=500)
        self.assertEqual(done.returncode, 0, "the scenario of two monitors failed (its output is above)")


if __name__ == "__main__":
    if INSIDE:
        unittest.main(defaultTest="TwoMonitorsTest", verbosity=2)
    else:
        unittest.main(defaultTest="TwoMonitorSession", verbosity=2)
