"""The launcher at display scales of 150 % and 200 % (the display's LogPixels at 144 and 192): the
window, the title bar, the cells, the icons and the text are 1.5 and 2 times their size at 96 DPI,
a press in the middle of a scaled cell picks that item, a screen reader is told each item's scaled
cell as its place, the hotkey window is laid out at the scale,
and a WM_DPICHANGED with a rectangle makes the running window take it and repaint at the new scale
(a false DPI of 960 or 0 in it counts as 480 or 96).

Wine draws only what the program scales itself (it stretches no window), so the pixels show the
program's own scaling. The scenario changes the display's DPI, so it runs in a Wine session of its
own, which it starts itself from inside the usual one."""
import os
import subprocess
import sys
import unittest

INSIDE = os.environ.get("TOVENK_VIEW_SCALE") == "1"

if INSIDE:
    import e2e_screen as screen
    from e2e_view_data import Grid, add_category, write_view_settings
    from tovenk_e2e import MAIN_CLASS, PROBE, WINE, WM_COMMAND, LauncherTestCase, probe, wait_until
else:
    LauncherTestCase = unittest.TestCase

TITLE = (7, 80, 140)         # the title bar in the default colours
WHITE = (255, 255, 255)
RED = (255, 0, 0)
FAR = (5, 1000)              # away from every place the window takes here
FORM = (265, 337)            # the window's size at 96 DPI when nothing is stored
CATEGORIES = ["常用", "工具"]
CUSTOM_HOTKEY = 1006         # the menu command that opens the hotkey window
ITEMS = 3                    # one column of three: the grid fits the form at every scale


def scaled(at96, dpi):
    """The program's rounding: to the nearest pixel, halves away from zero."""
    return (at96 * dpi + 48) // 96


def greenish(p):
    return p[1] > 120 and p[0] < 90 and p[2] < 90


def run_length(shot, x, y, dx, dy, keep):
    """How many pixels from (x, y) on in the direction (dx, dy) satisfy `keep`."""
    n = 0
    while 0 <= x < shot.width and 0 <= y < shot.height and keep(shot.pixel(x, y)):
        n, x, y = n + 1, x + dx, y + dy
    return n


def text_rows(shot, box):
    """The rows of `box` (left, top, right, bottom) holding a white pixel: the text's height."""
    left, top, right, bottom = box
    rows = [y for y in range(top, bottom) if any(shot.pixel(x, y) == WHITE for x in range(left, right))]
    return rows[-1] - rows[0] + 1 if rows else 0


class Scaled:
    """Where the launcher paints its parts at `dpi`, from the 96-DPI grid (window coordinates)."""

    def __init__(self, dpi):
        self.dpi = dpi
        self.grid = Grid(CATEGORIES, columns=1)

    def at(self, v):
        return scaled(v, self.dpi)

    def cell(self, j):
        """Left, top, right, bottom of item j's press box: its cell right of the column, below
        the title bar, edges scaled."""
        x, y, w, h = self.grid.cell(j)
        left = self.at(self.grid.panel) + self.at(x) + self.at(12)
        top = self.at(y) + self.at(26)
        return left, top, left + self.at(x + w) - self.at(x), top + self.at(y + h) - self.at(y)

    def icon(self, j):
        x, y, _, _ = self.grid.cell(j)
        return self.at(self.grid.panel) + self.at(x) + self.at(16), self.at(y) + self.at(30)


class ViewScaleTest(LauncherTestCase):
    def set_display_dpi(self, dpi):
        """The display's DPI for the programs started from now on (each reads it at its start)."""
        subprocess.run([WINE, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                        "/d", str(dpi), "/f"], check=True, stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        self.assertEqual(probe("dpi")[1], [str(dpi)], "the display's DPI did not change")

    def start(self):
        app = self.new_launcher()
        os.makedirs(os.path.join(app.run_dir, "folder"), exist_ok=True)
        add_category(app, "常用", [("Item%d" % j, "##APP##folder") for j in range(1, ITEMS + 1)])
        add_category(app, "工具", [("Tool", "##APP##folder")])
        write_view_settings(app, CATEGORIES, "常用", columns=1)  # no stored place: the form's size
        screen.move_pointer(*FAR)
        app.start()
        w = app.window()
        self.assertIsNotNone(w, "the main window did not come up")
        return app, w

    def shot_when_painted(self, w, s, name):
        """A screenshot once every icon is painted at its scaled place."""
        def ready(shot):
            return all(greenish(shot.pixel(w.left + x + s.at(4), w.top + y + s.at(4))) and
                       greenish(shot.pixel(w.left + x + s.at(60), w.top + y + s.at(60)))
                       for x, y in (s.icon(j) for j in range(1, ITEMS + 1)))
        return screen.wait_shot(name, ready)

    def measure(self, shot, w, s):
        """(title bar height, icon width, icon height, caption height) as painted."""
        x = w.left + s.at(105)  # between the caption and the buttons
        bar = run_length(shot, x, w.top, 0, 1, lambda p: p == TITLE)
        ix, iy = s.icon(2)
        middle = (w.left + ix + s.at(32), w.top + iy + s.at(32))
        width = run_length(shot, middle[0], middle[1], -1, 0, greenish) + \
            run_length(shot, middle[0], middle[1], 1, 0, greenish) - 1
        height = run_length(shot, middle[0], middle[1], 0, -1, greenish) + \
            run_length(shot, middle[0], middle[1], 0, 1, greenish) - 1
        caption = text_rows(shot, (w.left + s.at(9), w.top + 1, w.left + s.at(100), w.top + s.at(25)))
        return bar, width, height, caption

    def check_scale(self, shot, w, dpi, at96):
        """The parts against their size at 96 DPI (`at96`, as measured there) and their scaled
        figures: the title bar to the pixel, the icons within one (the picture is scaled from the
        cache's image), the text within two of the ratio (fonts are hinted at each size)."""
        s = Scaled(dpi)
        bar, width, height, caption = self.measure(shot, w, s)
        self.assertEqual(bar, s.at(26), "title bar %d high at %d DPI" % (bar, dpi))
        self.assertLessEqual(abs(width - s.at(64)), 1, "icon %d wide at %d DPI" % (width, dpi))
        self.assertLessEqual(abs(height - s.at(64)), 1, "icon %d high at %d DPI" % (height, dpi))
        self.assertLessEqual(abs(caption - at96[3] * dpi / 96), 2,
                             "caption %d high at %d DPI, %d at 96" % (caption, dpi, at96[3]))
        # Each icon stands in its scaled cell, white just left of it.
        for j in range(1, ITEMS + 1):
            x, y = s.icon(j)
            self.assertTrue(greenish(shot.pixel(w.left + x + 1, w.top + y + 1)), "icon %d at %d DPI" % (j, dpi))
            self.assertEqual(shot.pixel(w.left + x - s.at(2), w.top + y + 2), WHITE, "icon %d at %d DPI" % (j, dpi))

    def check_press_picks(self, w, dpi, item):
        """A press in the middle of the scaled cell of `item` frames that item in red."""
        s = Scaled(dpi)
        left, top, right, bottom = s.cell(item)
        screen.click(w.left + (left + right) // 2, w.top + (top + bottom) // 2)
        edge = (w.left + left + s.at(1), w.top + (top + bottom) // 2)  # on the frame's left side
        shot = screen.wait_shot("scale-picked-%d" % dpi, lambda sh: sh.pixel(*edge) == RED)
        self.assertEqual(shot.pixel(*edge), RED, "item %d not picked at %d DPI" % (item, dpi))
        for other in range(1, ITEMS + 1):
            if other != item:
                o = s.cell(other)
                self.assertNotEqual(shot.pixel(w.left + o[0] + s.at(1), w.top + (o[1] + o[3]) // 2), RED)
        screen.move_pointer(*FAR)

    def check_reader_places(self, w, dpi):
        """A screen reader (msaa_client) is told each item's scaled cell on the screen as its place."""
        client = os.path.join(os.path.dirname(PROBE), "msaa_client.exe")
        done = subprocess.run([WINE, client, "tree"], stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
        self.assertEqual(done.returncode, 0, "msaa_client tree failed")
        places = {}
        for line in done.stdout.decode("ascii").splitlines():
            words = line.split()
            loc = [w for w in words if w.startswith("loc=")]
            if words[0].startswith("item:") and loc:
                places[int(words[0][5:])] = tuple(map(int, loc[0][4:].split(",")))
        s = Scaled(dpi)
        for j in range(1, ITEMS + 1):
            left, top, right, bottom = s.cell(j)
            self.assertEqual(places.get(j), (w.left + left, w.top + top, right - left, bottom - top),
                             "the place of item %d at %d DPI" % (j, dpi))

    def check_hotkey_window(self, w, dpi):
        """A secondary window: the hotkey window is laid out at the launcher's DPI, centred on it."""
        probe("post", w.hwnd, WM_COMMAND, CUSTOM_HOTKEY, 0)
        code, fields = probe("window", "TovenkHotkeyWindow", 5000)
        self.assertEqual(code, 0, "no hotkey window")
        left, top, right, bottom = map(int, fields[2:6])
        self.assertEqual((right - left, bottom - top), (scaled(324, dpi), scaled(165, dpi)))
        self.assertLessEqual(abs((left + right) // 2 - (w.left + w.width // 2)), 1, "not centred on the launcher")
        probe("close", "TovenkHotkeyWindow")
        self.assertTrue(wait_until(lambda: probe("window", "TovenkHotkeyWindow")[0] != 0, 5))

    def test_the_launcher_at_150_and_200_percent_and_after_a_dpi_change(self):
        # 96 DPI: the figures everything else is measured against.
        self.set_display_dpi(96)
        app, w = self.start()
        self.assertEqual((w.width, w.height), FORM)
        at96 = self.measure(self.shot_when_painted(w, Scaled(96), "scale-96"), w, Scaled(96))
        self.assertEqual(at96[:3], (26, 64, 64))
        self.assertGreater(at96[3], 6, "no caption measured at 96 DPI")

        # A DPI change to 200 % while it runs: the window takes the suggested rectangle and
        # paints itself at the new scale; a press finds the scaled cells.
        left, top = w.left - 100, w.top - 100
        right, bottom = left + scaled(FORM[0], 192), top + scaled(FORM[1], 192)
        self.assertEqual(probe("dpichanged", MAIN_CLASS, 192, left, top, right, bottom)[0], 0, "not sent")
        taken = (left, top, right - left, bottom - top)
        w = wait_until(lambda: (lambda v: v if v and (v.left, v.top, v.width, v.height) == taken else None)(
            app.window(wait=0)), 10)
        self.assertIsNotNone(w, "the suggested rectangle was not taken")
        self.check_scale(self.shot_when_painted(w, Scaled(192), "scale-dpichanged"), w, 192, at96)
        self.check_press_picks(w, 192, 2)

        # A false DPI in the message: 960 is taken as 480 (500 %), 0 as 96; the window stays whole.
        for told, dpi, rect in ((960, 480, (0, 0, 1280, 1024)), (0, 96, (300, 200, 565, 537))):
            self.assertEqual(probe("dpichanged", MAIN_CLASS, told, *rect)[0], 0, "not sent")
            self.assertTrue(app.answers(), "no answer after a DPI of %d" % told)
            w = app.window(wait=0)
            self.assertEqual((w.left, w.top, w.left + w.width, w.top + w.height), rect)
            s = Scaled(dpi)
            x = w.left + s.at(105)
            shot = screen.wait_shot("scale-told-%d" % told,
                                    lambda sh: run_length(sh, x, w.top, 0, 1, lambda p: p == TITLE) == s.at(26))
            self.assertEqual(run_length(shot, x, w.top, 0, 1, lambda p: p == TITLE), s.at(26), "told %d" % told)
        app.cleanup()

        for dpi in (144, 192):
            with self.subTest(dpi=dpi):
                self.set_display_dpi(dpi)
                app, w = self.start()
                self.assertEqual((w.width, w.height), (scaled(FORM[0], dpi), scaled(FORM[1], dpi)))
                self.check_scale(self.shot_when_painted(w, Scaled(dpi), "scale-%d" % dpi), w, dpi, at96)
                self.check_press_picks(w, dpi, 3)
                self.check_reader_places(w, dpi)
                if dpi == 144:
                    self.check_hotkey_window(w, dpi)
                app.cleanup()
        self.set_display_dpi(96)


class ViewScaleSession(unittest.TestCase):
    """From the usual session: runs the scenario above in a Wine session of its own."""

    def test_in_a_session_of_its_own(self):
        root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        target = os.environ.get("TOVENK_WINE_TARGET", "win64")
        env = dict(os.environ, TOVENK_VIEW_SCALE="1")
        env.pop("USE_DISPLAY", None)  # a display of its own too: nothing else on the screenshots
        done = subprocess.run([os.path.join(root, "scripts", "with-wine.sh"), "--target", target,
                               sys.executable, os.path.abspath(__file__)],
                              env=env, stdin=subprocess.DEVNULL, timeout=500)
        self.assertEqual(done.returncode, 0, "the scenario of display scales failed (its output is above)")


if __name__ == "__main__":
    if INSIDE:
        unittest.main(defaultTest="ViewScaleTest", verbosity=2)
    else:
        unittest.main(defaultTest="ViewScaleSession", verbosity=2)
