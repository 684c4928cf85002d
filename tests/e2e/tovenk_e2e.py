"""Drives the real Tovenk.exe under Wine for the end-to-end scenarios.

Every scenario runs a copy of the program from a fresh temporary run folder, so the program's
data folder appears there. Windows are looked at and driven with winprobe.exe (a small Win32
program of ours); texts cross as hex bytes in code page 936.
"""
import os
import shutil
import struct
import subprocess
import tempfile
import threading
import time
import unittest

WINE = os.environ.get("WINE", "")
EXE = os.environ.get("TOVENK_EXE", "")
# Where the program under test runs emulated, the programs that drive it come from a build that runs
# natively (TOVENK_HELPER_DIR: winprobe.exe, input_probe.exe, arg_recorder.exe, ...), so that each
# look at a window costs milliseconds, not a minute.
HELPER_DIR = os.environ.get("TOVENK_HELPER_DIR", "")
PROBE = os.path.join(HELPER_DIR, "winprobe.exe") if HELPER_DIR else os.environ.get("TOVENK_WINPROBE", "")
MAIN_CLASS = "TovenkMainWindow"
IDOK, IDYES, IDNO = 1, 6, 7
WM_CLOSE, WM_COMMAND = 0x0010, 0x0111


def require_session():
    missing = [n for n, v in (("WINE", WINE), ("TOVENK_EXE", EXE), ("TOVENK_WINPROBE", PROBE)) if not v]
    if missing:
        raise SystemExit("e2e: %s not set: run through ctest inside scripts/with-wine.sh" % ", ".join(missing))


def unhex(text):
    return b"" if text == "-" else bytes.fromhex(text)


def gbk(text):
    return text.encode("gbk")


def program_is_32_bit(path=None):
    """True when the program under test is a PE32 (i386) file, read from its headers."""
    with open(path or EXE, "rb") as f:
        head = f.read(4096)
    pe = int.from_bytes(head[0x3C:0x40], "little")
    return head[pe + 4:pe + 6] == b"\x4c\x01"


def registry_view():
    """The `reg` switch for the registry view the program sees: a 32-bit program on 64-bit
    Windows reads and writes HKLM\\Software through the 32-bit view."""
    return "/reg:32" if program_is_32_bit() else "/reg:64"

def probe(*args):
    """Runs winprobe; returns (exit code, output fields)."""
    done = subprocess.run([WINE, PROBE, *map(str, args)], stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode("ascii", "replace").split()


def read_ini(path):
    """A plain reading of a profile file: {section: {key: value}}, names as text, first wins."""
    sections, current = {}, None
    with open(path, "rb") as f:
        for raw in f.read().split(b"\n"):
            line = raw.strip(b" \t\r")
            if line.startswith(b"[") and b"]" in line:
                current = sections.setdefault(line[1:line.rindex(b"]")].decode("gbk"), {})
            elif current is not None and b"=" in line:
                key, value = line.split(b"=", 1)
                current.setdefault(key.strip().decode("gbk"), value.strip().decode("gbk"))
    return sections


def write_ini(path, sections):
    """Writes {section: {key: value}} as a profile file in code page 936 with CR LF lines."""
    lines = []
    for section, keys in sections.items():
        lines.append(b"[" + gbk(section) + b"]")
        lines.extend(gbk(k) + b"=" + gbk(v) for k, v in keys.items())
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines) + b"\r\n")


def write_bmp(path, width, height, rgb):
    """A 24-bit bottom-up BMP of one colour."""
    stride = (width * 3 + 3) // 4 * 4
    row = bytes((rgb[2], rgb[1], rgb[0])) * width + b"\0" * (stride - width * 3)
    pixels = row * height
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def wait_until(predicate, timeout, step=0.1):
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= end:
            return value
        time.sleep(step)


def identity(path):
    """What changes when a file is rewritten (a rewrite moves a new file into place)."""
    try:
        st = os.stat(path)
        return st.st_ino, st.st_mtime_ns, st.st_size
    except OSError:
        return None


class FileWatch:
    """Polls a file every 10 ms and keeps the moments at which its identity changed."""

    def __init__(self, path):
        self.path, self.changes, self._stop = path, [], threading.Event()
        self._last = identity(path)
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _run(self):
        while not self._stop.is_set():
            now = identity(self.path)
            if now != self._last:
                self.changes.append(time.monotonic())
                self._last = now
            time.sleep(0.01)

    def stop(self):
        self._stop.set()
        self._thread.join()
        return self.changes


def quiet(path, still, timeout):
    """True once the file has not changed for `still` seconds (within `timeout`)."""
    end = time.monotonic() + timeout
    last, since = identity(path), time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.05)
        now = identity(path)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= still:
            return True
    return False


class Window:
    def __init__(self, fields):
        self.hwnd = fields[0]
        self.visible = fields[1] == "1"
        self.left, self.top, right, bottom = map(int, fields[2:6])
        self.width, self.height = right - self.left, bottom - self.top
        self.caption = unhex(fields[6]).decode("gbk")


class Launcher:
    """One copy of the program in its own run folder."""

    def __init__(self, run_dir=None):
        require_session()
        self.run_dir = run_dir or tempfile.mkdtemp(prefix="tovenk-e2e-")
        self.exe = os.path.join(self.run_dir, "Tovenk.exe")
        if not os.path.exists(self.exe):
            shutil.copy(EXE, self.exe)
        self.data_dir = os.path.join(self.run_dir, "data")
        self.settings_path = os.path.join(self.data_dir, "data.s")
        self.process = None

    def write_settings(self, sections):
        os.makedirs(self.data_dir, exist_ok=True)
        write_ini(self.settings_path, sections)

    def settings(self):
        return read_ini(self.settings_path) if os.path.exists(self.settings_path) else {}

    def start(self, first_start=False):
        """Starts the program; unless `first_start`, as one that has run from this folder before
        (its lock file is there), so that the donation panel of a very first start stays away."""
        if not first_start:
            self.mark_started_before()
        self.process = self.spawn()
        return self

    def mark_started_before(self):
        lock = os.path.join(self.data_dir, "tvk.s")
        if os.path.isfile(self.data_dir) or os.path.exists(lock):
            return
        os.makedirs(self.data_dir, exist_ok=True)
        with open(lock, "wb") as f:
            f.write(b"\x00")

    def spawn(self):
        return subprocess.Popen([WINE, self.exe], cwd=self.run_dir, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def window(self, wait=30.0, visible=True):
        """The main window once it exists (and is visible, when asked), else None."""
        def look():
            code, fields = probe("window", MAIN_CLASS)
            if code != 0:
                return None
            found = Window(fields)
            return found if (found.visible or not visible) else None
        return wait_until(look, wait)

    def message_box(self, wait=30.0):
        """(hwnd, caption, text) of a message box on screen, or None."""
        code, fields = probe("msgbox", int(wait * 1000))
        if code != 0:
            return None
        return fields[0], unhex(fields[1]).decode("gbk"), unhex(fields[2]).decode("gbk")

    def press(self, box_hwnd, control_id):
        probe("press", box_hwnd, control_id)

    def close(self):
        """A close request from the system, as Alt+F4 or the taskbar would send."""
        probe("close", MAIN_CLASS)

    def command(self, command_id):
        """Posts a menu command to the main window, which must be there."""
        code, fields = probe("window", MAIN_CLASS)
        if code != 0:
            raise AssertionError("no main window to send the command %d to" % command_id)
        if probe("post", fields[0], WM_COMMAND, command_id, 0)[0] != 0:
            raise AssertionError("the command %d could not be posted to the main window" % command_id)

    def answers(self, wait=10.0):
        """True once the main window's thread has handled a message sent now: everything it was
        doing before (a box that returned, a press) is done, and it still runs its loop."""
        return probe("answers", MAIN_CLASS, int(wait * 1000))[0] == 0

    def wait_exit(self, timeout=10.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait(10)
        # Leave no window behind for the next scenario: it would find this one.
        if not wait_until(lambda: probe("count", MAIN_CLASS)[1] == ["0"], 20):
            raise AssertionError("a main window is still there after its program ended")

    def cleanup(self):
        self.stop()
        shutil.rmtree(self.run_dir, ignore_errors=True)


class LauncherTestCase(unittest.TestCase):
    """Gives each test a fresh launcher and always stops it."""

    def new_launcher(self):
        launcher = Launcher()
        self.addCleanup(launcher.cleanup)
        return launcher
