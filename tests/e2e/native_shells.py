"""The game started natively on a shell's Wayland session (QT_QPA_PLATFORM=wayland, as a player
forces it where Xwayland would answer): what every shell's test of it plays. The shell's tools
read the game's windows from the shell itself, which alone knows them; a test class gives the
ways its shell offers to leave the game and to choose a card."""

import time

import layout
from x11 import wait_until

# How far below a window's top edge a click on its title bar goes: within the strip that a card
# cascaded over it leaves in sight (KWin's), and within Qt's own title bar (GNOME Shell's).
TITLE_BAR_DOWN = 8

NATIVE = {"QT_QPA_PLATFORM": "wayland"}
# 21: 16 + 1 + 4, each card answered another way: Enter on the weight colour, its letter with
# Alt, the other colour by its letter with Alt, Tab to the other colour and Enter, the weight
# colour's letter alone (the focus starts on its button).
GAME_NUMBER = 21
GAME_KEYS = [["Return"],
             ["alt+" + layout.CARDS[1].weight_button.mnemonic],
             ["alt+" + layout.CARDS[2].other_button.mnemonic],
             ["Tab", "Return"],
             [layout.CARDS[4].weight_button.mnemonic]]


class NativeWindows:
    """What Player and DesktopTest ask of a desktop's windows, answered from the shell's own list
    (native_windows(): dicts with id, title, active, minimized ...), for a shell's tools."""

    def visible_windows(self, title):
        """The windows of the title on the screen: a shell lists a window while it is mapped,
        also minimised."""
        return [w["id"] for w in self.native_windows() if w["title"] == title and not w["minimized"]]

    def active_window(self):
        return next((w["id"] for w in self.native_windows() if w["active"]), None)

    def window(self, window):
        found, = [w for w in self.native_windows() if w["id"] == window]
        return found


class NativeGames:
    """Mixed into a DesktopTest whose desktop is a shell's Wayland session and whose x reads
    native windows from it (native_windows(): dicts with id, title, active, app ...)."""

    def native_game(self, name):
        return self.game(name, extra_env=NATIVE)

    def shown_titles(self):
        return sorted(w["title"] for w in self.x.native_windows()
                      if w["title"] in layout.TITLES and not w["minimized"])

    def assertOneApplication(self):
        """Every window of the game on the screen is counted to the game's one application,
        which the shell knows by the game's desktop entry (its app_id)."""
        apps = {w["title"]: w["app"] for w in self.x.native_windows() if w["title"] in layout.TITLES}
        self.assertTrue(apps)
        self.assertEqual(set(apps.values()), {self.application}, apps)

    def uncovered(self, window, x, y):
        """The point x, y of the window's frame on the screen, which no window above it covers."""
        frame = self.x.frame_rect(window)
        point = (frame.x + x, frame.y + y)
        native = self.x.native_windows()
        level = next(w["stacking"] for w in native if w["id"] == window)
        for above in (w for w in native if w["stacking"] > level and not w["minimized"]):
            place = self.x.frame_rect(above["id"])
            self.assertFalse(place.x <= point[0] < place.x + place.width and place.y <= point[1] < place.y + place.height,
                             f"{above['title']} covers {window} at {point}")
        return point

    def click_title_bar(self, window):
        """A click on the window's title bar, the desktop's frame or Qt's own decoration."""
        self.x.click(*self.uncovered(window, self.x.frame_rect(window).width // 2, TITLE_BAR_DOWN))

    def assertStaysActive(self, window, what):
        time.sleep(0.5)  # nothing takes it back
        self.assertEqual(self.x.active_window(), window, what)

    def assertCardOnePlayedOnceCardGoes(self, player, card1, card, shell):
        """Once the shell minimised card alone, the card it activates, card 1, left on the
        screen, is the one played: the game leaves it so, and Enter answers card 1, not the
        card out of sight."""
        wait_until(lambda: self.x.window(card)["minimized"], f"{shell} to minimise the card")
        self.assertEqual(player.wait_active("FRMJ1"), card1)
        self.assertStaysActive(card1, f"the game took {shell}'s activation of card 1 back")
        self.assertFalse(self.x.window(card1)["minimized"])
        self.x.key("Return")
        player.wait_active("FRMJ2")

    def test_a_whole_game_reveals_the_number(self):
        with self.native_game("whole-game") as (game, player):
            for card, keys in zip(layout.CARDS, GAME_KEYS, strict=True):
                player.wait_active(card.title)
                self.assertOneApplication()
                self.x.key(*keys)
            result = player.wait_active(layout.RESULT_TITLE)
            self.assertEqual(self.shown_titles(), ["FRMJ1", "FRMJ5", layout.RESULT_TITLE])
            self.x.key("alt+" + layout.CLICK_HERE.mnemonic)
            self.assertRevealedWithGoodbye(game, player, result, GAME_NUMBER, [lambda _: self.x.key("Return")] * 2)

    def test_alt_tab_away_and_back_keeps_the_card_being_played(self):
        with self.another_program() as other, self.native_game("away-and-back") as (game, player):
            card3 = self.reach(player, "FRMJ3")
            self.switch_away()
            wait_until(lambda: self.x.active_window() == other, "the other program to be active")
            self.assertStaysActive(other, "the game took the switcher's choice back")
            self.switch_back()
            self.assertEqual(player.wait_active("FRMJ3"), card3)
            self.assertStaysActive(card3, "the card being played did not stay active")
            self.x.key("Return")
            player.wait_active("FRMJ4")

    def test_card_one_chosen_from_a_later_card_stands(self):
        """Each of the shell's ways to card 1 (ways_to_card_one) from card 3, as soon as card 3
        is active: card 1 stays the active one, and the next Enter answers it, a new card 2 coming
        up."""
        for way, choose in self.ways_to_card_one.items():
            with self.subTest(way=way), self.native_game(f"card-one-{way}") as (game, player):
                card1 = player.wait_active("FRMJ1")
                self.reach(player, "FRMJ3")
                choose(self, card1)
                self.assertEqual(player.wait_active("FRMJ1"), card1)
                self.assertStaysActive(card1, f"card 1 chosen by {way} was taken back")
                self.x.key("Return")
                player.wait_active("FRMJ2")

