#!/usr/bin/env python3
"""The project configured against Fedora's layout: DejaVu Sans Condensed in
share/fonts/dejavu-sans-fonts and its plain-text licence in share/licenses/dejavu-sans-fonts, in a
scratch prefix given as CMAKE_PREFIX_PATH. The fonts are found there and built in, and the
copyright file carries that licence; with ADIVINHA_BUNDLE_FONTS=OFF no font is built in, the
copyright names none and the Debian package depends on the system's. Only the fonts' resource is
built: the rest of the build is what every other test builds."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

BUILD = sys.argv.pop(1)
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
FACES = ("DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf")
# A licence as upstream DejaVu words it, shortened: plain text, no Debian fields, two empty lines
# after its first.
LICENCE = """Fonts are (c) Bitstream (see below). DejaVu changes are in public domain.


Bitstream Vera Fonts Copyright
------------------------------

Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. Bitstream Vera is
a trademark of Bitstream, Inc.

Permission is hereby granted, free of charge, to any person obtaining a copy
of the fonts accompanying this license ("Fonts") and associated
documentation files (the "Font Software"), to reproduce and distribute the
Font Software.
"""


def cached(build, name):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        found = re.search(rf"^{name}:[A-Z]+=(.*)$", cache.read(), re.MULTILINE)
    return found.group(1) if found else None


def font_folder():
    """The faces the outer build took, or where the usual layouts keep them when it built none in."""
    folders = [cached(BUILD, "DEJAVU_CONDENSED_DIR")]
    folders += [os.path.join("/usr/share/fonts", layout) for layout in ("truetype/dejavu", "dejavu-sans-fonts", "TTF")]
    for folder in folders:
        if folder and all(os.path.exists(os.path.join(folder, face)) for face in FACES):
            return folder
    return None


def configure(build, *options):
    result = subprocess.run(["cmake", "-S", SOURCE, "-B", build, "-DBUILD_TESTING=OFF", *options],
                            capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


class FedoraLayout(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="adivinha-fedora-")
        cls.prefix = os.path.join(cls.folder.name, "usr")
        cls.fonts = os.path.join(cls.prefix, "share", "fonts", "dejavu-sans-fonts")
        cls.licence = os.path.join(cls.prefix, "share", "licenses", "dejavu-sans-fonts", "LICENSE")
        os.makedirs(cls.fonts)
        os.makedirs(os.path.dirname(cls.licence))
        for face in FACES:
            os.symlink(os.path.join(font_folder(), face), os.path.join(cls.fonts, face))
        with open(cls.licence, "w", encoding="utf-8") as file:
            file.write(LICENCE)
        cls.bundled = os.path.join(cls.folder.name, "bundled")
        configure(cls.bundled, f"-DCMAKE_PREFIX_PATH={cls.prefix}")
        subprocess.run(["cmake", "--build", cls.bundled, "--target", "vcl_resources_1"], capture_output=True,
                       check=True)
        cls.system = os.path.join(cls.folder.name, "system")
        configure(cls.system, f"-DCMAKE_PREFIX_PATH={cls.prefix}", "-DADIVINHA_BUNDLE_FONTS=OFF")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_fonts_and_their_licence_are_found_where_fedora_keeps_them(self):
        self.assertEqual((cached(self.bundled, "DEJAVU_CONDENSED_DIR"), cached(self.bundled, "DEJAVU_NOTICE")),
                         (self.fonts, self.licence))

    def test_the_fonts_built_in_are_those_files(self):
        source = read(os.path.join(self.bundled, "vcl", ".rcc", "qrc_fonts.cpp"))
        built = set(re.findall(r"^  +// (/\S+\.ttf)$", source, re.MULTILINE))
        self.assertEqual(built, {os.path.join(self.fonts, face) for face in FACES})
        self.assertTrue(os.path.exists(os.path.join(self.bundled, "vcl", "CMakeFiles", "vcl_resources_1.dir", ".rcc",
                                                    "qrc_fonts.cpp.o")))

    def test_the_copyright_carries_the_plain_licence(self):
        copyright = read(os.path.join(self.bundled, "packaging", "copyright"))
        [stanza] = [stanza for stanza in copyright.split("\n\n") if stanza.startswith("Files: DejaVuSansCondensed")]
        # The holder alone, not the line's next sentence.
        self.assertIn("\nCopyright: Copyright (c) 2003 by Bitstream, Inc.\n"
                      "License: bitstream-vera\n Fonts are (c) Bitstream (see below).", stanza)
        # The licence's paragraphs, each line indented and each empty line a lone full stop.
        self.assertIn("public domain.\n .\n .\n Bitstream Vera Fonts Copyright\n ------------------------------\n .\n",
                      stanza)
        self.assertTrue(stanza.endswith("\n Font Software.\n"), stanza)

    def test_without_the_built_in_fonts_the_system_s_are_used(self):
        self.assertEqual(cached(self.system, "DEJAVU_CONDENSED_DIR"), None)
        targets = subprocess.run(["cmake", "--build", self.system, "--target", "help"], capture_output=True,
                                 text=True, check=True).stdout
        self.assertNotIn("vcl_resources_1", targets)
        self.assertIn("card", targets)
        copyright = read(os.path.join(self.system, "packaging", "copyright"))
        self.assertNotIn("DejaVu", copyright)
        self.assertIn('set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra")',
                      read(os.path.join(self.system, "CPackConfig.cmake")))


if __name__ == "__main__":
    if font_folder() is None:
        print("skipped: needs DejaVu Sans Condensed (fonts-dejavu-extra, dejavu-sans-fonts or ttf-dejavu)",
              file=sys.stderr)
        sys.exit(77)
    unittest.main(verbosity=2)
