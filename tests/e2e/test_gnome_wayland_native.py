#!/usr/bin/env python3
"""The game started natively on Wayland (QT_QPA_PLATFORM=wayland) in GNOME Shell's Wayland session:
a whole game, Alt+Tab away and back, the dash's icon from another program, and card 1 chosen
from a later card by a click on its title bar (Qt's own, mutter drawing none for Wayland
clients), inside it, in the overview and by Alt+`, which show every card (a Wayland client can
keep none out of them); a card minimised by its own button goes alone, the keys going to the
card left on the screen. The game's windows are read from the shell, keys and clicks go through virtual
devices of the shell's own seat."""

import e2e
import gnome_wayland
from desktop import APP_ID
from native_shells import NativeGames
from test_gnome_shell import DASH_ICONS, PREVIEWS, GnomeShellTest
from test_gnome_wayland import OnGnomeWayland
from x11 import wait_until


# The minimise button of Qt's own title bar: from the window's right edge and from its top.
QT_MINIMISE_BUTTON = (63, 14)


def click_inside(test, card1):
    client = test.x.client_rect(card1)
    frame = test.x.frame_rect(card1)
    # The picture's first column, left of which the buttons stand.
    test.x.click(*test.uncovered(card1, client.x - frame.x + 130, client.y - frame.y + 60))


def overview(test, card1):
    test.open_overview()
    test.click_where_the_shell_draws(PREVIEWS, "FRMJ1", "the overview to show card 1")


class GnomeWaylandNative(NativeGames, OnGnomeWayland, GnomeShellTest):
    application = f"{APP_ID}.desktop"  # the shell's application, found by the game's app_id
    ways_to_card_one = {"title-bar": NativeGames.click_title_bar, "inside": click_inside, "overview": overview,
                        # the switcher of the game's windows, which lists every card: card 1 is next
                        "alt-grave": lambda test, card1: test.x.key("alt+grave")}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.x = gnome_wayland.NativeShellTools(cls.desktop.env, cls.desktop.shell)
        # The shell's first Alt+Tab of a session loads its switcher, and on a busy machine now
        # and then comes back to the program it started from: it is made here, on the empty
        # desktop.
        cls.x.key("alt+Tab")

    def switch_away(self):
        self.x.key("alt+Tab")  # the switcher of applications: the game, then the other program

    switch_back = switch_away

    def test_the_dashs_icon_from_another_program_brings_back_the_card_being_played(self):
        with self.another_program() as other, self.native_game("dash") as (game, player):
            card3 = self.reach(player, "FRMJ3")
            self.switch_away()
            wait_until(lambda: self.x.active_window() == other, "the other program to be active")
            self.open_overview()
            self.click_where_the_shell_draws(DASH_ICONS, self.application, "the dash to show the game's icon")
            self.assertEqual(player.wait_active("FRMJ3"), card3)
            self.assertStaysActive(card3, "the card being played did not stay active")
            self.x.key("Return")
            player.wait_active("FRMJ4")

    def test_a_card_minimised_by_its_button_goes_alone(self):
        with self.native_game("minimise") as (game, player):
            card1 = player.wait_active("FRMJ1")
            card3 = self.reach(player, "FRMJ3")
            right, down = QT_MINIMISE_BUTTON
            self.x.click(*self.uncovered(card3, self.x.frame_rect(card3).width - right, down))
            self.assertCardOnePlayedOnceCardGoes(player, card1, card3, "the shell")


if __name__ == "__main__":
    e2e.run()
