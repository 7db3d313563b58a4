#!/usr/bin/env python3
"""The game in GNOME Shell's Wayland session, through Xwayland as a GNOME session starts it: the
window manager's controls and clicks as under GNOME Shell on X11 (a click on card 1's title bar,
which mutter handles itself and Xwayland never hands on, among them), Alt+Tab away to another
program and back, the overview's window of the game from the game itself and from another
program, the dash and the shell's switchers. Keys and clicks go through virtual devices of the
shell's own seat; the screen is the shell's screenshot."""

import os

import e2e
import gnome_wayland
import test_gnome_shell
from test_gnome_shell import PREVIEWS, GnomeShellTest
from test_window_controls import WindowControls


class OnGnomeWayland:
    """A test class's desktop: GNOME Shell's Wayland session, its screen the class's size."""

    @classmethod
    def setUpClass(cls):
        cls.folder = os.path.join(e2e.options.artifacts, cls.__name__)
        os.makedirs(cls.folder, exist_ok=True)
        cls.desktop = cls.enterClassContext(gnome_wayland.GnomeWayland(
            cls.folder, cls.screen, os.path.abspath(e2e.options.executable)))
        cls.x = cls.desktop.x

    def shell(self, script):
        return self.desktop.shell.eval(script)


class GnomeWaylandControls(OnGnomeWayland, WindowControls):
    """Every window control's game, as under the window managers on X11."""


class GnomeWayland(OnGnomeWayland, GnomeShellTest):
    def test_alt_tab_away_and_back_keeps_the_card_being_played(self):
        with self.another_program() as other, self.game("away-and-back") as (game, player):
            stacked = self.reach_stacked(player, "FRMJ3")
            self.switch_away("alt+Tab", other)
            self.assertBackAsItWas(player, stacked, lambda: self.x.key("alt+Tab"))

    def test_the_overviews_window_from_the_game_brings_it_back_as_it_was(self):
        # Card 1 focused by the overview, as a click on its title bar would focus it: but the
        # pointer is on the shell's overview, none of Xwayland's windows.
        with self.game("overview-from-the-game") as (game, player):
            stacked = self.reach_stacked(player, "FRMJ3")
            self.open_overview()
            self.assertBackAsItWas(player, stacked, lambda: self.click_where_the_shell_draws(
                PREVIEWS, "FRMJ1", "the overview to show the game's window"))


class GnomeWaylandOverview(OnGnomeWayland, test_gnome_shell.Overview):
    """The overview's window and the dash's icon from another program."""


class GnomeWaylandSwitchers(OnGnomeWayland, GnomeShellTest):
    """Super+Tab away and back, and Alt+`. (Alt held for two steps, back to the game already
    active, moves no X focus under Wayland, so that the test could not see the shell's answer.)"""

    test_super_tab_moves_on_to_the_other_program_and_back_to_the_game_as_it_was = \
        test_gnome_shell.Switchers.test_super_tab_moves_on_to_the_other_program_and_back_to_the_game_as_it_was
    test_the_switcher_of_the_games_windows_keeps_the_card_being_played = \
        test_gnome_shell.Switchers.test_the_switcher_of_the_games_windows_keeps_the_card_being_played


if __name__ == "__main__":
    e2e.run()
