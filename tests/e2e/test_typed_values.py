#!/usr/bin/env python3
"""Text typed into a card's hidden value field: a number is added to the answer; anything else
is reported in an error box, and the game stays at the result window. The box's texts are read
from the accessibility bus, exactly; the screen shows them, as tesseract reads them. And each edit
of the field is told on the bus as a screen reader follows a field: what went, what came, where
the caret stands; and the field's text selected by the mouse is the X selection."""

import subprocess
import time

import e2e
import layout
from accessibility import AccessibilityBus, Reader
from ocr import same_text
from x11 import wait_until

# What is typed into card 1's field edbranco, three Tabs from the weight button.
TEXTS = ["abc", "12a", "100"]


def as_integer(text):
    return int(text) if text.isdigit() else None


class TypedValues(e2e.DesktopTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.desktop, cls.folder))

    def test_typed_text_is_added_or_reported(self):
        for text in TEXTS:
            with self.subTest(text=text), self.game(f"typed-{text}", extra_env=self.bus.game_env()) as (game, player):
                card_one = player.wait_active("FRMJ1")
                self.x.key("Tab", "Tab", "Tab")
                self.x.type(text)  # replaces the field's text, which the focus selected
                # The weight colour leaves edbranco as typed; every card gets its weight.
                player.click_button(card_one, layout.CARDS[0].weight_button)
                for card in layout.CARDS[1:]:
                    player.wait_active(card.title)
                    self.x.key("Return")
                result = player.wait_active(layout.RESULT_TITLE)
                player.click_button(result, layout.CLICK_HERE)

                if as_integer(text) is not None:
                    number = as_integer(text) + sum(card.weight for card in layout.CARDS)
                    self.assertRevealedWithGoodbye(game, player, result, number, [player.click_ok] * 2)
                    continue
                # The text told is the typed one as it stands, with no marks of direction.
                expected = f"'{text}' is not a valid integer value."
                box = player.wait_active(layout.BOX_TITLE)
                reader = Reader(game.process.pid)
                atspi = reader.atspi
                parts = reader.controls(reader.active_window(atspi.ROLE_ALERT, layout.BOX_TITLE))
                self.assertIn(expected, [c.name for c in parts if c.getRole() == atspi.ROLE_LABEL])
                self.assertEqual([c.name for c in parts if c.getRole() == atspi.ROLE_PUSH_BUTTON], ["OK"])
                shot = player.shot("error")
                message, button = player.box_text(box, shot, icon=True)
                self.assertTrue(same_text(message, expected), f"the box shows {message!r}")
                self.assertTrue(same_text(button, "OK"), f"the box's button shows {button!r}")
                self.assertGreater(player.red_pixels(box, shot), 100, "the stop icon")
                player.click_ok(box)
                player.wait_active(layout.RESULT_TITLE)
                self.assertShown("FRMJ1", "FRMJ5", layout.RESULT_TITLE)
                self.assertTrue(game.running())
                self.assertEqual(player.result_number(result, player.shot("after")), "0")


class EditsTold(e2e.DesktopTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = cls.enterClassContext(AccessibilityBus(cls.desktop, cls.folder))

    def test_each_edit_is_told_as_it_is_made(self):
        from gi.repository import GLib
        with self.game("edits", extra_env=self.bus.game_env()) as (game, player):
            reader = Reader(game.process.pid)
            atspi = reader.atspi
            player.wait_active("FRMJ1")
            heard = []

            def hear(event):
                if event.source.getRole() == atspi.ROLE_TEXT and event.host_application == reader.app:
                    said = event.any_data if event.type.startswith("object:text-changed") else ""
                    heard.append((event.type, event.detail1, said))

            kinds = ["object:text-changed:insert", "object:text-changed:delete", "object:text-caret-moved"]
            atspi.Registry.registerEventListener(hear, *kinds)
            try:
                self.x.key("Tab", "Tab", "Tab")  # to edbranco, its "0" selected, the caret after it
                self.x.type("12")
                self.x.key("BackSpace", "ctrl+z", "Home", "shift+End", "ctrl+x")
                # Each event reaches the listener when the main loop runs.
                deadline = time.monotonic() + 10
                expected = [
                    ("object:text-changed:delete", 0, "0"), ("object:text-changed:insert", 0, "1"),
                    ("object:text-changed:insert", 1, "2"), ("object:text-caret-moved", 2, ""),
                    ("object:text-changed:delete", 1, "2"), ("object:text-caret-moved", 1, ""),
                    ("object:text-changed:insert", 1, "2"), ("object:text-caret-moved", 2, ""),
                    ("object:text-caret-moved", 0, ""), ("object:text-caret-moved", 2, ""),
                    ("object:text-changed:delete", 0, "12"), ("object:text-caret-moved", 0, ""),
                ]
                while len(heard) < len(expected) and time.monotonic() < deadline:
                    GLib.MainContext.default().iteration(False)
                    time.sleep(0.01)
            finally:
                atspi.Registry.deregisterEventListener(hear, *kinds)
            self.assertEqual(heard, expected)

    def test_the_primary_selection(self):
        """What the mouse selects in a field is the X selection, and the middle button puts the X
        selection in where it presses, as in any X program."""
        import os
        import gi
        gi.require_version("Gdk", "3.0")
        gi.require_version("Gtk", "3.0")
        from gi.repository import Gdk, GLib, Gtk
        os.environ["DISPLAY"] = self.desktop.env["DISPLAY"]
        self.assertTrue(Gtk.init_check()[0], "GTK opens the test's display")
        primary = Gtk.Clipboard.get(Gdk.SELECTION_PRIMARY)
        with self.game("primary", extra_env=self.bus.game_env()) as (game, player):
            player.wait_active("FRMJ1")
            for card in layout.CARDS[1:]:
                self.x.key("Return")
                player.wait_active(card.title)
            self.x.key("Return")
            result = player.wait_active(layout.RESULT_TITLE)
            reader = Reader(game.process.pid)

            def result_field():
                return [c for window in reader.app if window is not None for c in reader.controls(window)
                        if c.getRole() == reader.atspi.ROLE_TEXT and c.name == "O Número Foi"]
            wait_until(result_field, "the result field on the bus")
            field = player.on_screen(result, layout.RESULT_FIELD)
            middle = field.y + field.height // 2
            self.x.clicks(field.x + 8, middle, 2, 80)  # a double click on the designed 0
            self.assertEqual(wait_until(lambda: primary.wait_for_text(), "the X selection"), "0")

            primary.set_text("45", -1)
            self.x.click(field.x + field.width - 4, middle)  # the caret after the 0
            subprocess.run(["xdotool", "click", "2"], env=self.desktop.env, check=True)
            # The game asks this process for the selection, which answers as its loop runs.
            deadline = time.monotonic() + 3
            while time.monotonic() < deadline:
                GLib.MainContext.default().iteration(False)
            # Edited by the player, the field reads its text (a new interface, no longer the empty one).
            (edited,) = wait_until(result_field, "the result field on the bus")
            self.assertEqual(reader.text(edited), "045")


if __name__ == "__main__":
    e2e.run()
