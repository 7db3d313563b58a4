#!/usr/bin/env python3
"""Whole games played by ear with the screen reader Orca, as a blind player plays them: each answer
is chosen only from what Orca said on the card's arrival (which card, its question, the focused
colour's numbers and the other colour's name) and given by the colour's Alt+letter or by Tab to the
button Orca names and Enter. The result window says its heading and how to go on, and no number;
after Clique Aqui each box says the number first and its text once, and nothing else. Every
arrival, every box and the way from the key to the number are timed as a voice would take to say
them (speech_time.py), held to their limits and printed. One game per test class, so that CTest
runs them side by side: by Alt+letters, by Tab and Enter, at a fast rate, and a game started
before Orca, heard once Orca comes."""

import os
import re
import sys
import time

import e2e
import speech_time
from accessibility import AccessibilityBus
from orca import ScreenReader
from x11 import wait_until

# The card's question comes with its window; the focused button says the numbers on its colour and
# names the colour of all the others.
ON_BUTTON = re.compile(r"Sobre o (\w+), ([\d, ae]+?)\. Os outros, sobre o (\w+)\.")
BUTTON = r"^(\w[\w ]*) botão de apertar"
CARD_OF_FIVE = r"Cartão (\d) de 5"
RESULT_WINDOW = r"Para Saber o Número que Você Pensou"
HOW_TO_GO_ON = r"Clique Aqui, com Alt C, mostra o número"
VALUE_FIELD = r"^Valor do (\w+)"
ADDED = r"O que se digita aqui é somado ao número que o jogo revela no fim"
FIRST_MESSAGE = r"Você Não Contava Com Minha Astucia"
LAST_MESSAGE = r"Até Mais"
# Each card's both colours: 21 and 10 stand on opposite colours of every card.
NUMBERS = (21, 10)
# Orca's echo of Alt, which the letter of Alt+letter stops at once; and of Enter.
ALT_ECHO = ("alt da esquerda",)
KEY_ECHOES = {"alt da esquerda", "enter"}
# Seconds of speech at most: the arrival of card 1, which carries the instructions, of each later
# card, of the five together; and from the key on Clique Aqui to the number.
FIRST_CARD, LATER_CARD, FIVE_CARDS, TO_THE_NUMBER = 30, 20, 120, 2


class Hearing:
    """The speech seconds of one game, window by window, as the voice would take to say what Orca
    said, with what it said."""

    def __init__(self, name):
        self.name = name
        self.cards = []
        self.boxes = []
        self.result = None
        self.number = None
        self.said = []

    def add(self, window, utterances):
        seconds = speech_time.busy(utterances)
        self.said.append((window, seconds, utterances))
        return seconds

    def report(self):
        cards = " ".join(f"{seconds:.1f}" for seconds in self.cards)
        boxes = " ".join(f"{seconds:.1f}" for seconds in self.boxes)
        lines = [f"{self.name}: cards {cards} s (five: {sum(self.cards):.1f} s); result window {self.result:.1f} s; "
                 f"boxes {boxes} s; the number {self.number:.2f} s after the key"]
        for window, seconds, utterances in self.said:
            lines.append(f"  {window}: {seconds:.1f} s")
            lines += [f"    {speech_time.seconds(u.text, u.rate):4.1f} s  {u.text}" for u in utterances]
        print("\n".join(lines), file=sys.stderr, flush=True)


def spoken_numbers(text):
    """The numbers of a spoken list: "4 a 7, 12 a 15 e 28 a 30", "2 3 6 e 30"."""
    numbers = []
    for first, last in re.findall(r"(\d+)(?: a (\d+))?", text):
        numbers += range(int(first), int(last or first) + 1)
    return numbers


class ByEar(e2e.DesktopTest):
    """Plays games on the class's desktop, hearing them through self.reader."""

    def start_game(self, name, env):
        log = os.path.join(self.folder, f"{self._testMethodName}-{name}.log")
        env = {key: value for key, value in env.items() if key != "AT_SPI_BUS_ADDRESS"}
        return self.desktop.start_game(e2e.options.executable, log, env=env), log

    def arrival(self, since, pattern):
        """What Orca said from since until it fell quiet, once pattern was said."""
        speech = self.reader.speech
        said = speech.next(pattern)
        speech.quiet(1.0)
        return said, speech.utterances()[since:]

    def heard_card(self, hearing, since, announced=True):
        """The card Orca has just announced (or whose button it has just said, where the card was
        up before Orca): which card, and on which colour each number stands."""
        said, utterances = self.arrival(since, ON_BUTTON)
        seconds = hearing.add(f"card {len(hearing.cards) + 1}", utterances)
        hearing.cards.append(seconds)
        texts = [u.text for u in utterances]
        heard = " ".join(texts)
        if announced:
            self.assertRegex(heard, CARD_OF_FIVE.replace(r"(\d)", str(len(hearing.cards))))
        focused, numbers, other = ON_BUTTON.search(said).groups()
        on_focused = spoken_numbers(numbers)
        self.assertTrue(set(on_focused) < set(range(1, 31)), said)
        # Each list once: the other colour is named, never listed, until the focus reaches it.
        self.assertEqual(len(re.findall(r"Sobre o \w+,", heard)), 1, texts)
        return focused, {focused: on_focused, other: sorted(set(range(1, 31)) - set(on_focused))}

    def answer(self, focused, colours, number, by_tab):
        """Presses the button of the colour on which Orca said the number stands; where the speech
        that follows begins."""
        (colour,) = [name for name, numbers in colours.items() if number in numbers]
        speech = self.reader.speech
        # By Tab round the window (two buttons, two fields) to the colour's button.
        for _ in range(4 if by_tab and focused != colour else 0):
            self.x.key("Tab")
            said = speech.next(r"botão de apertar|texto")
            if said.startswith(f"{colour} botão de apertar"):
                # Reached by Tab, the button says the numbers on its own colour.
                said = speech.next(ON_BUTTON)
                self.assertEqual(spoken_numbers(ON_BUTTON.search(said).group(2)), colours[colour], said)
                break
        speech.quiet()
        since = speech.mark()
        self.x.key("Return" if by_tab else f"alt+{colour[0].lower()}")
        return since

    def hear_value_fields(self, focused, colours):
        """From the focused button by Tab round the window: the other button, then each value
        field, which says whose value it is and that what is typed there is added, then the
        focused button again."""
        speech = self.reader.speech
        self.x.key("Tab")
        speech.next(BUTTON)
        for colour in colours:
            self.x.key("Tab")
            self.assertEqual(re.match(VALUE_FIELD, speech.next(VALUE_FIELD)).group(1), colour)
            speech.next(ADDED)
        self.x.key("Tab")
        speech.next(rf"^{focused} botão de apertar")
        speech.quiet()

    def where_am_i(self, pattern):
        """What Orca's where-am-I (KP_Enter) says of the focus, once pattern has been said."""
        speech = self.reader.speech
        since = speech.mark()
        self.x.key("KP_Enter")
        speech.next(pattern)
        speech.quiet()
        return " ".join(speech.since(since))

    def reveal(self, hearing, game, number, by_tab, since):
        speech = self.reader.speech
        _, utterances = self.arrival(since, r"^O Número Foi")
        hearing.result = hearing.add("result window", utterances)
        heard = " ".join(u.text for u in utterances)
        # Its heading and how to go on, and nothing that sounds like a number.
        self.assertRegex(heard, RESULT_WINDOW)
        self.assertRegex(heard, HOW_TO_GO_ON)
        self.assertNotRegex(heard, r"\d", heard)
        if not by_tab:
            asked = self.where_am_i(r"^O Número Foi")
            self.assertNotRegex(asked, r"\d", asked)
        if by_tab:
            self.x.key("Tab")
            speech.next(r"^Clique Aqui botão de apertar")
            speech.quiet()
        box = speech.mark()
        pressed = time.time()
        self.x.key("Return" if by_tab else "alt+c")
        for message in (FIRST_MESSAGE, LAST_MESSAGE):
            wait_until(lambda: self.box_heard(speech.since(box), message), f"the box {message!r}")
            speech.quiet(1.0)
            utterances = speech.utterances()[box:]
            hearing.boxes.append(hearing.add(f"box {len(hearing.boxes) + 1}", utterances))
            texts = [u.text for u in utterances]
            heard = " ".join(texts)
            # The number, then the text, each once; the OK button adds nothing.
            self.assertEqual(re.findall(r"\d+", heard), [str(number)], texts)
            self.assertEqual(len(re.findall(message, heard)), 1, texts)
            self.assertLess(heard.find(str(number)), heard.find(message), texts)
            self.assertRegex(heard, r"OK botão de apertar\.?$")
            if message == FIRST_MESSAGE:
                hearing.number, said = speech_time.heard_after(utterances, pressed, rf"\b{number}\b",
                                                                 cut=() if by_tab else ALT_ECHO)
                # Nothing the game says comes before the number: only the key's echo, and what Orca
                # says of the alert begins with it.
                self.assertLessEqual({u.text for u in utterances[:utterances.index(said)]}, KEY_ECHOES, texts)
                self.assertRegex(said.text, rf"^(alerta )?{number}\b", texts)
            box = speech.mark()
            self.x.key("Return")
        self.assertEqual(game.wait_exit(), 0)

    def answer_from_the_focused_button(self, hearing):
        """As a player who starts Orca while card 1 is up: waits for what Orca says as it starts,
        Tab where it tells no colour."""
        speech = self.reader.speech
        since = speech.mark()
        try:
            wait_until(lambda: any(ON_BUTTON.search(text) for text in speech.since(since)), "a button", timeout=8)
        except AssertionError:
            self.x.key("Tab")
        return self.heard_card(hearing, since, announced=False)

    @staticmethod
    def box_heard(spoken, message):
        """What was said of a box once its text and its OK button have both been said."""
        heard = " ".join(spoken)
        if re.search(message, heard) and re.search(r"OK botão de apertar", heard):
            return heard
        return None

    def play(self, game, log, number, by_tab, hearing, since, card=None):
        """The game from the card Orca is about to announce (or from card, already heard) on."""
        start = since
        while len(hearing.cards) < 5:
            focused, colours = card or self.heard_card(hearing, since)
            if card is None and len(hearing.cards) == 1:
                if by_tab:
                    self.hear_value_fields(focused, colours)
                else:
                    self.where_am_i(rf"^Sobre o {focused}, ")
            card = None
            since = self.answer(focused, colours, number, by_tab)
        self.reveal(hearing, game, number, by_tab, since)
        hearing.report()
        spoken = self.reader.speech.since(start)
        self.assertNotIn("Texto não selecionado.", spoken)
        with open(log) as output:
            self.assertEqual(output.read().splitlines(), [], "the program printed warnings")

    def assert_goals(self, hearing):
        self.assertLessEqual(hearing.cards[0], FIRST_CARD)
        self.assertLessEqual(max(hearing.cards[1:]), LATER_CARD)
        self.assertLessEqual(sum(hearing.cards), FIVE_CARDS)
        self.assertLessEqual(hearing.number, TO_THE_NUMBER)


class OneGame(ByEar):
    """One whole game with Orca at the class's rate (speech-dispatcher's, None for Orca's
    default), by Alt+letters or by Tab and Enter; its figures printed and held to the goals."""
    rate = None
    number, by_tab = NUMBERS[0], False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.desktop, cls.folder))
        cls.reader = cls.enterClassContext(ScreenReader(cls.bus.env, cls.folder, rate=cls.rate))

    def test_game_by_ear(self):
        keys = "Tab and Enter" if self.by_tab else "Alt+letters"
        hearing = Hearing(f"{self.number} by {keys} at rate {self.rate if self.rate is not None else 'default'}")
        since = self.reader.speech.mark()
        game, log = self.start_game(f"number-{self.number}", self.bus.env)
        try:
            self.play(game, log, self.number, self.by_tab, hearing, since)
        finally:
            game.stop()
        if self.rate is not None:
            self.assertEqual({u.rate for u in self.reader.speech.utterances()[since:]}, {self.rate})
        self.assert_goals(hearing)


class ByAltLetters(OneGame):
    pass


class ByTabAndEnter(OneGame):
    number, by_tab = NUMBERS[1], True


class AtAFastRate(OneGame):
    rate = 50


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
                hearing = Hearing(f"{NUMBERS[1]} by Tab and Enter, Orca started on card 1")
                card = self.answer_from_the_focused_button(hearing)
                self.play(game, log, NUMBERS[1], True, hearing, reader.speech.mark(), card=card)
        finally:
            game.stop()


if __name__ == "__main__":
    e2e.run()
