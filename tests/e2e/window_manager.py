#!/usr/bin/env python3
"""The real program under the openbox window manager, in a virtual X display.

usage: window_manager.py CASE VELLUMIR_EXECUTABLE
  first-start-centred   the first start is centred on the screen, frame included
  restarts-keep-place   five restarts bring the window back where it was, no drift
  maximised-comes-back  maximised by the window manager, the layout fills the
                        screen; closed so, it comes back maximised and restores
                        to the saved rectangle
  minimum-size          the window manager refuses sizes below the template size
  small-screen          on a 1280 x 700 screen the window opens maximised within
                        it, its minimum cut to the screen, and Ctrl+O opens the
                        open-file dialog

Each case copies the program into a fresh program folder with HOME and
XDG_CONFIG_HOME beside it, and starts its own display and window manager.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SCREEN = (1280, 1024)
SMALL_SCREEN = (1280, 700)
TITLE = r"^Vellumir \(2012\.05\.01/02\)$"
HERE = os.path.dirname(os.path.abspath(__file__))
WITH_XVFB = os.path.join(HERE, "..", "..", "tools", "xvfb", "with-xvfb")
MAXIMISE = os.path.join(HERE, "..", "..", "tools", "xvfb", "wm-maximise")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=90).stdout


# --- X11 through the tools ---

def set_maximised(window, on):
    """Asks the window manager to maximise or restore, as a pager does."""
    run(MAXIMISE, str(window), "on" if on else "off")


def frame_extents(window):
    """left, right, top, bottom; None before the window manager has set them."""
    text = run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
    if "=" not in text:
        return None
    return tuple(int(v) for v in text.split("=")[1].split(","))


def is_maximised(window):
    state = run("xprop", "-id", str(window), "_NET_WM_STATE")
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def client_rect(window):
    """The window's own area on the screen: left, top, width, height."""
    values = {}
    for line in run("xwininfo", "-id", str(window)).splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def outer_rect(window):
    """The rectangle with the frame: left, top, right, bottom."""
    left, right, top, bottom = frame_extents(window)
    x, y, width, height = client_rect(window)
    return (x - left, y - top, x + width + right, y + height + bottom)


def settled(read, timeout=30.0):
    """read()'s value once it is set (not None or False) and has stayed the
    same for a moment."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        value = read()
        if value and value == last:
            return value
        last = value
        time.sleep(0.25)
    raise Failure(f"no steady value; last {last}")


def visible_windows(pid):
    """How many of the process's windows are shown."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True, timeout=90).stdout
    return len(found.split())


def minimum_size(window):
    for line in run("xprop", "-id", str(window), "WM_NORMAL_HINTS").splitlines():
        if "minimum size" in line:
            width, _, height = line.split(":")[1].split()
            return int(width), int(height)
    raise Failure("WM_NORMAL_HINTS has no minimum size")


# --- the program ---

class Program:
    def __init__(self, folder):
        self.folder = folder

    def __enter__(self):
        self.process = subprocess.Popen([os.path.join(self.folder, "Vellumir")], stdout=subprocess.DEVNULL)
        try:
            self.window = self.find_window()
            settled(lambda: self.running() and frame_extents(self.window) and outer_rect(self.window))
        except BaseException:
            self.end()
            raise
        return self

    def running(self):
        """True while the program runs; a failure with the reason once it has ended."""
        check(self.process.poll() is None, f"Vellumir ended early with {self.process.returncode}")
        return True

    def find_window(self, timeout=60.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                                   capture_output=True, text=True, timeout=30).stdout.split()
            if found:
                return int(found[0])
            self.running()
            time.sleep(0.1)
        raise Failure(f"no window named {TITLE} showed within {timeout:.0f} s")

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def close(self):
        """Escape, as the user closes it; the preferences are saved."""
        run("xdotool", "windowactivate", "--sync", str(self.window))
        run("xdotool", "key", "--clearmodifiers", "Escape")
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("Vellumir did not close on Escape")
        check(self.process.returncode == 0, f"Vellumir ended with {self.process.returncode}")

    def __exit__(self, *exception):
        self.end()

    def saved(self):
        """zoomed and the restored rectangle from the preference file."""
        with open(os.path.join(self.folder, "work", "Vellumir.pref"), "rb") as f:
            record = f.read()
        check(len(record) == 84, f"the preference file has {len(record)} bytes")
        zoomed, *rect = struct.unpack_from("<5i", record, 32)
        return zoomed, tuple(rect)


def first_start_centred(folder):
    with Program(folder) as program:
        left, top, right, bottom = outer_rect(program.window)
        check(frame_extents(program.window)[2] > 0, "the window manager drew no title bar")
        width, height = right - left, bottom - top
        expected_left = (width + SCREEN[0]) // 2 - width
        expected_top = (height + SCREEN[1]) // 2 - height
        check((left, top) == (expected_left, expected_top),
              f"outer rectangle {(left, top, right, bottom)}, centred it starts at {(expected_left, expected_top)}")
        check(client_rect(program.window)[2:] == minimum_size(program.window),
              "the first start is not at the template size")
        program.close()


def restarts_keep_place(folder):
    with Program(folder) as program:
        # Somewhere else than the centre, and larger than the template.
        run("xdotool", "windowsize", "--sync", str(program.window), "1000", "800")
        run("xdotool", "windowmove", "--sync", str(program.window), "37", "21")
        place = settled(lambda: outer_rect(program.window))
        program.close()
        check(program.saved() == (0, place), f"saved {program.saved()}, the window was at {place}")
    for run_number in range(1, 6):
        with Program(folder) as program:
            now = outer_rect(program.window)
            check(now == place, f"restart {run_number}: at {now}, was at {place}")
            program.close()
            check(program.saved() == (0, place), f"restart {run_number}: saved {program.saved()}")


def grab(window, left, top, width, height, kind):
    """A rectangle of the screen, in the window's own coordinates, as an image
    file's bytes of the given kind (txt: one pixel a line)."""
    x, y, _, _ = client_rect(window)
    return subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x + left}+{y + top}",
                           "+repage", "-depth", "8", f"{kind}:-"],
                          check=True, capture_output=True, timeout=90).stdout


def layout_marks(window):
    """Where the layout put things, seen from the window's right edge and from
    its bottom: the picture of the control column's top, and the distance
    from the bottom edge to the zoom graphs' last white row."""
    _, _, width, height = client_rect(window)
    column = grab(window, width - 190, 30, 190, 300, "ppm")
    below = grab(window, 30, 0, 1, height, "txt").decode().splitlines()[1:]
    last_white = max(row for row, line in enumerate(below) if "#FFFFFF" in line.upper())
    return column, height - last_white


def maximised_comes_back(folder):
    with Program(folder) as program:
        run("xdotool", "windowmove", "--sync", str(program.window), "60", "40")
        normal = settled(lambda: outer_rect(program.window))
        marks = settled(lambda: layout_marks(program.window))
        set_maximised(program.window, True)
        settled(lambda: is_maximised(program.window) and client_rect(program.window))
        _, _, width, height = client_rect(program.window)
        check(width >= SCREEN[0] - 20 and height >= SCREEN[1] - 60, f"maximised to {width} x {height} only")
        # The column moved with the right edge and the graphs grew to the bottom.
        check(settled(lambda: layout_marks(program.window)) == marks,
              "the layout does not fill the maximised window")
        program.close()
        check(program.saved() == (1, normal), f"saved {program.saved()}, restored rectangle {normal}")
    with Program(folder) as program:
        settled(lambda: is_maximised(program.window))
        set_maximised(program.window, False)
        restored = settled(lambda: not is_maximised(program.window) and outer_rect(program.window))
        check(restored == normal, f"restored to {restored}, saved {normal}")
        program.close()


def drag_corner(window, dx, dy):
    """Drags the bottom-right corner of the window's frame by dx, dy."""
    left, top, right, bottom = outer_rect(window)
    x, y = right - 2, bottom - 2
    run("xdotool", "mousemove", str(x), str(y), "sleep", "0.1", "mousedown", "1")
    for step in range(1, 11):
        run("xdotool", "mousemove", str(x + dx * step // 10), str(y + dy * step // 10), "sleep", "0.05")
    run("xdotool", "mouseup", "1")
    return settled(lambda: client_rect(window)[2:])


def minimum_size_refused(folder):
    with Program(folder) as program:
        template = client_rect(program.window)[2:]
        check(minimum_size(program.window) == template,
              f"minimum size {minimum_size(program.window)}, template size {template}")
        larger = (template[0] + 60, template[1] + 40)
        check(drag_corner(program.window, 60, 40) == larger, "dragging the corner does not resize")
        size = drag_corner(program.window, -400, -300)
        check(size == template, f"dragged to {size}, below the template size {template}")
        # A program's request to shrink it is refused too.
        run("xdotool", "windowsize", str(program.window), "300", "200")
        size = settled(lambda: client_rect(program.window)[2:])
        check(size == template, f"shrunk to {size}, below the template size {template}")
        program.close()


def small_screen(folder):
    with Program(folder) as program:
        settled(lambda: is_maximised(program.window) and client_rect(program.window))
        left, top, right, bottom = outer_rect(program.window)
        check(left >= 0 and top >= 0 and right <= SMALL_SCREEN[0] and bottom <= SMALL_SCREEN[1],
              f"outer rectangle {(left, top, right, bottom)} leaves the {SMALL_SCREEN} screen")
        width, height = minimum_size(program.window)
        check(width <= SMALL_SCREEN[0] and height <= SMALL_SCREEN[1],
              f"minimum size {width} x {height} exceeds the screen")
        # The file buttons may be cut off; the menu's key still opens a file.
        run("xdotool", "windowactivate", "--sync", str(program.window))
        run("xdotool", "key", "--clearmodifiers", "ctrl+o")
        settled(lambda: visible_windows(program.process.pid) >= 2)
        run("xdotool", "key", "--clearmodifiers", "Escape")
        program.close()


CASES = {
    "first-start-centred": first_start_centred,
    "restarts-keep-place": restarts_keep_place,
    "maximised-comes-back": maximised_comes_back,
    "minimum-size": minimum_size_refused,
    "small-screen": small_screen,
}


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        try:
            CASES[sys.argv[2]](sys.argv[3])
        except (Failure, subprocess.SubprocessError) as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
        print(f"{sys.argv[2]}: passed")
        return 0
    if len(sys.argv) != 3 or sys.argv[1] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    case, executable = sys.argv[1:]
    with tempfile.TemporaryDirectory() as scratch:
        folder = os.path.join(scratch, "program")
        os.mkdir(folder)
        shutil.copy(executable, os.path.join(folder, "Vellumir"))
        home = os.path.join(scratch, "home")
        os.mkdir(home)
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        width, height = SMALL_SCREEN if case == "small-screen" else SCREEN
        screen = f"{width}x{height}x24"
        return subprocess.run([WITH_XVFB, "--wm", "--screen", screen, "--", sys.executable, __file__,
                               "--inside", case, folder], env=environment).returncode


if __name__ == "__main__":
    sys.exit(main())
