#!/usr/bin/env python3
"""What `cmake --install` puts in place for a desktop: the program, its desktop entry, and its icon
at 16 and 32 pixels in the hicolor theme."""

import configparser
import os
import subprocess
import sys
import tempfile
import unittest

BUILD = sys.argv.pop(1)


class Installation(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.TemporaryDirectory(prefix="adivinha-install-")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix.name],
                       check=True, capture_output=True)
        cls.entry = os.path.join(cls.prefix.name, "share/applications/adivinha.desktop")

    @classmethod
    def tearDownClass(cls):
        cls.prefix.cleanup()

    def read_entry(self):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(self.entry, encoding="utf-8")
        return parser["Desktop Entry"]

    def test_the_entry_is_valid(self):
        result = subprocess.run(["desktop-file-validate", self.entry], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout + result.stderr, "", "desktop-file-validate has remarks")

    def test_the_entry_starts_the_installed_program(self):
        entry = self.read_entry()
        program = os.path.join(self.prefix.name, "bin/Adivinha")
        self.assertTrue(os.access(program, os.X_OK), program)
        self.assertEqual(entry["Exec"], os.path.basename(program))  # found on the PATH
        self.assertEqual(entry["Name"], "Adivinha")
        self.assertIn("Game", entry["Categories"].split(";"))

    def test_the_icon_is_themed_at_16_and_32_pixels(self):
        icon = self.read_entry()["Icon"]
        for size in (16, 32):
            with self.subTest(size=size):
                path = os.path.join(self.prefix.name, f"share/icons/hicolor/{size}x{size}/apps/{icon}.png")
                identify = subprocess.run(["identify", "-format", "%w %h", path],
                                          capture_output=True, text=True, check=True)
                self.assertEqual(identify.stdout, f"{size} {size}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
