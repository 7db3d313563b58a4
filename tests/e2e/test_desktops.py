#!/usr/bin/env python3
"""What every window manager must leave to the game: a whole game by mouse and one by keyboard,
minimising and restoring that keeps the windows and the active one as they were, and keys typed
faster than the window manager activates each new card."""

import time

import e2e
import layout
from x11 import RUSSIAN_ON_THE_KEY_OF, wait_until


# The window active when the program is minimised, the window minimised (by its title bar, or
# card 1 from the task bar while a later card is active), and the one the program is restored by.
MINIMISE_RESTORE = [
    ("FRMJ1", "FRMJ1", "FRMJ1"),
    ("FRMJ3", "FRMJ3", "FRMJ1"),
    ("FRMJ3", "FRMJ3", "FRMJ3"),
    ("FRMJ3", "FRMJ1", "FRMJ1"),
    ("FRMJ4", "FRMJ1", "FRMJ1"),
    ("FRMJ4", "FRMJ3", "FRMJ3"),
]
# The windows after the next Enter, by the window active before.
AFTER_ENTER = {"FRMJ1": ["FRMJ1", "FRMJ2"], "FRMJ3": ["FRMJ1", "FRMJ3", "FRMJ4"], "FRMJ4": ["FRMJ1", "FRMJ4", "FRMJ5"]}


class Desktops(e2e.DesktopTest):
    def minimisable(self, title):
        """Whether the window manager offers to minimise the window (a title-bar button)."""
        window, = self.x.visible_windows(title)
        return "_NET_WM_ACTION_MINIMIZE" in self.x.property(window, "_NET_WM_ALLOWED_ACTIONS")

    def test_a_game_by_mouse(self):
        number = 21
        with self.game("mouse") as (game, player):
            for card, on_weight in zip(layout.CARDS, layout.answers(number)):
                window = player.wait_active(card.title)
                self.assertEqual(self.x.frame_rect(window), layout.framed(card.frame, self.x.frame_extents(window)),
                                 card.title)
                player.click_button(window, card.weight_button if on_weight else card.other_button)
            result = player.wait_active(layout.RESULT_TITLE)
            # Under a thicker frame than the designed one, the window grows rather than its
            # content scrolling.
            self.assertEqual(self.x.frame_rect(result), layout.framed(layout.RESULT_FRAME, self.x.frame_extents(result)))
            player.click_button(result, layout.CLICK_HERE)
            self.assertRevealedWithGoodbye(game, player, result, number, [player.click_ok] * 2)

    def test_a_game_by_keyboard(self):
        # Return, Tab and Space, Alt with a letter, a letter alone, Alt again: 16 + 2 + 4.
        steps = [["Return"], ["Tab", "space"], ["alt+p"], ["m"], ["alt+v"]]
        with self.game("keyboard") as (game, player):
            for card, keys in zip(layout.CARDS, steps, strict=True):
                player.wait_active(card.title)
                self.x.key(*keys)
            result = player.wait_active(layout.RESULT_TITLE)
            self.x.key("alt+c")
            self.assertRevealedWithGoodbye(game, player, result, 22,
                                           [lambda _: self.x.key("Return"), lambda _: self.x.key("Return")])

    def test_a_double_click_answers_one_card(self):
        # Card 2 opens where card 1 stood, its Branco where card 1's Vermelho is: the second click
        # of a double-click lands there and answers nothing. Two clicks half a second apart answer
        # two cards: card 2's Branco, then card 3's Preto in the same place.
        with self.game("double-click") as (game, player):
            card_one = player.wait_active("FRMJ1")
            button = player.on_screen(card_one, layout.CARDS[0].weight_button.rect)
            middle = (button.x + button.width // 2, button.y + button.height // 2)
            self.x.clicks(*middle, 2, 80)
            player.wait_active("FRMJ2")
            time.sleep(1)
            self.assertShown("FRMJ1", "FRMJ2")
            self.x.clicks(*middle, 2, 500)
            self.assertSettled(player, ["FRMJ1", "FRMJ3", "FRMJ4"])

    def test_restoring_keeps_the_windows_and_the_active_one(self):
        for at, minimised, restored_by in MINIMISE_RESTORE:
            with self.subTest(at=at, minimised=minimised, restored_by=restored_by), \
                    self.game(f"at-{at}-minimise-{minimised}-restore-{restored_by}") as (game, player):
                self.reach(player, at)
                stacked = wait_until(self.game_windows_stacked, "the window manager to list the windows")
                window, = self.x.visible_windows(minimised)
                restorer, = self.x.visible_windows(restored_by)
                if not self.minimisable(minimised):
                    # GNOME's window manager offers no minimise for a window off the task bar,
                    # which could not be found again: there the program is minimised by card 1.
                    self.skipTest(f"{e2e.options.window_manager} does not let {minimised} be minimised")
                self.x.minimize(window)
                wait_until(lambda: not self.game_windows_stacked(), "every window to leave the screen")
                self.x.activate(restorer)
                self.assertSettled(player, stacked)
                # Each comes back at its designed place and size, withdrawn or minimised.
                for title in stacked:
                    shown, = self.x.visible_windows(title)
                    design = layout.FRAMES[layout.TITLES.index(title)]
                    self.assertEqual(self.x.frame_rect(shown), layout.framed(design, self.x.frame_extents(shown)),
                                     title)
                # The next Enter answers the window that was active, not the one restored by.
                self.x.key("Return")
                self.assertSettled(player, AFTER_ENTER[at])

    def test_a_message_box_is_not_minimised_alone(self):
        with self.game("minimise-the-box") as (game, player):
            result = self.reach(player, layout.RESULT_TITLE)
            self.x.key("alt+c")
            box = player.next_box([])
            self.assertEqual(self.x.property(box, "WM_TRANSIENT_FOR"), f"window id # {hex(result)}")
            self.x.minimize(box)
            # Whatever the window manager does with the box, it is never gone while the game stays.
            time.sleep(0.5)
            if not self.x.shown(box):
                wait_until(lambda: not self.game_windows_stacked(), "the game to be minimised with its box")
                self.x.activate(*self.x.windows("FRMJ1"))
            self.assertEqual(player.wait_active(layout.BOX_TITLE), box)
            self.assertEqual(self.game_windows_stacked(), ["FRMJ1", "FRMJ5", "FRMJ6"])
            self.x.key("Return")
            player.next_box([box])
            self.x.key("Return")
            self.assertEqual(game.wait_exit(), 0)

    def test_enter_or_space_in_a_burst_reaches_each_new_card(self):
        # Space at machine speed comes as what Qt takes for a held key's repeat.
        for key, delay in (("Return", 0), ("Return", 5), ("Return", 10), ("space", 0)):
            with self.subTest(key=key, delay=delay), self.game(f"burst-{key}-{delay}") as (game, player):
                self.x.burst([key] * 5, delay)
                self.assertSettled(player, ["FRMJ1", "FRMJ5", "FRMJ6"])
                time.sleep(0.3)  # nothing more arrives late
                self.assertEqual(self.game_windows_stacked(), ["FRMJ1", "FRMJ5", "FRMJ6"])
                if delay == 0:
                    result, = self.x.visible_windows(layout.RESULT_TITLE)
                    self.x.key("alt+c")
                    self.assertRevealedWithGoodbye(game, player, result, 31,
                                                   [lambda _: self.x.key("Return")] * 2)

    def test_mnemonics_in_a_burst_press_each_new_card(self):
        # Alt with each card's weight letter: card 1 underlines card 2's A too (Amarelo). On a
        # Russian layout first, the letters are the second layout's, and then the Russian
        # letters on the same keys, as a player with that layout types them.
        latin = ["alt+" + card.weight_button.mnemonic for card in layout.CARDS]
        russian = ["alt+" + RUSSIAN_ON_THE_KEY_OF[card.weight_button.mnemonic] for card in layout.CARDS]
        for layouts, keys in (("us", latin), ("ru,us", latin), ("ru,us", russian)):
            name = f"{layouts}-{'latin' if keys is latin else 'russian'}"
            with self.subTest(layouts=name), self.game(f"burst-mnemonics-{name}") as (game, player):
                self.x.keyboard_layouts(layouts)
                self.x.burst(keys, 0)
                self.assertSettled(player, ["FRMJ1", "FRMJ5", "FRMJ6"])
                if layouts == "us":
                    result, = self.x.visible_windows(layout.RESULT_TITLE)
                    self.x.key("alt+c")
                    self.assertRevealedWithGoodbye(game, player, result, 31, [lambda _: self.x.key("Return")] * 2)
        self.x.keyboard_layouts("us")

if __name__ == "__main__":
    e2e.run()
