#!/usr/bin/env python3
"""The game started natively on Wayland (QT_QPA_PLATFORM=wayland) in GNOME Shell's Wayland session:
a whole game, Alt+Tab away and back, the dash's icon from another program, and card 1 chosen
from a later card by a click on its title bar (Qt's own, mutter drawing none for Wayland
clients), inside it and in the overview, which shows every card (a Wayland client can keep none
out of it). The game's windows are read from the shell, keys and clicks go through virtual
devices of the shell's own seat."""

import e2e
import gnome_wayland
from desktop import APP_ID
from native_shells import NativeGames
from test_gnome_shell import DASH_ICONS, PREVIEWS, GnomeShellTest
from test_gnome_wayland import OnGnomeWayland
from x11 import Rect, wait_until


def uncovered(test, window, x, y):
    """The point x, y of the window's frame on the screen, which no window above it covers."""
    frame = test.x.frame_rect(window)
    point = (frame.x + x, frame.y + y)
    native = test.x.native_windows()
    level = next(w["stacking"] for w in native if w["id"] == window)
    for above in (w for w in native if w["stacking"] > level and not w["minimized"]):
        place = Rect(*above["frame"])
        test.assertFalse(place.x <= point[0] < place.x + place.width and place.y <= point[1] < place.y + place.height,
                         f"{above['title']} covers card 1 at {point}")
    return point


def click_title_bar(test, card1):
    test.x.click(*uncovered(test, card1, test.x.frame_rect(card1).width // 2, gnome_wayland.QT_DECORATION[1] // 2))


def click_inside(test, card1):
    client = test.x.client_rect(card1)
    frame = test.x.frame_rect(card1)
    # The picture's first column, left of which the buttons stand.
    test.x.click(*uncovered(test, card1, client.x - frame.x + 130, client.y - frame.y + 60))


def overview(test, card1):
    test.open_overview()
    test.click_where_the_shell_draws(PREVIEWS, "FRMJ1", "the overview to show card 1")


class GnomeWaylandNative(NativeGames, OnGnomeWayland, GnomeShellTest):
    application = f"{APP_ID}.desktop"  # the shell's application, found by the game's app_id
    steps_away = 1  # the switcher of applications: the game, then the other program
    ways_to_card_one = {"title-bar": click_title_bar, "inside": click_inside, "overview": overview}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.x = gnome_wayland.NativeShellTools(cls.desktop.env, cls.desktop.shell)

    def test_the_dashs_icon_from_another_program_brings_back_the_card_being_played(self):
        with self.another_program() as other, self.native_game("dash") as (game, player):
            card3 = self.reach(player, "FRMJ3")
            self.x.switch(1)
            wait_until(lambda: self.x.active_window() == other, "the other program to be active")
            self.open_overview()
            self.click_where_the_shell_draws(DASH_ICONS, self.application, "the dash to show the game's icon")
            self.assertEqual(player.wait_active("FRMJ3"), card3)
            self.assertStaysActive(card3, "the card being played did not stay active")
            self.x.key("Return")
            player.wait_active("FRMJ4")


if __name__ == "__main__":
    e2e.run()
