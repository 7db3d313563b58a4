#!/usr/bin/env python3
"""The Debian package that CPack makes from this build: its control fields, the files it installs
(the program in /usr/games, the desktop entry naming it there, icons, metainfo, manual page,
changelog and copyright), and lintian's verdict: no error, and no warning or remark that the README
does not name with its reason."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

BUILD, VERSION = sys.argv.pop(1), sys.argv.pop(1)
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ID = "example.quendorix.adivinha"
FONTS_COPYRIGHT = "/usr/share/doc/fonts-dejavu-extra/copyright"


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="adivinha-package-")
        run("cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", cls.folder.name)
        packages = [name for name in os.listdir(cls.folder.name) if name.endswith(".deb")]
        assert len(packages) == 1, packages
        cls.package = os.path.join(cls.folder.name, packages[0])
        cls.tree = os.path.join(cls.folder.name, "tree")
        run("dpkg-deb", "--extract", cls.package, cls.tree)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def field(self, name):
        return run("dpkg-deb", "--field", self.package, name).strip()

    def read(self, path):
        with open(os.path.join(self.tree, path), encoding="utf-8") as file:
            return file.read()

    def test_the_control_fields(self):
        self.assertEqual(os.path.basename(self.package), f"adivinha_{VERSION}_{self.field('Architecture')}.deb")
        self.assertEqual((self.field("Package"), self.field("Version"), self.field("Section")),
                         ("adivinha", VERSION, "games"))
        self.assertRegex(self.field("Maintainer"), r"^[^<>]+ <[^@<>]+@[^@<>]+>$")
        self.assertNotEqual(self.field("Description").splitlines()[1:], [])
        # Found by dpkg-shlibdeps from the libraries the program links.
        depends = {re.sub(r" \(.*\)", "", item) for item in self.field("Depends").split(", ")}
        self.assertLessEqual({"libqt6widgets6", "libjpeg62-turbo", "libxcb1", "libc6"}, depends)

    def test_the_files(self):
        listing = run("dpkg-deb", "--contents", self.package).splitlines()
        files = {line.split()[-1].removeprefix("./"): line.split()[0] for line in listing}
        expected = {"usr/games/Adivinha": "-rwxr-xr-x", f"usr/share/applications/{ID}.desktop": "-rw-r--r--",
                    f"usr/share/metainfo/{ID}.metainfo.xml": "-rw-r--r--",
                    "usr/share/man/man6/Adivinha.6.gz": "-rw-r--r--",
                    "usr/share/doc/adivinha/copyright": "-rw-r--r--",
                    "usr/share/doc/adivinha/changelog.gz": "-rw-r--r--",
                    f"usr/share/icons/hicolor/scalable/apps/{ID}.svg": "-rw-r--r--"}
        for size in (16, 22, 24, 32, 48, 64, 128, 256):
            expected[f"usr/share/icons/hicolor/{size}x{size}/apps/{ID}.png"] = "-rw-r--r--"
        self.assertEqual({path: files.get(path) for path in expected}, expected)
        self.assertIn("Exec=/usr/games/Adivinha\n", self.read(f"usr/share/applications/{ID}.desktop"))

    def test_the_copyright_carries_the_fonts_notice_from_their_package(self):
        with open(FONTS_COPYRIGHT, encoding="utf-8") as file:
            fonts = file.read()
        notice = fonts.split("\nFiles: *\n", 1)[1].split("\n\n", 1)[0]
        copyright = self.read("usr/share/doc/adivinha/copyright")
        stanzas = copyright.split("\n\n")
        self.assertTrue(stanzas[0].startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
        font_stanzas = [stanza for stanza in stanzas if stanza.startswith("Files: DejaVuSansCondensed")]
        self.assertEqual(len(font_stanzas), 1, copyright)
        self.assertTrue(font_stanzas[0].rstrip("\n").endswith("\n" + notice), font_stanzas[0])

    def test_lintian_finds_no_error_and_only_the_warnings_the_readme_explains(self):
        result = subprocess.run(["lintian", "--display-info", "--pedantic", self.package], capture_output=True, text=True)
        tags = [line for line in result.stdout.splitlines() if re.match(r"^[EWIPX]: ", line)]
        self.assertEqual([tag for tag in tags if tag.startswith("E: ")], [], result.stdout)
        with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as readme:
            explained = set(re.findall(r"`([a-z0-9-]+)`", readme.read()))
        unexplained = [tag for tag in tags if tag.split()[2] not in explained]
        self.assertEqual(unexplained, [], "lintian tags that the README does not name")


if __name__ == "__main__":
    unittest.main(verbosity=2)
