#!/usr/bin/env python3
"""What `cmake --install` puts in place for a desktop: the program under games/ (or the folder the
build names), its desktop entry,
its icon at every size of the hicolor theme and scalable, the AppStream metainfo, the manual page
and the copyright file; the program with no RUNPATH, telling a player without a display what fits an
installed program; and that install_manifest.txt lists all of it, so that removing what it lists
leaves nothing behind."""

import configparser
import gzip
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import needs

BUILD = sys.argv.pop(1)
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ID = "example.quendorix.adivinha"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# What the tests need beyond Python, each for what it checks.
TOOLS = ("desktop-file-validate", "appstreamcli", "appstream-util", "identify", "compare", "groff", "man", "mandoc",
         "readelf")


def cached(name):
    with open(os.path.join(BUILD, "CMakeCache.txt"), encoding="utf-8") as cache:
        return re.search(rf"^{name}:[A-Z]+=(.*)$", cache.read(), re.MULTILINE).group(1)


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


class Installation(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="adivinha-install-")
        cls.prefix = os.path.join(cls.folder.name, "prefix")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix], check=True, capture_output=True)
        with open(os.path.join(BUILD, "install_manifest.txt"), encoding="utf-8") as manifest:
            cls.manifest = manifest.read().splitlines()
        cls.entry = cls.path(f"share/applications/{ID}.desktop")
        cls.program = cls.path(f"{cached('ADIVINHA_INSTALL_GAMESDIR')}/Adivinha")
        cls.bundled = cached("ADIVINHA_BUNDLE_FONTS") == "ON"

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    @classmethod
    def path(cls, relative):
        return os.path.join(cls.prefix, relative)

    def read_entry(self):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(self.entry, encoding="utf-8")
        return parser["Desktop Entry"]

    def test_the_entry_is_valid(self):
        result = run("desktop-file-validate", self.entry)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout + result.stderr, "", "desktop-file-validate has remarks")

    def test_the_entry_starts_the_installed_program(self):
        entry = self.read_entry()
        self.assertTrue(os.access(self.program, os.X_OK), self.program)
        # By its path: a prefix's games/ is seldom on the PATH.
        self.assertEqual(entry["Exec"], self.program)
        self.assertEqual(entry["Name"], "Adivinha")
        self.assertEqual(entry["Icon"], ID)
        self.assertIn("Game", entry["Categories"].split(";"))

    def test_the_entry_speaks_portuguese_and_english(self):
        entry = self.read_entry()
        for key in ("GenericName", "Comment", "Keywords"):
            with self.subTest(key=key):
                self.assertIn(key, entry)
                self.assertIn(f"{key}[en]", entry)
                self.assertNotEqual(entry[key], entry[f"{key}[en]"])
        self.assertIn("número", entry["Keywords"].split(";"))

    def test_the_icon_is_themed_at_every_size_and_scalable(self):
        for size in SIZES:
            with self.subTest(size=size):
                path = self.path(f"share/icons/hicolor/{size}x{size}/apps/{ID}.png")
                identify = run("identify", "-format", "%w %h", path, check=True)
                self.assertEqual(identify.stdout, f"{size} {size}")
        svg = ElementTree.parse(self.path(f"share/icons/hicolor/scalable/apps/{ID}.svg")).getroot()
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")

    def test_the_16_and_32_pixel_icons_are_the_programs_own(self):
        ico = os.path.join(SOURCE, "shell", "icons", "MAINICON.ico")
        for index, size in ((0, 32), (1, 16)):
            with self.subTest(size=size):
                path = self.path(f"share/icons/hicolor/{size}x{size}/apps/{ID}.png")
                # The number of pixels that differ, colour and transparency alike.
                compare = run("compare", "-metric", "AE", f"{ico}[{index}]", path, "null:")
                self.assertEqual((compare.returncode, compare.stderr), (0, "0"))

    def test_the_metainfo_is_valid_and_names_the_entry_and_program(self):
        metainfo = self.path(f"share/metainfo/{ID}.metainfo.xml")
        result = run("appstreamcli", "validate", "--no-net", "--pedantic", metainfo)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # What cannot be mended: the domain's top level, "example", is none AppStream knows; and
        # AppStream before 1.0 (Debian 12's 0.16) knows no <developer>, which 1.0 asks for.
        remarks = {re.sub(r":[0-9]+: ", ": ", line) for line in result.stdout.splitlines()
                   if line[:2] in ("E:", "W:", "I:", "P:")}
        self.assertIn(f"I: {ID}: cid-maybe-not-rdns {ID}", remarks)
        self.assertLessEqual(remarks, {f"I: {ID}: cid-maybe-not-rdns {ID}", f"I: {ID}: unknown-tag developer"})
        relaxed = run("appstream-util", "validate-relax", "--nonet", metainfo)
        self.assertEqual(relaxed.returncode, 0, relaxed.stdout + relaxed.stderr)
        component = ElementTree.parse(metainfo).getroot()
        self.assertEqual(component.findtext("id"), ID)
        self.assertEqual(component.findtext("launchable"), os.path.basename(self.entry))
        self.assertEqual(component.findtext("provides/binary"), os.path.basename(self.read_entry()["Exec"]))

    def test_the_metainfo_says_what_software_centres_ask_for(self):
        component = ElementTree.parse(self.path(f"share/metainfo/{ID}.metainfo.xml")).getroot()
        homepage = component.findtext("url[@type='homepage']")
        # The licences of what the program carries: the fonts' too where they are built in.
        self.assertEqual(component.findtext("project_license"), "MIT AND Bitstream-Vera" if self.bundled else "MIT")
        # The untranslated texts are Portuguese.
        self.assertEqual(component.find("translation").get("source_locale"), "pt_BR")
        for summary in component.findall("summary"):
            with self.subTest(summary=summary.text):
                self.assertLessEqual(len(summary.text), 35)  # what Flathub's listings show whole
        for kind in ("bugtracker", "vcs-browser"):
            with self.subTest(url=kind):
                self.assertTrue(component.findtext(f"url[@type='{kind}']", "").startswith(homepage), homepage)
        colours = {colour.get("scheme_preference"): colour.text for colour in component.findall("branding/color")}
        self.assertEqual(set(colours), {"light", "dark"})
        for colour in colours.values():
            self.assertRegex(colour, r"^#[0-9a-f]{6}$")

    def test_the_manual_page_renders_without_warnings(self):
        page = self.path("share/man/man6/Adivinha.6.gz")
        with gzip.open(page, "rt", encoding="utf-8") as source:
            result = run("groff", "-man", "-Tutf8", "-ww", "-P-cbou", input=source.read())
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        for text in ("NAME", "HOW TO PLAY", "QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "FILES"):
            self.assertIn(text, result.stdout)
        man = run("man", "--warnings", "-l", page, env=dict(os.environ, MANWIDTH="80"))
        self.assertEqual((man.returncode, man.stderr), (0, ""))
        # mandoc's stricter reading of the man macros, as BSD systems and Arch's man-db users see it.
        with gzip.open(page, "rt", encoding="utf-8") as source:
            lint = run("mandoc", "-Tlint", "-Wall", input=source.read())
        self.assertEqual(lint.stdout + lint.stderr, "", "mandoc -Tlint has remarks")
        # Where this install put the files, the prefix given at install time; a long path may
        # break at any slash (\:).
        with gzip.open(page, "rt", encoding="utf-8") as source:
            text = source.read().replace("\\:", "")
        for path in (self.program, self.path(f"share/applications/{ID}.desktop"),
                     self.path("share/man/man6/Adivinha.6.gz")):
            self.assertIn(f"\n.I {path}\n", text)
        # Whether the fonts are in the program, as this build made it.
        self.assertEqual("fonts are built into it" in text, self.bundled, text)

    def test_the_program_has_no_runpath(self):
        dynamic = run("readelf", "--dynamic", self.program, check=True).stdout
        self.assertNotRegex(dynamic, r"\((RUNPATH|RPATH)\)")

    def test_without_a_display_the_installed_program_points_to_its_manual_page(self):
        with tempfile.TemporaryDirectory(prefix="adivinha-runtime-") as runtime:
            os.chmod(runtime, 0o700)
            environment = {key: value for key, value in os.environ.items()
                           if not key.startswith("QT_") and key not in ("DISPLAY", "WAYLAND_DISPLAY")}
            result = run(self.program, env=dict(environment, XDG_RUNTIME_DIR=runtime), timeout=30)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn("man 6 Adivinha", result.stderr)
        self.assertNotIn("scripts/", result.stderr)

    def test_the_licences_come_along(self):
        with open(self.path("share/doc/adivinha/copyright"), encoding="utf-8") as copyright:
            text = copyright.read()
        self.assertTrue(text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
        self.assertIn("License: MIT", text)
        # The fonts' licence where the program carries them, and only there.
        self.assertEqual("License: bitstream-vera" in text, self.bundled)
        self.assertEqual(os.path.exists(self.path("share/doc/adivinha/fonts-dejavu-copyright")), self.bundled)

    def test_the_manifest_lists_everything_installed(self):
        installed = set()
        for folder, _, files in os.walk(self.prefix):
            installed.update(os.path.join(folder, name) for name in files)
        self.assertEqual(installed, set(self.manifest))


if __name__ == "__main__":
    needs.tools(*TOOLS)
    unittest.main(verbosity=2)
