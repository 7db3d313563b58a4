"""A private X desktop for a test run: its own Xvfb and window manager (openbox unless told
otherwise), and the game started in it."""

import contextlib
import os
import select
import signal
import subprocess
import tempfile
import time

import fontconfig
from x11 import X11, wait_until


def stop_process(process, grace=5):
    """Ends a process a test started, by its id."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# How each window manager is started on the display, whether it wants a session bus (GNOME's
# and KDE's do), and its settings: no compositing where it can be turned off and no animations
# where it cannot, so that a screenshot shows each window whole as soon as it is mapped.
WINDOW_MANAGERS = {
    "openbox": (["openbox", "--sm-disable"], False, {}),
    "xfwm4": (["xfwm4", "--replace", "--compositor=off", "--sm-client-disable"], False, {}),
    "mutter": (["mutter", "--x11", "--replace", "--sm-disable"], True, {"GSETTINGS_BACKEND": "keyfile"}),
    "kwin": (["kwin_x11", "--replace"], True, {"KWIN_COMPOSE": "N"}),
    # GNOME Shell, which is mutter with GNOME's switcher, overview and dash; it needs a system
    # bus too, a private one. In its unsafe mode it answers org.gnome.Shell.Eval, through which
    # the tests find where it draws its dash and overview.
    "gnome-shell": (["gnome-shell", "--x11", "--replace", "--sm-disable", "--unsafe-mode"], True,
                    {"GSETTINGS_BACKEND": "keyfile"}),
    # XFCE's window manager with its panel, whose task list libwnck fills.
    "xfce": (["xfwm4", "--replace", "--compositor=off", "--sm-client-disable"], True, {}),
    # KDE Plasma: KWin with plasmashell, whose task manager follows the windows through KWin.
    "plasma": (["kwin_x11", "--replace"], True, {"KWIN_COMPOSE": "N"}),
}
# A desktop's panel, started once its window manager manages the screen, the WM_CLASS of its
# window (the one of the dock's type), and its settings: plasmashell draws its QML without
# OpenGL, which Xvfb has only in software and at a higher cost in processor time.
PANELS = {"xfce": (["xfce4-panel", "--disable-wm-check"], "xfce4-panel", {}),
          "plasma": (["plasmashell", "--no-respawn"], "plasmashell",
                     {"QT_QUICK_BACKEND": "software", "QT_XCB_GL_INTEGRATION": "none"})}
# XFCE's panel as the tests use it: one panel across the top of the screen, 30 pixels high,
# holding the task list alone, one button a window without grouping.
XFCE_PANEL = """<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="tasklist">
      <property name="grouping" type="uint" value="0"/>
    </property>
  </property>
</channel>
"""
# Plasma's layout as the tests use it: one panel along the bottom of the screen holding the task
# manager alone, with no launchers pinned in it; plasmashell adds the desktop itself.
PLASMA_LAYOUT = """[Containments][1]
activityId=
formfactor=2
immutability=1
lastScreen=0
location=4
plugin=org.kde.panel

[Containments][1][Applets][2]
immutability=1
plugin=org.kde.plasma.taskmanager

[Containments][1][Applets][2][Configuration][General]
launchers=

[Containments][1][General]
AppletOrder=2
"""
# A system bus of the desktop's own, which lets any program own any name: GNOME Shell asks it
# for its accounts, its display manager and its logins, and goes on without them. Without
# eavesdropping allowed, its question for the logins waits 25 s for an answer.
SYSTEM_BUS = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:tmpdir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
    <allow user="*"/>
  </policy>
</busconfig>
"""
# The game's desktop entry, which an installation fills in with the program's path and its id.
ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shell",
                     "example.quendorix.adivinha.desktop.in")
APP_ID = os.path.basename(ENTRY).removesuffix(".desktop.in")
# GNOME's settings in the keyfile that GSETTINGS_BACKEND=keyfile reads.
GNOME_SETTINGS = "[org/gnome/desktop/interface]\nenable-animations=false\n"


class Session:
    """The processes a test starts for a desktop: started on entering, each stopped by its id,
    last started first, on leaving or when starting fails."""

    def __init__(self):
        self.processes = []

    def start(self):
        raise NotImplementedError

    def cleanup(self):
        """What else leaving undoes, once the processes are stopped."""

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        for process in reversed(self.processes):
            stop_process(process)
        self.cleanup()


class Desktop(Session):
    """Xvfb on a display number it picks itself among the free ones, with a window manager."""

    def __init__(self, log_folder, screen="1280x1024x24", window_manager="openbox", program=None):
        """program: the game's path, which GNOME Shell finds in the game's desktop entry, installed
        in the desktop's own data folder."""
        self.log_folder = log_folder
        self.program = program
        self.screen = screen
        self.window_manager = window_manager
        self.gnome_settings = GNOME_SETTINGS
        self.home = tempfile.TemporaryDirectory(prefix="adivinha-e2e-")
        super().__init__()

    def start(self):
        self._start_server()
        self._start_window_manager()

    def cleanup(self):
        self._stop_leftovers()
        # A settings daemon that D-Bus started for the display (xfwm4's xfconfd) may still write
        # its last settings into the home as the display goes: the removal is tried again.
        for _ in range(50):
            try:
                self.home.cleanup()
                return
            except OSError:
                time.sleep(0.1)
        self.home.cleanup()

    def _stop_leftovers(self):
        """Stops, each by its id, what the desktop's programs started and left running once they
        were stopped: programs the session bus started on request outlive it (KWin's
        plasma_waitforname waits for a splash screen that never comes). They are the processes
        whose environment holds this desktop's runtime folder, which no other desktop shares."""
        if not hasattr(self, "env"):
            return
        mark = f"\0XDG_RUNTIME_DIR={self.env['XDG_RUNTIME_DIR']}\0".encode()
        for pid in [int(entry) for entry in os.listdir("/proc") if entry.isdigit()]:
            try:
                with open(f"/proc/{pid}/environ", "rb") as file:
                    if mark not in b"\0" + file.read():
                        continue
                os.kill(pid, signal.SIGTERM)
                try:
                    wait_until(lambda: not self._running(pid), "a leftover process to end", timeout=5)
                except AssertionError:
                    os.kill(pid, signal.SIGKILL)
            except OSError:
                pass  # it ended meanwhile, or was never ours to read

    @staticmethod
    def _running(pid):
        """Whether the process is there and not yet ended (a zombie waits only for its parent)."""
        try:
            with open(f"/proc/{pid}/stat") as file:
                return file.read().rpartition(")")[2].split()[0] != "Z"
        except OSError:
            return False

    def _prepare_wayland_environment(self, **settings):
        """The environment of a compositor that brings its own Xwayland (the display comes from
        it): the desktop's own runtime folder, homes of its settings and DejaVu alone, and more
        settings where given."""
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith("QT_")
                    and key not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS")}
        runtime = os.path.join(self.home.name, "runtime")
        os.mkdir(runtime, 0o700)
        fonts = fontconfig.write(os.path.join(self.home.name, "fontconfig"), [fontconfig.DEJAVU])
        self.env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(self.home.name, "config"),
                        XDG_DATA_HOME=os.path.join(self.home.name, "data"),
                        XDG_CACHE_HOME=os.path.join(self.home.name, "cache"), FONTCONFIG_FILE=fonts,
                        XDG_SESSION_TYPE="wayland", **settings)

    def _log(self, name):
        return open(os.path.join(self.log_folder, name), "wb")

    def _start_server(self):
        # -displayfd makes Xvfb take the first free display number and write
        # it to the pipe once it accepts clients.
        reader, writer = os.pipe()
        with self._log("xvfb.log") as log:
            self.processes.append(subprocess.Popen(
                ["Xvfb", "-displayfd", str(writer), "-noreset", "-nolisten", "tcp", "-screen", "0", self.screen],
                pass_fds=(writer,), stdout=log, stderr=log))
        os.close(writer)
        try:
            number = self._read_line(reader, timeout=30)
        finally:
            os.close(reader)
        if not number.isdigit():
            raise RuntimeError(f"Xvfb did not start; see {self.log_folder}/xvfb.log")
        self.display = ":" + number
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith("QT_")
                    and key not in ("WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS")}
        runtime = os.path.join(self.home.name, "runtime")
        os.mkdir(runtime, 0o700)
        # Every program of the desktop sees DejaVu alone, whatever fonts the machine has: the window
        # manager's titles and the message boxes (drawn in the desktop's default font) look the
        # same everywhere. A test of fonts gives the game another configuration.
        fonts = fontconfig.write(os.path.join(self.home.name, "fontconfig"), [fontconfig.DEJAVU])
        self.env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home.name, "config"),
                        XDG_DATA_HOME=os.path.join(self.home.name, "data"), FONTCONFIG_FILE=fonts)
        self.x = X11(self.env)
        # The first key xdotool types moves the server's keyboard onto its own (XTEST) device,
        # which every client is told of as a new keyboard: xfwm4 then lets go of its shortcuts
        # and takes them again 250 ms later, and an Alt+Tab just then reaches the game instead.
        # Typed before any window manager runs, that is over before one starts.
        self.x.key("shift")

    @staticmethod
    def _read_line(fd, timeout):
        """The text written to fd up to its first newline. Xvfb writes the number, then the
        newline: closing the pipe before the newline came would make that write fail and end it."""
        deadline = time.monotonic() + timeout
        text = b""
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([fd], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(fd, 64) if ready else b""
            if not chunk:
                break
            text += chunk
        return text.decode().strip()

    def _start_bus(self, kind, log_name):
        """A D-Bus bus of this desktop's own (kind: --session or a --config-file), its address
        read from the daemon itself."""
        reader, writer = os.pipe()
        with self._log(log_name) as log:
            self.processes.append(subprocess.Popen(
                ["dbus-daemon", kind, "--nofork", "--nopidfile", f"--print-address={writer}"],
                pass_fds=(writer,), env=self.env, stdout=log, stderr=log))
        os.close(writer)
        try:
            address = self._read_line(reader, timeout=30)
        finally:
            os.close(reader)
        if not address:
            raise RuntimeError(f"dbus-daemon did not start; see {self.log_folder}/{log_name}")
        return address

    def _start_session_bus(self):
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus("--session", "dbus.log")
        self.x = X11(self.env)

    def _start_system_bus(self):
        folder = os.path.join(self.home.name, "system-bus")
        os.mkdir(folder)
        config = os.path.join(folder, "system.conf")
        with open(config, "w") as file:
            file.write(SYSTEM_BUS.format(folder=folder))
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = self._start_bus(f"--config-file={config}", "system-bus.log")

    def _start_window_manager(self):
        command, needs_bus, settings = WINDOW_MANAGERS[self.window_manager]
        if self.window_manager == "gnome-shell":
            self._start_system_bus()
            if self.program:
                self._install_entry()
        if self.window_manager == "plasma":
            self.env["XDG_CACHE_HOME"] = os.path.join(self.home.name, "cache")
            with open(os.path.join(self._config_folder(), "plasma-org.kde.plasma.desktop-appletsrc"), "w") as file:
                file.write(PLASMA_LAYOUT)
        if needs_bus:
            self._start_session_bus()
        if self.window_manager == "plasma":
            self._tell_bus_the_display()
        keyfile = os.path.join(self._config_folder(), "glib-2.0", "settings", "keyfile")
        os.makedirs(os.path.dirname(keyfile))
        with open(keyfile, "w") as file:
            file.write(self.gnome_settings)
        if self.window_manager == "xfce":
            # Read by xfconfd, which D-Bus starts for xfwm4 already.
            channel = os.path.join(self.env["XDG_CONFIG_HOME"], "xfce4", "xfconf", "xfce-perchannel-xml")
            os.makedirs(channel)
            with open(os.path.join(channel, "xfce4-panel.xml"), "w") as file:
                file.write(XFCE_PANEL)
        with self._log(f"{self.window_manager}.log") as log:
            self.processes.append(subprocess.Popen(command, env=dict(self.env, **settings), stdout=log, stderr=log))
        wait_until(lambda: "window id" in self.x.root_property("_NET_SUPPORTING_WM_CHECK"),
                   f"{self.window_manager} to manage the screen", timeout=60)
        if self.window_manager in PANELS:
            self._start_panel()
        if self.window_manager == "gnome-shell":
            # It starts in its overview, as after a login: the desktop itself comes with Escape.
            time.sleep(1)
            self.x.key("Escape")
            time.sleep(0.5)

    def _install_entry(self):
        """The game's desktop entry as an installation writes it, where the desktop looks first:
        GNOME Shell then knows the game's windows, by its StartupWMClass, for an application of
        its own, with its icon in the dash."""
        with open(ENTRY, encoding="utf-8") as file:
            text = file.read().replace("@program@", self.program).replace("@id@", APP_ID)
        folder = os.path.join(self.env["XDG_DATA_HOME"], "applications")
        os.makedirs(folder)
        with open(os.path.join(folder, f"{APP_ID}.desktop"), "w", encoding="utf-8") as file:
            file.write(text)

    def _config_folder(self):
        os.makedirs(self.env["XDG_CONFIG_HOME"], exist_ok=True)
        return self.env["XDG_CONFIG_HOME"]

    def _tell_bus_the_display(self):
        """Tells the session bus, as Plasma's own start does, the environment of the programs it
        starts on request (kded5, kactivitymanagerd, kglobalaccel5): the display and folders it
        was started with already, and how the panel draws, which it learns only here."""
        names = ["DISPLAY", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "FONTCONFIG_FILE"]
        settings = PANELS[self.window_manager][2]
        subprocess.run(["dbus-update-activation-environment", *names, *settings], env=dict(self.env, **settings),
                       check=True, timeout=30)

    def _start_panel(self):
        command, window_class, settings = PANELS[self.window_manager]
        with self._log("panel.log") as log:
            self.processes.append(subprocess.Popen(command, env=dict(self.env, **settings), stdout=log, stderr=log))

        def dock():
            return [window for window in self.x.visible_class(window_class)
                    if "_NET_WM_WINDOW_TYPE_DOCK" in self.x.property(window, "_NET_WM_WINDOW_TYPE")]
        self.panel = wait_until(dock, "the panel to come up", timeout=60)[0]

    def start_game(self, executable, log_path, scale=1, env=None, prefix=()):
        """The program started on this desktop, at a scale factor, its output going to log_path;
        env, when given, is the desktop's environment with more in it; prefix, a command that
        runs it in its place (and becomes it, so that its id stays the game's)."""
        # No QT_QPA_PLATFORM: the program finds the X server by itself.
        env = dict(env or self.env)
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        with open(log_path, "wb") as log:
            return Game(subprocess.Popen([*prefix, executable], env=env, stdout=log, stderr=log))


class Game:
    """The program under test, one process."""

    def __init__(self, process):
        self.process = process

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=10):
        """The exit code, once the program has ended by itself."""
        deadline = time.monotonic() + timeout
        while self.running():
            if time.monotonic() > deadline:
                raise AssertionError(f"the program is still running after {timeout} s")
            time.sleep(0.05)
        return self.process.returncode

    def stop(self):
        stop_process(self.process)

    @contextlib.contextmanager
    def paused(self):
        """The program held still while the block runs, as a busy machine holds it back: what
        the desktop tells it meanwhile waits in its connection, to be read late."""
        self.process.send_signal(signal.SIGSTOP)
        try:
            yield
        finally:
            self.process.send_signal(signal.SIGCONT)
