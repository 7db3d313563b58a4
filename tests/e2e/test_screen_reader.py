#!/usr/bin/env python3
"""Whole games played through the desktop's accessibility bus alone, as a screen-reader user plays
them: on each card the picture's accessible text tells on which colour the number stands, and the
button of that name is pressed through its accessible action; the result field's accessible text
is the number. On the way, the roles and names a screen reader announces. And the windows drawn
with the accessibility bridge are the same, pixel for pixel, as without it."""

import contextlib
import os
import re
import unittest

import e2e
import images
import layout
from accessibility import AccessibilityBus, Reader
from desktop import Desktop
from player import Player

ADDRESS = "http://www.quendorix.example/"
# Said without the spaced points, which a voice reads out one by one.
RESULT_LABEL = "O Número Foi"
RESULT_WINDOW = "Para Saber o Número que Você Pensou"
CREDITS = ["Quendorix.", "03/2000"]


def caption(button):
    return button.caption.replace("&", "")


def colour_lists(text, pattern):
    """Each colour the text names, in its order, with the numbers after it, said one by one or as
    ranges ("16 a 30")."""
    return {colour: [n for first, last in re.findall(r"(\d+)(?: a (\d+))?", numbers)
                     for n in range(int(first), int(last or first) + 1)]
            for colour, numbers in re.findall(pattern, text)}


class ScreenReaderGames(e2e.DesktopTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.desktop, cls.folder))

    @contextlib.contextmanager
    def spoken_game(self, name):
        """A new game on the bus, and its reader; stopped, after a last screenshot, when left."""
        shots = os.path.join(self.folder, name)
        os.makedirs(shots, exist_ok=True)
        game = self.desktop.start_game(e2e.options.executable, os.path.join(shots, "program.log"),
                                       env=self.bus.game_env())
        try:
            yield game, Reader(game.process.pid)
        finally:
            Player(self.x, shots).shot("last")
            game.stop()

    def test_each_number_played_by_ear(self):
        for number in e2e.options.numbers:
            with self.subTest(number=number), self.spoken_game(f"number-{number}") as (game, reader):
                for place, (card, on_weight) in enumerate(zip(layout.CARDS, layout.answers(number)), 1):
                    self.answer_card(reader, place, card, number, on_weight)
                self.reveal(game, reader, number)

    def answer_card(self, reader, place, card, number, on_weight):
        atspi = reader.atspi
        # A card's window is named by its place among the five.
        window = reader.active_window(atspi.ROLE_FRAME, f"Cartão {place} de 5")
        controls = reader.controls(window)
        (picture,) = [c for c in controls if c.getRole() == atspi.ROLE_IMAGE]
        colours = colour_lists(picture.name, r"Sobre o (\w+), ([\d ae,]+)\.")
        self.assertEqual(picture.description, "Os números de 1 a 30 sobre duas cores.")
        # The colours as the buttons call them, weight colour first, the numbers 1 to 30 between them.
        self.assertEqual(list(colours), [caption(card.weight_button), caption(card.other_button)])
        self.assertEqual(sorted(sum(colours.values(), [])), list(range(1, 31)))
        buttons = {c.name: c for c in controls if c.getRole() == atspi.ROLE_PUSH_BUTTON}
        fields = [c.name for c in controls if c.getRole() == atspi.ROLE_TEXT]
        self.assertEqual(fields, [f"Valor do {colour}" for colour in colours])

        listed = [colour for colour, numbers in colours.items() if number in numbers]
        if 1 <= number <= 30:
            (colour,) = listed
        else:
            # 0 and 31 stand on no card: their binary digits answer.
            self.assertEqual(listed, [])
            colour = caption(card.weight_button if on_weight else card.other_button)
        self.assertEqual(colour == caption(card.weight_button), on_weight, card.title)
        reader.press(buttons[colour])

    def reveal(self, game, reader, number):
        atspi = reader.atspi
        window = reader.active_window(atspi.ROLE_FRAME, RESULT_WINDOW)
        controls = reader.controls(window)
        (field,) = [c for c in controls if c.getRole() == atspi.ROLE_TEXT]
        self.assertEqual(field.name, RESULT_LABEL)
        self.assertEqual([label.name for label in reader.labelled_by(field)], [RESULT_LABEL])
        labels = [c.name for c in controls if c.getRole() == atspi.ROLE_LABEL]
        for text in CREDITS + ["Home:", ADDRESS]:
            self.assertIn(text, labels)
        # The designed 0 that the field shows is no answer: it reads as empty.
        self.assertEqual(reader.text(field), "")
        (button,) = [c for c in controls if c.getRole() == atspi.ROLE_PUSH_BUTTON]
        self.assertEqual(button.name, caption(layout.CLICK_HERE))
        reader.press(button)

        seen = []
        for message in (layout.FIRST_MESSAGE, layout.LAST_MESSAGE):
            # An alert, named by the number, its text a label: read as it opens.
            box = reader.active_window(atspi.ROLE_ALERT, str(number), besides=seen)
            seen.append(box)
            # The field holds a result now, and reads it.
            (field,) = [c for c in reader.controls(window) if c.getRole() == atspi.ROLE_TEXT]
            self.assertEqual(reader.text(field), str(number))
            parts = reader.controls(box)
            self.assertIn(message, [c.name for c in parts if c.getRole() == atspi.ROLE_LABEL])
            (ok,) = [c for c in parts if c.getRole() == atspi.ROLE_PUSH_BUTTON]
            self.assertEqual(ok.name, "OK")
            reader.press(ok)
        self.assertEqual(game.wait_exit(), 0)


class ShortenedTextReadWhole(e2e.DesktopTest):
    """An error box whose text is too tall for the screen shows it shortened; with the bridge on
    from the start, as with a screen reader running, its label still offers the whole text to
    read piece by piece, and is named by it."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.desktop, cls.folder))

    def test_the_whole_text_by_the_text_interface(self):
        typed = "m" * 8000  # a word of more lines than the screen holds
        with self.game("long", extra_env=self.bus.game_env()) as (game, player):
            reader = Reader(game.process.pid)
            atspi = reader.atspi
            player.wait_active(layout.CARDS[0].title)
            self.x.key("Tab", "Tab", "Tab")  # to the zero field, its text selected
            self.x.burst(list(typed), 0)
            self.x.key("alt+v")
            for card in layout.CARDS[1:]:
                player.wait_active(card.title)
                self.x.key("Return")
            player.wait_active(layout.RESULT_TITLE)
            self.x.key("alt+c")
            box = reader.active_window(atspi.ROLE_ALERT, layout.BOX_TITLE, timeout=30)
            (label,) = [c for c in reader.controls(box) if c.getRole() == atspi.ROLE_LABEL]
            expected = f"'{typed}' is not a valid integer value."
            told = reader.text(label)

            def unmarked(text):
                # Whether the typed text stands between isolation marks is not this test's matter.
                return text.replace("\u2068", "").replace("\u2069", "")
            self.assertEqual(unmarked(told), expected)
            self.assertEqual(unmarked(label.name), expected)


class SamePixelsWithTheBridge(unittest.TestCase):
    def test_windows_drawn_alike_with_and_without_the_bridge(self):
        folder = os.path.join(e2e.options.artifacts, type(self).__name__)
        os.makedirs(folder, exist_ok=True)
        with Desktop(folder) as desktop:
            # First without the bus: once the launcher has published it on the display, Qt would find it.
            plain = self.screens(desktop, os.path.join(folder, "plain"))
            with AccessibilityBus(desktop, folder) as bus:
                bridged = self.screens(desktop, os.path.join(folder, "bridged"), bus.game_env())
        self.assertEqual(list(bridged), list(plain))
        for step, picture in plain.items():
            self.assertTrue(picture == bridged[step], f"the screen differs at {step}")

    def screens(self, desktop, shots, env=None):
        """The whole screen at each step of a game by keyboard: every card, the result window, the
        number revealed under the first message."""
        os.makedirs(shots)
        player = Player(desktop.x, shots)
        game = desktop.start_game(e2e.options.executable, os.path.join(shots, "program.log"), env=env)
        screens = {}
        try:
            if env:
                Reader(game.process.pid)  # the bridge is on
            for title in layout.TITLES:
                player.wait_active(title)
                screens[title] = images.load(player.settled_shot(title), colour=True)
                desktop.x.key("Return" if title != layout.RESULT_TITLE else "alt+c")
            player.wait_active(layout.BOX_TITLE)
            screens["revealed"] = images.load(player.settled_shot("revealed"), colour=True)
        finally:
            game.stop()
        return screens


if __name__ == "__main__":
    # Each test class on its own (named after the options): pyatspi reads one bus per process.
    e2e.run(lambda parser: parser.add_argument("--numbers", type=e2e.number_range, default=range(32)))
