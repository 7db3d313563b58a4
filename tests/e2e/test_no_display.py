#!/usr/bin/env python3
"""Where no display answers, or the platform the user forced cannot start, the program says
which it tried and how to play anyway, on one line, and ends with status 1: no abort, no core."""

import os
import signal
import socket
import subprocess
import tempfile
import unittest

import e2e

# Each case: the variables set on top of an environment without any display.
CASES = {
    "nothing set": {},
    "an X display nobody serves": {"DISPLAY": ":1999"},
    "an X display on a host that does not exist": {"DISPLAY": "nohost.invalid:0"},
    "a Wayland socket nobody listens on": {"WAYLAND_DISPLAY": "wayland-stale"},
    "a Wayland session without its socket": {"XDG_SESSION_TYPE": "wayland"},
    "Wayland forced without a compositor": {"QT_QPA_PLATFORM": "wayland"},
    "X11 forced without a display": {"QT_QPA_PLATFORM": "xcb"},
    "a list of which none can start": {"QT_QPA_PLATFORM": "wayland;xcb"},
    "a platform Qt does not know": {"QT_QPA_PLATFORM": "bogus"},
}


class NoDisplay(unittest.TestCase):
    def test_each_case_ends_with_one_line_and_status_1(self):
        with tempfile.TemporaryDirectory(prefix="adivinha-no-display-") as runtime:
            os.chmod(runtime, 0o700)
            # A socket file left behind by a compositor that is gone: it refuses connections.
            stale = socket.socket(socket.AF_UNIX)
            stale.bind(os.path.join(runtime, "wayland-stale"))
            stale.close()
            base = {key: value for key, value in os.environ.items()
                    if not key.startswith("QT_") and key not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE")}
            base["XDG_RUNTIME_DIR"] = runtime
            for name, variables in CASES.items():
                with self.subTest(name):
                    result = subprocess.run([os.path.abspath(e2e.options.executable)], env=dict(base, **variables),
                                            capture_output=True, text=True, timeout=30, cwd=runtime)
                    self.assertNotEqual(result.returncode, -signal.SIGABRT, result.stderr)
                    self.assertEqual(result.returncode, 1, result.stderr)
                    lines = result.stderr.splitlines()
                    self.assertEqual(len(lines), 1, result.stderr)
                    if variables.get("QT_QPA_PLATFORM") != "bogus":
                        self.assertIn("scripts/play-vnc", lines[0])
                    for tried in variables.values():
                        if tried != "wayland":
                            self.assertIn(tried, lines[0])
                    self.assertEqual(result.stdout, "")
                    self.assertFalse([f for f in os.listdir(runtime) if f.startswith("core")])


if __name__ == "__main__":
    e2e.run()
