#!/usr/bin/env python3
"""Whole games played with the keyboard alone: Enter and Space on the focused button, Tab,
and the buttons' letters with Alt or on their own."""

import e2e
import layout

# On each card: the keys pressed, and whether they answer with the weight colour.
GAMES = {
    "mixed": [
        (["Return"], True),                  # the focus starts on the weight button
        (["Tab", "space"], False),           # the other button is next in tab order
        (["alt+p"], True),
        (["Tab"] * 4 + ["Return"], True),    # the tab order has four stops, then starts again
        (["alt+c"], False),
    ],
    "letters": [
        (["a"], False),                      # a plain letter presses the button it underlines
        (["a"], True),
        (["v"], False),
        (["m"], False),
        (["v"], True),
    ],
}


class KeyboardOnly(e2e.DesktopTest):
    def test_whole_games_by_keyboard(self):
        for name, steps in GAMES.items():
            with self.subTest(game=name), self.game(name) as (game, player):
                for card, (keys, _) in zip(layout.CARDS, steps, strict=True):
                    player.wait_active(card.title)
                    self.x.key(*keys)
                result = player.wait_active(layout.RESULT_TITLE)
                self.x.key("alt+" + layout.CLICK_HERE.mnemonic)
                number = sum(card.weight for card, (_, on_weight) in zip(layout.CARDS, steps) if on_weight)
                self.assertRevealedWithGoodbye(game, player, result, number,
                                               [lambda _: self.x.key("Return"), lambda _: self.x.key("space")])


if __name__ == "__main__":
    e2e.run()
