#!/usr/bin/env python3
"""The designed windows under the desktop themes players use (KDE's Breeze Dark and a black
high-contrast scheme under kwin, GNOME's Adwaita-dark and HighContrast under mutter, a qt6ct dark
palette under openbox), each desktop with its own home, XSETTINGS daemon and session bus: every
designed text keeps its designed colour and stands off what the screen paints under it at least as
far as the guidelines ask; the unfocused buttons keep a visible outline; the pictures are as
designed. Measured on the screen, not on the program's colour table."""

import os
import subprocess
from dataclasses import dataclass, field

import e2e
import images
import layout
from desktop import WINDOW_MANAGERS, Desktop
from x11 import Rect
from xsettings import XSettings

# The contrast the guidelines ask of text; the red caption, which stands at 3.2 to 3.5:1 on the light
# face the designs were made with, keeps at least the 3:1 asked of large text and controls.
CONTRAST = {"clBlue": 4.5, "clRed": 3.0}
DESIGNED_COLOURS = {"clBlue": (0, 0, 255), "clRed": (255, 0, 0)}
# A pixel counts as drawn in a designed colour this near to it in each channel; a text keeps its
# colour when at least this many of its pixels are.
COLOUR_SLACK = 16
LEAST_INK = 20
# Pixels this near to a text's colour in each channel are its ink or the edges of its letters.
INK_SPREAD = 100
# An unfocused button's outline stands off the face around it: 2.0:1 on the light face; gone, 1:1.
OUTLINE_CONTRAST = 1.6
# How unlike the screen's picture of a card may be to its JPEG file stretched by ImageMagick to
# the box: up to 0.17 as drawn (grid lines fall a pixel apart), another card's picture 0.48 and more.
PICTURE_TOLERANCE = 0.25
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cards", "pictures")

HIGH_CONTRAST_BLACK = "".join(f"[Colors:{group}]\nBackgroundNormal=0,0,0\nForegroundNormal=255,255,255\n"
                              for group in ("Window", "View", "Button", "Tooltip")) + \
    "[Colors:Selection]\nBackgroundNormal=255,255,0\nForegroundNormal=0,0,0\n"
KDE = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5", "KDE_FULL_SESSION": "true"}
GNOME = {"XDG_CURRENT_DESKTOP": "GNOME", "XDG_SESSION_DESKTOP": "gnome"}


@dataclass
class Theme:
    window_manager: str
    env: dict
    xsettings: str
    files: dict = field(default_factory=dict)  # path in the home's config folder: text


THEMES = {
    # The designed light face: no theme at all.
    "plain": Theme("openbox", {}, ""),
    # Qt 6 reads KDE's colours from kdeglobals in a Plasma 5 session.
    "breeze_dark": Theme("kwin", KDE, 'Net/ThemeName "Breeze-Dark"\n',
                         {"kdeglobals": open("/usr/share/color-schemes/BreezeDark.colors").read()}),
    "kde_high_contrast": Theme("kwin", KDE, 'Net/ThemeName "HighContrastInverse"\n',
                               {"kdeglobals": HIGH_CONTRAST_BLACK}),
    # Qt's GTK platform theme takes GNOME's theme from XSETTINGS; adwaita-qt's style, where a
    # player has it, is named by QT_STYLE_OVERRIDE.
    "adwaita_dark": Theme("mutter", dict(GNOME, QT_STYLE_OVERRIDE="Adwaita-Dark"), 'Net/ThemeName "Adwaita-dark"\n'),
    "gnome_high_contrast": Theme("mutter", GNOME, 'Net/ThemeName "HighContrast"\n'),
    "qt6ct_dark": Theme("openbox", {"QT_QPA_PLATFORMTHEME": "qt6ct"}, "",
                        {"qt6ct/qt6ct.conf": "[Appearance]\ncustom_palette=true\nstyle=Fusion\n"
                                             "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"}),
}


def luminance(rgb):
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    """The guidelines' contrast ratio of two colours, from 1 to 21."""
    lighter, darker = sorted((luminance(a) + 0.05, luminance(b) + 0.05), reverse=True)
    return lighter / darker


def near(rgb, colour, slack=COLOUR_SLACK):
    return all(abs(a - b) <= slack for a, b in zip(rgb, colour))


def row_faces(picture, colour):
    """For each row of picture that holds ink of colour, the colour most of the rest of the row
    shows: what is painted under the text there (a button's face is a gradient, row by row)."""
    faces = []
    for y in range(picture.height):
        row = [picture.at(x, y) for x in range(picture.width)]
        rest = [rgb for rgb in row if not near(rgb, colour, INK_SPREAD)]
        if len(rest) < len(row) and rest:
            faces.append(max(set(rest), key=rest.count))
    return faces


def most_common(picture):
    pixels = [picture.at(x, y) for y in range(picture.height) for x in range(picture.width)]
    return max(set(pixels), key=pixels.count)


class ThemedDesktop(Desktop):
    """A desktop under one theme: its files in the home, its environment for every program of the
    desktop, an XSETTINGS daemon and a session bus of its own."""

    def __init__(self, log_folder, theme):
        super().__init__(log_folder, "1024x768x24", theme.window_manager)
        self.theme = theme

    def _start_window_manager(self):
        config = self.env["XDG_CONFIG_HOME"]
        for path, text in self.theme.files.items():
            os.makedirs(os.path.dirname(os.path.join(config, path)), exist_ok=True)
            with open(os.path.join(config, path), "w") as file:
                file.write(text)
        self.env.update(self.theme.env)
        xsettings = XSettings(self, self.log_folder, self.theme.xsettings)
        xsettings.start()
        self.processes.extend(xsettings.processes)
        if not WINDOW_MANAGERS[self.window_manager][1]:  # else the window manager's own is started
            self._start_session_bus()
        super()._start_window_manager()


class Themes(e2e.DesktopTest):
    @classmethod
    def setUpClass(cls):
        cls.folder = os.path.join(e2e.options.artifacts, cls.__name__)
        os.makedirs(cls.folder, exist_ok=True)
        cls.desktop = cls.enterClassContext(ThemedDesktop(cls.folder, THEMES[e2e.options.theme]))
        cls.x = cls.desktop.x

    def test_designed_texts_readable_outlines_and_pictures_as_designed(self):
        with self.game(e2e.options.theme) as (game, player):
            for title in layout.TITLES:
                window = player.wait_active(title)
                shot = player.settled_shot(title)
                design = next(d for d in layout.DESIGNS.values() if d.properties["Caption"] == title)
                for control in design.children:
                    colour = control.properties.get("Font.Color")
                    if colour in CONTRAST:
                        with self.subTest(window=title, control=control.name):
                            self.assertReadable(player, window, shot, control, colour)
                    if control.class_name == "TButton":
                        with self.subTest(window=title, outline=control.name):
                            self.assertOutlined(player, window, shot, control)
                    if control.class_name == "TImage":
                        with self.subTest(window=title, picture=control.name):
                            self.assertPictureAsDesigned(player, window, shot, control)
                if title != layout.RESULT_TITLE:
                    self.x.key("Return")

    def assertReadable(self, player, window, shot, control, colour):
        rect = control.rect
        if control.class_name == "TButton":  # the caption inside the button's frame
            rect = Rect(rect.x + 3, rect.y + 3, rect.width - 6, rect.height - 6)
        picture = images.load(shot, player.on_screen(window, rect), colour=True)
        designed = DESIGNED_COLOURS[colour]
        ink = picture.count(lambda rgb: near(rgb, designed))
        self.assertGreaterEqual(ink, LEAST_INK, f"pixels in the designed {colour}")
        faces = row_faces(picture, designed)
        worst = min(faces, key=lambda face: contrast(designed, face))
        self.assertGreaterEqual(contrast(designed, worst), CONTRAST[colour], f"on {worst}")

    def assertOutlined(self, player, window, shot, control):
        """The middle of the button's left edge against the face just left of it."""
        rect = player.on_screen(window, control.rect)
        outline = most_common(images.load(shot, Rect(rect.x, rect.y + 6, 1, rect.height - 12), colour=True))
        face = most_common(images.load(shot, Rect(rect.x - 3, rect.y + 6, 1, rect.height - 12), colour=True))
        self.assertGreaterEqual(contrast(outline, face), OUTLINE_CONTRAST, f"{outline} on {face}")

    def assertPictureAsDesigned(self, player, window, shot, control):
        rect = control.rect
        name = control.properties["Picture.Resource"]
        drawn = images.save_crop(shot, player.on_screen(window, rect),
                                 os.path.join(player.shots_folder, f"drawn-{name}.png"))
        designed = os.path.join(player.shots_folder, f"designed-{name}.png")
        subprocess.run(["convert", os.path.join(PICTURES, name), "-filter", "point", "-resize", f"{rect.width}x{rect.height}!",
                        designed], check=True)
        self.assertLess(images.worst_tile_difference(drawn, designed), PICTURE_TOLERANCE)


if __name__ == "__main__":
    e2e.run(lambda parser: parser.add_argument("--theme", choices=sorted(THEMES), required=True))
