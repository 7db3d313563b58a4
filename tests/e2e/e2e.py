"""The frame of every end-to-end test: a private desktop for each test class, a fresh game per
game played, screenshots kept in the build folder when a test fails."""

import argparse
import contextlib
import os
import shutil
import subprocess
import sys
import unittest

import layout
from desktop import WINDOW_MANAGERS, Desktop, stop_process
from ocr import same_text
from player import Player
from x11 import wait_until

options = argparse.Namespace()


class DesktopTest(unittest.TestCase):
    screen = "1280x1024x24"

    @classmethod
    def setUpClass(cls):
        cls.folder = os.path.join(options.artifacts, cls.__name__)
        os.makedirs(cls.folder, exist_ok=True)
        cls.desktop = cls.enterClassContext(Desktop(cls.folder, cls.screen, options.window_manager,
                                                    os.path.abspath(options.executable)))
        cls.x = cls.desktop.x

    @contextlib.contextmanager
    def game(self, name, scale=1, extra_env=None, executable=None, prefix=()):
        """A new game of the built program, or of a copy of it at executable, behind the command
        prefix if any, and a player at its card 1; the game is stopped when the block is left,
        after a last screenshot if it failed (a whole screen takes seconds to read under some
        window managers)."""
        shots = os.path.join(self.folder, f"{self._testMethodName}-{name}")
        os.makedirs(shots, exist_ok=True)
        env = dict(self.desktop.env, **extra_env) if extra_env else None
        game = self.desktop.start_game(executable or options.executable, os.path.join(shots, "program.log"),
                                       scale, env, prefix)
        player = Player(self.x, shots, scale)
        try:
            player.wait_active(layout.CARDS[0].title, timeout=30)
            yield game, player
        except BaseException:
            player.shot("last")
            raise
        finally:
            game.stop()

    @contextlib.contextmanager
    def another_program(self):
        """xlogo (x11-apps), another program's window beside the game's, stopped by its id."""
        process = subprocess.Popen(["xlogo", "-geometry", "200x200+1000+100"], env=self.desktop.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            yield wait_until(lambda: self.x.visible_windows("xlogo"), "xlogo to come up")[0]
        finally:
            stop_process(process)

    def reach(self, player, title):
        """Answers every card before title with Enter, its weight colour; returns title's window."""
        for earlier in layout.TITLES[:layout.TITLES.index(title)]:
            player.wait_active(earlier)
            self.x.key("Return")
        return player.wait_active(title)

    def titles(self, windows):
        return [self.x.property(window, "WM_NAME").strip('"') for window in windows]

    def game_windows_stacked(self):
        """The game's mapped windows, bottom to top, by their titles."""
        shown = {window for title in layout.TITLES for window in self.x.visible_windows(title) if self.x.shown(window)}
        return self.titles([window for window in self.x.stacking() if window in shown])

    def assertSettled(self, player, stacked):
        """Exactly these windows are shown, stacked so, the last one active."""
        player.wait_active(stacked[-1])
        self.assertEqual(self.game_windows_stacked(), stacked)

    def assertBoxOfTheGame(self, game, box):
        """What a desktop tells of a message box beyond what the screen shows; nothing on X."""

    def assertRevealedWithGoodbye(self, game, player, result, number, dismissals):
        """What follows Clique Aqui: the two message boxes, each above the result field showing
        number and each dismissed by its own way from dismissals, then the program's end, code 0."""
        seen = []
        for expected, dismiss in zip((layout.FIRST_MESSAGE, layout.LAST_MESSAGE), dismissals, strict=True):
            box = player.next_box(seen)
            self.assertBoxOfTheGame(game, box)
            shot = player.settled_shot("box")
            self.assertEqual(player.result_number(result, shot), str(number))
            message, button = player.box_text(box, shot)
            self.assertTrue(same_text(message, expected), f"the box says {message!r}")
            self.assertTrue(same_text(button, "OK"), f"the box's button says {button!r}")
            self.assertEqual(player.red_pixels(box, shot), 0, "a plain message has no icon")
            dismiss(box)
        self.assertEqual(game.wait_exit(), 0)
        self.assertShown()

    def assertShown(self, *titles):
        """Exactly these windows of the game are on the screen."""
        every = [card.title for card in layout.CARDS] + [layout.RESULT_TITLE, layout.BOX_TITLE]
        self.assertEqual([title for title in every if self.x.visible_windows(title)], list(titles))


def number_range(text):
    """The numbers from first to last, both included, given as 'first-last'."""
    first, last = (int(n) for n in text.split("-"))
    return range(first, last + 1)


def run(add_options=None):
    """Runs the test classes of the calling script; the screenshots stay only when one fails."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--executable", required=True)
    parser.add_argument("--artifacts", required=True, help="folder for screenshots and logs")
    parser.add_argument("--window-manager", default="openbox", choices=sorted(WINDOW_MANAGERS))
    if add_options:
        add_options(parser)
    parsed, rest = parser.parse_known_args()
    vars(options).update(vars(parsed))
    shutil.rmtree(options.artifacts, ignore_errors=True)
    os.makedirs(options.artifacts)
    program = unittest.main(module="__main__", argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    if program.result.wasSuccessful():
        shutil.rmtree(options.artifacts)
        sys.exit(0)
    print(f"Screenshots and logs kept in {options.artifacts}", file=sys.stderr)
    sys.exit(1)
