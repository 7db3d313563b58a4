#!/usr/bin/env python3
"""The game on a native Wayland desktop, sway's headless backend without XWayland, and neither
DISPLAY nor QT_QPA_PLATFORM set: the program has to choose Wayland itself. Whole games by
keyboard and by mouse reveal their numbers and both messages, each message box a child of the
result window."""

import os

import e2e
import layout
import wayland

# On Wayland the desktop finds a window's entry by its app_id: the entry's file name.
ENTRY = os.path.join(os.path.dirname(__file__), "..", "..", "shell", "example.quendorix.adivinha.desktop.in")
APP_ID = os.path.basename(ENTRY).removesuffix(".desktop.in")

# The number each game answers, and the keys pressed on each card for it (weights 16, 1, 2, 8, 4).
KEYBOARD_GAMES = {
    13: [["Tab", "Return"],  # the other colour, next in tab order after the weight button
         ["Return"],         # the focus starts on the weight button
         ["alt+v"],          # the other colour by Alt and its letter
         ["r"],              # the weight colour by its letter alone
         ["Return"]],
    31: [["Return"]] * 5,
}
MOUSE_NUMBER = 26  # weight, other, weight, weight, other


class NativeWayland(e2e.DesktopTest):
    @classmethod
    def setUpClass(cls):
        cls.folder = os.path.join(e2e.options.artifacts, cls.__name__)
        os.makedirs(cls.folder, exist_ok=True)
        cls.desktop = cls.enterClassContext(wayland.Sway(cls.folder))
        cls.x = cls.desktop.x  # what DesktopTest and Player call on a desktop, answered by sway

    def assertNativeViews(self, game, titles):
        """The windows shown are these, each a native xdg_shell view of the game's own process."""
        views = self.x.views()
        self.assertEqual(sorted(view["name"] for view in views), sorted(titles))
        for view in views:
            self.assertEqual((view["shell"], view["app_id"], view["pid"]),
                             ("xdg_shell", APP_ID, game.process.pid), view["name"])

    def assertBoxesParented(self, game):
        """Both message boxes were made children of the result window (xdg_toplevel.set_parent),
        as WAYLAND_DEBUG logged the game's requests."""
        with open(game.log_path, encoding="utf-8", errors="replace") as log:
            made = wayland.toplevels(log.read())
        boxes = [toplevel for toplevel in made if toplevel["title"] == layout.BOX_TITLE]
        self.assertEqual(len(boxes), 2, [toplevel["title"] for toplevel in made])
        for box in boxes:
            self.assertEqual([parent and parent["title"] for parent in box["parents"]], [layout.RESULT_TITLE])

    def assertBoxOfTheGame(self, game, box):
        """Each box is a native view of the game too. (Between the boxes sway gives the keyboard
        back to the result window until the second box is mapped: the number read on the
        screen must still be the number written, not selected.)"""
        self.assertNativeViews(game, ["FRMJ1", "FRMJ5", layout.RESULT_TITLE, layout.BOX_TITLE])

    def test_games_by_keyboard(self):
        for number, steps in KEYBOARD_GAMES.items():
            with self.subTest(number=number), self.game(f"keyboard-{number}") as (game, player):
                self.assertNativeViews(game, ["FRMJ1"])  # the program chose Wayland at its start
                for card, keys in zip(layout.CARDS, steps, strict=True):
                    player.wait_active(card.title)
                    self.x.key(*keys)
                result = player.wait_active(layout.RESULT_TITLE)
                self.x.key("alt+" + layout.CLICK_HERE.mnemonic)
                self.assertRevealedWithGoodbye(game, player, result, number, [lambda _: self.x.key("Return")] * 2)
                self.assertBoxesParented(game)

    def test_enter_in_a_burst_reaches_each_new_card(self):
        for delay in (0, 5, 10):
            with self.subTest(delay=delay), self.game(f"burst-{delay}") as (game, player):
                self.x.burst(["Return"] * 5, delay)
                result = player.wait_active(layout.RESULT_TITLE)
                self.assertNativeViews(game, ["FRMJ1", "FRMJ5", layout.RESULT_TITLE])
                self.x.key("alt+" + layout.CLICK_HERE.mnemonic)
                self.assertRevealedWithGoodbye(game, player, result, 31, [lambda _: self.x.key("Return")] * 2)

    def test_a_game_by_mouse(self):
        with self.game("mouse") as (game, player):
            # As a person does, each click waits for the window to be drawn: sway may focus a
            # window before the game has drawn it in its place.
            for card, on_weight in zip(layout.CARDS, layout.answers(MOUSE_NUMBER)):
                window = player.wait_active(card.title)
                player.settled_shot(card.title)
                player.click_button(window, card.weight_button if on_weight else card.other_button)
            result = player.wait_active(layout.RESULT_TITLE)
            player.settled_shot(layout.RESULT_TITLE)
            player.click_button(result, layout.CLICK_HERE)
            self.assertRevealedWithGoodbye(game, player, result, MOUSE_NUMBER, [player.click_ok] * 2)
            self.assertBoxesParented(game)


if __name__ == "__main__":
    e2e.run()
