#!/usr/bin/env python3
"""The game started natively on Wayland (QT_QPA_PLATFORM=wayland) in KDE Plasma's Wayland session,
kwin_wayland with plasmashell: a whole game, Alt+Tab away and back, and card 1 chosen from a
later card by KWin's switcher, by its own entry in the panel, where KWin lists every card
(a Wayland client can keep none out of them), and by a click on its title bar; the entry of the card being played minimises that
card alone, which the game cannot know, and the keys go to the card left on the screen; the
entry brings the card back. The game's windows are read from
KWin's scripts, keys and clicks go through KWin's own input."""

import e2e
import kwin_wayland
from desktop import APP_ID
from native_shells import NativeGames
from test_kwin_wayland import OnKWinWayland
from x11 import wait_until


def click_entry(test, window):
    """Clicks the window's own entry in the panel, once the task manager has placed it."""
    entry = wait_until(lambda: (lambda place: place if place.width > 0 else None)(test.x.entry(window)),
                       "the task manager to place the window's entry")
    test.x.click(entry.x + entry.width // 2, entry.y + entry.height // 2)


class PlasmaWaylandNative(NativeGames, OnKWinWayland, e2e.DesktopTest):
    application = APP_ID  # KWin names a native window's desktop file by its app_id
    ways_to_card_one = {"switcher": lambda test, card1: test.x.switch(1),
                        "entry": click_entry, "title-bar": NativeGames.click_title_bar}

    def switch_away(self):
        self.x.switch(2)  # KWin's list, the latest used first: card 3, card 1, the other program

    def switch_back(self):
        self.x.switch(1)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.x = kwin_wayland.NativeKWinTools(cls.desktop.env, cls.desktop.device, cls.desktop.kwin)

    def test_the_entry_of_the_card_being_played_minimises_it_and_brings_it_back(self):
        with self.native_game("entry") as (game, player):
            card1 = player.wait_active("FRMJ1")
            card3 = self.reach(player, "FRMJ3")
            click_entry(self, card3)
            self.assertCardOnePlayedOnceCardGoes(player, card1, card3, "KWin")
            # Card 3's entry brings it back, and it is the card played: Enter answers it.
            click_entry(self, card3)
            self.assertEqual(player.wait_active("FRMJ3"), card3)
            self.assertStaysActive(card3, "card 3 brought back did not stay active")
            self.x.key("Return")
            player.wait_active("FRMJ4")

if __name__ == "__main__":
    e2e.run()
