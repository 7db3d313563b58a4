#!/usr/bin/env python3
"""The window manager's own controls, as a player uses them: maximise and back, a move and a
resize of the frame, minimise and restore, shade, the task bar's one entry, a pager, the window
switcher, and clicks on older cards and their title bars soon after a new one came up. Each
leaves the game playable, every key reaching the card the player sees, and each window's
designed place and size come back."""

import os
import time

import e2e
import images
import layout
from x11 import Rect, wait_until

# At factor 2 the window manager's frame keeps its own size while Qt rounds its half to whole
# pixels of the program's own: a doubled frame may be off by this much from the design.
SCALED_SLACK = 2
# The desktops whose window manager is KWin, alone or under Plasma's shell.
KWIN = ("kwin", "plasma")
# A card's picture in the card, which takes no focus and presses nothing.
PICTURE = Rect(96, 0, 353, 241)


def design_of(title):
    return layout.FRAMES[layout.TITLES.index(title)]


class WindowControls(e2e.DesktopTest):
    screen = "2560x2048x24"  # room for the windows at factor 2, at their designed places

    def window(self, title):
        window, = self.x.visible_windows(title)
        return window

    def assertDesigned(self, window, title, scale):
        """The window's outer frame is the one its design gives under this window manager."""
        expected = layout.framed(design_of(title), self.x.frame_extents(window), scale)
        frame = self.x.frame_rect(window)
        if scale == 1:
            self.assertEqual(frame, expected, title)
        for measure in ("x", "y", "width", "height"):
            self.assertAlmostEqual(getattr(frame, measure), getattr(expected, measure), delta=SCALED_SLACK,
                                   msg=f"{title} {measure}")

    def assertStays(self, window, frame, what, slack=0):
        """The frame is frame, within slack pixels, and still is a moment later: the program
        does not undo it."""
        def near():
            now = self.x.frame_rect(window)
            return all(abs(getattr(now, m) - getattr(frame, m)) <= slack for m in ("x", "y", "width", "height"))
        try:
            wait_until(near, what)
        except AssertionError:
            self.assertEqual(self.x.frame_rect(window), frame, what)
        time.sleep(0.5)
        self.assertTrue(near(), f"{what}: {self.x.frame_rect(window)} is no longer {frame}")

    def move_aside(self, player, window):
        """The card's frame moved aside, as a drag moves it, once the screen shows it there: a
        compositing shell (GNOME Shell) takes a press for a window where it last drew one, and
        the player clicks what the screen shows."""
        self.x.move_resize(window, 1400, 900)
        wait_until(lambda: self.x.frame_rect(window).x >= 1390, "the card to move aside")
        on_screen = self.picture(player, window)
        own, screen = (os.path.join(player.shots_folder, name) for name in ("card.png", "moved.png"))

        def shown_there():
            drawn = images.load(self.x.screenshot(own, window, PICTURE))
            return images.load(self.x.screenshot(screen, crop=on_screen)) == drawn
        wait_until(shown_there, "the screen to show the card moved")

    def choose_as_pager_after_next_card(self, window, delay):
        """Enter answers the active card, and a pager asks for window delay seconds after the
        next card is mapped."""
        self.x.key("Return")
        wait_until(lambda: self.x.visible_windows("FRMJ4"), "card 4 to be mapped", timeout=10)
        time.sleep(delay)
        self.x.activate_as_pager(window)

    def test_maximising_fills_the_work_area_and_restoring_brings_back_the_design(self):
        # The work area is the screen less the desktop's panels (GNOME Shell's top bar); the
        # whole screen where the window manager tells none (KWin).
        width, height = (int(n) for n in self.screen.split("x")[:2])
        area = self.x.work_area() or Rect(0, 0, width, height)
        for scale in (1, 2):
            for title in ("FRMJ1", "FRMJ3"):
                with self.subTest(scale=scale, title=title), self.game(f"maximise-{title}-at-{scale}", scale) as (
                        game, player):
                    window = self.reach(player, title)
                    self.assertDesigned(window, title, scale)
                    designed = self.x.frame_rect(window)
                    self.x.maximize(window)
                    self.assertStays(window, area, "the window to fill the work area",
                                     slack=0 if scale == 1 else SCALED_SLACK)
                    self.assertLessEqual({"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"},
                                         self.x.states(window))
                    self.x.maximize(window, on=False)
                    self.assertStays(window, designed, "the designed frame to come back")
                    # The next card comes up at its own designed place, and takes the keys.
                    self.x.key("Return")
                    following = layout.TITLES[layout.TITLES.index(title) + 1]
                    self.assertDesigned(player.wait_active(following), following, scale)

    def test_a_maximised_card_answers_where_its_buttons_were_designed(self):
        with self.game("maximised-card") as (game, player):
            card = layout.CARDS[0]
            window = self.window(card.title)
            self.x.maximize(window)
            wait_until(lambda: self.x.frame_rect(window).width > card.frame.width, "the window to be maximised")
            player.click_button(window, card.other_button)
            self.assertDesigned(player.wait_active("FRMJ2"), "FRMJ2", 1)

    def test_a_moved_and_resized_card_keeps_what_the_player_made_of_it(self):
        with self.game("move-resize") as (game, player):
            window = self.window("FRMJ1")
            self.x.move_resize(window, 700, 600, 400, 300)
            wait_until(lambda: self.x.frame_rect(window).x >= 690, "the window to move")
            moved = self.x.frame_rect(window)
            self.assertLess(moved.width, layout.CARDS[0].frame.width)
            self.assertStays(window, moved, "the moved and resized frame to stay")
            self.x.key("Return")
            self.assertDesigned(player.wait_active("FRMJ2"), "FRMJ2", 1)
            self.assertEqual(self.x.frame_rect(window), moved)

    def test_minimising_and_restoring_brings_back_every_window_as_designed(self):
        for scale in (1, 2):
            with self.subTest(scale=scale), self.game(f"minimise-at-{scale}", scale) as (game, player):
                self.reach(player, "FRMJ4")
                stacked = wait_until(self.game_windows_stacked, "the window manager to list the windows")
                frames = {title: self.x.frame_rect(self.window(title)) for title in stacked}
                for title in stacked:
                    self.assertDesigned(self.window(title), title, scale)
                card1 = self.window("FRMJ1")
                self.x.minimize(card1)
                wait_until(lambda: not self.game_windows_stacked(), "every window to leave the screen")
                self.x.activate(card1)
                self.assertSettled(player, stacked)
                for title in stacked:
                    self.assertStays(self.window(title), frames[title], f"{title}'s frame to come back")
                self.x.key("Return")
                self.assertSettled(player, ["FRMJ1", "FRMJ4", "FRMJ5"])

    def test_the_task_bar_entry_minimises_the_game_and_brings_back_the_card_being_played(self):
        # Card 1 asked for as a task bar asks for it, soon after the last card came up and long
        # after: the game is the active program, so it goes to its entry; asked for again, it
        # comes back as it was.
        for pause in (0.1, 2):
            with self.subTest(pause=pause), self.game(f"task-bar-after-{pause}") as (game, player):
                self.reach(player, "FRMJ4")
                stacked = wait_until(self.game_windows_stacked, "the window manager to list the windows")
                card1 = self.window("FRMJ1")
                time.sleep(pause)
                self.x.activate_as_pager(card1)
                wait_until(lambda: not self.game_windows_stacked(), "the game to go to its entry")
                self.x.activate_as_pager(card1)
                self.assertSettled(player, stacked)
                time.sleep(0.5)  # nothing changes it
                self.assertSettled(player, stacked)
                self.x.key("Return")
                self.assertSettled(player, ["FRMJ1", "FRMJ4", "FRMJ5"])

    def test_the_later_cards_stay_off_the_task_bar_when_shown_again_at_once(self):
        # The task bar's entry asked for twice in a row while card 4 is active: the game goes to
        # its entry and is asked back at once, cards 3 and 4 withdrawn and mapped again within a
        # millisecond, before the window manager has dealt with the withdrawal (KWin clears the
        # states of a window it lets go then). Only card 1 may have an entry of its own.
        with self.game("entry-twice") as (game, player):
            self.reach(player, "FRMJ4")
            self.x.activate_as_pager(self.window("FRMJ1"), times=2)
            time.sleep(1)  # the window manager has answered every request by then
            for title in layout.TITLES:
                for window in self.x.visible_windows(title):
                    self.assertEqual("_NET_WM_STATE_SKIP_TASKBAR" in self.x.states(window), title != "FRMJ1",
                                     f"{title}: {self.x.states(window)}")

    def test_a_click_on_an_older_card_stands_at_once(self):
        with self.game("click-older-card") as (game, player):
            self.x.key("Return")
            card2 = player.wait_active("FRMJ2")
            shown = time.monotonic()
            # Card 2 covers card 1; moved aside, card 1's picture can be clicked.
            self.move_aside(player, card2)
            self.x.click(*self.on_picture(player, self.window("FRMJ1")))
            self.assertLess(time.monotonic() - shown, 1.5, "the click came while card 2 was new")
            player.wait_active("FRMJ1")
            # Enter answers card 1 (its weight button has the focus): a second card 2 comes up.
            self.x.key("Return")
            player.wait_active("FRMJ2", besides=[card2])

    def test_a_pagers_choice_of_an_older_card_stands_however_soon(self):
        # Card 3 named by a pager as card 4 has just come up: at once, 50 ms and 300 ms after.
        for delay in (0, 0.05, 0.3):
            with self.subTest(delay=delay), self.game(f"pager-after-{delay}") as (game, player):
                card3 = self.reach(player, "FRMJ3")
                self.choose_as_pager_after_next_card(card3, delay)
                self.assertEqual(player.wait_active("FRMJ3"), card3)
                time.sleep(1)  # nothing takes it back
                self.assertEqual(self.x.active_window(), card3)
                # Enter answers card 3: a second card 4 comes up.
                first, = self.x.visible_windows("FRMJ4")
                self.x.key("Return")
                player.wait_active("FRMJ4", besides=[first])

    def click_title_bar(self, window):
        """A click left of the middle of the window's title, clear of the title bar's buttons."""
        frame, client = self.x.frame_rect(window), self.x.client_rect(window)
        self.x.click(frame.x + frame.width // 3, frame.y + (client.y - frame.y) // 2)

    def test_a_click_on_card_ones_title_bar_stands(self):
        with self.game("title-bar-click") as (game, player):
            self.x.key("Return")
            card2 = player.wait_active("FRMJ2")
            self.move_aside(player, card2)
            card1 = self.window("FRMJ1")
            self.click_title_bar(card1)
            player.wait_active("FRMJ1")
            time.sleep(1)  # nothing takes it back
            self.assertEqual(self.x.active_window(), card1)
            self.x.key("Return")
            player.wait_active("FRMJ2", besides=[card2])

    def test_a_click_on_card_ones_title_bar_just_after_a_new_card_stands(self):
        # Card 1 moved aside, the game played to card 4: its answer takes card 3 away, card 1
        # among the heirs of a window that had no keyboard to hand on, and card 5 comes up.
        # Card 1's title bar clicked as soon as card 5 is mapped, and 300 ms after.
        for delay in (0, 0.3):
            with self.subTest(delay=delay), self.game(f"title-bar-after-{delay}") as (game, player):
                card1 = self.window("FRMJ1")
                self.move_aside(player, card1)
                self.reach(player, "FRMJ4")
                self.x.key("Return")
                wait_until(lambda: self.x.visible_windows("FRMJ5"), "card 5 to be mapped", timeout=10)
                shown = time.monotonic()
                time.sleep(delay)
                self.click_title_bar(card1)
                self.assertLess(time.monotonic() - shown, 1.5, "the click came while card 5 was new")
                player.wait_active("FRMJ1")
                time.sleep(1)  # nothing takes it back
                self.assertEqual(self.x.active_window(), card1)
                # Enter answers card 1: a new card 2 comes up.
                self.x.key("Return")
                player.wait_active("FRMJ2")

    def test_shading_a_card_minimises_the_game(self):
        with self.game("shade") as (game, player):
            card3 = self.reach(player, "FRMJ3")
            if "_NET_WM_ACTION_SHADE" not in self.x.property(card3, "_NET_WM_ALLOWED_ACTIONS"):
                self.skipTest(f"{e2e.options.window_manager} does not shade a card")
            card1 = self.window("FRMJ1")
            self.x.shade(card3)
            wait_until(lambda: not self.x.shown(card1), "card 1 to go to the task bar")
            # The keys reach no card while none is in sight.
            self.x.key("Return")
            time.sleep(0.5)
            self.assertEqual(self.x.visible_windows("FRMJ4"), [])
            self.x.activate(card1)
            self.assertSettled(player, ["FRMJ1", "FRMJ3"])
            wait_until(lambda: "_NET_WM_STATE_SHADED" not in self.x.states(card3), "card 3 to unroll")
            self.x.key("Return")
            self.assertSettled(player, ["FRMJ1", "FRMJ3", "FRMJ4"])

    def test_a_superseded_card_dragged_aside_and_answered_counts(self):
        # 27: 16 + 1 + 2 + 8. Card 3 answered twice leaves two cards 4 on the screen: the player
        # drags the first aside before answering card 3 again, then answers that first one,
        # which the result counts.
        with self.game("superseded-card") as (game, player):
            card3 = self.reach(player, "FRMJ3")
            self.x.key("Return")
            first4 = player.wait_active("FRMJ4")
            self.move_aside(player, first4)
            player.click_button(card3, layout.CARDS[2].weight_button)
            player.wait_active("FRMJ4", besides=[first4])
            player.click_button(first4, layout.CARDS[3].weight_button)
            player.wait_active("FRMJ5")
            self.x.key("alt+" + layout.CARDS[4].other_button.mnemonic)
            result = player.wait_active(layout.RESULT_TITLE)
            self.x.key("alt+c")
            self.assertRevealedWithGoodbye(game, player, result, 27, [lambda _: self.x.key("Return")] * 2)

    @staticmethod
    def picture(player, window):
        """A card's picture on the screen."""
        return player.on_screen(window, PICTURE)

    @classmethod
    def on_picture(cls, player, window):
        area = cls.picture(player, window)
        return area.x + area.width // 2, area.y + area.height // 2


class SwitchingWindows(e2e.DesktopTest):
    """In a class of its own, on a desktop of its own: xfwm4 under Xvfb answers one Alt+Tab and
    then keeps the keyboard."""

    def test_the_switcher_in_the_game_alone(self):
        # KWin's switcher lists every card: the older card chosen stands. The others list card 1
        # alone, for the game, which stays as it was.
        kwin = e2e.options.window_manager in KWIN
        with self.game("alt-tab") as (game, player):
            self.x.key("Return", "Return")
            player.wait_active("FRMJ3")
            shown = time.monotonic()
            self.x.key("alt+Tab")
            time.sleep(0.3)
            chosen = "FRMJ1" if kwin else "FRMJ3"
            player.wait_active(chosen)
            self.assertLess(time.monotonic() - shown, 1.5, "the switch came while card 3 was new")
            time.sleep(0.5)  # nothing takes it back
            self.assertEqual(self.titles([self.x.active_window()]), [chosen])
            self.assertSettled(player, ["FRMJ3", "FRMJ1"] if kwin else ["FRMJ1", "FRMJ3"])
            # Enter answers the active card: a new card 2 over card 1, or card 4 over card 3.
            self.x.key("Return")
            self.assertSettled(player, ["FRMJ3", "FRMJ1", "FRMJ2"] if kwin else ["FRMJ1", "FRMJ3", "FRMJ4"])


class SwitchingAway(e2e.DesktopTest):
    """Alt+Tab from the game to another program and back, on a desktop of its own."""

    def test_alt_tab_away_and_back_keeps_the_card_being_played(self):
        with self.another_program() as other, self.game("away-and-back") as (game, player):
            self.reach(player, "FRMJ4")
            stacked = wait_until(self.game_windows_stacked, "the window manager to list the windows")
            if e2e.options.window_manager in KWIN:
                # KWin's switcher lists every card, the latest used first: the other program
                # comes after the cards shown.
                self.x.switch(len(stacked))
            else:
                self.x.key("alt+Tab")
            wait_until(lambda: self.x.active_window() == other, "the other program to be active")
            time.sleep(0.5)  # the game does not take it back
            self.assertEqual(self.x.active_window(), other)
            if e2e.options.window_manager == "xfwm4":
                # xfwm4 under Xvfb answers one Alt+Tab and then keeps the keyboard: back by the
                # task bar's entry, whose request the game reads only once xfwm4 has answered it
                # by naming card 1 active, as on a busy machine. The game was not the active
                # program when it was made: it comes back rather than going to its entry.
                card1, = self.x.visible_windows("FRMJ1")
                with game.paused():
                    self.x.activate_as_pager(card1)
                    wait_until(lambda: self.x.active_window() == card1, "xfwm4 to activate card 1")
            else:
                self.x.key("alt+Tab")
            self.assertSettled(player, stacked)
            self.x.key("Return")
            self.assertSettled(player, ["FRMJ1", "FRMJ4", "FRMJ5"])


if __name__ == "__main__":
    e2e.run()
