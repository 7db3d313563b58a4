#!/usr/bin/env python3
"""The game in KDE Plasma's Wayland session, through Xwayland as a Plasma session starts it:
KWin's Alt+Tab choice of an older card stands however soon after a new card came up, and the
panel's entry, clicked where the task manager told KWin it is once KWin's picture of the screen
shows it drawn, minimises the game and brings it back. Keys and clicks go through KWin's own
input."""

import os
import time

import e2e
import kwin_wayland
import layout
import test_task_bar
from test_window_controls import WindowControls
from x11 import wait_until


class OnKWinWayland:
    """A test class's desktop: Plasma's Wayland session."""

    @classmethod
    def setUpClass(cls):
        cls.folder = os.path.join(e2e.options.artifacts, cls.__name__)
        os.makedirs(cls.folder, exist_ok=True)
        cls.desktop = cls.enterClassContext(kwin_wayland.KWinWayland(cls.folder))
        cls.x = cls.desktop.x


class PlasmaWayland(OnKWinWayland, e2e.DesktopTest):
    def test_the_switchers_choice_of_an_older_card_stands_however_soon(self):
        # KWin's switcher lists every card, the latest used first: one step reaches card 3.
        for delay in (0, 0.3):
            with self.subTest(delay=delay), self.game(f"switch-after-{delay}") as (game, player):
                card3 = self.reach(player, "FRMJ3")
                self.x.key("Return")
                first, = wait_until(lambda: self.x.visible_windows("FRMJ4"), "card 4 to be mapped")
                time.sleep(delay)
                self.x.switch(1)
                self.assertEqual(player.wait_active("FRMJ3"), card3)
                time.sleep(1)  # nothing takes it back
                self.assertEqual(self.x.active_window(), card3)
                # Enter answers card 3: a second card 4 comes up.
                self.x.key("Return")
                player.wait_active("FRMJ4", besides=[first])

    def test_a_superseded_card_chosen_with_the_switcher_and_answered_counts(self):
        # 27: 16 + 1 + 2 + 8. Card 3 answered with its other colour, then chosen again with
        # KWin's Alt+Tab once card 4 is up and answered with its weight: a second card 4 comes
        # up. The first card 4, two steps behind in KWin's list, answered: the result counts
        # card 3's last answer and that card 4's.
        with self.game("superseded-card") as (game, player):
            card3 = self.reach(player, "FRMJ3")
            self.x.key("alt+" + layout.CARDS[2].other_button.mnemonic)
            first4 = player.wait_active("FRMJ4")
            self.x.switch(1)
            self.assertEqual(player.wait_active("FRMJ3"), card3)
            self.x.key("Return")
            second4 = player.wait_active("FRMJ4", besides=[first4])
            self.x.switch(2)
            self.assertEqual(player.wait_active("FRMJ4", besides=[second4]), first4)
            self.x.key("Return")
            player.wait_active("FRMJ5")
            self.x.key("alt+" + layout.CARDS[4].other_button.mnemonic)
            result = player.wait_active(layout.RESULT_TITLE)
            self.x.key("alt+c")
            self.assertRevealedWithGoodbye(game, player, result, 27, [lambda _: self.x.key("Return")] * 2)


class PlasmaWaylandControls(OnKWinWayland, e2e.DesktopTest):
    """The window controls' games of a pager's choice of an older card soon after a new one, and
    of shade, each asked of KWin as Plasma has it done."""

    window = WindowControls.window
    test_a_pagers_choice_of_an_older_card_stands_however_soon = \
        WindowControls.test_a_pagers_choice_of_an_older_card_stands_however_soon
    test_shading_a_card_minimises_the_game = WindowControls.test_shading_a_card_minimises_the_game

    def choose_as_pager_after_next_card(self, window, delay):
        # Timed inside KWin from its activation of the new card: a call from outside would come
        # some tens of milliseconds late.
        with self.desktop.kwin.activating_after("FRMJ4", window, delay):
            self.x.key("Return")


class PlasmaWaylandTaskBar(OnKWinWayland, test_task_bar.TaskBar):
    """The task bar's games, with the panel and the entry's place read from KWin: the panel is
    a Wayland window, and the task manager tells KWin where it put each window's entry."""

    def panel(self):
        return self.desktop.kwin.panel()

    def entry(self, panel):
        card1, = self.x.windows(layout.TITLES[0])
        return self.desktop.kwin.icon_geometry(card1)


if __name__ == "__main__":
    e2e.run()
