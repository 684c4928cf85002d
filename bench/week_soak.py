#!/usr/bin/env python3
"""A week of use in an hour: drives the real Tovenk.exe under Wine as a person would, over and over,
and prints every few minutes its memory and the GDI and USER objects it holds.

One round: switch through the categories, open and close every menu (the three title-bar menus,
the category menu, the item menu, the tray menu), a right click and a double click on the tray
icon, the hotkey hiding and showing the window, docking at the left edge and coming back, a drop
of programs, documents and folders and the deletion of what it added, a colour change, a display
change, and a reminder added for the next minute that rings with its tune and is deleted in a
later round.

The figures: the resident set of the program's process (Linux, under Wine), its private bytes
(the pages of that process it wrote), the KB in use in its heaps, and the counts the program
answers to its private message
(winprobe guicounts). After the run, the spread of each figure after the first ten minutes.

Then the black-box proof (unless --repeats 0): each menu, a paint, and the hotkey hiding the window
with a tray double click showing it, each repeated more often than the
GDI table of older Wines holds objects (16,384; Wine 8's holds 65,536), the room left in the
process's GDI table measured before and after each (it sees objects the counts cannot), and a
screenshot that the window still paints its items and a menu still opens.

--drops N first studies where the memory of a drop goes: N programs and N folders dropped, taken
out and dropped again, three passes, with the memory and the picture cache every 50 items.

Run by scripts/bench.sh inside its Wine session (TOVENK_EXE, TOVENK_WINPROBE, TOVENK_XDND_DROP set),
never by CI:  python3 bench/week_soak.py [--minutes 60] [--report 3] [--repeats 16500]
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import e2e_items as items  # noqa: E402
import e2e_screen as screen  # noqa: E402
from e2e_view_data import Grid, add_category, write_view_settings  # noqa: E402
from tovenk_e2e import MAIN_CLASS, WM_COMMAND, Launcher, probe, read_ini, wait_until, write_bmp  # noqa: E402

CATEGORIES = ["常用", "工具", "文档"]
WINDOW_AT = {"左边": "300", "顶边": "120", "宽": "440", "高": "520"}
WM_HOTKEY, WM_DISPLAYCHANGE, WM_MOUSEMOVE = 0x0312, 0x007E, 0x0200
WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP = 0x0201, 0x0202, 0x0204, 0x0205
HOTKEY_ID, TRAY_CALLBACK = 33001, 11685
TRAY_RIGHT_UP, TRAY_DOUBLE_CLICK = 0x0205, 0x0203
RANDOM_COLOUR, REFRESH_ITEMS = 1009, 1030
GREEN = (0, 200, 0)


def lparam(x, y):
    return (y << 16) | (x & 0xFFFF)


class Program:
    """The launcher under test and what the driver reads of it."""

    def __init__(self, app):
        self.app = app
        self.pid = self.find_pid()

    def find_pid(self):
        """The Linux process of the program: Wine gives it the program's path as its command line."""
        mark = os.path.basename(self.app.run_dir).lower()
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/cmdline" % entry, "rb") as f:
                    line = f.read().decode("utf-8", "replace").lower()
            except OSError:
                continue
            if "tovenk.exe" in line and mark in line and "winprobe" not in line:
                return int(entry)
        return None

    def memory(self):
        """(resident KB, private KB) of the process."""
        resident = private = 0
        try:
            with open("/proc/%d/status" % self.pid) as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        resident = int(line.split()[1])
            with open("/proc/%d/smaps_rollup" % self.pid) as f:
                for line in f:
                    # The pages the process wrote: what Windows counts as private bytes. Clean
                    # private pages are libraries' file pages, which the page cache drops and
                    # reads back as it likes.
                    if line.startswith("Private_Dirty:"):
                        private += int(line.split()[1])
        except (OSError, TypeError):
            pass
        return resident, private

    def counts(self):
        """(gdi, user, windows) as the program counts them."""
        code, fields = probe("guicounts", MAIN_CLASS)
        return tuple(map(int, fields[:3])) if code == 0 and len(fields) >= 3 else (-1, -1, -1)

    def heap(self):
        """(in use KB, committed KB) of the program's heaps, as it walks them."""
        code, fields = probe("heap", MAIN_CLASS)
        return tuple(map(int, fields[:2])) if code == 0 and len(fields) >= 2 else (-1, -1)


def hwnd_of(class_name, child=None):
    code, fields = probe("child", class_name, child) if child else probe("window", class_name)
    return fields[0] if code == 0 else None


def close_menu():
    screen.xdotool("key", "Escape")
    if not wait_until(lambda: probe("menu", 0)[0] != 0, 5):
        raise RuntimeError("a menu stayed open")


def open_and_close(open_it):
    open_it()
    if probe("menu", 10000)[0] != 0:
        raise RuntimeError("a menu did not open")
    close_menu()


class Soak:
    def __init__(self, args):
        self.args = args
        self.app = Launcher()
        self.grid = Grid(CATEGORIES, columns=2)
        self.drops = os.path.join(self.app.run_dir, "drops")
        self.actions = 0
        self.round = 0
        self.reminder_added = None

    # --- set-up ---------------------------------------------------------------------------------
    def prepare(self):
        app = self.app
        for name, count in zip(CATEGORIES, (8, 4, 2)):
            add_category(app, name, [("%s%d" % (name, i), "##APP##drops\\prog0.exe") for i in range(1, count + 1)])
        write_view_settings(app, CATEGORIES, CATEGORIES[0], window=dict(WINDOW_AT))
        os.makedirs(self.drops, exist_ok=True)
        items.install_recorder(app, "drops/prog0.exe")
        for i in range(1, 4):
            shutil.copy(os.path.join(self.drops, "prog0.exe"), os.path.join(self.drops, "prog%d.exe" % i))
            # A picture is the document: this Wine prefix has no icon for a text file.
            write_bmp(os.path.join(self.drops, "pic%d.bmp" % i), 32, 32, (40 * i, 0, 200))
            os.makedirs(os.path.join(self.drops, "folder%d" % i), exist_ok=True)

    def start(self):
        self.prepare()
        self.app.start()
        self.window = self.app.window()
        if self.window is None:
            raise RuntimeError("the main window did not come up")
        self.hwnd = self.window.hwnd
        self.canvas = hwnd_of(MAIN_CLASS, "TovenkCanvas") or self.hwnd
        self.program = Program(self.app)
        if not wait_until(self.items_painted, 20):
            raise RuntimeError("the items are not painted")

    def items_painted(self):
        x, y = self.grid.icon(1)
        w = self.app.window(0)
        return w is not None and screen.Shot("soak", save=False).pixel(w.left + x + 5, w.top + y + 5) == GREEN

    # --- one round of use -----------------------------------------------------------------------
    def opened_items(self):
        path = os.path.join(self.app.data_dir, CATEGORIES[0] + ".ini")
        return read_ini(path) if os.path.exists(path) else {}

    def post(self, message, wparam=0, lparam_=0, hwnd=None):
        probe("post", hwnd or self.hwnd, message, wparam, lparam_)
        self.actions += 1

    def settle(self):
        if not self.app.answers(30):
            raise RuntimeError("the program does not answer")

    def at(self, x, y):
        w = self.app.window(0)
        return w.left + x, w.top + y

    def empty_spot(self, w):
        """A point of the grid below the items (a drop on an item would hand the files to it)."""
        return w.width // 2, w.height - 30

    def switch_categories(self):
        for k in (1, 2, 0):
            left, top, right, bottom = self.grid.label(k)
            screen.click(*self.at((left + right) // 2, (top + bottom) // 2), settle=0.1)
            self.actions += 1
        self.settle()

    def every_menu(self):
        w = self.app.window(0)
        for x in (w.width - 70, w.width - 98, w.width - 126):  # 设置, 显示, 类别
            open_and_close(lambda: screen.click(*self.at(x, 12), settle=0.1))
        open_and_close(lambda: screen.click(*self.at(6, 10), button=3, settle=0.1))  # category menu
        open_and_close(lambda: screen.click(*self.at(*self.grid.item_centre(1)), button=3, settle=0.1))
        open_and_close(lambda: self.post(TRAY_CALLBACK, 1, TRAY_RIGHT_UP))
        self.actions += 6

    def tray_and_hotkey(self):
        shown = lambda want: wait_until(lambda: (self.app.window(0, False) or self.window).visible == want, 10)
        self.post(WM_HOTKEY, HOTKEY_ID)
        if not shown(False):
            raise RuntimeError("the hotkey did not hide the window")
        self.post(TRAY_CALLBACK, 1, TRAY_DOUBLE_CLICK)
        if not shown(True):
            raise RuntimeError("a double click on the tray icon did not show the window")
        self.post(WM_HOTKEY, HOTKEY_ID)
        shown(False)
        self.post(WM_HOTKEY, HOTKEY_ID)
        if not shown(True):
            raise RuntimeError("the hotkey did not show the window")

    def dock(self):
        w = self.app.window(0)
        # As a person does after calling the launcher up: the pointer comes to the window and stays
        # for a watcher tick, which ends the hold that the hotkey's show put on parking. The window
        # is pushed past the left edge first, so that the tick shows itself: it brings the window
        # back to the edge. The pointer stands near that edge, where it is near the window whether
        # or not a tick parked the window before the pointer came. Only then does it go away.
        probe("place", MAIN_CLASS, -30, w.top, w.width, w.height)
        screen.move_pointer(10, w.top + w.height // 2, settle=0.05)
        if not wait_until(lambda: self.app.window(0, False).left == 0, 10):
            raise RuntimeError("the window pushed past the edge did not come back to it under the pointer")
        screen.move_pointer(900, 700, settle=0.05)
        parked = wait_until(lambda: self.app.window(0, False).left == 2 - w.width, 10)
        screen.move_pointer(0, w.top + 100, settle=0.05)
        wait_until(lambda: self.app.window(0, False).left >= 0, 10)
        probe("place", MAIN_CLASS, int(WINDOW_AT["左边"]), int(WINDOW_AT["顶边"]), w.width, w.height)
        screen.move_pointer(900, 700, settle=0.05)
        self.actions += 3
        if not parked:
            raise RuntimeError("the window did not dock at the edge")

    def drop_and_delete(self):
        n = self.round % 3 + 1
        paths = [os.path.join(self.drops, p) for p in ("prog%d.exe" % n, "pic%d.bmp" % n, "folder%d" % n)]
        before = len(self.opened_items())
        w = self.app.window(0)
        code = items.drop(w, paths, at=self.empty_spot(w))
        self.actions += 1
        if not wait_until(lambda: len(self.opened_items()) == before + 3, 30):
            raise RuntimeError("the drop did not add three items (drop %d, %d items now, box %r)"
                               % (code, len(self.opened_items()), self.app.message_box(wait=0)))
        self.settle()
        for _ in paths:  # the added items are the last three: delete the last, three times
            j = len(self.opened_items())
            screen.click(*self.at(*self.grid.item_centre(j)), button=3, settle=0.1)
            if probe("menu", 10000)[0] != 0:
                raise RuntimeError("no item menu for the deletion")
            # "删除项目" is the sixth entry from the end of every kind of item's menu (a folder's has one
            # more entry at the top, a document's one less in the middle); Up from none is the last.
            items.menu_keys(*["Up"] * 6, "Return")
            if not wait_until(lambda: len(self.opened_items()) == j - 1, 10):
                screen.Shot("soak-not-deleted")
                raise RuntimeError("item %d was not deleted: %s, box %r" % (j, list(self.opened_items()),
                                                                           self.app.message_box(wait=0)))
            self.actions += 1

    def colour_and_display(self):
        self.post(WM_COMMAND, RANDOM_COLOUR)
        self.post(WM_DISPLAYCHANGE, 32, lparam(1280, 1024))
        self.settle()

    def reminders(self):
        """Deletes what rang since the last round, and adds one for the next minute."""
        from test_reminders import DELAY, DELAY_BOX, DELETE, ReminderWindow
        window = ReminderWindow(self.app)
        rows = window.rows() or 0
        if self.reminder_added and time.monotonic() - self.reminder_added > 70:
            for _ in range(rows):
                window.select_last_row()
                window.press(DELETE)
            wait_until(lambda: window.rows() == 0, 10)
            self.reminder_added = None
        if self.reminder_added is None:
            window.type(DELAY_BOX, "1")
            window.press(DELAY)
            wait_until(lambda: window.rows() == 1, 10)
            self.reminder_added = time.monotonic()
        window.close()
        self.actions += 3

    def one_round(self):
        self.switch_categories()
        self.every_menu()
        self.tray_and_hotkey()
        self.dock()
        self.drop_and_delete()
        self.colour_and_display()
        self.reminders()
        self.round += 1

    # --- figures --------------------------------------------------------------------------------
    def sample(self, started):
        resident, private = self.program.memory()
        gdi, user, windows = self.program.counts()
        in_use, committed = self.program.heap()
        minute = (time.monotonic() - started) / 60
        print("%6.1f min  round %4d  actions %6d  resident %7d KB  private %7d KB  heap %6d of %6d KB  gdi %4d  "
              "user %4d  windows %3d" % (minute, self.round, self.actions, resident, private, in_use, committed, gdi,
                                         user, windows), flush=True)
        return minute, resident, private, gdi, user, in_use

    def soak(self):
        started = time.monotonic()
        samples = [self.sample(started)]
        next_report = started + self.args.report * 60
        end = started + self.args.minutes * 60
        while time.monotonic() < end:
            self.one_round()
            if time.monotonic() >= next_report:
                samples.append(self.sample(started))
                next_report += self.args.report * 60
        samples.append(self.sample(started))
        self.judge(samples)

    def judge(self, samples):
        settled = [s for s in samples if s[0] >= 10]
        if len(settled) < 2:
            print("soak: shorter than ten minutes and two samples after them: no spread to give")
            return
        for index, name in ((1, "resident"), (2, "private"), (5, "heap"), (3, "gdi"), (4, "user")):
            values = [s[index] for s in settled]
            base = values[0] or 1
            spread = (max(values) - min(values)) * 100.0 / base
            print("soak: %-8s after 10 min: first %d, min %d, max %d, last %d: spread %.2f %% (%s)"
                  % (name, values[0], min(values), max(values), values[-1], spread,
                     "flat" if spread <= 1.0 else "NOT flat"))

    # --- the black-box proof --------------------------------------------------------------------
    def gdi_room(self):
        """The room left in the process's GDI table (the program fills it for a moment to see)."""
        code, fields = probe("guicounts", MAIN_CLASS, "room")
        return int(fields[5]) if code == 0 and len(fields) >= 6 else -1

    def cycle(self, name, rounds, menu, *messages):
        """`rounds` of the messages from one winprobe (see its "cycle"), with the room in the
        GDI table before and after: objects the owners' count cannot see show there."""
        room = self.gdi_room()
        began = time.monotonic()
        code, fields = probe_long("cycle", rounds, 1 if menu else 0, *messages)
        done = int(fields[0]) if fields else 0
        self.settle()
        after = self.gdi_room()
        print("repeat: %-14s %6d of %d in %4.0f s, GDI table room %d -> %d%s"
              % (name, done, rounds, time.monotonic() - began, room, after, "" if code == 0 else "  FAILED"),
              flush=True)
        return code == 0

    def black_box(self):
        n = self.args.repeats
        w = self.app.window(0)
        tab = lambda x: [self.canvas, WM_LBUTTONDOWN, 1, lparam(x, 12), self.canvas, WM_LBUTTONUP, 0, lparam(x, 12)]
        cx, cy = self.grid.item_centre(1)
        # A paint: the pointer over a title-bar button and away again repaints the launcher twice.
        actions = {
            "paint": (False, self.canvas, WM_MOUSEMOVE, 0, lparam(w.width - 70, 12),
                      self.canvas, WM_MOUSEMOVE, 0, lparam(w.width // 2, w.height - 20)),
            "tray-menu": (True, self.hwnd, TRAY_CALLBACK, 1, TRAY_RIGHT_UP),
            "tray-show": (False, self.hwnd, WM_HOTKEY, HOTKEY_ID, 0, self.hwnd, TRAY_CALLBACK, 1, TRAY_DOUBLE_CLICK),
            "settings-menu": (True, *tab(w.width - 70)),
            "display-menu": (True, *tab(w.width - 98)),
            "category-menu": (True, *tab(w.width - 126)),
            "item-menu": (True, self.canvas, WM_RBUTTONDOWN, 2, lparam(cx, cy), self.canvas, WM_RBUTTONUP, 0,
                          lparam(cx, cy)),
        }
        chosen = self.args.repeat_actions.split(",") if self.args.repeat_actions else list(actions)
        before = self.program.counts()
        print("repeat: counts before: gdi %d  user %d  windows %d" % before)
        ok = all([self.cycle(name, n, *actions[name]) for name in chosen])
        gdi, user, windows = self.program.counts()
        print("repeat: counts after: gdi %d  user %d  windows %d" % (gdi, user, windows))
        # A category switch repaints everything; the items must show, and a menu must still open.
        self.switch_categories()
        painted = wait_until(self.items_painted, 10)
        shot = screen.Shot("soak-after-repeats")
        menu = True
        try:
            open_and_close(lambda: screen.click(*self.at(w.width - 70, 12), settle=0.1))
        except RuntimeError:
            menu = False
        print("repeat: after the repeats the window %s its items (%s) and a menu %s"
              % ("paints" if painted else "does NOT paint", shot.path,
                 "opens" if menu else "does NOT open"))
        return ok and painted and menu

    # --- where the memory of a drop goes ---------------------------------------------------------
    def figures(self):
        resident, private = self.program.memory()
        code, fields = probe("guicounts", MAIN_CLASS)
        pictures = tuple(map(int, fields[3:5])) if code == 0 and len(fields) >= 5 else (-1, -1)
        return resident, private, pictures[0], pictures[1], self.program.heap()[0]

    def drop_many(self, paths, label):
        """Drops the paths ten at a time; prints the figures every 50 items."""
        last = first = self.figures()
        w = self.app.window(0)
        for start in range(0, len(paths), 10):
            batch = paths[start:start + 10]
            before = len(self.opened_items())
            items.drop(w, batch, at=self.empty_spot(w))
            if not wait_until(lambda: len(self.opened_items()) == before + len(batch), 60):
                raise RuntimeError("a drop of %d did not add them all" % len(batch))
            self.settle()
            if (start + 10) % 50 == 0:
                now = self.figures()
                print("drops: %-22s %4d items  resident %7d KB (%+6.1f KB/item)  private %7d KB (%+6.1f KB/item)"
                      "  heap in use %6d KB (%+5.1f KB/item)  pictures %6d KB in %3d"
                      % (label, start + 10, now[0], (now[0] - last[0]) / 50.0, now[1], (now[1] - last[1]) / 50.0,
                         now[4], (now[4] - last[4]) / 50.0, now[2] // 1024, now[3]), flush=True)
                last = now
        return first, last

    def drop_study(self, count):
        """Drops `count` programs (copies of one program under other names) and `count` folders,
        takes them out of the category again (the file as it was, then "刷新项目"), and drops the
        same again, three passes in all: memory that comes back to use on a later pass is the
        heap's or a cache's, not a leak."""
        path = os.path.join(self.app.data_dir, CATEGORIES[0] + ".ini")
        with open(path, "rb") as f:
            original = f.read()
        study = os.path.join(self.app.run_dir, "study")
        programs, folders = [], []
        for i in range(count):
            programs.append(os.path.join(study, "p", "tool%03d.exe" % i))
            folders.append(os.path.join(study, "f", "dir%03d" % i))
        os.makedirs(os.path.dirname(programs[0]), exist_ok=True)
        for p in programs:
            shutil.copy(os.path.join(self.drops, "prog0.exe"), p)
        for d in folders:
            os.makedirs(d, exist_ok=True)
        for label, paths in (("programs", programs), ("folders", folders)):
            for attempt in ("pass 1", "pass 2", "pass 3"):
                first, last = self.drop_many(paths, "%s (%s)" % (label, attempt))
                with open(path, "wb") as f:
                    f.write(original)
                self.post(WM_COMMAND, REFRESH_ITEMS)
                wait_until(lambda: len(self.opened_items()) == 8, 10)
                self.settle()
                after = self.figures()
                print("drops: %s (%s) taken out again: resident %d KB, private %d KB, heap in use %d KB, "
                      "pictures %d KB in %d" % (label, attempt, after[0], after[1], after[4], after[2] // 1024,
                                                after[3]), flush=True)

    def run(self):
        self.start()
        try:
            print("soak: %s, pid %s, %d min, a figure every %g min" % (self.app.exe, self.program.pid,
                                                                       self.args.minutes, self.args.report))
            if self.args.drops > 0:
                self.drop_study(self.args.drops)
            if self.args.minutes > 0:
                self.soak()
            ok = self.black_box() if self.args.repeats > 0 else True
        finally:
            self.app.cleanup()
        return 0 if ok else 1


def probe_long(*args):
    """winprobe for a long run (the repeats take minutes)."""
    from tovenk_e2e import PROBE, WINE
    done = subprocess.run([WINE, PROBE, *map(str, args)], stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=6 * 3600)
    return done.returncode, done.stdout.decode("ascii", "replace").split()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--minutes", type=float, default=60, help="how long to use the program (default 60)")
    parser.add_argument("--report", type=float, default=3, help="minutes between figures (default 3)")
    parser.add_argument("--drops", type=int, default=0,
                        help="first drop this many programs and folders twice each and print where the memory goes")
    parser.add_argument("--repeats", type=int, default=16500,
                        help="rounds of each action of the black-box proof (default 16500; 0 leaves it out)")
    parser.add_argument("--repeat-actions", default="",
                        help="the repeated actions, comma-separated (default: paint, tray-menu, tray-show, "
                             "settings-menu, display-menu, category-menu, item-menu)")
    return Soak(parser.parse_args()).run()


if __name__ == "__main__":
    sys.exit(main())
