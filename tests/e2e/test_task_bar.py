#!/usr/bin/env python3
"""The game's one entry in a real desktop's task bar, clicked at its place on the screen as a
player clicks it: it minimises the game while any card is active and brings it back as it was,
the card being played on top and active, also from another program."""

import os
import time

import e2e
import images
import layout
from x11 import Rect, wait_until

# The game's button is the first of the task list, which starts at the panel's left end: the
# start of its title lies between 30 and 100 pixels from there, right of the panel's handle and
# the entry's picture, and the panel's right end is empty.
TITLE_START = 30
TITLE_END = 100
# How much darker than the empty panel the letters of an entry's title are drawn.
INK = 96


class TaskBar(e2e.DesktopTest):
    def panel(self):
        """The panel's place on the screen."""
        return self.x.client_rect(self.desktop.panel)

    def entry(self, panel):
        """The part of the panel where the game's entry is drawn, or None while that is not known:
        here, where its title starts."""
        return Rect(panel.x + TITLE_START, panel.y, TITLE_END - TITLE_START, panel.height)

    def click_entry(self):
        """Clicks the middle of the game's entry, once the panel draws an entry there: something
        darker than its empty end."""
        panel = self.panel()
        shot = os.path.join(self.folder, "panel.png")

        def entry_drawn():
            entry = self.entry(panel)
            if not entry:
                return None
            self.x.screenshot(shot)
            empty = images.load(shot, Rect(panel.x + panel.width - 2, panel.y + panel.height // 2, 1, 1)).at(0, 0)
            return entry if images.load(shot, entry).count(lambda grey: grey < empty - INK) > 0 else None
        entry = wait_until(entry_drawn, "the panel to draw the game's entry", timeout=30)
        self.x.click(entry.x + entry.width // 2, entry.y + entry.height // 2)

    def assertAtTheEntry(self):
        """The game gone to its entry as a whole: card 1 minimised, every other window withdrawn."""
        card1, = self.x.windows(layout.TITLES[0])
        self.assertIn("Iconic", self.x.property(card1, "WM_STATE"))
        for title in layout.TITLES[1:]:
            for window in self.x.windows(title):
                self.assertEqual(self.x.window_info(window).get("Map State"), "IsUnMapped", title)
                self.assertNotIn("Iconic", self.x.property(window, "WM_STATE"), title)

    def test_the_entry_minimises_the_game_from_a_later_card_and_brings_it_back(self):
        with self.game("minimise-restore") as (game, player):
            self.reach(player, "FRMJ4")
            stacked = wait_until(self.game_windows_stacked, "the window manager to list the windows")
            time.sleep(0.5)  # the panel, a program of its own, learns which window is active
            self.click_entry()
            wait_until(lambda: not self.game_windows_stacked(), "the game to go to its entry")
            self.assertAtTheEntry()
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
                time.sleep(0.5)  # the panel learns that the other program is active
                self.click_entry()
                self.assertSettled(player, stacked)
                self.x.key("Return")
                self.assertSettled(player, ["FRMJ1", "FRMJ3", "FRMJ4"])


if __name__ == "__main__":
    e2e.run()
