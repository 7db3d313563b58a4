"""A private Wayland desktop for a test run: sway on its headless backend, as an unprivileged user
when the test runs as root (sway refuses root), and the game started in it; and the calls
player.Player makes on a desktop, answered from sway's tree, wtype and grim."""

import atexit
import glob
import json
import os
import pwd
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile

import fontconfig
from desktop import Game, Session
from x11 import Rect, SingleClicks, wait_until

USER = "adivinha-e2e"

# No bar, no XWayland (so that the game can only come up as a native client), one output of the
# X tests' screen size. Tabbed: each window gets the whole output whatever else is open, so its
# content never moves while the game opens and hides windows, and a click reckoned from the tree
# lands where the window is drawn; a message box floats over its tab. The focus goes only where
# the game and the keys send it, not where the pointer is parked.
WIDTH, HEIGHT = 1280, 1024
CONFIG = f"""\
xwayland disable
output HEADLESS-1 resolution {WIDTH}x{HEIGHT} position 0 0
workspace_layout tabbed
focus_follows_mouse no
"""

# For sway and the game alike: no screen, no input devices and no GPU of the machine's.
SESSION_ENV = {"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman",
               "XDG_SESSION_TYPE": "wayland"}

# wl_seat's capability bits.
POINTER, KEYBOARD = 1, 2


def unprivileged_user(name=USER):
    """(uid, gid) to run the desktop as: the test's own when it is not root, else the user name's,
    who is made a system user when missing and then removed, with its group, when the test's
    process ends (each such user serves one test, whose processes are stopped by then)."""
    if os.geteuid() != 0:
        return os.getuid(), os.getgid()
    try:
        entry = pwd.getpwnam(name)
    except KeyError:
        made = subprocess.run(["useradd", "--system", "--user-group", "--no-create-home",
                               "--home-dir", "/nonexistent", "--shell", "/usr/sbin/nologin", name],
                              capture_output=True, text=True)
        try:
            entry = pwd.getpwnam(name)
        except KeyError:  # not made by a run beside this one either
            raise RuntimeError(f"useradd {name} failed: {made.stderr.strip()}") from None
        if made.returncode == 0:
            atexit.register(remove_user, name)
    return entry.pw_uid, entry.pw_gid


def remove_user(name):
    removed = subprocess.run(["userdel", name], capture_output=True, text=True)
    if removed.returncode != 0:
        print(f"userdel {name} failed: {removed.stderr.strip()}", file=sys.stderr)


class VirtualPointer:
    """A pointer on sway's seat for as long as this connection is open: the headless backend has
    no input devices, and without a pointer on the seat the game never binds wl_pointer, so
    sway's own `seat - cursor` commands would reach no one. A few words of the Wayland wire
    protocol (zwlr_virtual_pointer_v1) are enough: the device needs no requests once made."""

    DISPLAY = 1

    def __init__(self, socket_path):
        self.connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM | socket.SOCK_CLOEXEC)
        self.connection.settimeout(10)
        self.received = b""
        self.last_id = self.DISPLAY
        try:
            self.connection.connect(socket_path)
            registry = self._request(self.DISPLAY, 1, "n")  # wl_display.get_registry
            announced = {}
            for sender, opcode, body in self._until_synced():
                if sender == registry and opcode == 0:  # wl_registry.global(name, interface, version)
                    name, interface, _ = self._unpack(body, "usu")
                    announced[interface] = name
            self._bind(registry, announced)
            list(self._until_synced())
        except BaseException:
            self.close()
            raise

    def _bind(self, registry, announced):
        """Makes the device, given the globals announced by interface."""
        manager = self._global(registry, announced, "zwlr_virtual_pointer_manager_v1", 1)
        self._request(manager, 0, "on", 0)  # create_virtual_pointer on the default seat

    def _global(self, registry, announced, interface, version):
        if interface not in announced:
            raise RuntimeError(f"the compositor offers no {interface}")
        return self._request(registry, 0, "usun", announced[interface], interface, version)  # bind

    def close(self):
        self.connection.close()

    def _request(self, target, opcode, signature, *args):
        """Sends a request; signature: u a uint, s a string, o an object id, n a new object,
        whose id is returned."""
        body, made, values = b"", None, iter(args)
        for kind in signature:
            if kind == "n":
                self.last_id += 1
                made = self.last_id
                body += struct.pack("=I", made)
            elif kind == "s":
                text = next(values).encode() + b"\0"
                body += struct.pack("=I", len(text)) + text + b"\0" * (-len(text) % 4)
            else:
                body += struct.pack("=I", next(values))
        self.connection.sendall(struct.pack("=II", target, (8 + len(body)) << 16 | opcode) + body)
        return made

    @staticmethod
    def _unpack(body, signature):
        values, at = [], 0
        for kind in signature:
            (value,) = struct.unpack_from("=I", body, at)
            at += 4
            if kind == "s":
                values.append(body[at:at + value - 1].decode())
                at += value + (-value % 4)
            else:
                values.append(value)
        return values

    def _until_synced(self):
        """The events that come before the answer to a wl_display.sync sent now; a protocol
        error raises."""
        callback = self._request(self.DISPLAY, 0, "n")
        while True:
            while len(self.received) >= 8:
                sender, word = struct.unpack_from("=II", self.received)
                size = word >> 16
                if len(self.received) < size:
                    break
                body, self.received = self.received[8:size], self.received[size:]
                if sender == self.DISPLAY and word & 0xFFFF == 0:  # wl_display.error
                    raise RuntimeError(f"Wayland protocol error: {self._unpack(body, 'ous')}")
                if sender == callback:
                    return
                yield sender, word & 0xFFFF, body
            chunk = self.connection.recv(4096)
            if not chunk:
                raise RuntimeError("the compositor closed the connection")
            self.received += chunk


class SwayTools:
    """What swaymsg, wtype and grim read from sway and send to it, as x11.X11's calls: windows
    are the views in sway's tree, named by their container ids."""

    # sway shows a window's last picture for up to 200 ms while it waits for the windows of a
    # change to draw themselves (its transactions), also one already gone: the screen counts as
    # settled only once it stays the same for longer.
    settle_seconds = 0.3
    picture_noise = 0

    def __init__(self, env):
        self.env = env
        self.single_clicks = SingleClicks()

    def _run(self, *args):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed: {(result.stderr or result.stdout).strip()}")
        return result.stdout

    def message(self, *args):
        return json.loads(self._run("swaymsg", "--raw", *args))

    def views(self):
        """Every view in the tree, tiled and floating, as swaymsg describes it."""
        found, nodes = [], [self.message("-t", "get_tree")]
        while nodes:
            node = nodes.pop()
            if node.get("shell"):
                found.append(node)
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        return found

    def seat_capabilities(self):
        (seat,) = self.message("-t", "get_seats")
        return seat["capabilities"]

    # Windows.
    def visible_windows(self, title):
        """The mapped windows whose title is exactly title: sway lists a view only while it is mapped."""
        return sorted(view["id"] for view in self.views() if view["name"] == title)

    def active_window(self):
        return next((view["id"] for view in self.views() if view["focused"]), None)

    def client_rect(self, window):
        """The window's content on the output: its container's place, less the borders."""
        (view,) = [view for view in self.views() if view["id"] == window]
        outer, inner = view["rect"], view["window_rect"]
        return Rect(outer["x"] + inner["x"], outer["y"] + inner["y"], inner["width"], inner["height"])

    # Input.
    def click(self, x, y):
        """One click, as a player makes it (see SingleClicks)."""
        self.single_clicks.make(x, y, lambda: self._press_at(x, y))
        self.park_pointer()

    def _press_at(self, x, y):
        # swaymsg answers once sway has dealt with the command, so each reaches the game in turn.
        self._run("swaymsg", "seat", "-", "cursor", "set", str(x), str(y))
        self._run("swaymsg", "seat", "-", "cursor", "press", "button1")
        self._run("swaymsg", "seat", "-", "cursor", "release", "button1")

    def park_pointer(self):
        """The pointer to the output's last pixel: the headless output draws it into every
        screenshot, and there it draws nothing that a test reads."""
        self._run("swaymsg", "seat", "-", "cursor", "set", str(WIDTH - 1), str(HEIGHT - 1))

    def key(self, *keys):
        """Keys named as xdotool names them ("Return", "a", "alt+c"), one after the other."""
        args = []
        for key in keys:
            *modifiers, name = key.split("+")
            args += [word for modifier in modifiers for word in ("-M", modifier)] + ["-k", name]
            args += [word for modifier in reversed(modifiers) for word in ("-m", modifier)]
        self._run("wtype", "-d", "30", *args)

    def burst(self, keys, delay):
        """The keys (plain key names), delay milliseconds apart: typing faster than windows come up."""
        pause = ["-d", str(delay)] if delay else []  # wtype takes no pause of 0
        self._run("wtype", *pause, *[word for key in keys for word in ("-k", key)])

    # The screen.
    def screenshot(self, path):
        self._run("grim", "-l", "1", str(path))  # light compression, as for X11's screenshots
        return path


class Sway(Session):
    """sway in a folder of its own: its runtime folder, home and configuration; a keyboard and a
    pointer on its seat before any game starts, since Qt's windows get the keyboard focus only
    if the seat had a keyboard when they came up."""

    def __init__(self, log_folder):
        self.log_folder = log_folder
        self.pointer = None
        self.folder = tempfile.TemporaryDirectory(prefix="adivinha-wayland-")
        self.executables = {}
        super().__init__()

    def start(self):
        self._prepare()
        self._start_compositor()
        self._add_input_devices()

    def cleanup(self):
        if self.pointer:
            self.pointer.close()
        self.folder.cleanup()

    def _as_user(self, command):
        if (self.uid, self.gid) == (os.getuid(), os.getgid()):
            return command
        return ["setpriv", f"--reuid={self.uid}", f"--regid={self.gid}", "--clear-groups", "--"] + command

    def _log(self, name):
        return open(os.path.join(self.log_folder, name), "wb")

    def _prepare(self):
        self.uid, self.gid = unprivileged_user()
        # The user must reach what is inside; the runtime folder is theirs alone, as Wayland wants.
        os.chmod(self.folder.name, 0o755)
        self.runtime = os.path.join(self.folder.name, "runtime")
        self.home = os.path.join(self.folder.name, "home")
        for path in (self.runtime, self.home):
            os.mkdir(path, 0o700)
            os.chown(path, self.uid, self.gid)
        self.config = os.path.join(self.folder.name, "config")
        with open(self.config, "w") as config:
            config.write(CONFIG)
        os.chmod(self.config, 0o644)
        # DejaVu alone, as on the X desktops; the user must read the configuration and its cache.
        fonts = fontconfig.write(os.path.join(self.folder.name, "fontconfig"), [fontconfig.DEJAVU])
        for path in (os.path.dirname(fonts), fonts):
            os.chown(path, self.uid, self.gid)
        # Nothing of the caller's session: no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM.
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8",
                    "HOME": self.home, "XDG_RUNTIME_DIR": self.runtime, "FONTCONFIG_FILE": fonts, **SESSION_ENV}

    def _start_compositor(self):
        with self._log("sway.log") as log:
            sway = subprocess.Popen(self._as_user(["sway", "--config", self.config]),
                                    env=self.env, cwd=self.home, stdout=log, stderr=log)
        self.processes.append(sway)
        # sway makes its Wayland socket before its IPC one, and names it itself (the first free
        # wayland-N); in this runtime folder it is the only one.
        ipc = os.path.join(self.runtime, f"sway-ipc.{self.uid}.{sway.pid}.sock")

        def ready():
            if sway.poll() is not None:
                raise RuntimeError(f"sway ended with status {sway.returncode}; see {self.log_folder}/sway.log")
            return os.path.exists(ipc)
        wait_until(ready, "sway's IPC socket", timeout=30)
        (display,) = [path for path in glob.glob(os.path.join(self.runtime, "wayland-*"))
                      if not path.endswith(".lock")]
        self.env.update(WAYLAND_DISPLAY=os.path.basename(display), SWAYSOCK=ipc)
        self.x = SwayTools(self.env)

        def output_ready():
            try:
                return any(output["active"] for output in self.x.message("-t", "get_outputs"))
            except RuntimeError:  # not answering yet
                return False
        wait_until(output_ready, "sway's output", timeout=30)

    def _add_input_devices(self):
        # wtype's keyboard stays on the seat while it sleeps, for an hour unless stopped.
        with self._log("wtype.log") as log:
            self.processes.append(subprocess.Popen(["wtype", "-s", "3600000", "-k", "Shift_L"],
                                                   env=self.env, stdout=log, stderr=log))
        self.pointer = VirtualPointer(os.path.join(self.runtime, self.env["WAYLAND_DISPLAY"]))
        wait_until(lambda: self.x.seat_capabilities() == POINTER | KEYBOARD,
                   "a keyboard and a pointer on the seat", timeout=30)
        self.x.park_pointer()

    def _readable_executable(self, executable):
        """executable, or a copy the user can run when it cannot reach it (the build tree may be
        root's alone); the program carries its pictures and designs inside."""
        executable = os.path.abspath(executable)
        if executable not in self.executables:
            runnable = subprocess.run(self._as_user(["test", "-r", executable, "-a", "-x", executable]),
                                      cwd=self.home).returncode == 0
            copy = executable
            if not runnable:
                copy = os.path.join(self.folder.name, os.path.basename(executable))
                shutil.copy(executable, copy)
                os.chmod(copy, 0o755)
            self.executables[executable] = copy
        return self.executables[executable]

    def start_game(self, executable, log_path, scale=1, env=None, prefix=()):
        """The program started on this desktop as the user, its Wayland requests and events
        (WAYLAND_DEBUG) written to log_path with the rest of its output; env, when given, is
        the desktop's environment with more in it; prefix, a command that runs it in its place."""
        env = dict(env or self.env, WAYLAND_DEBUG="client")
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        with open(log_path, "wb") as log:
            process = subprocess.Popen(self._as_user([*prefix, self._readable_executable(executable)]),
                                       env=env, cwd=self.home, stdout=log, stderr=log)
        self.processes.append(process)  # stopped with the compositor at the latest
        return WaylandGame(process, log_path)


class WaylandGame(Game):
    def __init__(self, process, log_path):
        super().__init__(process)
        self.log_path = log_path


# Lines of WAYLAND_DEBUG=client output: the requests that make and describe a toplevel.
_NEW_TOPLEVEL = re.compile(r"-> xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\)")
_SET_TITLE = re.compile(r'-> xdg_toplevel@(\d+)\.set_title\("(.*)"\)$')
_SET_PARENT = re.compile(r"-> xdg_toplevel@(\d+)\.set_parent\((?:xdg_toplevel@(\d+)|nil)\)")


def toplevels(log_text):
    """Every xdg_toplevel the client made, in order, as {"title", "parents"}: the toplevels it
    was given as parents, in turn (None for nil). An id is used again once its toplevel has been
    destroyed, so an id names the last toplevel made with it."""
    made, live = [], {}
    for line in log_text.splitlines():
        if match := _NEW_TOPLEVEL.search(line):
            live[match[1]] = {"title": None, "parents": []}
            made.append(live[match[1]])
        elif match := _SET_TITLE.search(line):
            live[match[1]]["title"] = match[2]
        elif match := _SET_PARENT.search(line):
            live[match[1]]["parents"].append(live[match[2]] if match[2] else None)
    return made
