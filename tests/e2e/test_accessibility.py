"""A screen reader's view of the launcher through Active Accessibility, from another process
(tests/tools/msaa_client.exe): the tree of parts with their names, roles, states and places; the
default actions of an item, a page tab and a menu button; selection, navigation and hit tests;
the events while arrow keys are pressed and a query is typed; and bad requests (children that do
not exist, a list that changed, a window that closed, a long walk while the category switches)."""
import os
import subprocess
import threading
import unittest

import e2e_screen as screen
from e2e_items import focus_launcher, install_recorder, recorded
from e2e_view_data import start_with_items
from tovenk_e2e import PROBE, WINE, LauncherTestCase, probe, wait_until

CLIENT = os.path.join(os.path.dirname(PROBE), "msaa_client.exe")
WINDOW = {"左边": "100", "顶边": "100", "宽": "420", "高": "360"}
MISSING = "##APP##missing.exe"
ROLE_CLIENT, ROLE_LIST, ROLE_LISTITEM, ROLE_PAGETAB, ROLE_PAGETABLIST = 0x0A, 0x21, 0x22, 0x25, 0x3C
ROLE_PUSHBUTTON, ROLE_BUTTONMENU = 0x2B, 0x39
SELECTED, FOCUSED, OFFSCREEN, FOCUSABLE, SELECTABLE = 0x2, 0x4, 0x10000, 0x100000, 0x200000
E_INVALIDARG, CO_E_OBJNOTCONNECTED = 0x80070057, 0x800401FD
SELFLAG_TAKEFOCUS, SELFLAG_TAKESELECTION = 1, 2
NAVDIR_DOWN, NAVDIR_RIGHT = 2, 4
VK_RIGHT, VK_DOWN, VK_BACK = 0x27, 0x28, 0x08


def reader(*args, timeout=120):
    """Runs msaa_client; its output lines (the test fails on a non-zero exit)."""
    done = subprocess.run([WINE, CLIENT, *map(str, args)], stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=timeout)
    if done.returncode != 0:
        raise AssertionError("msaa_client %s: exit code %d" % (" ".join(map(str, args)), done.returncode))
    return done.stdout.decode("ascii", "replace").splitlines()


def text(hexed):
    return "" if hexed == "-" else bytes.fromhex(hexed).decode("utf-16-le")


def fields(line):
    """{"path": ..., key: value} of one line of the client; names decoded, numbers as ints."""
    words = line.split()
    out = {"path": words[0]}
    for word in words[1:]:
        key, _, value = word.partition("=")
        if key in ("name", "desc", "action"):
            out[key] = text(value)
        elif key == "loc":
            out[key] = tuple(map(int, value.split(",")))
        else:
            out[key] = int(value, 16) if key in ("role", "state", "hr") else value
    return out


def tree(most=None):
    lines = reader("tree", *([] if most is None else [most]))
    return {f["path"]: f for f in map(fields, lines)}


def answer(line):
    """{key: int} of "a=... b=..." (hr in hex, the rest decimal)."""
    out = {}
    for word in line.split():
        key, _, value = word.partition("=")
        if key in ("hr", "stopped", "old", "new", "client", "list"):
            out[key] = int(value, 16)
        elif key in ("newname",):
            out[key] = text(value)
        else:
            try:
                out[key] = int(value)
            except ValueError:
                out[key] = value
    return out


class AccessibilityTest(LauncherTestCase):
    def start(self, app, items_of, opened):
        """Starts `app` with the categories `items_of` ({name: [(item, target)]}, in list order),
        `opened` open; (window, grid) once the first icon shows."""
        return start_with_items(app, items_of, opened, WINDOW, "access-items", timeout=60)

    def test_the_tree_its_actions_and_bad_requests(self):
        app = self.new_launcher()
        recorder = install_recorder(app, "tools/opened.exe")
        items = [("张喆", MISSING), ("Alpha", MISSING), ("Beta", "##APP##tools\\opened.exe")] + \
                [("item%d" % i, MISSING) for i in range(4, 13)]
        w, grid = self.start(app, {"常用": items, "工具": [("画图", MISSING)]}, "常用")

        parts = tree()
        client, column, grid_part = parts["client"], parts["tablist"], parts["list"]
        self.assertEqual(client["role"], ROLE_CLIENT)
        self.assertEqual(client["loc"][:2], (w.left, w.top), "the client object covers the window")
        self.assertEqual(column["role"], ROLE_PAGETABLIST)
        self.assertEqual([(parts["tab:%d" % k]["name"], parts["tab:%d" % k]["role"]) for k in (1, 2)],
                         [("常用", ROLE_PAGETAB), ("工具", ROLE_PAGETAB)])
        self.assertTrue(parts["tab:1"]["state"] & SELECTED and not parts["tab:2"]["state"] & SELECTED)
        self.assertEqual(parts["tab:2"]["action"], "打开")
        self.assertEqual((grid_part["role"], grid_part["name"]), (ROLE_LIST, "常用"))
        names = [parts["item:%d" % i]["name"] for i in range(1, 13)]
        self.assertEqual(names, [n for n, _ in items], "the names are the items' own, 喆 included")
        self.assertTrue(parts["item:12"]["state"] & OFFSCREEN, "the lowest row lies below the window")
        for i in range(1, 13):
            part = parts["item:%d" % i]
            x, y, cw, ch = grid.cell(i)
            self.assertEqual(part["role"], ROLE_LISTITEM)
            self.assertEqual(part["action"], "打开")
            self.assertEqual(part["loc"], (w.left + grid.panel + x + 12, w.top + y + 26, cw, ch), "item %d" % i)
            self.assertEqual(bool(part["state"] & OFFSCREEN), y + 26 >= w.height, "item %d off-screen" % i)
            self.assertEqual(part["state"] & (FOCUSABLE | SELECTABLE), FOCUSABLE | SELECTABLE)
        buttons = [(parts["button:%d" % c]["name"], parts["button:%d" % c]["role"]) for c in range(3, 8)]
        self.assertEqual(buttons, [("类别", ROLE_BUTTONMENU), ("显示", ROLE_BUTTONMENU), ("设置", ROLE_BUTTONMENU),
                                   ("最小化", ROLE_PUSHBUTTON), ("关闭", ROLE_PUSHBUTTON)])

        # Hit tests go down to the item, the tab and the button under the point.
        x, y = grid.item_centre(2)
        self.assertEqual(reader("hit", w.left + x, w.top + y), ["client>list>2"])
        left, top, right, bottom = grid.label(1)
        self.assertEqual(reader("hit", w.left + (left + right) // 2, w.top + (top + bottom) // 2), ["client>tablist>2"])
        close = parts["button:7"]["loc"]
        self.assertEqual(reader("hit", close[0] + close[2] // 2, close[1] + close[3] // 2), ["client>7"])
        self.assertEqual(reader("hit", w.left - 50, w.top - 50), ["outside"])

        # Navigation follows the arrow keys; accSelect moves the selection as a click does.
        self.assertEqual(reader("nav", 1, NAVDIR_RIGHT), ["to=2"])
        self.assertEqual(reader("nav", 1, NAVDIR_DOWN), ["to=3"])
        self.assertEqual(reader("nav", 12, NAVDIR_RIGHT)[0].split()[0], "to=none")
        self.assertEqual(answer(reader("select", 2, SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)[0])["hr"], 0)
        ex, ey = grid.highlight_left_edge(2)
        framed = screen.wait_shot("access-selected", lambda s: s.pixel(w.left + ex, w.top + ey) == (255, 0, 0))
        self.assertEqual(framed.pixel(w.left + ex, w.top + ey), (255, 0, 0), "item 2 is not framed")
        self.assertEqual(answer(reader("focus")[0])["selection"], 2)
        self.assertTrue(tree(2)["item:2"]["state"] & SELECTED)

        # Bad requests get errors, never another item's data.
        bad = {line.split()[0]: answer(line) for line in reader("bad")}
        self.assertEqual(bad["child0"]["hr"], 0)
        self.assertEqual(bad["minus1"]["hr"], E_INVALIDARG)
        self.assertEqual(bad["pastcount"]["hr"], E_INVALIDARG)
        self.assertEqual(bad["last"]["hr"], 0)
        self.assertEqual(bad["bstr"]["hr"], E_INVALIDARG)
        self.assertEqual((bad["outside"]["hr"], bad["outside"]["vt"]), (1, 0))  # S_FALSE, VT_EMPTY
        self.assertNotEqual(bad["null"]["hr"], 0)
        self.assertEqual(bad["itemchild"]["hr"], 1, "an item is a simple element (S_FALSE)")

        # The default action of an item opens it as a double click does.
        self.assertEqual(answer(reader("act", "item:3")[0])["hr"], 0)
        self.assertIsNotNone(recorded(recorder), "the item's default action did not open it")
        # A menu button's opens its menu.
        self.assertEqual(answer(reader("act", "button:3")[0])["hr"], 0)
        self.assertEqual(probe("menu", 10000)[0], 0, "the menu of 类别 did not come up")
        focus_launcher()
        screen.xdotool("key", "Escape")
        self.assertTrue(wait_until(lambda: probe("menu", 0)[0] != 0, 5), "the menu stayed")
        # A tab's opens its category; an object of the old list answers that it is gone.
        stale = answer(reader("stale", 2)[0])
        self.assertEqual((stale["newname"], stale["old"], stale["new"]), ("工具", CO_E_OBJNOTCONNECTED, 0))

        # After the window has closed, a kept object answers an error.
        gone = answer(reader("closed")[0])
        self.assertEqual(gone["gone"], 1)
        self.assertNotEqual(gone["client"], 0)
        self.assertNotEqual(gone["list"], 0)
        self.assertEqual(app.wait_exit(20), 0)

    def test_events_while_keys_move_the_selection_and_a_query_is_typed(self):
        app = self.new_launcher()
        items = [("Alpha", MISSING), ("Beta", MISSING), ("Gamma", MISSING), ("Delta", MISSING)]
        self.start(app, {"常用": items, "工具": [("bbq", MISSING), ("zz", MISSING)]}, "常用")
        self.assertEqual(answer(reader("select", 1, SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)[0])["hr"], 0)
        focus_launcher()
        self.assertTrue(wait_until(lambda: probe("focus", "TovenkMainWindow")[1][1:] == ["TovenkCanvas"], 5),
                        "the canvas did not take the keys")

        hook = subprocess.Popen([WINE, CLIENT, "events", "15000"], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: hook.poll() is None and hook.kill())
        lines = []
        ready = threading.Event()

        def read():
            for raw in hook.stdout:
                line = raw.decode("ascii", "replace").strip()
                if line == "ready":
                    ready.set()
                else:
                    lines.append(line)
        reader_thread = threading.Thread(target=read, daemon=True)
        reader_thread.start()
        self.assertTrue(ready.wait(60), "the event hook did not start")

        def events_named(kind, since=0):
            """The events of that kind since line `since`: {"child", "role", "state", "name"}."""
            found = []
            for line in lines[since:]:
                words = line.split()
                if words[0] != kind or len(words) < 6:
                    continue
                event = fields("x " + " ".join(words[3:]))
                event["child"] = int(words[2])
                found.append(event)
            return found

        probe("keys", hex(VK_RIGHT))
        self.assertTrue(wait_until(lambda: any(e["child"] == 2 for e in events_named("focus")), 10),
                        "no focus event for the item Right selected: %s" % lines)
        focus = [e for e in events_named("focus") if e["child"] == 2][0]
        self.assertEqual((focus["name"], focus["role"]), ("Beta", ROLE_LISTITEM))
        self.assertTrue(focus["state"] & SELECTED and focus["state"] & FOCUSED)
        self.assertTrue(any(e["child"] == 2 and e["name"] == "Beta" for e in events_named("selection")))

        probe("keys", hex(VK_DOWN))
        self.assertTrue(wait_until(lambda: any(e["name"] == "Delta" for e in events_named("focus")), 10),
                        "no focus event for the item Down selected: %s" % lines)

        mark = len(lines)
        probe("keys", hex(ord("B")))
        self.assertTrue(wait_until(lambda: events_named("namechange", mark) and events_named("reorder", mark), 10),
                        "typing announced no new list: %s" % lines[mark:])
        self.assertEqual(events_named("namechange", mark)[0]["name"], "查找：b")
        # The first result counts as selected: what Enter would open is named.
        self.assertTrue(wait_until(lambda: any(e["child"] == 1 for e in events_named("focus", mark)), 10))
        first = [e for e in events_named("focus", mark) if e["child"] == 1][0]
        self.assertEqual(first["role"], ROLE_LISTITEM)
        self.assertIn(first["name"], ("Beta", "bbq"))
        self.assertTrue(first["state"] & SELECTED)

        mark = len(lines)
        probe("keys", hex(VK_BACK))
        self.assertTrue(wait_until(lambda: events_named("namechange", mark), 10), "the query's end was not announced")
        self.assertEqual(events_named("namechange", mark)[0]["name"], "常用")
        hook.kill()

    def test_a_walk_of_ten_thousand_items_while_the_category_switches(self):
        app = self.new_launcher()
        many = [("n%d" % i, MISSING) for i in range(1, 10001)]
        self.start(app, {"大": many, "小": [("s1", MISSING), ("s2", MISSING)]}, "大")
        whole = answer(reader("walk", "n", timeout=600)[0])
        self.assertEqual((whole["count"], whole["read"], whole["wrong"], whole["stopped"]), (10000, 10000, 0, 0))
        print("walk of 10,000 names: slowest call %s ms" % whole["slowest"])
        switched = answer(reader("walk", "n", 2, timeout=600)[0])
        self.assertEqual(switched["wrong"], 0, "a name of another item was read")
        self.assertEqual(switched["stopped"], CO_E_OBJNOTCONNECTED)
        self.assertGreaterEqual(switched["at"], 10000 // 3)
        self.assertEqual(tree(0)["list"]["name"], "小")


if __name__ == "__main__":
    unittest.main()
