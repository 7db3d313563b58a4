"""KDE Plasma's Wayland session for a test run: kwin_wayland on its virtual backend with Xwayland,
plasmashell inside it, each on the test's own session bus, runtime folder and home; the game
started as a Plasma session starts it (DISPLAY and WAYLAND_DISPLAY both set, no QT_QPA_PLATFORM),
and keys and clicks made through KWin's own input, so that its switcher and the panel see them."""

import os
import shutil
import subprocess
import time

import fontconfig

from desktop import PANELS, PLASMA_LAYOUT, Desktop
from wayland import VirtualPointer
from x11 import X11, wait_until

WIDTH, HEIGHT = 1280, 1024
SOCKET = "adivinha-kwin"
# Linux input key codes (linux/input-event-codes.h) of the keys the tests press.
KEY_CODES = {"alt": 56, "Tab": 15, "Return": 28, "shift": 42}
BUTTON_LEFT = 0x110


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

    def __init__(self, env, device):
        super().__init__(env)
        self.device = device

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
        self._clicks.make(x, y, lambda: self.device.click(x, y))

    def screenshot(self, path):
        """Xwayland has no picture of the screen to give (KWin composes it): none is kept."""
        return path


class KWinWayland(Desktop):
    """kwin_wayland --virtual --xwayland with plasmashell, no Xvfb: Xwayland is KWin's."""

    def __init__(self, log_folder):
        super().__init__(log_folder, window_manager="plasma")
        self.device = None

    def cleanup(self):
        if self.device:
            self.device.close()
        super().cleanup()

    def start(self):
        self._prepare_environment()
        self._start_session_bus()
        self._start_compositor()
        self._start_plasmashell()

    def _prepare_environment(self):
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith("QT_")
                    and key not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS")}
        runtime = os.path.join(self.home.name, "runtime")
        os.mkdir(runtime, 0o700)

        fonts = fontconfig.write(os.path.join(self.home.name, "fontconfig"), [fontconfig.DEJAVU])
        self.env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(self.home.name, "config"),
                        XDG_DATA_HOME=os.path.join(self.home.name, "data"),
                        XDG_CACHE_HOME=os.path.join(self.home.name, "cache"), FONTCONFIG_FILE=fonts,
                        XDG_SESSION_TYPE="wayland")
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
        # The tests' clients may use KWin's restricted interfaces (the fake input) without a
        # desktop file that names them.
        settings = {"KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1"}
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
        self.x = KWinTools(self.env, self.device)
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
