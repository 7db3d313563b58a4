"""A private X desktop for a test run: its own Xvfb and openbox, and the game started in it."""

import os
import select
import subprocess
import tempfile
import time

from x11 import X11, wait_until


def _stop(process, grace=5):
    """Ends a process this module started, by its id."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Desktop:
    """Xvfb on a display number it picks itself among the free ones, with openbox managing it."""

    def __init__(self, log_folder, screen="1280x1024x24"):
        self.log_folder = log_folder
        self.screen = screen
        self.home = tempfile.TemporaryDirectory(prefix="adivinha-e2e-")
        self.processes = []

    def __enter__(self):
        try:
            self._start_server()
            self._start_window_manager()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        for process in reversed(self.processes):
            _stop(process)
        self.home.cleanup()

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
                    if not key.startswith("QT_") and key not in ("WAYLAND_DISPLAY", "XAUTHORITY")}
        runtime = os.path.join(self.home.name, "runtime")
        os.mkdir(runtime, 0o700)
        self.env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home.name, "config"))
        self.x = X11(self.env)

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

    def _start_window_manager(self):
        with self._log("openbox.log") as log:
            self.processes.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                                   stdout=log, stderr=log))
        wait_until(lambda: "window id" in self.x.root_property("_NET_SUPPORTING_WM_CHECK"),
                   "openbox to manage the screen", timeout=30)

    def start_game(self, executable, log_path, scale=1):
        """The program started on this desktop, at a scale factor, its output going to log_path."""
        env = dict(self.env, QT_QPA_PLATFORM="xcb")
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        with open(log_path, "wb") as log:
            return Game(subprocess.Popen([executable], env=env, stdout=log, stderr=log))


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
        _stop(self.process)
