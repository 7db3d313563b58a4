#!/usr/bin/env python3
"""A desktop panel: a dock window holding a strut along the bottom of the screen. Every message
box, its OK button and the place a box takes off the revealed number lie within the work area the
panel leaves, the window manager's _NET_WORKAREA; a box too tall for it is shortened to fit."""

import os
import subprocess
import sys

import e2e
import layout
from desktop import Session
from player import OK_FROM_BOTTOM
from x11 import Rect, wait_until

# A long paste into card 1's field edbranco: its error box, wrapped at half the screen's width,
# is taller than the work area left by the tall panel.
LONG_TEXT = "7" * 2000


class Dock(Session):
    """dock.py on the desktop, holding its strut until stopped."""

    def __init__(self, desktop, height):
        super().__init__()
        self.desktop, self.height = desktop, height

    def start(self):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dock.py")
        process = subprocess.Popen([sys.executable, script, str(self.height)], env=self.desktop.env,
                                   stdout=subprocess.PIPE, text=True)
        self.processes.append(process)
        if process.stdout.readline().strip() != "ready":
            raise RuntimeError("the dock did not start")


def overlap(a, b):
    return (a.x < b.x + b.width and b.x < a.x + a.width and
            a.y < b.y + b.height and b.y < a.y + a.height)


def inside(rect, area):
    return (rect.x >= area.x and rect.y >= area.y and
            rect.x + rect.width <= area.x + area.width and rect.y + rect.height <= area.y + area.height)


class PanelDesktop(e2e.DesktopTest):
    """A desktop with a panel `panel` pixels high."""
    screen = "1366x768x24"
    panel = 0

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.enterClassContext(Dock(cls.desktop, cls.panel))
        width, height = (int(n) for n in cls.screen.split("x")[:2])

        def work_area():
            area = cls.x.work_area()
            return area if area and area.height == height - cls.panel else None
        cls.area = wait_until(work_area, "the window manager to leave the panel out of the work area")
        assert cls.area.width == width

    def assertWithinTheWorkArea(self, box):
        frame = self.x.frame_rect(box)
        client = self.x.client_rect(box)
        ok = Rect(client.x + client.width // 2, client.y + client.height - OK_FROM_BOTTOM, 1, 1)
        self.assertTrue(inside(frame, self.area), f"the box {frame} leaves the work area {self.area}")
        self.assertTrue(inside(ok, self.area), f"its OK at {ok} lies outside the work area {self.area}")
        return frame


class Panel(PanelDesktop):
    panel = 300  # the result window moved up to fit above it, the first box clear of the number

    def test_each_box_of_the_result_stays_off_the_number_within_the_work_area(self):
        with self.game("result") as (game, player):
            result = self.reach(player, layout.RESULT_TITLE)
            field = player.on_screen(result, layout.RESULT_FIELD)
            self.assertTrue(inside(field, self.area), f"the number at {field} stands under the panel")
            self.x.key("alt+c")
            seen = []
            for _ in (layout.FIRST_MESSAGE, layout.LAST_MESSAGE):
                box = player.next_box(seen)
                player.settled_shot("box")
                frame = self.assertWithinTheWorkArea(box)
                self.assertFalse(overlap(frame, field), f"the box {frame} covers the number at {field}")
                self.x.key("Return")
            self.assertEqual(game.wait_exit(), 0)


class TallPanel(PanelDesktop):
    screen = "1024x768x24"
    panel = 360

    def test_a_tall_error_box_and_its_ok_fit_the_work_area(self):
        with self.game("tall") as (game, player):
            card_one = player.wait_active(layout.CARDS[0].title)
            self.x.key("Tab", "Tab", "Tab")
            self.x.type(LONG_TEXT, delay=1)
            player.settled_shot("typed")  # every key handled
            player.click_button(card_one, layout.CARDS[0].weight_button)
            for card in layout.CARDS[1:]:
                player.wait_active(card.title)
                self.x.key("Return")
            player.wait_active(layout.RESULT_TITLE)
            self.x.key("alt+c")
            box = player.wait_active(layout.BOX_TITLE)
            player.settled_shot("error")
            frame = self.assertWithinTheWorkArea(box)
            self.assertGreater(frame.height, self.area.height // 2, "the box is as tall as the text allows")
            player.click_ok(box)
            player.wait_active(layout.RESULT_TITLE)
            self.assertTrue(game.running())


if __name__ == "__main__":
    e2e.run()
