"""Items, drops, the item menu and the input box for the end-to-end scenarios of the drop intake and
the item commands.

Items live in the category "cat", opened at start; each has a cached icon (a one-colour BMP) so
that it shows in the grid from the first paint. The window is placed at a known spot with one
column, so item j sits in row j. Drops come from another process through an X11 XDND drag source
($TOVENK_XDND_DROP), the way a file manager drops; items started by the launcher are copies of
arg_recorder.exe, which writes its arguments and current folder into "<its path>.args".
"""
import os
import shutil
import subprocess
import time


import e2e_screen as screen
from tovenk_e2e import MAIN_CLASS, PROBE, WINE, probe, read_ini, unhex, wait_until, write_bmp, write_ini

TOOLS = os.path.dirname(PROBE)
RECORDER = os.path.join(TOOLS, "arg_recorder.exe")
INPUT_PROBE = os.path.join(TOOLS, "input_probe.exe")
XDND_DROP = os.environ.get("TOVENK_XDND_DROP", "")

CATEGORY = "cat"
TARGET, ARGUMENTS, ICON_SOURCE, ICON_HASH = "文件位置", "运行参数", "图标位置", "图标hash"
ICON = "e2e0" * 8 + ".bmp"  # a cached icon's name: 32 hexadecimal digits and the extension
WINDOW_AT = {"左边": "200", "顶边": "150", "宽": "320", "高": "560"}

# The item menu of an item that is not a folder, in the order the keys meet its entries ("预览内容(目录)",
# first of all, shows only for a folder). choose() picks an entry by its place here.
OPEN_ITEM, SIMULATED_RUN, OPEN_LOCATION, ITEM_START_WITH_SYSTEM = "打开项目", "手动运行(模拟)", "打开文件位置", "设置开机启动"
RENAME_ITEM, CHANGE_ARGUMENTS, CHANGE_ICON, DELETE_ITEM = "更改项目名称", "更改项目命令行", "更改/自定义图标", "删除项目"
ITEM_SHORTCUT = "生成快捷方式"
ITEM_MENU = (OPEN_ITEM, SIMULATED_RUN, OPEN_LOCATION, ITEM_START_WITH_SYSTEM, RENAME_ITEM, CHANGE_ARGUMENTS, CHANGE_ICON,
             DELETE_ITEM, ITEM_SHORTCUT)
REPAIR_DROP = 1011  # a command identifier (WM_COMMAND) of the settings menu
IDOK, IDCANCEL = 1, 2


class Grid:
    """Where the launcher paints the items of the one category "cat" in one column (icon size 64,
    names of 16 bytes), in window coordinates."""
    panel = 8 + 6 * len(CATEGORY)
    cell_width, cell_height = 7 * 16 + 64 + 6, 64 + 8

    def item_centre(self, j):
        return self.panel + 12 + self.cell_width // 2, (j - 1) * self.cell_height + 26 + self.cell_height // 2

    def icon(self, j):
        """Top left corner of item j's 64 x 64 icon."""
        return self.panel + 16, (j - 1) * self.cell_height + 30


def item(target, arguments=None):
    """The keys of one item's section; `arguments` None leaves "运行参数" out (a document)."""
    keys = {TARGET: target}
    if arguments is not None:
        keys[ARGUMENTS] = arguments
    keys[ICON_HASH] = ICON
    return keys


def prepare(launcher, items, extra_settings=None):
    """Writes the category "cat" with `items` ({name: keys}, in grid order) and the settings that
    open it in a window at WINDOW_AT with one column."""
    os.makedirs(launcher.data_dir, exist_ok=True)
    write_bmp(os.path.join(launcher.data_dir, ICON), 64, 64, (0, 200, 0))
    write_ini(category_path(launcher), items)
    keys = {"类别": CATEGORY + "#@#@#", "上次打开": CATEGORY, "横向图标列数": "1"}
    keys.update(extra_settings or {})
    launcher.write_settings({"类别数据": keys, "窗口数据": dict(WINDOW_AT)})


def start(test, items, extra_settings=None):
    """A launcher with `items`, started, once it shows them; (launcher, window, grid)."""
    app = test.new_launcher()
    prepare(app, items, extra_settings)
    app.start()
    window = app.window()
    test.assertIsNotNone(window, "the main window did not come up")
    grid = Grid()
    if items:
        # The items are loaded after the window shows; a press before that finds no item.
        x, y = grid.icon(1)
        at = (window.left + x + 5, window.top + y + 5)
        shot = screen.wait_shot("items-start", lambda s: s.pixel(*at) == (0, 200, 0))
        test.assertEqual(shot.pixel(*at), (0, 200, 0), "the items are not shown")
    return app, window, grid


def category_path(launcher):
    return os.path.join(launcher.data_dir, CATEGORY + ".ini")


def sections(launcher):
    """{name: keys} of the category file, in file order."""
    path = category_path(launcher)
    return read_ini(path) if os.path.exists(path) else {}


def wait_sections(launcher, count, timeout=20):
    """The sections once there are `count` of them (or what there is after `timeout`)."""
    wait_until(lambda: len(sections(launcher)) == count, timeout)
    return sections(launcher)


# --- Items started by the launcher ---------------------------------------------------------------

def install_recorder(launcher, relative):
    """A copy of arg_recorder.exe at run folder + `relative` (with "/" between folders)."""
    path = os.path.join(launcher.run_dir, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    shutil.copy(RECORDER, path)
    return path


def recorded_lines(recorder_path, timeout=15):
    """The recorder's lines as bytes (arguments and current folder in code page 936, arguments in
    UTF-8), or None when it did not run."""
    record = recorder_path + ".args"
    if not wait_until(lambda: os.path.exists(record), timeout):
        return None
    with open(record, "rb") as f:
        return f.read().split(b"\r\n")


def recorded(recorder_path, timeout=15):
    """(arguments, current folder) the recorder was started with, or None when it did not run."""
    lines = recorded_lines(recorder_path, timeout)
    return None if lines is None else (lines[0].decode("gbk"), lines[1].decode("gbk"))


def recorded_wide(recorder_path, timeout=15):
    """The arguments the recorder was started with, as the system has them in Unicode, or None."""
    lines = recorded_lines(recorder_path, timeout)
    return None if lines is None else lines[2].decode("utf-8")


def dos_path(unix_path):
    """How Wine names a path of the Unix file system (drive Z:)."""
    return "Z:" + unix_path.replace("/", "\\")


# --- Pointer on items, the item menu ---------------------------------------------------------------

def item_point(window, grid, j):
    x, y = grid.item_centre(j)
    return window.left + x, window.top + y


def pointer_to(x, y):
    screen.move_pointer(x, y)


def click(x, y, button=1):
    pointer_to(x, y)
    screen.xdotool("click", button)
    time.sleep(0.3)


def double_click(x, y):
    pointer_to(x, y)
    screen.xdotool("click", "--repeat", 2, "--delay", 80, 1)
    time.sleep(0.3)


def double_click_item(window, grid, j):
    double_click(*item_point(window, grid, j))


def open_item_menu(test, window, grid, j):
    """Right press on item j; the item menu must come up."""
    click(*item_point(window, grid, j), button=3)
    code, _ = probe("menu", 10000)
    test.assertEqual(code, 0, "the item menu did not come up")


def focus_launcher():
    """Gives the X input focus to the launcher's main window. Without a window manager, Wine
    leaves the focus where it was when a window is clicked, and when a message box closes it may
    hand it to another program's window (the shell's tray); keys would then go there."""
    code, fields = probe("prop", MAIN_CLASS, "__wine_x11_whole_window")
    if code != 0 or not fields or not int(fields[0], 16):
        return  # no X window of its own (hidden): the menu's keys go where the focus is
    x_window = str(int(fields[0], 16))

    def focused():
        done = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=30, env=screen.TOOL_ENV)
        return done.stdout.strip() == x_window

    if not focused():
        subprocess.run(["xdotool", "windowfocus", x_window], stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=30, env=screen.TOOL_ENV)
        if not wait_until(focused, 5):
            raise AssertionError("the launcher's window did not get the X focus: keys would go elsewhere")


def menu_keys(*keys):
    """Keys to the launcher's open popup menu, e.g. ("Down", "Return"); waits until it has closed."""
    focus_launcher()
    for key in keys:
        screen.xdotool("key", key)
        time.sleep(0.05)
    if not wait_until(lambda: probe("menu", 0)[0] != 0, 10):
        raise AssertionError("the menu is still open after the keys %s" % " ".join(keys))


def choose(test, window, grid, j, entry):
    """Item j's menu opened by a right press, and `entry` of ITEM_MENU picked in it with the keys,
    as a user does: the menu itself sends the command."""
    open_item_menu(test, window, grid, j)
    menu_keys(*(["Down"] * (ITEM_MENU.index(entry) + 1)), "Return")


def explorer_window_named(name):
    """True when Wine's Explorer shows a window with that title (an X window of explorer.exe)."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, stdin=subprocess.DEVNULL,
                          timeout=30, env=screen.TOOL_ENV).stdout
    return ('"%s": ("explorer.exe"' % name) in tree


# --- Drops ----------------------------------------------------------------------------------------

def drop(window, unix_paths, at=(150, 200)):
    """Drops the paths on the launcher at window point `at`, from another process; the drag
    source's exit code (0 once the drop was taken)."""
    assert XDND_DROP, "TOVENK_XDND_DROP is not set"
    done = subprocess.run([XDND_DROP, str(window.left + at[0]), str(window.top + at[1]), *unix_paths],
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=60, env=screen.TOOL_ENV)
    return done.returncode


# --- The input box ----------------------------------------------------------------------------------

class InputBox:
    def __init__(self, fields):
        self.hwnd = fields[0]
        self.caption = unhex(fields[1]).decode("gbk")
        self.prompt = unhex(fields[2]).decode("gbk")
        self.text = unhex(fields[3]).decode("gbk")

    def answer(self, text):
        """Types `text` over the field and presses OK."""
        hexed = text.encode("gbk").hex() or "-"
        subprocess.run([WINE, INPUT_PROBE, "type", self.hwnd, hexed], stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=60, check=True)
        probe("press", self.hwnd, IDOK)

    def cancel(self):
        probe("press", self.hwnd, IDCANCEL)


def input_box(wait=30.0):
    """The launcher's input box once it is on the screen, or None."""
    done = subprocess.run([WINE, INPUT_PROBE, "find", str(int(wait * 1000))], stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=60)
    if done.returncode != 0:
        return None
    return InputBox(done.stdout.decode("ascii", "replace").split())


def no_box_left(app):
    """True when neither a message box nor an input box is open."""
    return app.message_box(wait=0.2) is None and input_box(wait=0.2) is None
