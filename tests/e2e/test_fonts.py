#!/usr/bin/env python3
"""The program carries the font its windows are drawn in: card 1 and the result window look the
same, to the pixel, whatever fonts the machine has, even none at all."""

import os
import tempfile

import e2e
import fontconfig
import images
import layout
from x11 import Rect

# What Debian's fonts-dejavu-core holds: DejaVu Sans, Serif and Mono, no condensed faces.
CORE_FACES = [os.path.join(fontconfig.DEJAVU, face) for face in (
    "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf",
    "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf")]


class BuiltInFonts(e2e.DesktopTest):
    def windows_drawn(self, name, extra_env=None):
        """The client areas of card 1 and of the result window, as pictures."""
        pictures = []
        with self.game(name, extra_env=extra_env) as (game, player):
            for title in (layout.CARDS[0].title, layout.RESULT_TITLE):
                window = self.reach(player, title)
                client = self.x.client_rect(window)
                area = player.on_screen(window, Rect(0, 0, client.width, client.height))
                pictures.append(images.load(player.settled_shot(title), area, colour=True))
        return pictures

    def test_the_windows_look_the_same_with_any_fonts_installed(self):
        # Without the Noto fonts their case would be DejaVu's again.
        for folder in fontconfig.NOTO:
            self.assertTrue(os.path.isdir(folder) and os.listdir(folder), f"no fonts in {folder}: scripts/setup --tests")
        # The desktop's own configuration, DejaVu alone, against the others.
        normal = self.windows_drawn("dejavu")
        with tempfile.TemporaryDirectory() as folder:
            def configuration(name, **fonts):
                return fontconfig.write(os.path.join(folder, name), **fonts)
            cases = {
                "no fonts at all": configuration("none", rules=False),
                "fonts-dejavu-core alone": configuration("core", faces=CORE_FACES, rules=False),
                # A desktop's set: KDE Plasma brings Noto with its 2592 faces, CJK among them.
                "the desktop's Noto set": configuration("noto", font_dirs=[fontconfig.DEJAVU] + fontconfig.NOTO),
                "the machine's own fonts": configuration("machine", rules=False, machine=True),
            }
            for case, path in cases.items():
                with self.subTest(case):
                    drawn = self.windows_drawn(case.replace(" ", "-").replace("'", ""), {"FONTCONFIG_FILE": path})
                    for title, expected, picture in zip((layout.CARDS[0].title, layout.RESULT_TITLE),
                                                        normal, drawn, strict=True):
                        self.assertEqual((picture.width, picture.height), (expected.width, expected.height))
                        self.assertTrue(picture.pixels == expected.pixels, f"{title} is drawn otherwise")


if __name__ == "__main__":
    e2e.run()
