"""KDE Plasma's Wayland session for a test run: kwin_wayland on its virtual backend with Xwayland,
plasmashell inside it, each on the test's own session bus, runtime folder and home; the game
started as a Plasma session starts it (DISPLAY and WAYLAND_DISPLAY both set, no QT_QPA_PLATFORM),
and keys and clicks made through KWin's own input, so that its switcher and the panel see them."""

import contextlib
import json
import os
import shutil
import subprocess
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

from desktop import PANELS, PLASMA_LAYOUT, Desktop
from native_shells import NativeWindows
from wayland import VirtualPointer
from x11 import LIGHT_PNG, X11, Rect, wait_until

WIDTH, HEIGHT = 1280, 1024
SOCKET = "adivinha-kwin"
# Linux input key codes (linux/input-event-codes.h) of the keys the tests press: the game's
# mnemonic letters among them.
KEY_CODES = {"alt": 56, "Tab": 15, "Return": 28, "shift": 42,
             "a": 30, "b": 48, "c": 46, "m": 50, "p": 25, "r": 19, "v": 47}
BUTTON_LEFT = 0x110
# The name the tests own on the desktop's session bus, where KWin's scripts report to them.
REPORTS = "org.adivinha.Tests"
# The layouts of QImage that ScreenShot2 may hand over and that, on a little-endian machine, are
# blue, green, red and alpha bytes: RGB32, ARGB32 and ARGB32_Premultiplied.
BGRA_FORMATS = (4, 5, 6)


class Reports(dbus.service.Object):
    """What KWin's scripts tell the tests, by the token each was given."""

    def __init__(self, bus):
        super().__init__(bus, "/")
        self.received = {}

    @dbus.service.method(REPORTS, in_signature="ss")
    def Report(self, token, text):
        self.received[token] = text


class KWinBus:
    """What the tests ask KWin over the desktop's session bus: pictures of the screen as KWin
    composes it (ScreenShot2, open to any client where KWIN_SCREENSHOT_NO_PERMISSION_CHECKS is
    set), and what a KWin script reads from KWin's own windows, which it reports back here."""

    def __init__(self, address, folder):
        self.folder = folder
        self.bus = dbus.bus.BusConnection(address, mainloop=DBusGMainLoop())
        self.bus.request_name(REPORTS)
        self.reports = Reports(self.bus)
        self.asked = 0

    def close(self):
        self.reports.remove_from_connection()
        self.bus.close()

    def screenshot(self, path):
        """The screen into the PNG file at path, as KWin has last composed it."""
        reader, writer = os.pipe()
        try:
            shooter = self.bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2")
            answer = shooter.CaptureActiveScreen({}, dbus.types.UnixFd(writer),
                                                 dbus_interface="org.kde.KWin.ScreenShot2")
        finally:
            os.close(writer)
        with os.fdopen(reader, "rb") as pipe:
            pixels = pipe.read()  # KWin writes the picture, then closes its end
        width, height = int(answer["width"]), int(answer["height"])
        if int(answer["format"]) not in BGRA_FORMATS or int(answer["stride"]) != width * 4:
            raise RuntimeError(f"KWin's screenshot has a layout the tests do not read: {dict(answer)}")
        subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "bgra:-", "-alpha", "off",
                        *LIGHT_PNG, str(path)], input=pixels, check=True)
        return path

    @contextlib.contextmanager
    def _running(self, body):
        """A KWin script of body (where `windows` are the windows KWin manages, and report(value)
        tells the tests the value as JSON makes it), loaded and run while the block runs; the
        block is given a function that waits for the script's report and returns its value."""
        self.asked += 1
        token = f"script-{self.asked}"
        script = os.path.join(self.folder, f"{token}.js")
        with open(script, "w") as file:
            file.write(f"var windows = workspace.clientList();\n"
                       f"function report(value) {{\n"
                       f"    callDBus({json.dumps(REPORTS)}, \"/\", {json.dumps(REPORTS)}, \"Report\", "
                       f"{json.dumps(token)}, JSON.stringify(value));\n}}\n{body}\n")
        scripting = dbus.Interface(self.bus.get_object("org.kde.KWin", "/Scripting"), "org.kde.kwin.Scripting")
        number = scripting.loadScript(script, token, signature="ss")

        def answer(what, timeout=10):
            def answered():
                GLib.MainContext.default().iteration(False)  # takes the script's call
                return token in self.reports.received
            wait_until(answered, what, timeout)
            return json.loads(self.reports.received.pop(token))
        try:
            self.bus.get_object("org.kde.KWin", f"/{number}").run(dbus_interface="org.kde.kwin.Script")
            yield answer
        finally:
            scripting.unloadScript(token)

    def ask(self, expression, timeout=10):
        """The value of a JavaScript expression in a KWin script, loaded for this one question."""
        with self._running(f"report({expression});") as answer:
            return answer(f"KWin's script to answer {expression}", timeout)

    @contextlib.contextmanager
    def activating_after(self, title, window, delay):
        """While the block runs, and until it is done, KWin's script waits for a window called
        title to become active, then activates the X window delay seconds later, as Plasma's
        pager has KWin do it: at 0, as soon as KWin is done with the other's activation, with no
        call from outside in between."""
        body = f"""var chosen = {self._window(window)};
function choose() {{
    workspace.activeClient = chosen;
    report(chosen.windowId);
}}
var timer = new QTimer();
timer.singleShot = true;
timer.interval = {round(delay * 1000)};
timer.timeout.connect(choose);
var waiting = true;  // once: the game taking the other back is not undone here
workspace.clientActivated.connect(function (active) {{
    if (waiting && active && active.caption === {json.dumps(title)}) {{
        waiting = false;
        timer.start();
    }}
}});"""
        with self._running(body) as answer:
            yield
            if answer(f"KWin's script to activate {window} after {title}") != window:
                raise AssertionError(f"KWin's script found no window {window}")

    @staticmethod
    def _window(window):
        """The expression of a script for KWin's window of the X window."""
        return f"[].slice.call(windows).find(w => w.windowId === {window})"

    def activate(self, window):
        """Activates the X window as Plasma's pager and task manager have KWin do it."""
        self.ask(f"(workspace.activeClient = {self._window(window)}).windowId")

    def shade(self, window):
        """Shades the X window as the title bar's double click or the window menu has KWin do it
        (KWin's decoration has no shade button by default)."""
        self.ask(f"({self._window(window)}.shade = true)")

    def icon_geometry(self, window):
        """Where the task manager has told KWin that the X window's entry is, or None before it has."""
        place = self.ask(f"[].slice.call(windows).filter(w => w.windowId === {window})"
                         ".map(w => w.iconGeometry)")
        return next((Rect(p["x"], p["y"], p["width"], p["height"]) for p in place if p["width"] > 0), None)

    def panel(self):
        """The place of the (one) panel on the screen."""
        place, = self.ask("[].slice.call(windows).filter(w => w.dock).map(w => w.frameGeometry)")
        return Rect(place["x"], place["y"], place["width"], place["height"])


class FakeInput(VirtualPointer):
    """KWin's fake input device (org_kde_kwin_fake_input), for as long as this connection is
    open: keys and clicks that KWin takes as a player's, its shortcuts and switcher included.
    (KWin has no virtual-keyboard protocol for wtype, and keys sent to Xwayland by XTest never
    reach KWin.) The wire protocol is VirtualPointer's."""

    def _bind(self, registry, announced):
        self.device = self._global(registry, announced, "org_kde_kwin_fake_input", 4)
        self._request(self.device, 0, "ss", "adivinha tests", "plays the game as a player")  # authenticate

    def _send(self, opcode, *args):
        self._request(self.device, opcode, "uu", *args)
        list(self._until_synced())  # KWin has taken it

    def key(self, name, pressed):
        self._send(10, KEY_CODES[name], int(pressed))  # keyboard_key

    def click(self, x, y):
        self._send(9, x * 256, y * 256)  # pointer_motion_absolute, in fixed point
        time.sleep(0.05)
        self._send(2, BUTTON_LEFT, 1)  # button
        time.sleep(0.03)
        self._send(2, BUTTON_LEFT, 0)


class KWinTools(X11):
    """The X tools on Xwayland's display, to read the game's windows; keys and clicks through
    KWin's fake input instead of XTest."""

    # KWin's software rendering draws a frame's rounded corners a few levels lighter or darker
    # from one composed picture to the next while nothing moves.
    picture_noise = 5

    def __init__(self, env, device, kwin):
        super().__init__(env)
        self.device = device
        self.kwin = kwin

    def key(self, *keys):
        for key in keys:
            *modifiers, name = key.split("+")
            for held in [*modifiers, name]:
                self.device.key(held, True)
                time.sleep(0.03)
            for held in reversed([*modifiers, name]):
                self.device.key(held, False)
                time.sleep(0.03)

    def switch(self, steps):
        self.device.key("alt", True)
        for _ in range(steps):
            time.sleep(0.15)
            self.device.key("Tab", True)
            time.sleep(0.03)
            self.device.key("Tab", False)
        time.sleep(0.15)
        self.device.key("alt", False)

    def click(self, x, y):
        self.single_clicks.make(x, y, lambda: self.device.click(x, y))

    def screenshot(self, path):
        """KWin's picture: Xwayland's root has none (KWin composes the screen)."""
        return self.kwin.screenshot(path)

    # Plasma's pager and task manager speak Wayland to KWin, which Xwayland never sees: KWin is
    # asked by a script, as they have it activate or shade a window.
    def activate_as_pager(self, window):
        self.kwin.activate(window)

    def activate(self, window):
        self.kwin.activate(window)

    def shade(self, window):
        self.kwin.shade(window)


class KWinWayland(Desktop):
    """kwin_wayland --virtual --xwayland with plasmashell, no Xvfb: Xwayland is KWin's."""

    def __init__(self, log_folder):
        super().__init__(log_folder, window_manager="plasma")
        self.device = None
        self.kwin = None

    def cleanup(self):
        if self.device:
            self.device.close()
        if self.kwin:
            self.kwin.close()
        super().cleanup()

    def start(self):
        self._prepare_environment()
        self._start_session_bus()
        self._start_compositor()
        self._start_plasmashell()

    def _prepare_environment(self):
        self._prepare_wayland_environment()
        with open(os.path.join(self._config_folder(), "plasma-org.kde.plasma.desktop-appletsrc"), "w") as file:
            file.write(PLASMA_LAYOUT)

    def _start_compositor(self):
        # A copy without the file capability Debian gives kwin_wayland (to raise its own limits),
        # which a container's bounding set may refuse to grant: exec then fails outright. KWin's
        # own platform plugin asks that the program's name be kwin_wayland.
        folder = os.path.join(self.home.name, "kwin")
        os.mkdir(folder)
        kwin = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), kwin)
        # The tests' clients may use KWin's restricted interfaces (the fake input, the screenshot)
        # without a desktop file that names them.
        settings = {"KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1", "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS": "1"}
        with self._log("kwin_wayland.log") as log:
            compositor = subprocess.Popen(
                [kwin, "--virtual", "--xwayland", "--no-lockscreen", "--socket", SOCKET,
                 "--width", str(WIDTH), "--height", str(HEIGHT)],
                env=dict(self.env, **settings), stdout=log, stderr=log)
        self.processes.append(compositor)
        wayland_socket = os.path.join(self.env["XDG_RUNTIME_DIR"], SOCKET)

        def xwayland_display():
            if compositor.poll() is not None:
                raise RuntimeError(f"kwin_wayland ended; see {self.log_folder}/kwin_wayland.log")
            # KWin starts Xwayland as its child, on the first free display, once it is ready.
            children = subprocess.run(["ps", "-o", "args=", "--ppid", str(compositor.pid)],
                                      capture_output=True, text=True).stdout.split("\n")
            return next((line.split()[1] for line in children if line.startswith("/usr/bin/Xwayland")), None)
        self.display = wait_until(xwayland_display, "KWin's Xwayland", timeout=60)
        self.env.update(WAYLAND_DISPLAY=SOCKET, DISPLAY=self.display)
        self.x = X11(self.env)
        wait_until(lambda: "window id" in self.x.root_property("_NET_SUPPORTING_WM_CHECK"),
                   "KWin to manage Xwayland's screen", timeout=60)
        self.device = FakeInput(wayland_socket)
        self.kwin = KWinBus(self.env["DBUS_SESSION_BUS_ADDRESS"], self.home.name)
        self.x = KWinTools(self.env, self.device, self.kwin)
        # KWin puts a keyboard on its seat once a key comes, and Xwayland's windows get keys only
        # from a keyboard the seat had when they came up.
        self.x.key("shift")

    def _start_plasmashell(self):
        """plasmashell as a Plasma session starts it: on Wayland, its D-Bus-started helpers told
        the session's environment first (kactivitymanagerd aborts on X11 without a display)."""
        command, _, settings = PANELS["plasma"]
        settings = {"QT_QUICK_BACKEND": settings["QT_QUICK_BACKEND"]}
        names = ["DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME",
                 "XDG_DATA_HOME", "XDG_CACHE_HOME", "FONTCONFIG_FILE", *settings]
        subprocess.run(["dbus-update-activation-environment", *names], env=dict(self.env, **settings),
                       check=True, timeout=30)
        with self._log("panel.log") as log:
            self.processes.append(subprocess.Popen(command, env=dict(self.env, **settings), stdout=log, stderr=log))

        # plasmashell, and KWin's shortcuts (its switcher's among them), which KWin serves as
        # kglobalaccel itself once it has read them.
        for name in ("org.kde.plasmashell", "org.kde.kglobalaccel"):
            wait_until(lambda: self._on_the_bus(name), f"{name} on the session bus", timeout=60)
        # KWin's first Alt+Tab of a session switches nothing (it loads its switcher then): it is
        # made here, on the empty desktop.
        self.x.switch(1)

    def _on_the_bus(self, name):
        return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                               "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                              env=self.env, capture_output=True, text=True).stdout.strip().endswith("true")


# What a KWin script reads of each window: its id, caption, whether it is the active one, whether
# KWin minimised it, the window it is transient for, its desktop file, its frame and its surface
# (a native window's client area, KWin drawing the frame), its place in the stack, and where the
# task manager put its entry.
NATIVE_WINDOWS = """[].slice.call(windows).filter(w => !w.desktopWindow && !w.dock).map(w => ({
    id: w.internalId.toString(), title: w.caption, active: w === workspace.activeClient,
    minimized: w.minimized, parent: w.transientFor ? w.transientFor.caption : null,
    app: w.desktopFileName, frame: w.frameGeometry, client: w.bufferGeometry, stacking: w.stackingOrder,
    entry: w.iconGeometry}))"""


def _rect(place):
    return Rect(round(place["x"]), round(place["y"]), round(place["width"]), round(place["height"]))


class NativeKWinTools(NativeWindows, KWinTools):
    """KWinTools for the game's native Wayland windows, which Xwayland does not see: windows are
    KWin's, named by their internal ids, and read from KWin through its scripts."""

    def native_windows(self):
        return self.kwin.ask(NATIVE_WINDOWS)

    def client_rect(self, window):
        return _rect(self.window(window)["client"])

    def frame_rect(self, window):
        return _rect(self.window(window)["frame"])

    def entry(self, window):
        """The place of the window's own entry in the task manager."""
        return _rect(self.window(window)["entry"])
