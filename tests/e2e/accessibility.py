"""The desktop's accessibility bus (AT-SPI, from at-spi2-core) beside a test's X desktop, and the
game read and played through it as a screen reader does, with pyatspi. Run under dbus-run-session:
the bus launcher registers on that session bus, as on a real desktop."""

import os
import subprocess
import sys

from desktop import Session
from x11 import wait_until

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
REGISTRY_NAME = "org.a11y.atspi.Registry"


class AccessibilityBus(Session):
    """The accessibility bus of one desktop: the launcher, which starts the bus daemon and stops it
    again, and the registry, started here rather than by the bus so that its id is known. This
    process then reads the bus through pyatspi; it can read one bus only in its life."""

    def __init__(self, desktop, log_folder):
        super().__init__()
        self.desktop = desktop
        self.log_folder = log_folder
        self.env = dict(desktop.env, DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"])

    def _log(self, name):
        return open(os.path.join(self.log_folder, name), "wb")

    def start(self):
        with self._log("at-spi-bus-launcher.log") as log:
            self.processes.append(subprocess.Popen([LAUNCHER, "--launch-immediately"], env=self.env,
                                                   stdout=log, stderr=log))
        # The launcher publishes the bus's address on the display's root window once it answers.
        address = wait_until(lambda: _quoted(self.desktop.x.root_property("AT_SPI_BUS")),
                             "the accessibility bus to start", timeout=30)
        # Only the registry is told the address: Qt's bridge, given it too, never joins the bus.
        with self._log("at-spi2-registryd.log") as log:
            self.processes.append(subprocess.Popen([REGISTRY], env=dict(self.env, AT_SPI_BUS_ADDRESS=address),
                                                   stdout=log, stderr=log))
        # Until the registry owns its name, a client's first call would have the bus start another.
        wait_until(lambda: _has_owner(address, REGISTRY_NAME), "the accessibility registry", timeout=30)
        # Before pyatspi's first call: it keeps the bus it finds then.
        if "pyatspi" in sys.modules:
            raise RuntimeError("pyatspi reads one accessibility bus per process: run each test class on its own")
        os.environ["AT_SPI_BUS_ADDRESS"] = address

    def game_env(self):
        """What a game needs to join the bus: the session bus, and Qt's bridge switched on."""
        return dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")


def _has_owner(address, name):
    """Whether a client of the bus at address owns name, asked of the bus itself."""
    from gi.repository import Gio, GLib
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    try:
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]
    finally:
        bus.close_sync(None)


def _quoted(text):
    """The string in xprop's answer 'NAME(STRING) = "..."', or None."""
    start, end = text.find('"'), text.rfind('"')
    return text[start + 1:end] if 0 <= start < end else None


class Reader:
    """One game's application as pyatspi shows it: windows, their controls, their actions."""

    def __init__(self, pid, timeout=30):
        import pyatspi
        self.atspi = pyatspi
        self.app = wait_until(lambda: self._application(pid), f"the game (pid {pid}) on the accessibility bus",
                              timeout)

    def _application(self, pid):
        for app in self.atspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    def active_window(self, role, name, besides=(), timeout=10):
        """The application's top-level window of role and name, once it is the active one; none of
        those in besides."""
        def active():
            for window in self.app:
                if (window is not None and window not in besides and window.getRole() == role
                        and window.name == name and window.getState().contains(self.atspi.STATE_ACTIVE)):
                    return window
            return None
        return wait_until(active, f"an active window {name!r} of role {role}", timeout)

    def controls(self, window):
        """Every accessible below window, as a screen reader walks it."""
        found = []
        stack = [window]
        while stack:
            accessible = stack.pop()
            children = [child for child in accessible if child is not None]
            found.extend(children)
            stack.extend(reversed(children))
        return found

    def press(self, button):
        """The button's own "Press" action, as a screen reader offers it."""
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

    def text(self, accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    def labelled_by(self, accessible):
        return [relation.getTarget(i) for relation in accessible.getRelationSet()
                if relation.getRelationType() == self.atspi.RELATION_LABELLED_BY
                for i in range(relation.getNTargets())]
