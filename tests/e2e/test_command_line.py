#!/usr/bin/env python3
"""The command line: --help and --version answer and end with status 0, anything else gets the
usage and status 2; each the same with a display (Qt's offscreen one, where a game that started would
run until the timeout) and without any. Nothing of Qt starts for them."""

import argparse
import os
import subprocess
import sys
import tempfile
import unittest

parser = argparse.ArgumentParser()
parser.add_argument("--executable", required=True)
parser.add_argument("--version", required=True)
options, rest = parser.parse_known_args()

USAGE = "Usage: Adivinha [--help | --version]\n"
# Each case: the arguments, the status, what standard output holds (None: nothing) and which
# argument standard error names after the usage (None: standard error stays empty).
CASES = {
    "--help": (["--help"], 0, ["Usage: Adivinha", "--help", "--version", "man 6 Adivinha"], None),
    "--version": (["--version"], 0, [f"Adivinha {options.version}\n"], None),
    "an unknown option": (["--bogus"], 2, None, "--bogus"),
    "a short option": (["-h"], 2, None, "-h"),
    "--help with a value": (["--help=yes"], 2, None, "--help=yes"),
    "--help and more": (["--help", "--version"], 2, None, "--version"),
    "an argument": (["card"], 2, None, "card"),
    "Qt's own option": (["-platform", "offscreen"], 2, None, "-platform"),
}
DISPLAYS = {"without a display": {}, "with a display": {"QT_QPA_PLATFORM": "offscreen"}}


class CommandLine(unittest.TestCase):
    def test_each_case_with_and_without_a_display(self):
        with tempfile.TemporaryDirectory(prefix="adivinha-command-line-") as runtime:
            os.chmod(runtime, 0o700)
            base = {key: value for key, value in os.environ.items()
                    if not key.startswith("QT_") and key not in ("DISPLAY", "WAYLAND_DISPLAY")}
            base["XDG_RUNTIME_DIR"] = runtime
            for display, variables in DISPLAYS.items():
                for name, (arguments, status, output, named) in CASES.items():
                    with self.subTest(display=display, case=name):
                        result = subprocess.run([options.executable, *arguments], env=dict(base, **variables),
                                                capture_output=True, text=True, timeout=20)
                        self.assertEqual(result.returncode, status, result.stderr)
                        if output is None:
                            self.assertEqual(result.stdout, "")
                        for text in output or ():
                            self.assertIn(text, result.stdout)
                        if named is None:
                            self.assertEqual(result.stderr, "")
                        else:
                            lines = result.stderr.splitlines(keepends=True)
                            self.assertIn(f"'{named}'", lines[0])
                            self.assertEqual(lines[1], USAGE)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
