#!/usr/bin/env python3
"""The program carries the font its windows are drawn in: card 1 and the result window look the
same, to the pixel, whatever fonts the machine has, even none at all."""

import os
import tempfile

import e2e
import images
import layout
from x11 import Rect

DEJAVU = "/usr/share/fonts/truetype/dejavu"
# What Debian's fonts-dejavu-core holds: DejaVu Sans, Serif and Mono, no condensed faces.
CORE_FACES = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf",
              "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"]


def font_configuration(folder, faces):
    """A fontconfig file that knows only faces, each linked into a folder of its own."""
    fonts = os.path.join(folder, "fonts")
    os.makedirs(fonts)
    for face in faces:
        os.symlink(os.path.join(DEJAVU, face), os.path.join(fonts, face))
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w") as file:
        file.write(f'<?xml version="1.0"?>\n<fontconfig><dir>{fonts}</dir>'
                   f'<cachedir>{folder}/cache</cachedir></fontconfig>\n')
    return path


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
        normal = self.windows_drawn("all-fonts")
        with tempfile.TemporaryDirectory() as folder:
            cases = {
                "no fonts at all": font_configuration(os.path.join(folder, "none"), []),
                "fonts-dejavu-core alone": font_configuration(os.path.join(folder, "core"), CORE_FACES),
            }
            for case, configuration in cases.items():
                with self.subTest(case):
                    drawn = self.windows_drawn(case.replace(" ", "-"), {"FONTCONFIG_FILE": configuration})
                    for title, expected, picture in zip((layout.CARDS[0].title, layout.RESULT_TITLE),
                                                        normal, drawn, strict=True):
                        self.assertEqual((picture.width, picture.height), (expected.width, expected.height))
                        self.assertTrue(picture.pixels == expected.pixels, f"{title} is drawn otherwise")


if __name__ == "__main__":
    e2e.run()
