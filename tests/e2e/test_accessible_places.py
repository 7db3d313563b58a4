#!/usr/bin/env python3
"""Where the accessibility bus says each window, control and message box is, as a magnifier that
follows the focus reads it: its place on the screen in the screen's own pixels, within a pixel, at
scale factor 1, 1.5 and 2 (QT_SCALE_FACTOR), at Xft.dpi 192 and under GNOME's Large Text. Windows
and boxes are measured against X's geometry of their windows (xwininfo), controls against their
designed place in the window's client area; and a whole game is played by clicking at the middle
of the places the bus tells."""

import os

import e2e
import images
import layout
from accessibility import AccessibilityBus, Reader
from player import Player
from x11 import Rect, wait_until
from xsettings import XSettings

# Qt lays a window out in its own units and the screen rounds each place to whole pixels.
SLACK = 1
# A label sizes itself to its text, which the design's width may not fit: its place holds the
# text's ink as the screen shows it, with no more than this room (in design pixels) around it.
LABEL_ROOM = 4
# Ink: darker than this grey, on a face of 239.
INK = 160
# The scale factors, each set by its own means: QT_SCALE_FACTOR, the X resource Xft.dpi with
# which a desktop says how dense its screen is (twice 96 dots per inch: twice as large), or
# GNOME's Large Text, the density 120 in XSETTINGS (in 1024ths of a dot per inch).
SCALES = {"1": (1, {}, None, None), "1.5": (1.5, {"QT_SCALE_FACTOR": "1.5"}, None, None),
          "2": (2, {"QT_SCALE_FACTOR": "2"}, None, None), "xft_dpi_192": (2, {}, "Xft.dpi:\t192\n", None),
          "large_text": (1.25, {}, None, "Xft/DPI 122880\n")}
ROLES = {"TButton": "ROLE_PUSH_BUTTON", "TLabel": "ROLE_LABEL", "TEdit": "ROLE_TEXT", "TImage": "ROLE_IMAGE"}


def extents(accessible, atspi):
    box = accessible.queryComponent().getExtents(atspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


class AccessiblePlaces(e2e.DesktopTest):
    screen = "2560x2048x24"  # room for the doubled windows

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        _, _, resources, xsettings = SCALES[e2e.options.scale]
        # Before the game starts: Qt reads both as it connects.
        if resources:
            cls.x._run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", resources)
        if xsettings:
            cls.enterClassContext(XSettings(cls.desktop, cls.folder, xsettings))
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.desktop, cls.folder))

    def test_every_place_told_in_the_screens_pixels(self):
        scale, env, _, _ = SCALES[e2e.options.scale]
        shots = os.path.join(self.folder, "game")
        os.makedirs(shots, exist_ok=True)
        game = self.desktop.start_game(e2e.options.executable, os.path.join(shots, "program.log"),
                                       env=dict(self.bus.game_env(), **env))
        player = Player(self.x, shots, scale)
        try:
            reader = Reader(game.process.pid)
            atspi = reader.atspi
            for card in layout.CARDS:
                window = self.assertWindowPlaced(reader, player, card.title, atspi.ROLE_FRAME)
                controls = self.assertControlsPlaced(reader, player, card.title, window)
                self.click_middle(controls[card.weight_button.rect], atspi)
            window = self.assertWindowPlaced(reader, player, layout.RESULT_TITLE, atspi.ROLE_FRAME)
            controls = self.assertControlsPlaced(reader, player, layout.RESULT_TITLE, window)
            self.click_middle(controls[layout.CLICK_HERE.rect], atspi)
            seen = []
            for _ in (layout.FIRST_MESSAGE, layout.LAST_MESSAGE):
                box = self.assertWindowPlaced(reader, player, layout.BOX_TITLE, atspi.ROLE_ALERT, seen)
                (ok,) = [c for c in reader.controls(box) if c.getRole() == atspi.ROLE_PUSH_BUTTON]
                self.click_middle(ok, atspi)
            self.assertEqual(game.wait_exit(), 0)
        except BaseException:
            player.shot("last")
            raise
        finally:
            game.stop()

    def assertNear(self, told, actual, slack=(SLACK,) * 4):
        self.assertTrue(all(abs(a - b) <= s for a, b, s in zip(told, actual, slack)),
                        f"told {told}, on the screen {actual}")

    def assertWindowPlaced(self, reader, player, title, role, seen=None):
        """The active window of role that X calls title, once both say it is active; its place as
        the bus tells it is that of its X window's client area. It joins seen, if given."""
        atspi = reader.atspi
        x_window = player.wait_active(title, besides=seen if seen is not None else ())
        besides = seen if seen is not None else []

        def active():
            for window in reader.app:
                if (window is not None and window.getRole() == role and window not in besides
                        and window.getState().contains(atspi.STATE_ACTIVE)):
                    return window
            return None
        window = wait_until(active, f"an active window of role {role} on the bus")
        if seen is not None:
            seen.append(x_window)
            besides.append(window)
        client = self.x.client_rect(x_window)
        with self.subTest(window=title):
            self.assertNear(extents(window, atspi), (client.x, client.y, client.width, client.height))
        self.x_window = x_window
        return window

    def assertControlsPlaced(self, reader, player, title, window):
        """Each control of the window's design, matched to the bus's by role in the order both
        create them, told where the design puts it on the screen. Returns them by designed place."""
        atspi = reader.atspi
        design = next(d for d in layout.DESIGNS.values() if d.properties["Caption"] == title)
        found = {}
        controls = reader.controls(window)
        for class_name, role in ROLES.items():
            designed = [c for c in design.children if c.class_name == class_name]
            told = [c for c in controls if c.getRole() == getattr(atspi, role)]
            self.assertEqual(len(told), len(designed), role)
            for control, accessible in zip(designed, told):
                place = player.on_screen(self.x_window, control.rect)
                with self.subTest(window=title, control=control.name):
                    if class_name == "TLabel" and control.properties.get("AutoSize") != "False":
                        self.assertHoldsItsText(extents(accessible, atspi), place, player)
                    else:
                        self.assertNear(extents(accessible, atspi), (place.x, place.y, place.width, place.height))
                found[control.rect] = accessible
        return found

    def assertHoldsItsText(self, told, place, player):
        """A label's told place starts where the design puts it, and its width is that of the
        text the screen shows there (looked for across the design's width and a little more)."""
        x, y, width, height = told
        self.assertNear((x, y), (place.x, place.y))
        room = LABEL_ROOM * player.scale
        band = images.load(player.shot("label"), Rect(place.x, place.y, place.width + 2 * room, place.height))
        columns = [i for i in range(band.width) if any(band.at(i, j) < INK for j in range(band.height))]
        self.assertTrue(columns, "the label's text on the screen")
        self.assertTrue(columns[-1] < width <= columns[-1] + room, f"told {width} wide, ink up to {columns[-1]}")

    def click_middle(self, accessible, atspi):
        x, y, width, height = extents(accessible, atspi)
        self.x.click(x + width // 2, y + height // 2)


if __name__ == "__main__":
    # One scale per run: pyatspi reads one bus per process.
    e2e.run(lambda parser: parser.add_argument("--scale", choices=sorted(SCALES), required=True))
