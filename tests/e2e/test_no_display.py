#!/usr/bin/env python3
"""Where no display answers, or the platform the user forced cannot start, the program says
which it tried and how to play anyway, on one line, and ends with status 1: no abort, no core."""

import os
import shutil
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


def without_display(runtime):
    environment = {key: value for key, value in os.environ.items()
                   if not key.startswith("QT_") and key not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE")}
    return dict(environment, XDG_RUNTIME_DIR=runtime)


class NoDisplay(unittest.TestCase):
    def test_each_case_ends_with_one_line_and_status_1(self):
        with tempfile.TemporaryDirectory(prefix="adivinha-no-display-") as runtime:
            os.chmod(runtime, 0o700)
            # A socket file left behind by a compositor that is gone: it refuses connections.
            stale = socket.socket(socket.AF_UNIX)
            stale.bind(os.path.join(runtime, "wayland-stale"))
            stale.close()
            base = without_display(runtime)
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

    def test_the_advice_fits_a_build_folder_anywhere(self):
        # A build folder outside the source tree, as `cmake -S SOURCE -B /elsewhere` makes it: the
        # program and the note of its source folder beside it; without that note, an installed program.
        executable = os.path.abspath(e2e.options.executable)
        note = os.path.join(os.path.dirname(executable), "adivinha-source-folder")
        with open(note, encoding="utf-8") as file:
            source = file.read().strip()
        cases = {"a build folder elsewhere": (True, f"run {source}/scripts/play-vnc."),
                 "a program without its build folder": (False, "(man 6 Adivinha).")}
        for name, (with_note, advice) in cases.items():
            with self.subTest(name), tempfile.TemporaryDirectory(prefix="adivinha-elsewhere-") as folder:
                os.chmod(folder, 0o700)
                program = os.path.join(folder, "build", "shell", "Adivinha")
                os.makedirs(os.path.dirname(program))
                shutil.copy2(executable, program)
                if with_note:
                    shutil.copy2(note, os.path.dirname(program))
                result = subprocess.run([program], env=without_display(folder), capture_output=True, text=True,
                                        timeout=30, cwd=folder)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertTrue(result.stderr.endswith(f"{advice}\n"), result.stderr)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)


if __name__ == "__main__":
    e2e.run()
