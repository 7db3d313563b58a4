#!/usr/bin/env python3
"""Whole games played by ear with the screen reader Orca, as a blind player plays them: each answer
is chosen only from what Orca said on the card's arrival (which numbers stand on which colour) and
given by the colour's Alt+letter or by Tab to the button Orca names and Enter. After Clique Aqui
Orca must say the number before the first message's text, and each box's text as it opens; from
then on it says no other number. And a game started before Orca is heard once Orca comes."""

import os
import re

import e2e
from accessibility import AccessibilityBus
from orca import ScreenReader
from x11 import wait_until

CARD = re.compile(r"Sobre o (\w+) estão os números ([\d, ]+)\. Sobre o (\w+) estão os números ([\d, ]+)\.")
BUTTON = r"^(\w[\w ]*) botão de apertar\.?$"
# A focused button's description: the numbers on its colour.
ON_BUTTON = re.compile(r"^Sobre o (\w+) estão os números ([\d, ]+)\.$")
NUMBER = r"O Número Foi\D*(\d+)"
FIRST_MESSAGE = r"Você Não Contava Com Minha Astucia"
LAST_MESSAGE = r"Até Mais"
# Each card's both colours: 21 and 10 stand on opposite colours of every card.
NUMBERS = (21, 10)


class ByEar(e2e.DesktopTest):
    """Plays games on the class's desktop, hearing them through self.reader."""

    def start_game(self, name, env):
        log = os.path.join(self.folder, f"{self._testMethodName}-{name}.log")
        env = {key: value for key, value in env.items() if key != "AT_SPI_BUS_ADDRESS"}
        return self.desktop.start_game(e2e.options.executable, log, env=env), log

    def heard_colours(self):
        """The colours of the card Orca has just described, each with its numbers."""
        said = self.reader.speech.next(CARD)
        first, first_numbers, second, second_numbers = CARD.search(said).groups()
        colours = {first: _numbers(first_numbers), second: _numbers(second_numbers)}
        self.assertEqual(sorted(sum(colours.values(), [])), list(range(1, 31)), said)
        return colours

    def answer(self, colours, number, by_tab):
        """Presses the button of the colour on which Orca said the number stands."""
        (colour,) = [name for name, numbers in colours.items() if number in numbers]
        focused = re.match(BUTTON, self.reader.speech.next(BUTTON)).group(1)
        self.assertIn(focused, colours)
        if not by_tab:
            self.x.key(f"alt+{colour[0].lower()}")
            return
        if focused != colour:
            self.x.key("Tab")
            self.reader.speech.next(rf"^{colour} botão de apertar")
        self.x.key("Return")

    def reveal(self, game, number, by_tab):
        speech = self.reader.speech
        speech.next(r"^FRMJ6 quadro")
        speech.quiet()
        pressed = speech.mark()
        if by_tab:
            self.x.key("Tab")
            speech.next(r"^Clique Aqui botão de apertar")
        box = speech.mark()
        self.x.key("Return" if by_tab else "alt+c")
        for message in (FIRST_MESSAGE, LAST_MESSAGE):
            # As the box opens Orca reads the alert (the number, then the text) and its OK button,
            # whose description says both again; where the focus on OK cuts the alert short,
            # the button alone tells them.
            heard = wait_until(lambda: self.box_heard(speech.since(box), message), f"the box {message!r}")
            self.assertLess(heard.find(re.search(NUMBER, heard).group(0)), heard.find(message), heard)
            self.assertEqual(int(re.search(NUMBER, heard).group(1)), number, heard)
            speech.quiet()
            box = speech.mark()
            self.x.key("Return")
        self.assertEqual(game.wait_exit(), 0)
        spoken = speech.since(pressed)
        self.assertEqual({int(n) for text in spoken for n in re.findall(r"\d+", text)}, {number}, spoken)

    def answer_from_the_focused_button(self, number):
        """As a player who starts Orca while card 1 is up: waits for what Orca says as it starts,
        Tab where it tells no colour, then presses the focused button where Orca said the number
        stands on its colour, otherwise the other one."""
        speech = self.reader.speech
        try:
            said = speech.next(ON_BUTTON, timeout=8)
        except AssertionError:
            self.x.key("Tab")
            said = speech.next(ON_BUTTON)
        speech.quiet()
        colour, numbers = ON_BUTTON.match(said).groups()
        if number not in _numbers(numbers):
            self.x.key("Tab")
            self.reader.speech.next(BUTTON)
        self.x.key("Return")

    @staticmethod
    def box_heard(spoken, message):
        """What was said of a box once its number, its text and its OK button have all been said."""
        heard = " ".join(spoken)
        if re.search(NUMBER, heard) and re.search(message, heard) and re.search(r"OK botão de apertar", heard):
            return heard
        return None

    def play(self, game, log, number, by_tab, cards=5):
        start = self.reader.speech.mark()
        for _ in range(cards):
            self.answer(self.heard_colours(), number, by_tab)
        self.reveal(game, number, by_tab)
        if by_tab:
            # Leaving a field by Tab drops its selection without a word of it.
            self.assertNotIn("Texto não selecionado.", self.reader.speech.since(start))
        with open(log) as output:
            self.assertEqual(output.read().splitlines(), [], "the program printed warnings")


class OrcaGames(ByEar):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.desktop, cls.folder))
        cls.reader = cls.enterClassContext(ScreenReader(cls.bus.env, cls.folder))

    def test_games_by_ear(self):
        for number, by_tab in zip(NUMBERS, (False, True)):
            with self.subTest(number=number, by_tab=by_tab):
                game, log = self.start_game(f"number-{number}", self.bus.env)
                try:
                    self.play(game, log, number, by_tab)
                finally:
                    game.stop()


class OrcaStartedAfterTheGame(ByEar):
    def test_heard_once_orca_comes(self):
        # No accessibility bus yet: the game starts on the bare session bus.
        game, log = self.start_game("late", dict(self.desktop.env,
                                                 DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"]))
        try:
            wait_until(lambda: self.x.active_window() in self.x.visible_windows("FRMJ1"), "card 1", timeout=30)
            with AccessibilityBus(self.desktop, self.folder) as bus, ScreenReader(bus.env, self.folder) as reader:
                type(self).reader = reader
                # Card 1 came before Orca: the focused button tells the numbers on its colour as
                # Orca starts, or at the first Tab.
                self.answer_from_the_focused_button(NUMBERS[1])
                self.play(game, log, NUMBERS[1], by_tab=True, cards=4)
        finally:
            game.stop()


def _numbers(text):
    return [int(n) for n in text.split(", ")]


if __name__ == "__main__":
    e2e.run()
