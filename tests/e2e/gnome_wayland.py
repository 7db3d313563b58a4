"""GNOME Shell's Wayland session for a test run: gnome-shell --wayland --headless on a virtual
monitor, with the Xwayland mutter starts for X clients, on the test's own session and system
buses, runtime folder and home; the game started as a GNOME session starts it (DISPLAY and
WAYLAND_DISPLAY both set, no QT_QPA_PLATFORM), and keys and clicks made by virtual input devices
of the shell's own seat (made through org.gnome.Shell.Eval), so that its switchers, overview and
window frames see them as a player's."""

import json
import os
import re
import subprocess
import time

from desktop import GNOME_SETTINGS, Desktop
from native_shells import NativeWindows
from x11 import LIGHT_PNG, X11, Rect, wait_until

SOCKET = "adivinha-gnome"
# The modifiers the tests name, as the keys that make them; any other name is Clutter's own key
# name (Clutter.KEY_Return, Clutter.KEY_grave, Clutter.KEY_a ...).
MODIFIERS = {"alt": "Alt_L", "super": "Super_L", "shift": "Shift_L", "ctrl": "Control_L"}
BUTTON_PRIMARY = 1  # Clutter numbers the buttons from 1, as X does
# The shell's virtual keyboard and pointer, made once and kept in the shell's global object.
DEVICES = """(() => {
    const Clutter = imports.gi.Clutter;
    const seat = Clutter.get_default_backend().get_default_seat();
    global._adivinhaKeyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    global._adivinhaPointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
    return true;
})()"""


def key_script(name, pressed):
    return (f"global._adivinhaKeyboard.notify_keyval(imports.gi.GLib.get_monotonic_time(), "
            f"imports.gi.Clutter.KEY_{MODIFIERS.get(name, name)}, {int(pressed)})")


class Shell:
    """org.gnome.Shell.Eval on the desktop's session bus (GNOME Shell answers it in unsafe mode)."""

    def __init__(self, env):
        self.env = env

    def call(self, name, path, method, *args):
        """The answer of a method of the shell's, as gdbus prints it."""
        return subprocess.run(["gdbus", "call", "--session", "--dest", name, "--object-path", path,
                               "--method", method, *args],
                              env=self.env, capture_output=True, text=True, timeout=30).stdout.strip()

    def eval(self, script):
        """What the shell's JavaScript script evaluates to, as JSON gives it."""
        output = self.call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell.Eval", script)
        # (true, 'text'), GVariant's quoting escaping quotes and backslashes.
        answer = re.fullmatch(r"\(true, '(.*)'\)", output, re.S)
        if not answer:
            raise AssertionError(f"the shell answered {output!r} to {script}")
        text = re.sub(r"\\(.)", r"\1", answer.group(1))
        return json.loads(text) if text else None


class ShellTools(X11):
    """The X tools on Xwayland's display, to read the game's windows; keys and clicks through
    the shell's virtual devices instead of XTest, which Xwayland hands to its X clients alone."""

    def __init__(self, env, shell):
        super().__init__(env)
        self.shell = shell

    def _keys(self, *steps):
        """steps: (name, pressed) in turn, 30 ms apart."""
        for name, pressed in steps:
            self.shell.eval(key_script(name, pressed))
            time.sleep(0.03)

    def key(self, *keys):
        for key in keys:
            held = key.split("+")
            self._keys(*[(name, True) for name in held], *[(name, False) for name in reversed(held)])

    def switch(self, steps):
        self._keys(("alt", True))
        for _ in range(steps):
            time.sleep(0.12)
            self._keys(("Tab", True), ("Tab", False))
        time.sleep(0.15)
        self._keys(("alt", False))

    def click(self, x, y):
        def send():
            self.shell.eval(f"global._adivinhaPointer.notify_absolute_motion("
                            f"imports.gi.GLib.get_monotonic_time(), {x}, {y})")
            time.sleep(0.05)
            for state in (1, 0):
                self.shell.eval(f"global._adivinhaPointer.notify_button("
                                f"imports.gi.GLib.get_monotonic_time(), {BUTTON_PRIMARY}, {state})")
                time.sleep(0.03)
        self.single_clicks.make(x, y, send)

    def screenshot(self, path, window="root", crop=None):
        """A window's own pixels from Xwayland; the screen from the shell, which composes it
        (Xwayland's root has no picture of it)."""
        if window != "root":
            return super().screenshot(path, window, crop)
        self.shell.call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                        "org.gnome.Shell.Screenshot.Screenshot", "false", "false", str(path))
        if crop:
            self._run("convert", str(path), "-crop", f"{crop.width}x{crop.height}+{crop.x}+{crop.y}", "+repage",
                      *LIGHT_PNG, str(path))
        return path


class GnomeWayland(Desktop):
    """gnome-shell --wayland --headless, no Xvfb: Xwayland is mutter's."""

    def __init__(self, log_folder, screen, program=None):
        """screen: the virtual monitor's size, as Xvfb's screen is given (1280x1024x24)."""
        super().__init__(log_folder, screen, "gnome-shell", program)
        self.shell = None

    def start(self):
        self._prepare_environment()
        self._start_system_bus()
        self._start_session_bus()
        if self.program:
            self._install_entry()
        self._start_shell()

    def _prepare_environment(self):
        self._prepare_wayland_environment(XDG_CURRENT_DESKTOP="GNOME", GSETTINGS_BACKEND="keyfile")
        keyfile = os.path.join(self._config_folder(), "glib-2.0", "settings", "keyfile")
        os.makedirs(os.path.dirname(keyfile))
        with open(keyfile, "w") as file:
            file.write(GNOME_SETTINGS)

    def _start_shell(self):
        with self._log("gnome-shell.log") as log:
            shell = subprocess.Popen(
                ["gnome-shell", "--wayland", "--headless", "--virtual-monitor", self.screen.rsplit("x", 1)[0],
                 "--wayland-display", SOCKET, "--sm-disable", "--unsafe-mode"],
                env=self.env, stdout=log, stderr=log)
        self.processes.append(shell)

        def xwayland():
            if shell.poll() is not None:
                raise RuntimeError(f"gnome-shell ended; see {self.log_folder}/gnome-shell.log")
            # mutter starts Xwayland as its child, on the first free display, with its own cookie.
            children = subprocess.run(["ps", "-o", "args=", "--ppid", str(shell.pid)],
                                      capture_output=True, text=True).stdout.split("\n")
            args = next((line.split() for line in children if line.startswith("/usr/bin/Xwayland")), None)
            return args and (args[1], args[args.index("-auth") + 1])
        self.display, cookie = wait_until(xwayland, "mutter's Xwayland", timeout=60)
        self.env.update(WAYLAND_DISPLAY=SOCKET, DISPLAY=self.display, XAUTHORITY=cookie)
        self.shell = Shell(self.env)
        wait_until(lambda: self._answers(), "the shell to answer on the session bus", timeout=60)
        self.shell.eval(DEVICES)
        self.x = ShellTools(self.env, self.shell)
        wait_until(lambda: "window id" in self.x.root_property("_NET_SUPPORTING_WM_CHECK"),
                   "mutter to manage Xwayland's screen", timeout=60)
        # It starts in its overview, as after a login: the desktop itself comes with Escape.
        wait_until(lambda: self.shell.eval("Main.layoutManager._startingUp === false"), "the shell to start up")
        if self.shell.eval("Main.overview.visible"):
            self.x.key("Escape")
            wait_until(lambda: not self.shell.eval("Main.overview.visible"), "the overview to close")

    def _answers(self):
        try:
            return self.shell.eval("true")
        except (AssertionError, subprocess.TimeoutExpired):
            return False



# What the shell reads of each window: its id, title, whether it has the focus, whether it is
# minimised, the window it is transient for, the application the shell counts it to, its frame
# and its place in the stack, bottom first.
NATIVE_WINDOWS = """(() => {
    const tracker = imports.gi.Shell.WindowTracker.get_default();
    const windows = global.display.list_all_windows();
    const stack = global.display.sort_windows_by_stacking(windows);
    return windows.map(w => {
        const app = tracker.get_window_app(w);
        const frame = w.get_frame_rect();
        return {id: w.get_id(), title: w.get_title(), active: w.has_focus(), minimized: w.minimized,
                parent: w.get_transient_for() ? w.get_transient_for().get_title() : null,
                app: app ? app.get_id() : null, frame: [frame.x, frame.y, frame.width, frame.height],
                stacking: stack.indexOf(w)};
    });
})()"""
# Qt's own title bar and borders on a native window (mutter draws no frame for Wayland clients):
# left, top, right and bottom.
QT_DECORATION = (3, 30, 3, 3)


class NativeShellTools(NativeWindows, ShellTools):
    """ShellTools for the game's native Wayland windows, which Xwayland does not see: windows
    are the shell's, named by their ids, and read from the shell through Eval."""

    # A message box comes out a few pixels taller inside Qt's own decoration, the room below its
    # OK button (measured on the shell's screenshots): the button's caption stands this far up.
    ok_from_bottom = 24

    def native_windows(self):
        return self.shell.eval(NATIVE_WINDOWS)

    def frame_rect(self, window):
        return Rect(*self.window(window)["frame"])

    def client_rect(self, window):
        frame = self.frame_rect(window)
        left, top, right, bottom = QT_DECORATION
        return Rect(frame.x + left, frame.y + top, frame.width - left - right, frame.height - top - bottom)
