#!/usr/bin/env python3
"""Starts the real program under Xvfb and takes the paths a person takes, with real X input.

Each scenario runs the program binary copied, with its French data files and its manual, into a
folder of its own (the program keeps its settings and writes its files beside itself), on a
display of its own with a window manager (openbox), as on a user's desktop. Keys and clicks go
through the X server (xdotool), so they reach whichever widget holds the focus, as a keyboard and
a mouse do. Message boxes are answered here. Every wait is on what the program shows or writes,
never on a time it is expected to take, so that a busy machine only makes a scenario slower. The
program must end cleanly when its window is closed: exit status 0 and no sanitizer report.

    desktop_paths.py SCENARIO --program BIN --data-dir DIR --out-dir DIR [--suppressions FILE]

A failure leaves a screenshot SCENARIO-failure.png in the out folder. Only the standard library is
used; Xvfb, openbox, xdotool, xwd, xprop and xwininfo must be installed (./build.sh installs
them).
"""

import argparse
import ctypes
import os
import re
import resource
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

TITLE = "Tessavon 1.0"
FIRST_USE_TITLE = "Preparing for first use..."
DATA_FILES = ("celexFRE.txt", "bigrFRE.txt", "biposFRE.txt", "manual.html")
# A page control's tab bar lies along its top edge, at the window's top left; this point is on the
# first tab whatever the tabs' widths. The wheel over the tab bar goes one page per notch.
TAB_BAR_POINT = (30, 22)
# "Close" is the rightmost button under the pane, at the window's bottom right.
CLOSE_BUTTON_FROM_BOTTOM_RIGHT = (35, 22)
MAIN_WINDOW_MIN_WIDTH = 700  # it cannot be made narrower than 782 pixels
WAIT = 30.0  # seconds for anything the program must do; a debug build with sanitizers is slow
# The window manager's configuration: a user's usual one (new windows and clicked windows get the
# keyboard, which does not follow the mouse; windows have title bars), with no keys of its own, so
# that every key the scenarios type reaches the program.
OPENBOX_CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse><focusLast>yes</focusLast></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
"""


class Failure(Exception):
    pass


def _die_with_parent():
    # Nothing this test starts outlives it, even when it is killed.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def need_tool(name, package):
    path = shutil.which(name)
    if path is None:
        raise Failure(f"{name} is not installed: the end-to-end tests need it "
                      f"(Debian package {package}, which ./build.sh installs)")
    return path


# ---------------------------------------------------------------- screen pictures

class Picture:
    """A window's or the screen's pixels, from xwd (a true-colour ZPixmap)."""

    def __init__(self, raw):
        h = struct.unpack(">25I", raw[:100])
        header_size, self.width, self.height = h[0], h[4], h[5]
        byte_order, bits_per_pixel, self.stride, colours = h[7], h[11], h[12], h[19]
        self.pixel = bits_per_pixel // 8
        if bits_per_pixel not in (24, 32):
            raise Failure(f"unexpected screenshot format: {bits_per_pixel} bits per pixel")
        self.data = raw[header_size + colours * 12:]
        # Little-endian pixels read B, G, R(, pad); big-endian (pad,) R, G, B.
        pad = self.pixel - 3
        self.rgb = (2, 1, 0) if byte_order == 0 else (pad, pad + 1, pad + 2)

    def row_rgb(self, y):
        start = y * self.stride
        line = self.data[start:start + self.width * self.pixel]
        r, g, b = (line[i::self.pixel] for i in self.rgb)
        return r, g, b

    def white_boxes(self, min_width=6):
        """Rectangles of pure white (edit boxes, check boxes, the pane), as (x, y, w, h).

        A rectangle is a run of white pixels that starts and ends at the same columns on
        consecutive rows; text inside a box splits it, so only its blank parts are found."""
        boxes, open_runs = [], {}
        for y in range(self.height):
            r, g, b = self.row_rgb(y)
            white = bytes(1 if (p == 255 and q == 255 and s == 255) else 0
                          for p, q, s in zip(r, g, b))
            runs, x = {}, 0
            while True:
                x = white.find(1, x)
                if x < 0:
                    break
                end = white.find(0, x)
                end = self.width if end < 0 else end
                if end - x >= min_width:
                    key = (x, end)
                    index = open_runs.get(key)
                    if index is None:
                        boxes.append([x, y, end - x, 1])
                        index = len(boxes) - 1
                    else:
                        boxes[index][3] += 1
                    runs[key] = index
                x = end
            open_runs = runs
        return [tuple(box) for box in boxes]

    def is_white(self, x0, y0, x1, y1):
        for y in range(y0, y1):
            r, g, b = self.row_rgb(y)
            if any(p != 255 or q != 255 or s != 255
                   for p, q, s in zip(r[x0:x1], g[x0:x1], b[x0:x1])):
                return False
        return True

    def differs_in(self, other, x0, y0, x1, y1):
        """Whether two pictures of one size differ anywhere in the rectangle [x0, x1) x [y0, y1)."""
        x0, y0 = max(x0, 0), max(y0, 0)
        x1, y1 = min(x1, self.width), min(y1, self.height)
        row_bytes = self.pixel * (x1 - x0)
        for y in range(y0, y1):
            start = y * self.stride + x0 * self.pixel
            if self.data[start:start + row_bytes] != other.data[start:start + row_bytes]:
                return True
        return False

    def differing(self, other):
        """The pixels, as a set of (x, y), where two pictures of one size differ."""
        points = set()
        for y in range(min(self.height, other.height)):
            a, b = self.row_rgb(y), other.row_rgb(y)
            for channel_a, channel_b in zip(a, b):
                if channel_a != channel_b:
                    points.update((x, y) for x, (p, q) in enumerate(zip(channel_a, channel_b))
                                  if p != q)
        return points

    def png(self):
        rows = []
        for y in range(self.height):
            r, g, b = self.row_rgb(y)
            line = bytearray(self.width * 3)
            line[0::3], line[1::3], line[2::3] = r, g, b
            rows.append(b"\0" + bytes(line))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------- the X server and the program

def without_regional_settings(env):
    return {key: value for key, value in env.items()
            if not key.startswith("LC_") and key not in ("LANG", "LANGUAGE")}


class Display:
    """An Xvfb server on a free display, and xdotool / xwd against it."""

    def __init__(self, folder, out_dir, scenario, screen=(1280, 1024)):
        self.out_dir, self.scenario = out_dir, scenario
        self.screen = screen
        xvfb = need_tool("Xvfb", "xvfb")
        self.xdotool = need_tool("xdotool", "xdotool")
        self.xwd = need_tool("xwd", "x11-apps")
        self.xwininfo = need_tool("xwininfo", "x11-utils")
        self.log_path = os.path.join(folder, "xvfb.log")
        read_end, write_end = os.pipe()
        with open(self.log_path, "wb") as log:
            # -displayfd: the server picks a free display number and writes it to the pipe.
            self.process = subprocess.Popen(
                [xvfb, "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % screen,
                 "-nolisten", "tcp", "-noreset"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                pass_fds=(write_end,), preexec_fn=_die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        try:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    raise Failure("Xvfb could not start an X server:\n" + self.log_tail())
                if select.select([read_end], [], [], left)[0]:
                    chunk = os.read(read_end, 32)
                    if not chunk:
                        raise Failure("Xvfb could not start an X server:\n" + self.log_tail())
                    number += chunk
        finally:
            os.close(read_end)
        self.name = ":" + number.decode().strip()
        # xdotool reads the text it types in its locale's character set: UTF-8, whatever regional
        # setting the tests run under (one this machine may not even have).
        self.env = dict(without_regional_settings(os.environ), DISPLAY=self.name, LC_ALL="C.UTF-8")
        self.run("getmouselocation")  # xdotool can talk to the server
        self.window_manager = None
        self.start_window_manager(folder)

    def start_window_manager(self, folder):
        """Openbox, as on a user's desktop: windows get frames, are placed by it, and are given
        the keyboard when they come up and when clicked. It reads only its own configuration in
        the scenario's folder; the scenario starts once it has taken the screen."""
        openbox = need_tool("openbox", "openbox")
        self.xprop = need_tool("xprop", "x11-utils")
        config = os.path.join(folder, "openbox-rc.xml")
        with open(config, "w") as f:
            f.write(OPENBOX_CONFIG)
        home = os.path.join(folder, "window-manager")
        env = dict(self.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"),
                   XDG_DATA_HOME=os.path.join(home, "data"))
        os.mkdir(home)
        self.wm_log_path = os.path.join(folder, "openbox.log")
        with open(self.wm_log_path, "wb") as log:
            self.window_manager = subprocess.Popen(
                [openbox, "--sm-disable", "--config-file", config], env=env,
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                preexec_fn=_die_with_parent)
        # A window manager that has taken the screen names its check window on the root window.
        def taken():
            if self.window_manager.poll() is not None:
                with open(self.wm_log_path, errors="replace") as f:
                    raise Failure("openbox ended at its start:\n" + f.read()[-2000:])
            return self.property("root", "_NET_SUPPORTING_WM_CHECK") is not None

        self.wait_until("openbox to take the screen", taken)

    def property(self, window, name):
        """A window's property of numbers or windows, as a list of numbers, or None while it is
        not set. xprop writes "NAME = 1, 1, 20, 5", or "NAME: window id # 0x400001"."""
        where = ["-root"] if window == "root" else ["-id", str(window)]
        done = subprocess.run([self.xprop, "-notype", *where, name], env=self.env,
                              timeout=WAIT, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True)
        _, separator, values = done.stdout.partition("=" if "=" in done.stdout else "#")
        numbers = re.findall(r"0x[0-9a-fA-F]+|\d+", values)
        if done.returncode != 0 or not separator or not numbers:
            return None
        return [int(number, 0) for number in numbers]

    def log_tail(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()[-2000:]
        except OSError:
            return "(no log)"

    def run(self, *args, check=True):
        done = subprocess.run([self.xdotool, *map(str, args)], env=self.env, timeout=WAIT,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True)
        if check and done.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))} failed: {done.stderr.strip()}")
        return done.stdout

    def visible_windows(self, title):
        out = self.run("search", "--onlyvisible", "--name", "^" + re.escape(title) + "$",
                       check=False)
        return [int(w) for w in out.split()]

    def title(self, window):
        """The title a window manager shows (_NET_WM_NAME), which the toolkit may lengthen
        beyond the plain WM_NAME that the searches above match."""
        return self.run("getwindowname", window, check=False).rstrip("\n")

    def geometry(self, window):
        """(width, height), or (0, 0) for a window that has just gone."""
        return self.placement(window)[2:]

    def placement(self, window):
        """(x, y, width, height) on the screen, without the frame; zeros for a window that has
        just gone. (xdotool counts the window's place in its frame twice.)"""
        done = subprocess.run([self.xwininfo, "-id", str(window)], env=self.env, timeout=WAIT,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True)
        values = dict(line.strip().split(":", 1) for line in done.stdout.splitlines()
                      if line.count(":") == 1 and done.returncode == 0)
        return tuple(int(values.get(key, 0)) for key in ("Absolute upper-left X",
                                                          "Absolute upper-left Y", "Width",
                                                          "Height"))

    def frame(self, window):
        """The outer rectangle of the frame the window manager put round the window, as
        (x, y, width, height), and the frame's four extents (left, right, top, bottom)."""
        extents = self.property(window, "_NET_FRAME_EXTENTS")
        if extents is None or len(extents) != 4:
            raise Failure(f"the window manager has put no frame round window {window}")
        left, right, top, bottom = extents
        x, y, w, h = self.placement(window)
        return (x - left, y - top, w + left + right, h + top + bottom), (left, right, top, bottom)

    def screenshot(self, name):
        """The whole screen as a PNG in the out folder; gives its path."""
        path = os.path.join(self.out_dir, f"{name}.png")
        with open(path, "wb") as f:
            f.write(self.picture().png())
        return path

    def picture(self, window="root"):
        args = [self.xwd, "-silent"] + (["-root"] if window == "root" else ["-id", str(window)])
        done = subprocess.run(args, env=self.env, capture_output=True, timeout=WAIT)
        if done.returncode != 0:
            raise Failure("xwd could not take a screenshot: " + done.stderr.decode().strip())
        return Picture(done.stdout)

    def click(self, window, x, y, button=1, repeat=1):
        self.run("mousemove", "--window", window, x, y)
        self.run("click", "--repeat", repeat, "--delay", 150, button)

    def keys(self, *names):
        self.run("key", "--delay", 60, *names)

    def type(self, text):
        self.run("type", "--delay", 40, "--", text)

    def focused_window(self):
        """The window that holds the keyboard, or None."""
        focused = self.run("getwindowfocus", check=False).strip()
        return int(focused) if focused.isdigit() else None

    def focus(self, window, neutral_point):
        """Gives the window the keyboard as a person does, by clicking on a blank part of it, and
        waits until the window manager has handed it over, as a person waits to see the window
        active before typing."""
        if self.focused_window() != window:
            self.click(window, *neutral_point)
        self.wait_until(f"window {window} to get the keyboard",
                        lambda: self.focused_window() == window)

    def wait_until(self, what, condition, timeout=WAIT):
        """Polls condition() until it gives a true value, which it gives."""
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
            time.sleep(0.1)

    def close(self):
        """Ends the window manager, then the X server."""
        for process in (self.window_manager, self.process):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


STARTED = []  # every program started, to be stopped at the end whatever happened


class Program:
    """The program started in a folder of its own, with the data files it needs beside it."""

    def __init__(self, display, folder, args, settings=None, locale="C.UTF-8", extra_env=None,
                 file_size_limit=None):
        """locale: the regional setting the program starts under (LANG and LC_ALL), whatever the
        caller's: a scenario that reads the numbers the program writes says which it assumes.
        extra_env: further variables. file_size_limit: the largest file, in bytes, that the
        program may write (ulimit -f)."""
        self.display, self.folder = display, folder
        for name in DATA_FILES:
            source = os.path.join(args.data_dir, name)
            if not os.path.isfile(source):
                raise Failure(f"{source} is missing: the build makes it beside the program")
            shutil.copy(source, folder)
        binary = os.path.join(folder, "tessavon")
        shutil.copy(args.program, binary)
        if settings is not None:
            with open(os.path.join(folder, "tessavon.ini"), "w") as f:
                f.write(settings)
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = without_regional_settings(display.env)
        env.update(QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime, LANG=locale, LC_ALL=locale)
        env.update(extra_env or {})
        # Leaks are looked for here whatever the other tests do; the suppressions hold only the
        # caches that the toolkit, X and font libraries keep to the end of the process.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=1"
        if args.suppressions:
            env["LSAN_OPTIONS"] = (env.get("LSAN_OPTIONS", "") + ":print_suppressions=0"
                                   ":suppressions=" + os.path.abspath(args.suppressions))
        self.stderr_path = os.path.join(folder, "program.err")
        with open(self.stderr_path, "wb") as err:
            def prepare():
                _die_with_parent()
                if file_size_limit is not None:
                    resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, file_size_limit))

            self.process = subprocess.Popen([binary], cwd=folder, env=env,
                                            stdin=subprocess.DEVNULL, stdout=err,
                                            stderr=subprocess.STDOUT, preexec_fn=prepare)
        self.window = None  # the main window, once it is shown
        STARTED.append(self)

    def output(self):
        with open(self.stderr_path, errors="replace") as f:
            return f.read()

    def check_alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended (status {self.process.returncode}):\n" +
                          self.output()[-4000:])

    def wait_for(self, what, condition, timeout=WAIT):
        """Polls condition() until it gives a true value, while the program runs. A message box
        that comes up meanwhile fails the wait: it is photographed, then answered, so that
        nothing is left blocked."""
        def met():
            self.check_alive()
            value = condition()
            box = None if value else self.message_box()
            if box is not None:
                shot = self.display.screenshot(self.display.scenario + "-message-box")
                self.answer(box)
                raise Failure(f"a message box came up while waiting for {what} ({shot})")
            return value

        return self.display.wait_until(what, met, timeout)

    def message_box(self):
        boxes = [w for w in self.display.visible_windows(TITLE) if w != self.window]
        return boxes[0] if boxes else None

    def wait_for_message_box(self, what):
        """Waits for a message box, which the program must show and not be ended by."""
        return self.display.wait_until(what, lambda: self.check_alive() or self.message_box())

    def answer(self, box):
        """Presses Enter in a message box: its OK button."""
        self.display.focus(box, (6, 6))
        self.display.keys("Return")
        self.wait_until_gone(box, "the message box to close")

    def wait_until_gone(self, window, what):
        self.display.wait_until(what, lambda: self.check_alive() or window not in (
            self.display.visible_windows(TITLE) + self.display.visible_windows(FIRST_USE_TITLE)))

    def wait_for_main_window(self, message_boxes=0, pane_size=150):
        """Answers the start-up's message boxes (the load of the Dutch data fails without the
        CD-ROM) and waits for the main window, which is far larger than any message box, until
        its output pane shows a blank stretch of pane_size by pane_size pixels."""
        answered = 0

        def shown():
            nonlocal answered
            self.check_alive()
            for window in self.display.visible_windows(TITLE):
                if self.display.geometry(window)[0] >= MAIN_WINDOW_MIN_WIDTH:
                    self.window = window
                elif answered < message_boxes:
                    self.answer(window)
                    answered += 1
                else:
                    raise Failure("an unexpected message box came up at start")
            return self.window

        self.display.wait_until("the main window", shown)
        if answered != message_boxes:
            raise Failure(f"{answered} message boxes came up at start, not {message_boxes}")
        self.width, self.height = self.display.geometry(self.window)
        self.wait_for("the main window to be drawn",
                      lambda: self.pane(self.picture(), pane_size))
        self.display.focus(self.window, self.blank_point())

    def picture(self):
        return self.display.picture(self.window)

    @staticmethod
    def pane(picture, size=150):
        boxes = picture.white_boxes()
        largest = max(boxes, key=lambda b: b[2] * b[3], default=None)
        if largest is None or largest[2] < size or largest[3] < size:
            return None
        return largest

    def page_boxes(self, picture):
        """The white boxes on the shown page (left of the output pane), top to bottom."""
        pane = self.pane(picture)
        if pane is None:
            return []
        boxes = [b for b in picture.white_boxes() if b[0] + b[2] <= pane[0] and b[1] > 30]
        return sorted(boxes, key=lambda b: (b[1], b[0]))

    def first_edit_box(self, picture, boxes_on_page=1):
        """The empty edit box at the top of the shown page (its whole inside blank), once a page
        with boxes_on_page such boxes in its upper third is shown: the Checking page's item box
        (one), the Batch mode page's command box (two, with the batch file's box). The count
        tells the page wanted from the Checking page that the wheel passes on its way to the
        Batch mode page."""
        edits = [b for b in self.page_boxes(picture)
                 if b[2] >= 100 and b[3] >= 10 and b[1] < self.height // 3]
        return edits[0] if len(edits) == boxes_on_page else None

    def check_boxes(self, picture):
        """The shown page's check boxes that are enabled and not ticked, top to bottom."""
        return [b for b in self.page_boxes(picture) if 7 <= b[2] <= 20 and abs(b[2] - b[3]) <= 2]

    def first_check_box(self, picture):
        squares = self.check_boxes(picture)
        return squares[0] if squares else None

    def click_box(self, box):
        """Clicks into a box (an edit box, a check box) and waits until the window shows it there
        (the focus, a tick), so that the keys sent next go to the box: the window manager may
        hold a click for a moment before it passes it on, while keys go straight through."""
        x, y, w, h = box
        before = self.picture()
        self.display.click(self.window, x + min(w // 2, 40), y + h // 2)
        margin = 3  # the focus frame lies round the box's blank inside
        self.wait_for(f"the click into the box at {x}, {y} to show",
                      lambda: self.picture().differs_in(before, x - margin, y - margin,
                                                        x + w + margin, y + h + margin))

    def next_pages(self, count):
        """Scrolls the page control's tabs on by count pages."""
        self.display.click(self.window, *TAB_BAR_POINT, button=5, repeat=count)

    def handled(self, what):
        """Waits until the program has handled the input sent to it so far, and drawn what came
        of it: a program handles its input in order, so once the pointer, moved onto "Close"
        after that input, has lit the button up, everything before has been handled. The pointer
        then leaves the button, which goes back to rest."""
        dx, dy = CLOSE_BUTTON_FROM_BOTTOM_RIGHT
        x, y = self.width - dx, self.height - dy
        around = (x - 12, y - 5, x + 12, y + 5)
        rest = self.picture()
        self.display.run("mousemove", "--window", self.window, x, y)
        self.wait_for(f"{what} (the window does not follow the pointer onto \"Close\")",
                      lambda: self.picture().differs_in(rest, *around))
        self.display.run("mousemove", "--window", self.window, *self.blank_point())
        self.wait_for("\"Close\" to go back to rest once the pointer has left it",
                      lambda: not self.picture().differs_in(rest, *around))

    def blank_point(self):
        """A blank spot of the shown page, low on the page control: a click there only gives the
        window the keyboard."""
        return TAB_BAR_POINT[0], self.height - 40

    def shown(self, what, condition):
        """condition(picture) once the program has handled the input sent so far, which must
        hold then."""
        self.handled(what)
        value = condition(self.picture())
        if not value:
            raise Failure(f"the window does not show {what}")
        return value

    def focused_control_box(self, keys_to, key_on):
        """Where the control lies that keys_to gives the keyboard focus to, found from how its
        focus frame changes the window's picture: the pixels that change both when the focus
        arrives (keys_to) and when it leaves again (key_on), as (x, y, w, h). A caret blinking
        elsewhere changes only one of the two."""
        def picture_after(keys, what):
            self.display.keys(*keys)
            self.handled(what)
            return self.picture()

        before = picture_after(keys_to[:-1], "the keys on to the control before")
        focused = picture_after(keys_to[-1:], "the key on to the control")
        after = picture_after([key_on], "the key on from the control")
        both = before.differing(focused) & focused.differing(after)
        if not both:
            raise Failure("no control's focus frame could be told apart")
        xs, ys = [x for x, _ in both], [y for _, y in both]
        return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1

    def close_window(self):
        dx, dy = CLOSE_BUTTON_FROM_BOTTOM_RIGHT
        self.display.click(self.window, self.width - dx, self.height - dy)
        self.wait_for_end()

    def wait_for_end(self):
        try:
            status = self.process.wait(WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after its window was closed")
        output = self.output()
        for report in ("ERROR: LeakSanitizer", "ERROR: AddressSanitizer", "runtime error:"):
            if report in output:
                raise Failure("the program's sanitizers reported at its end:\n" + output[-6000:])
        if status != 0:
            raise Failure(f"the program ended with status {status}:\n" + output[-4000:])

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


# ---------------------------------------------------------------- checks on the files written

def read_lines(path):
    """The complete lines of a file (ISO 8859-1), or None while it does not exist."""
    try:
        with open(path, "rb") as f:
            text = f.read().decode("latin-1")
    except FileNotFoundError:
        return None
    return text.split("\n")[:-1]


def wait_for_lines(program, path, count, what):
    """The complete lines of a file the program writes, once it holds at least count of them."""
    def written():
        lines = read_lines(path)
        return lines if lines is not None and len(lines) >= count else None

    return program.wait_for(what, written)


def read_lexicon(folder):
    """Spelling -> log frequency text, from the lexicon beside the program."""
    entries = {}
    for line in read_lines(os.path.join(folder, "celexFRE.txt")):
        head, _, frequency = line.rstrip("\r").partition("\t")
        entries.setdefault(head.partition("\\")[2], frequency)
    return entries


def read_bigrams(folder):
    table = {}
    for line in read_lines(os.path.join(folder, "bigrFRE.txt")):
        bigram, _, frequency = line.rstrip("\r").partition("\t")
        table[bigram] = int(frequency)
    return table


def expect(condition, message):
    if not condition:
        raise Failure(message)


# ---------------------------------------------------------------- the scenarios

def first_start(display, folder, args):
    """No settings file: the first-use window comes before the main window; closed without
    preparing, it leaves FirstUse=1 behind, and the start goes on to the Dutch data, which are
    missing."""
    program = Program(display, folder, args)
    windows = program.wait_for("the first-use window",
                               lambda: display.visible_windows(FIRST_USE_TITLE))
    expect(not display.visible_windows(TITLE),
           "the main window is shown before the first-use window has closed")
    display.focus(windows[0], (6, 6))
    display.keys("Escape")
    program.wait_until_gone(windows[0], "the first-use window to close")
    program.wait_for_main_window(message_boxes=1)
    settings = read_lines(os.path.join(folder, "tessavon.ini")) or []
    expect([s.strip() for s in settings] == ["[StartUp]", "FirstUse=1"],
           f"tessavon.ini after a first use without preparation: {settings}")
    program.close_window()


def window_titles(display, folder, args):
    """Each window is titled with its own caption alone: the first-use window, the main window,
    and the About box, reached from the first control of the Options page by the keyboard."""
    program = Program(display, folder, args)
    windows = program.wait_for("the first-use window",
                               lambda: display.visible_windows(FIRST_USE_TITLE))
    expect(display.title(windows[0]) == FIRST_USE_TITLE,
           f"the first-use window is titled {display.title(windows[0])!r}")
    display.focus(windows[0], (6, 6))
    display.keys("Escape")
    program.wait_until_gone(windows[0], "the first-use window to close")
    program.wait_for_main_window(message_boxes=1)
    expect(display.title(program.window) == TITLE,
           f"the main window is titled {display.title(program.window)!r}")
    # Back from the language box: the tabs, then "Close", "Manual" and "About..." under the pane.
    display.keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "space")
    about = program.wait_for("the About box (\"About...\" pressed by the keyboard)",
                             lambda: display.visible_windows("About"))
    expect(display.title(about[0]) == "About",
           f"the About box is titled {display.title(about[0])!r}")
    display.keys("Return")
    program.wait_for("the About box to close on Enter",
                     lambda: not display.visible_windows("About"))
    program.close_window()


def enter_command_line(program, line):
    """Types a line into the Batch mode page's command box and presses Enter; gives the box."""
    program.next_pages(3)
    box = program.shown("the Batch mode page's command box",
                        lambda picture: program.first_edit_box(picture, boxes_on_page=2))
    program.click_box(box)
    program.display.type(line)
    program.display.keys("Return")
    return box


def batch_command_line(display, folder, args):
    """A command line typed on the Batch mode page and ended with Enter runs: French, a list of
    five words with details, written to a file beside the program."""
    program = Program(display, folder, args, settings="[StartUp]\nFirstUse=0\n")
    program.wait_for_main_window(message_boxes=1)
    box = enter_command_line(program, "-language 3 -w 1 -l 5 mots.prn true go!")
    # The box is emptied once the line has been taken (right of where the caret may blink).
    x, y, w, h = box
    program.wait_for("the command box to be emptied by Enter (the line was not taken)",
                     lambda: program.picture().is_white(x + 12, y + 2, x + w - 2, y + h - 2))
    list_path = os.path.join(folder, "mots.prn")
    lines = wait_for_lines(program, list_path, 5,
                           "the list file mots.prn (Enter in the command box should run the line)")
    expect(len(lines) == 5, f"the list holds {len(lines)} lines, not 5: {lines}")
    lexicon = read_lexicon(folder)
    for line in lines:
        # spelling, log frequency, neighbours, bigram sum, bigram count, bigrams, frequencies
        fields = line.split(" ")
        word = fields[0]
        expect(len(word) == 5 and word in lexicon,
               f"list line {line!r}: not a five-letter word of the French lexicon")
        expect(abs(float(fields[1]) - float(lexicon[word])) < 1e-3,
               f"list line {line!r}: the frequency is not the lexicon's {lexicon[word]}")
        n = int(fields[2])
        bigrams = [word[i:i + 2] for i in range(4)]
        expect(fields[4 + n] == "4" and fields[5 + n:9 + n] == bigrams and
               len(fields) == 13 + n,
               f"list line {line!r}: the details do not describe {word}")
    program.close_window()


def accented_names_in_a_command_line(display, folder, args):
    """On a desktop that writes decimal commas: a command line that names its list with accented
    letters, into a folder with an accented name beside the program, writes the list there, under
    the name as the desktop spells it."""
    program = Program(display, folder, args, settings="[StartUp]\nFirstUse=0\n",
                      locale="nl_NL.UTF-8")
    os.mkdir(os.path.join(folder, "donn\u00e9es"))
    program.wait_for_main_window(message_boxes=1)
    enter_command_line(program, "-language 3 -w 1 -l 3 donn\u00e9es/caf\u00e9.prn false go!")
    # The desktop spells names in UTF-8: that is how ls and the file browser show them.
    list_path = os.path.join(folder.encode(), "donn\u00e9es/caf\u00e9.prn".encode("utf-8"))
    lines = wait_for_lines(program, list_path, 3, "the list file donn\u00e9es/caf\u00e9.prn")
    lexicon = read_lexicon(folder)
    expect(len(lines) == 3 and all(l in lexicon for l in lines),
           f"the list does not hold three words of the French lexicon: {lines}")
    expect(os.listdir(os.path.join(folder.encode(), "donn\u00e9es".encode("utf-8"))) ==
           ["caf\u00e9.prn".encode("utf-8")], "the folder holds another file than the list")
    expect(program.message_box() is None, "a message box is up after the run")
    program.close_window()


def check_french_item_with_log(display, folder, args):
    """On the Options page: logging on, French chosen; on the Checking page a French word is
    checked; the log file holds the check's report."""
    program = Program(display, folder, args, settings="[StartUp]\nFirstUse=0\n")
    program.wait_for_main_window(message_boxes=1)
    choose_french_and_log(program)
    program.next_pages(2)
    box = program.shown("the Checking page's item box", program.first_edit_box)
    program.click_box(box)
    display.type("maison")
    # From the item box: "Check as", the cross-language box, then "Check!".
    display.keys("Tab", "Tab", "Tab", "space")

    lexicon, bigrams = read_lexicon(folder), read_bigrams(folder)
    pairs = [("maison"[i:i + 2]) for i in range(5)]
    bigram_line = ("          +Summated type bigram frequency <" + " ".join(pairs) +
                   "> in the CELEX: " + str(sum(bigrams[p] for p in pairs)))

    def report():
        lines = log_lines(folder)
        if "     -Checking word/non-word..." not in lines:
            return None
        start = lines.index("     -Checking word/non-word...")
        block = lines[start:start + 7]
        return block if len(block) == 7 else None

    block = program.wait_for("the check's report in the log file TVN_LOG.prn", report)
    log_frequency = float(lexicon["maison"])
    expected = [
        r"     -Checking word/non-word\.\.\.",
        re.escape("          +Results for the word 'maison'"),
        re.escape("          +Log Frequency Per Million: %-9.4f" % log_frequency),
        re.escape("          +Frequency Per Million: ") + r"(\d+\.\d{4})\s*",
        re.escape("          +Number of neighbors in the CELEX: ") + r"\d+ *",
        re.escape(bigram_line),
        "",
    ]
    for line, pattern in zip(block, expected):
        match = re.fullmatch(pattern, line)
        expect(match, f"log line {line!r} does not read {pattern!r}; the report:\n" +
               "\n".join(block))
        if match.groups():
            expect(abs(float(match.group(1)) - 10 ** log_frequency) < 0.01,
                   f"log line {line!r}: not 10 to the power {log_frequency}")
    program.close_window()


def choose_french_and_log(program):
    """On the Options page: "Write program output to file" ticked, then French chosen in the
    language box, which comes just before it in the keyboard order (End picks its last item). The
    keyboard is left on the language box."""
    log_box = program.shown("the Options page's check boxes", program.first_check_box)
    program.click_box(log_box)
    program.display.keys("shift+Tab", "End")


def select_time_limit(program):
    """Logging on and French chosen, then the keyboard on to the time limit's box on the Options
    page, its text selected."""
    choose_french_and_log(program)
    program.display.keys(*["Tab"] * 7, "ctrl+a")


def log_lines(folder):
    return read_lines(os.path.join(folder, "TVN_LOG.prn")) or []


FOUND_WORD = "          +Found word which meets specified criteria: "


def comma_desktop_word_frequency(display, folder, args):
    """On a desktop that writes decimal commas: a word of five letters with the word-frequency
    constraint at its start values is found, with no message box, and its frequency is shown with
    a comma."""
    program = Program(display, folder, args, settings="[StartUp]\nFirstUse=0\n",
                      locale="nl_NL.UTF-8")
    program.wait_for_main_window(message_boxes=1)
    choose_french_and_log(program)
    # Ctrl+Tab brings the Generation page with the keyboard on "Generate", where Up is "word";
    # then the letters, the neighbour box and its two bounds, and the word-frequency box.
    display.keys("ctrl+Tab", "Up", *["Tab"] * 5, "space")
    # On to "Generate!": the two frequency bounds and their unit, the bigram box and its two
    # bounds, the wildcard and the forbidden letters with their boxes, "Load parameters..." and
    # "Save parameters..." (the non-word controls are greyed out for a word).
    display.keys(*["Tab"] * 13, "space")
    lines = program.wait_for("a word found, in the log file",
                             lambda: [l for l in log_lines(folder) if l.startswith(FOUND_WORD)])
    word = lines[0][len(FOUND_WORD):]
    lexicon = read_lexicon(folder)
    expect(len(word) == 5 and word in lexicon,
           f"{word!r} is not a five-letter word of the French lexicon")
    expect(0.0 <= float(lexicon[word]) <= 1.0,
           f"{word!r} has the log frequency {lexicon[word]}, outside the start values 0 to 1")
    shown = [l for l in log_lines(folder) if l.startswith("          +Log Frequency Per Million: ")]
    expect(shown and re.fullmatch(r"\s*\+Log Frequency Per Million: -?\d+,\d{5}\s*", shown[-1]),
           f"the frequency is not shown with a decimal comma: {shown}")
    expect(program.message_box() is None, "a message box is up after the search")
    program.close_window()


def held_clicks(display, folder, args):
    """Two clicks on "Generate!" while its non-word search runs are not run afterwards: the log
    holds one search."""
    program = Program(display, folder, args, settings="[StartUp]\nFirstUse=0\n")
    program.wait_for_main_window(message_boxes=1)
    # The search runs to its time limit (none of millions of candidates passes), which leaves
    # ample time for two clicks however busy the machine.
    limit = 10
    select_time_limit(program)
    display.type(str(limit))
    # The Generation page, non-words of nine letters (Up in the letters' box steps its spinner).
    display.keys("ctrl+Tab", "Tab", "Up", "Up", "Up", "Up")
    # "Generate!" is the nineteenth control on from the letters, then the list's first box.
    box = program.focused_control_box(["Tab"] * 19, "Tab")
    display.keys("shift+Tab")
    x, y, w, h = box
    centre = (x + w // 2, y + h // 2)

    def searches():
        return [l for l in log_lines(folder) if l.startswith("     -Searching ... ")]

    def ended():
        return any(l.startswith("          +Total search time") or
                   l.startswith("          +Non-word generation has timed out")
                   for l in log_lines(folder))

    display.click(program.window, *centre)
    program.wait_for("the search to start (a click on \"Generate!\")", searches)
    display.click(program.window, *centre)
    display.click(program.window, *centre)
    expect(not ended(), f"the search had ended before the two clicks during it were made, "
           f"although it had {limit} s:\n" + "\n".join(log_lines(folder)))
    program.wait_for("the search's end in the log file", ended, timeout=WAIT + limit)
    # A click kept from the search would be handled after it, and start a search, before input
    # made after the search.
    program.handled("the program to take input again after the search")
    expect(len(searches()) == 1,
           f"{len(searches())} searches ran for one click and two made during it:\n" +
           "\n".join(log_lines(folder)))
    program.close_window()


def refused_page_change_by_keyboard(display, folder, args):
    """Ctrl+Tab from the Options page with abc in the time limit's box is refused ("abc is not an
    integer value!"); once the message is answered, the box is selected and holds the keyboard,
    so that a number typed replaces abc and the next Ctrl+Tab brings the Generation page."""
    program = Program(display, folder, args, settings="[StartUp]\nFirstUse=0\n")
    program.wait_for_main_window(message_boxes=1)
    options_squares = len(program.shown("the Options page's check boxes", program.check_boxes))
    select_time_limit(program)
    display.type("abc")
    display.keys("ctrl+Tab")
    program.answer(program.wait_for_message_box("the refusal of abc as the time limit"))
    # A person types once the window is active again, which the window manager decides.
    program.wait_for("the main window to get the keyboard back after the message",
                     lambda: display.focused_window() == program.window)
    display.type("5")
    display.keys("ctrl+Tab")
    # The Generation page has more blank check boxes than the Options page. Typing that went
    # elsewhere would leave abc in the box, and the page change refused again.
    program.shown("the Generation page after the time limit was corrected",
                  lambda picture: len(program.check_boxes(picture)) > options_squares)
    program.close_window()


def expect_inside_screen(display, window, what):
    """The window with its frame, title bar included, lies inside the screen: it can be seen
    whole, moved and closed."""
    (x, y, w, h), (_, _, title_bar, _) = display.frame(window)
    width, height = display.screen
    expect(title_bar > 0, f"the {what}'s frame has no title bar")
    expect(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
           f"the {what} with its frame lies at {x}, {y}, {w} x {h}, not inside the "
           f"{width} x {height} screen")


def scaled_laptop_screen(display, folder, args):
    """At 150 % on a 1280 x 800 screen the main window lies inside the screen, and a click on
    "Close" at its bottom right ends the program."""
    program = Program(display, folder, args, settings="[StartUp]\nFirstUse=0\n",
                      extra_env={"QT_SCALE_FACTOR": "1.5"})
    program.wait_for_main_window(message_boxes=1)
    expect_inside_screen(display, program.window, "main window")
    program.close_window()


def first_start_on_a_small_screen(display, folder, args):
    """At 200 % on an 800 x 600 screen, too small for either window at its designed size, the
    first-use window and then the main window lie inside the screen; "Close" ends the program."""
    program = Program(display, folder, args, extra_env={"QT_SCALE_FACTOR": "2"})
    windows = program.wait_for("the first-use window",
                               lambda: display.visible_windows(FIRST_USE_TITLE))
    expect_inside_screen(display, windows[0], "first-use window")
    display.focus(windows[0], (6, 6))
    display.keys("Escape")
    program.wait_until_gone(windows[0], "the first-use window to close")
    # The pane is small here, and its lines leave little of it blank.
    program.wait_for_main_window(message_boxes=1, pane_size=60)
    expect_inside_screen(display, program.window, "main window")
    program.close_window()


def file_size_limit(display, folder, args):
    """Under a file size limit (ulimit -f), a list that outgrows it is reported as a write that
    failed, and the program goes on: it is not ended by the system's signal."""
    limit = 16384
    program = Program(display, folder, args, settings="[StartUp]\nFirstUse=0\n",
                      file_size_limit=limit)
    program.wait_for_main_window(message_boxes=1)
    # Logging on; leaving the Options page opens the log.
    choose_french_and_log(program)
    enter_command_line(program, "-language 3 -w 1 -l 1000 mots.prn true go!")
    list_path = os.path.join(folder, "mots.prn")
    # Ended by SIGXFSZ, the program would fail this wait.
    program.answer(program.wait_for_message_box("a message box for the failed write"))
    expect(os.path.getsize(list_path) <= limit, "the list outgrew the file size limit")
    failed = "Error on writing mots.prn"
    expect(failed in log_lines(folder), f"the log does not say {failed!r}:\n" +
           "\n".join(log_lines(folder)[-10:]))
    program.close_window()


def list_over_own_lexicon(display, folder, args):
    """A list named after the French lexicon, typed in the command box of the program run from
    its folder, is refused with a message box: the lexicon keeps its bytes, and the log says
    why."""
    program = Program(display, folder, args, settings="[StartUp]\nFirstUse=0\n")
    program.wait_for_main_window(message_boxes=1)
    lexicon_path = os.path.join(folder, "celexFRE.txt")
    with open(lexicon_path, "rb") as f:
        lexicon = f.read()
    choose_french_and_log(program)
    enter_command_line(program, "-language 3 -w 1 -n 5 -l 3 celexFRE.txt true go!")
    program.answer(program.wait_for_message_box("a message box for the list over the lexicon"))
    refused = "list file is one of the program's own files: celexFRE.txt"
    expect(refused in log_lines(folder), f"the log does not say {refused!r}:\n" +
           "\n".join(log_lines(folder)[-10:]))
    with open(lexicon_path, "rb") as f:
        expect(f.read() == lexicon, "the French lexicon was written over")
    program.close_window()


SCENARIOS = {
    "first_start": first_start,
    "batch_command_line": batch_command_line,
    "accented_names_in_a_command_line": accented_names_in_a_command_line,
    "check_french_item_with_log": check_french_item_with_log,
    "window_titles": window_titles,
    "comma_desktop_word_frequency": comma_desktop_word_frequency,
    "held_clicks": held_clicks,
    "refused_page_change_by_keyboard": refused_page_change_by_keyboard,
    "scaled_laptop_screen": scaled_laptop_screen,
    "first_start_on_a_small_screen": first_start_on_a_small_screen,
    "file_size_limit": file_size_limit,
    "list_over_own_lexicon": list_over_own_lexicon,
}

# The screens of the scenarios that need their own; the others have 1280 x 1024.
SCREENS = {
    "scaled_laptop_screen": (1280, 800),
    "first_start_on_a_small_screen": (800, 600),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("--program", required=True)
    parser.add_argument("--data-dir", required=True)
    parser.add_argument("--out-dir", required=True)
    parser.add_argument("--suppressions")
    parser.add_argument("--keep", action="store_true", help="keep the scenario's folder")
    args = parser.parse_args()

    folder = tempfile.mkdtemp(prefix=f"tessavon-e2e-{args.scenario}-")
    display = None
    # ctest stops a test that runs too long with a signal: end the children first.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(f"{args.scenario}: stopped"))
    try:
        display = Display(folder, args.out_dir, args.scenario,
                          SCREENS.get(args.scenario, (1280, 1024)))
        SCENARIOS[args.scenario](display, folder, args)
        print(f"{args.scenario}: passed")
        return 0
    except Failure as failure:
        print(f"{args.scenario}: FAILED: {failure}", file=sys.stderr)
        if display is not None:
            try:
                print("screenshot: " + display.screenshot(args.scenario + "-failure"),
                      file=sys.stderr)
            except (Failure, OSError, subprocess.SubprocessError) as error:
                print(f"no screenshot: {error}", file=sys.stderr)
        print(f"the scenario's folder: {folder}", file=sys.stderr)
        args.keep = True
        return 1
    finally:
        for program in STARTED:
            program.stop()
        if display is not None:
            display.close()
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
