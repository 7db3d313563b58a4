#!/usr/bin/env python3
"""The Debian package that CPack makes from this build: its control fields, the files it installs
(the program in /usr/games or the folder the build names, the desktop entry naming it there, icons,
metainfo, manual page, changelog and copyright) with Debian's permissions whatever the umask of the one who builds, the
same bytes from two builds, and lintian's verdict: no error or warning, and no remark that the
installing guide (docs/INSTALLING.md) does not name with its reason."""

import gzip
import os
import re
import subprocess
import sys
import tempfile
import unittest

import needs
from deb import members

BUILD, VERSION = sys.argv.pop(1), sys.argv.pop(1)
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ID = "example.quendorix.adivinha"
# Those who build under a private umask and in a shared group's.
UMASKS = (0o077, 0o002)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def cached(name):
    with open(os.path.join(BUILD, "CMakeCache.txt"), encoding="utf-8") as cache:
        return re.search(rf"^{name}:[A-Z]+=(.*)$", cache.read(), re.MULTILINE).group(1)


def make_package(folder, umask):
    """The package CPack makes under the umask, dated as a build without SOURCE_DATE_EPOCH dates it."""
    environment = {key: value for key, value in os.environ.items() if key != "SOURCE_DATE_EPOCH"}
    subprocess.run(["cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", folder], env=environment,
                   capture_output=True, text=True, check=True, preexec_fn=lambda: os.umask(umask))
    packages = [name for name in os.listdir(folder) if name.endswith(".deb")]
    assert len(packages) == 1, packages
    return os.path.join(folder, packages[0])


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.program = f"usr/{cached('ADIVINHA_INSTALL_GAMESDIR')}/Adivinha"
        cls.folder = tempfile.TemporaryDirectory(prefix="adivinha-package-")
        cls.packages = [make_package(os.path.join(cls.folder.name, f"umask-{umask:04o}"), umask) for umask in UMASKS]
        cls.package = cls.packages[0]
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
        # Debian's section of games holds programs in /usr/games alone.
        section = "games" if self.program == "usr/games/Adivinha" else "misc"
        self.assertEqual((self.field("Package"), self.field("Version"), self.field("Section")),
                         ("adivinha", VERSION, section))
        self.assertRegex(self.field("Maintainer"), r"^[^<>]+ <[^@<>]+@[^@<>]+>$")
        self.assertNotEqual(self.field("Description").splitlines()[1:], [])
        # Found by dpkg-shlibdeps from the libraries the program links.
        depends = {re.sub(r" \(.*\)", "", item) for item in self.field("Depends").split(", ")}
        self.assertLessEqual({"libqt6widgets6", "libjpeg62-turbo", "libxcb1", "libc6"}, depends)

    def test_the_files(self):
        listing = run("dpkg-deb", "--contents", self.package).splitlines()
        files = {line.split()[-1].removeprefix("./"): line.split()[0] for line in listing}
        expected = {self.program: "-rwxr-xr-x", f"usr/share/applications/{ID}.desktop": "-rw-r--r--",
                    f"usr/share/metainfo/{ID}.metainfo.xml": "-rw-r--r--",
                    "usr/share/man/man6/Adivinha.6.gz": "-rw-r--r--",
                    "usr/share/doc/adivinha/copyright": "-rw-r--r--",
                    "usr/share/doc/adivinha/changelog.gz": "-rw-r--r--",
                    f"usr/share/icons/hicolor/scalable/apps/{ID}.svg": "-rw-r--r--"}
        for size in (16, 22, 24, 32, 48, 64, 128, 256):
            expected[f"usr/share/icons/hicolor/{size}x{size}/apps/{ID}.png"] = "-rw-r--r--"
        self.assertEqual({path: files.get(path) for path in expected}, expected)
        self.assertIn(f"Exec=/{self.program}\n", self.read(f"usr/share/applications/{ID}.desktop"))

    def test_every_folder_is_0755_and_every_file_0644_but_the_program(self):
        for package, umask in zip(self.packages, UMASKS):
            listing = run("dpkg-deb", "--contents", package).splitlines()
            modes = {line.split()[-1]: line.split()[0] for line in listing}
            expected = {path: "drwxr-xr-x" if path.endswith("/") else "-rw-r--r--" for path in modes}
            expected[f"./{self.program}"] = "-rwxr-xr-x"
            with self.subTest(umask=f"{umask:04o}"):
                self.assertEqual(modes, expected)

    def test_two_builds_give_the_same_package(self):
        # Under different umasks and without SOURCE_DATE_EPOCH: dated by the changelog's newest entry.
        # The ar headers keep the modes of CPack's own temporary files, which dpkg ignores.
        first, second = (members(package) for package in self.packages)
        self.assertEqual(list(first), ["debian-binary", "control.tar.gz", "data.tar.gz"])
        for name in first:
            with self.subTest(member=name):
                self.assertTrue(first[name] == second[name], "the two builds differ")
        dates = {line.split()[3] for line in run("dpkg-deb", "--contents", self.package).splitlines()}
        self.assertEqual(dates, {"2026-12-22"})

    def test_the_manual_page_names_the_installed_program(self):
        with gzip.open(os.path.join(self.tree, "usr/share/man/man6/Adivinha.6.gz"), "rt", encoding="utf-8") as page:
            text = page.read().replace("\\:", "")
        self.assertIn(f'.TH ADIVINHA 6 2026-12-22 "Adivinha {VERSION}"', text)
        self.assertIn(f"\n.I /{self.program}\n", text)
        self.assertIn(f"\n.I /usr/share/applications/{ID}.desktop\n", text)

    def test_the_copyright_carries_the_fonts_notice_from_their_package(self):
        copyright = self.read("usr/share/doc/adivinha/copyright")
        stanzas = copyright.split("\n\n")
        self.assertTrue(stanzas[0].startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
        # The project's own notice with its years.
        self.assertRegex(stanzas[1], r"^Files: \*\nCopyright: [0-9]{4}(-[0-9]{4})? the Adivinha authors\nLicense: MIT\n")
        font_stanzas = [stanza for stanza in stanzas if stanza.startswith("Files: DejaVuSansCondensed")]
        if cached("ADIVINHA_BUNDLE_FONTS") != "ON":
            self.assertEqual(font_stanzas, [], copyright)
            self.assertIn("fonts-dejavu-extra", self.field("Depends").split(", "))
            return
        with open(cached("DEJAVU_NOTICE"), encoding="utf-8") as file:
            fonts = file.read()
        self.assertEqual(len(font_stanzas), 1, copyright)
        if fonts.startswith("Format: "):
            notice = fonts.split("\nFiles: *\n", 1)[1].split("\n\n", 1)[0]
            self.assertTrue(font_stanzas[0].rstrip("\n").endswith("\n" + notice), font_stanzas[0])
        else:
            # The field's text word for word; each empty line of the licence, however many in a row, a lone full stop.
            field = font_stanzas[0].split("\nLicense: bitstream-vera\n", 1)[1]
            words = " ".join(word for line in field.splitlines() if line != " ." for word in line.split())
            self.assertEqual(words, " ".join(fonts.split()))

    def test_lintian_finds_no_error_or_warning_and_only_the_remarks_the_guide_explains(self):
        result = subprocess.run(["lintian", "--display-info", "--pedantic", self.package], capture_output=True, text=True)
        tags = [line for line in result.stdout.splitlines() if re.match(r"^[EWIPX]: ", line)]
        self.assertEqual([tag for tag in tags if tag[:2] in ("E:", "W:")], [], result.stdout)
        with open(os.path.join(SOURCE, "docs", "INSTALLING.md"), encoding="utf-8") as guide:
            explained = set(re.findall(r"`([a-z0-9-]+)`", guide.read()))
        unexplained = [tag for tag in tags if tag.split()[2] not in explained]
        self.assertEqual(unexplained, [], "lintian tags that docs/INSTALLING.md does not name")

if __name__ == "__main__":
    needs.tools("cpack", "dpkg-deb", "dpkg-shlibdeps", "file", "lintian")
    unittest.main(verbosity=2)
