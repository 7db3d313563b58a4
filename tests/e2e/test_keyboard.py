#!/usr/bin/env python3
"""Whole games played with the keyboard alone: Enter and Space on the focused button, Tab,
and the buttons' letters with Alt or on their own, on a Latin layout and with Alt on a Russian one."""

import e2e
import layout
from x11 import RUSSIAN_ON_THE_KEY_OF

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
    # Alt and the Russian letter on the key of the Latin one, from a button and from a value field.
    "russian": [
        (["alt+" + RUSSIAN_ON_THE_KEY_OF["v"]], True),
        (["Tab", "Tab", "alt+" + RUSSIAN_ON_THE_KEY_OF["b"]], False),
        (["alt+" + RUSSIAN_ON_THE_KEY_OF["p"]], True),
        (["Tab", "Tab", "alt+" + RUSSIAN_ON_THE_KEY_OF["r"]], True),
        (["alt+" + RUSSIAN_ON_THE_KEY_OF["c"]], False),
    ],
}
# The X keyboard's layouts of a game, the first one active; "us" where none is named.
LAYOUTS = {"russian": "ru,us"}


class KeyboardOnly(e2e.DesktopTest):
    def test_whole_games_by_keyboard(self):
        for name, steps in GAMES.items():
            with self.subTest(game=name), self.game(name) as (game, player):
                self.x.keyboard_layouts(LAYOUTS.get(name, "us"))
                for card, (keys, _) in zip(layout.CARDS, steps, strict=True):
                    player.wait_active(card.title)
                    self.x.key(*keys)
                result = player.wait_active(layout.RESULT_TITLE)
                click_here = layout.CLICK_HERE.mnemonic
                self.x.key("alt+" + (RUSSIAN_ON_THE_KEY_OF[click_here] if name in LAYOUTS else click_here))
                number = sum(card.weight for card, (_, on_weight) in zip(layout.CARDS, steps) if on_weight)
                self.assertRevealedWithGoodbye(game, player, result, number,
                                               [lambda _: self.x.key("Return"), lambda _: self.x.key("space")])


if __name__ == "__main__":
    e2e.run()
