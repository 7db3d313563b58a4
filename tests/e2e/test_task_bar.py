#!/usr/bin/env python3
"""The game's one entry in a real desktop's task bar, clicked at its place on the screen as a
player clicks it: it minimises the game while any card is active and brings it back as it was,
the card being played on top and active, also from another program."""

import time

import e2e
from x11 import wait_until

# The game's button is the first of the task list, which starts at the panel's left end.
ENTRY_FROM_LEFT = 60


class TaskBar(e2e.DesktopTest):
    def click_entry(self):
        panel = self.x.client_rect(self.desktop.panel)
        self.x.click(panel.x + ENTRY_FROM_LEFT, panel.y + panel.height // 2)

    def test_the_entry_minimises_the_game_from_a_later_card_and_brings_it_back(self):
        with self.game("minimise-restore") as (game, player):
            self.reach(player, "FRMJ4")
            stacked = wait_until(self.game_windows_stacked, "the window manager to list the windows")
            time.sleep(0.5)  # the panel, a program of its own, learns which window is active
            self.click_entry()
            wait_until(lambda: not self.game_windows_stacked(), "the game to go to its entry")
            self.click_entry()
            self.assertSettled(player, stacked)
            time.sleep(0.5)  # nothing changes it
            self.assertSettled(player, stacked)
            self.x.key("Return")
            self.assertSettled(player, ["FRMJ1", "FRMJ4", "FRMJ5"])

    def test_the_entry_brings_the_game_back_from_another_program(self):
        with self.game("from-another-program") as (game, player):
            self.reach(player, "FRMJ3")
            stacked = wait_until(self.game_windows_stacked, "the window manager to list the windows")
            with self.another_program() as other:
                wait_until(lambda: self.x.active_window() == other, "the other program to be active")
                self.click_entry()
                self.assertSettled(player, stacked)
                self.x.key("Return")
                self.assertSettled(player, ["FRMJ1", "FRMJ3", "FRMJ4"])


if __name__ == "__main__":
    e2e.run()
