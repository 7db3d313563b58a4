"""What the X tools (xdotool, xwininfo, xprop, wmctrl, import) read from a display and send to it."""

import contextlib
import re
import subprocess
import time
from dataclasses import dataclass

# ImageMagick's options for a screenshot's PNG: light compression, as each is read once or twice
# and ImageMagick's usual level takes two seconds of processor time for mutter's shaded background.
LIGHT_PNG = ["-define", "png:compression-level=1"]


# Qt's double-click time and distance where no XSettings daemon says otherwise, as on the test
# desktops: a second click sooner and nearer than these is the second half of a double-click.
DOUBLE_CLICK_SECONDS = 0.45
DOUBLE_CLICK_DISTANCE = 5
# The Russian layout's letter (ЙЦУКЕН) on the key of each of the game's mnemonics.
RUSSIAN_ON_THE_KEY_OF = {"a": "Cyrillic_ef", "b": "Cyrillic_i", "c": "Cyrillic_es", "m": "Cyrillic_softsign",
                         "p": "Cyrillic_ze", "r": "Cyrillic_ka", "v": "Cyrillic_em"}


class SingleClicks:
    """Clicks as a player makes them: a click at the place of the one before comes no sooner than
    a double-click would end, so that the game takes it for an answer of its own."""

    def __init__(self):
        self._last = None  # (time.monotonic(), x, y)
        # The game's scale factor: Qt measures the double-click distance in its own pixels.
        self.scale = 1

    def make(self, x, y, send):
        """Calls send, which clicks at x, y, once a double-click there could no longer be one."""
        if self._last:
            at, last_x, last_y = self._last
            near = DOUBLE_CLICK_DISTANCE * self.scale
            if abs(x - last_x) < near and abs(y - last_y) < near:
                time.sleep(max(0.0, at + DOUBLE_CLICK_SECONDS - time.monotonic()))
        send()
        self._last = (time.monotonic(), x, y)


def wait_until(condition, what, timeout=10):
    """The first true value of condition(), polled until timeout seconds have gone."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.05)


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int


class X11:
    # How long the screen must stay the same to count as settled, and how much (per cent) a pixel
    # of it may differ between two pictures while it does.
    settle_seconds = 0.1
    picture_noise = 0

    def __init__(self, env):
        self.env = env
        self.single_clicks = SingleClicks()

    def _run(self, *args, check=True):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    # Windows.
    def visible_windows(self, title):
        """The mapped windows whose title is exactly title."""
        output = self._run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$", check=False)
        return [int(line) for line in output.split()]

    def visible_class(self, window_class):
        """The mapped windows of the WM_CLASS window_class."""
        output = self._run("xdotool", "search", "--onlyvisible", "--class", f"^{re.escape(window_class)}$",
                           check=False)
        return [int(line) for line in output.split()]

    def windows(self, title):
        """Every window whose title is exactly title, mapped or not."""
        output = self._run("xdotool", "search", "--name", f"^{re.escape(title)}$", check=False)
        return [int(line) for line in output.split()]

    def shown(self, window):
        """Mapped and not minimised: a compositing window manager keeps minimised windows mapped."""
        return (self.window_info(window).get("Map State") == "IsViewable"
                and "_NET_WM_STATE_HIDDEN" not in self.property(window, "_NET_WM_STATE"))

    def stacking(self):
        """The managed windows, bottom to top, as the window manager stacks them. xfwm4 publishes
        the stacking order only once it manages two windows; one alone has no order to tell."""
        stacking = re.findall(r"0x[0-9a-f]+", self.root_property("_NET_CLIENT_LIST_STACKING"))
        managed = re.findall(r"0x[0-9a-f]+", self.root_property("_NET_CLIENT_LIST"))
        if not stacking and len(managed) == 1:
            stacking = managed
        return [int(value, 16) for value in stacking]

    def window_info(self, window):
        """xwininfo's fields: the client area's place on the screen, its size and map state."""
        output = self._run("xwininfo", "-id", str(window), check=False)
        return dict(re.findall(r"^\s*([A-Z][\w -]*):\s+(.*)$", output, re.M))

    def client_rect(self, window):
        # From xwininfo: xdotool getwindowgeometry adds openbox's frame offset a second time.
        info = self.window_info(window)
        return Rect(int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                    int(info["Width"]), int(info["Height"]))

    def frame_extents(self, window):
        """The window manager's decorations around the client area: left, right, top, bottom."""
        return tuple(int(v) for v in re.findall(r"\d+", self.property(window, "_NET_FRAME_EXTENTS")))

    def frame_rect(self, window):
        """The outer frame: the client area with the window manager's decorations around it."""
        left, right, top, bottom = self.frame_extents(window)
        client = self.client_rect(window)
        return Rect(client.x - left, client.y - top, client.width + left + right, client.height + top + bottom)

    def active_window(self):
        output = self._run("xdotool", "getactivewindow", check=False).strip()
        return int(output) if output.isdigit() else None

    def property(self, window, name):
        """xprop's text for one property of a window, after the '=' or ':'."""
        output = self._run("xprop", "-id", str(window), name, check=False)
        return re.sub(r"^[^=:]*[=:]\s?", "", output, count=1).strip()

    def root_property(self, name):
        return self._run("xprop", "-root", name, check=False)

    def work_area(self):
        """The first desktop's _NET_WORKAREA: the screen less what panels hold, or None."""
        values = [int(v) for v in re.findall(r"\d+", self.root_property("_NET_WORKAREA"))[:4]]
        return Rect(*values) if len(values) == 4 else None

    def icon_sizes(self, window):
        """The sizes of the pictures in _NET_WM_ICON, as xprop lists them."""
        output = self._run("xprop", "-id", str(window), "_NET_WM_ICON", check=False)
        return sorted({(int(w), int(h)) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", output)})

    def icons(self, window):
        """The pictures in _NET_WM_ICON by size: each a list of ARGB pixels, rows top to bottom."""
        output = self._run("xprop", "-id", str(window), "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON",
                           check=False)
        numbers = [int(n) for n in re.findall(r"\d+", output.partition("=")[2])]
        icons = {}
        while len(numbers) >= 2:
            width, height = numbers[:2]
            icons[(width, height)] = numbers[2:2 + width * height]
            numbers = numbers[2 + width * height:]
        return icons

    # Input.
    def click(self, x, y):
        """One click, as a player makes it (see SingleClicks)."""
        self.single_clicks.make(x, y, lambda: self._run("xdotool", "mousemove", str(x), str(y), "click", "1"))

    def keyboard_layouts(self, layouts):
        """The X keyboard's layouts, the first one active: "us", or "ru,us"."""
        self._run("setxkbmap", "-layout", layouts)

    def clicks(self, x, y, count, delay):
        """count clicks at one place, delay milliseconds apart: a double-click at 80."""
        self._run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(count), "--delay", str(delay), "1")

    def key(self, *keys):
        self._run("xdotool", "key", "--delay", "30", *keys)

    def switch(self, steps):
        """Alt held down while Tab is pressed steps times, as a player steps through a switcher."""
        self._run("xdotool", "keydown", "alt", "key", "--delay", "150", *["Tab"] * steps, "keyup", "alt")

    def burst(self, keys, delay):
        """The keys, delay milliseconds apart: typing faster than windows come up."""
        self._run("xdotool", "key", "--delay", str(delay), *keys)

    def type(self, text, delay=30):
        """Types text, delay milliseconds between keys."""
        self._run("xdotool", "type", "--delay", str(delay), text)

    def minimize(self, window):
        """The window manager's minimise, as from a title bar's button (WM_CHANGE_STATE)."""
        self._run("xdotool", "windowminimize", str(window))

    def activate(self, window):
        """The window manager's activation, as from a task bar: it restores a minimised window."""
        self._run("wmctrl", "-i", "-a", hex(window))

    def activate_as_pager(self, window, times=1):
        """A task bar's or pager's activation request (_NET_ACTIVE_WINDOW from a pager), as
        xdotool sends it; times requests in a row, as fast as they go."""
        self._run("xdotool", *["windowactivate", str(window)] * times)

    def maximize(self, window, on=True):
        """The window manager's maximise, as from a title bar's button (_NET_WM_STATE)."""
        self._run("wmctrl", "-i", "-r", hex(window), "-b",
                  f"{'add' if on else 'remove'},maximized_vert,maximized_horz")

    def move_resize(self, window, x=-1, y=-1, width=-1, height=-1):
        """The window manager moving and resizing the outer frame (_NET_MOVERESIZE_WINDOW), as a
        drag of the frame does; -1 keeps a value."""
        self._run("wmctrl", "-i", "-r", hex(window), "-e", f"0,{x},{y},{width},{height}")

    def shade(self, window):
        """The window manager's shade, as from a title bar's button (_NET_WM_STATE)."""
        self._run("wmctrl", "-i", "-r", hex(window), "-b", "add,shaded")

    def states(self, window):
        """The window's _NET_WM_STATE atoms."""
        return set(re.findall(r"_NET_WM_STATE_\w+", self.property(window, "_NET_WM_STATE")))

    @contextlib.contextmanager
    def structure_events(self, window):
        """The names of the structure events (MapNotify, UnmapNotify, ...) the window gets while
        the block runs, as xev reports them; the list is filled when the block is left."""
        events = []
        watcher = subprocess.Popen(["xev", "-id", str(window), "-event", "structure"], env=self.env,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            time.sleep(0.2)  # xev has selected the events
            yield events
            time.sleep(0.2)
        finally:
            watcher.terminate()
            output, _ = watcher.communicate(timeout=10)
            events += re.findall(r"^(\w+Notify) event", output, re.M)

    @contextlib.contextmanager
    def activations(self):
        """The windows the window manager made active while the block runs, in turn, as the
        root's _NET_ACTIVE_WINDOW tells them; the list is filled when the block is left."""
        windows = []
        spy = subprocess.Popen(["xprop", "-root", "-spy", "_NET_ACTIVE_WINDOW"], env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            time.sleep(0.2)  # xprop watches the root
            yield windows
            time.sleep(0.2)
        finally:
            spy.terminate()
            output, _ = spy.communicate(timeout=10)
            windows += [int(value, 16) for value in re.findall(r"window id # (0x[0-9a-f]+)", output)][1:]

    def map(self, window):
        """Another program mapping the window (XMapWindow), as a window manager that answers a
        map request late does."""
        self._run("xdotool", "windowmap", str(window))

    def destroy(self, window):
        """Another program destroying the window outright (XDestroyWindow), without asking it."""
        self._run("xdotool", "windowclose", str(window))

    def close(self, window):
        """The window manager's close, as from a task bar: it asks the window to close (WM_DELETE_WINDOW)."""
        self._run("wmctrl", "-i", "-c", hex(window))

    # The screen.
    def screenshot(self, path, window="root", crop=None):
        """The screen, or what one window itself draws whatever covers it or where it stands;
        only the Rect crop of it where one is given, which is read alone."""
        area = ["-crop", f"{crop.width}x{crop.height}+{crop.x}+{crop.y}"] if crop else []
        self._run("import", "-window", str(window), *area, *LIGHT_PNG, str(path))
        return path
