#!/usr/bin/env python3
"""The revealed number in sight under GNOME's settings: mutter attaching modal dialogs to their
owners, the desktop's font Cantarell at 11, 14 and 18 points, GNOME's Large Text (120 dots per
inch) and scale 2 (192). Neither message box covers the result field, and each stays within the
screen."""

import math
import os

import e2e
import layout
from gnome import GnomeDesktop
from x11 import Rect

DPI = 96 * 1024  # XSETTINGS tells dots per inch in 1024ths


def overlap(a, b):
    """The area two rectangles share, in px²."""
    width = min(a.x + a.width, b.x + b.width) - max(a.x, b.x)
    height = min(a.y + a.height, b.y + b.height) - max(a.y, b.y)
    return max(width, 0) * max(height, 0)


class Cantarell11(e2e.DesktopTest):
    screen = "1366x768x24"
    font = "Cantarell 11"
    dpi = DPI
    scale = 1  # what the dots per inch make of a design pixel

    @classmethod
    def setUpClass(cls):
        cls.folder = os.path.join(e2e.options.artifacts, cls.__name__)
        os.makedirs(cls.folder, exist_ok=True)
        cls.desktop = cls.enterClassContext(GnomeDesktop(cls.folder, cls.screen, {
            "Gtk/FontName": cls.font, "Xft/DPI": cls.dpi, "Gdk/WindowScalingFactor": round(cls.scale)}))
        cls.x = cls.desktop.x

    def result_field(self, player, result):
        """The result field on the screen, its edges rounded inwards."""
        client = self.x.client_rect(result)
        field, s = layout.RESULT_FIELD, self.scale
        left, top = math.ceil(field.x * s), math.ceil(field.y * s)
        right, bottom = math.floor((field.x + field.width) * s), math.floor((field.y + field.height) * s)
        return Rect(client.x + left, client.y + top, right - left, bottom - top)

    def test_each_box_leaves_the_number_in_sight(self):
        width, height = (int(n) for n in self.screen.split("x")[:2])
        with self.game("gnome") as (game, player):
            result = self.reach(player, layout.RESULT_TITLE)
            field = self.result_field(player, result)
            self.x.key("alt+c")
            seen = []
            for message in (layout.FIRST_MESSAGE, layout.LAST_MESSAGE):
                with self.subTest(message=message):
                    box = player.next_box(seen)
                    player.settled_shot("box")
                    frame = self.x.frame_rect(box)
                    print(f"{self.font} at {self.dpi / 1024:g} dpi: {message!r} box {frame}, field {field},"
                          f" covered {overlap(frame, field)} px²")
                    self.assertEqual(overlap(frame, field), 0, f"the box {frame} covers the number at {field}")
                    self.assertTrue(frame.x >= 0 and frame.y >= 0 and frame.x + frame.width <= width and
                                    frame.y + frame.height <= height, f"the box {frame} leaves the screen")
                self.x.key("Return")
            self.assertEqual(game.wait_exit(), 0)


class Cantarell14(Cantarell11):
    font = "Cantarell 14"


class Cantarell18(Cantarell11):
    font = "Cantarell 18"


class LargeText(Cantarell11):
    dpi = 122880
    scale = 1.25


class ScaleTwo(Cantarell11):
    screen = "2560x1440x24"
    dpi = 2 * DPI
    scale = 2


if __name__ == "__main__":
    e2e.run()
