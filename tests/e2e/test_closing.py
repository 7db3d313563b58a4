#!/usr/bin/env python3
"""The window manager's close: on a later window it only hides that window; on card 1 it ends
the program; on a message box it dismisses the box. Under openbox by the close button of its
title bar, under the others by the close request the button makes (_NET_CLOSE_WINDOW)."""

import time

import e2e
import layout


# The window closed; the windows left on the screen, the last of them active again.
LATER_WINDOWS = [
    ("FRMJ2", ["FRMJ1"]),
    ("FRMJ3", ["FRMJ1"]),
    ("FRMJ4", ["FRMJ1", "FRMJ3"]),
    ("FRMJ5", ["FRMJ1", "FRMJ4"]),
    ("FRMJ6", ["FRMJ1", "FRMJ5"]),
]


class ClosingWindows(e2e.DesktopTest):
    def close_box(self, player, window):
        """The window manager's close, as its title bar's button asks for it."""
        if e2e.options.window_manager == "openbox":
            player.click_close_box(window)
        else:
            self.x.close(window)

    def test_closing_a_later_window_only_hides_it(self):
        for closed, left in LATER_WINDOWS:
            with self.subTest(closed=closed), self.game(f"close-{closed}") as (game, player):
                window = self.reach(player, closed)
                self.close_box(player, window)
                player.wait_hidden(window)
                player.wait_active(left[-1])
                self.assertShown(*left)
                self.assertTrue(game.running())
                # The keyboard works in the window given back: Enter answers it and opens what follows.
                self.x.key("Return")
                player.wait_active(layout.TITLES[layout.TITLES.index(left[-1]) + 1])

    def test_a_message_box_destroyed_by_another_program_counts_as_dismissed(self):
        with self.game("destroy-the-box") as (game, player):
            self.reach(player, layout.RESULT_TITLE)
            self.x.key("alt+c")
            box = player.next_box([])
            self.x.destroy(box)
            # The game goes on to its second box, and Enter dismisses that one.
            player.next_box([box])
            self.x.key("Return")
            self.assertEqual(game.wait_exit(), 0)

    def test_a_closed_window_mapped_from_outside_is_hidden_again(self):
        with self.game("map-a-closed-card") as (game, player):
            self.x.key("Return")
            card2 = player.wait_active("FRMJ2")
            self.close_box(player, card2)
            player.wait_hidden(card2)
            player.wait_active("FRMJ1")
            with self.x.structure_events(card2) as events:
                self.x.map(card2)
                time.sleep(0.5)
            # Mapped, then unmapped by the program (the window manager lets it go after that).
            self.assertIn("MapNotify", events)
            self.assertIn("UnmapNotify", events[events.index("MapNotify"):], events)
            player.wait_hidden(card2)
            self.assertShown("FRMJ1")
            # The keyboard stayed with card 1: Enter opens a new card 2.
            self.x.key("Return")
            player.wait_active("FRMJ2", besides=[card2])

    def test_closing_card_one_ends_the_program(self):
        # The window in front, and how the window manager is told to close card 1: by its close
        # box, or, while later cards cover that, by a close request as from a task bar.
        cases = [
            ("FRMJ1", self.close_box),
            ("FRMJ4", lambda player, window: self.x.close(window)),
        ]
        for front, close in cases:
            with self.subTest(front=front), self.game(f"close-card-1-at-{front}") as (game, player):
                self.reach(player, front)
                close(player, *self.x.visible_windows("FRMJ1"))
                self.assertEqual(game.wait_exit(), 0)
                self.assertShown()

    def test_card_one_destroyed_by_another_program_ends_the_program(self):
        for front in ("FRMJ1", "FRMJ3"):
            with self.subTest(front=front), self.game(f"destroy-card-1-at-{front}") as (game, player):
                self.reach(player, front)
                self.x.destroy(*self.x.visible_windows("FRMJ1"))
                self.assertEqual(game.wait_exit(), 0)
                self.assertShown()

    def test_card_one_cannot_be_closed_while_a_box_is_open(self):
        with self.game("close-card-1-under-a-box") as (game, player):
            self.reach(player, layout.RESULT_TITLE)
            self.x.key("alt+c")
            box = player.next_box([])
            # The result window covers card 1's close box, so card 1 is asked as a task bar asks.
            card1, = self.x.visible_windows("FRMJ1")
            self.x.close(card1)
            # The box keeps the focus and the program goes on to its second box.
            self.assertEqual(player.wait_active(layout.BOX_TITLE), box)
            self.assertTrue(game.running())
            self.assertTrue(self.x.visible_windows("FRMJ1"))
            self.x.key("Return")
            player.next_box([box])
            self.x.key("Return")
            self.assertEqual(game.wait_exit(), 0)


    def test_closing_a_message_box_dismisses_it(self):
        with self.game("close-the-boxes") as (game, player):
            self.reach(player, layout.RESULT_TITLE)
            self.x.key("alt+c")
            seen = []
            for _ in range(2):
                self.close_box(player, player.next_box(seen))
            self.assertEqual(game.wait_exit(), 0)


if __name__ == "__main__":
    e2e.run()
