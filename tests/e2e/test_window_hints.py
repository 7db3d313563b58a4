#!/usr/bin/env python3
"""What every window of the game tells the desktop: its class, which names the desktop entry,
its icon at 16 and 32 pixels, and whether it stands in the task bar (card 1 only)."""

import configparser
import os
import re

import e2e
import layout

ENTRY = os.path.join(os.path.dirname(__file__), "..", "..", "shell", "example.quendorix.adivinha.desktop.in")


def startup_wm_class():
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(ENTRY, encoding="utf-8")
    return parser["Desktop Entry"]["StartupWMClass"]


class WindowHints(e2e.DesktopTest):
    def each_window(self, player):
        """Every window of a game answered with Enter, while it is the active one."""
        for title in layout.TITLES:
            yield title, player.wait_active(title)
            if title != layout.RESULT_TITLE:
                self.x.key("Return")

    def test_each_window_has_the_class_of_the_desktop_entry_and_the_icon(self):
        with self.game("class-and-icon") as (_, player):
            for title, window in self.each_window(player):
                with self.subTest(window=title):
                    instance, window_class = re.findall(r'"([^"]*)"', self.x.property(window, "WM_CLASS"))
                    self.assertEqual(window_class, startup_wm_class())
                    self.assertEqual(instance.lower(), window_class.lower())
                    self.assertLessEqual({(16, 16), (32, 32)}, set(self.x.icon_sizes(window)))

    def test_only_card_one_stands_in_the_task_bar(self):
        with self.game("task-bar") as (_, player):
            for title, window in self.each_window(player):
                with self.subTest(window=title):
                    states = self.x.property(window, "_NET_WM_STATE")
                    self.assertEqual("_NET_WM_STATE_SKIP_TASKBAR" in states, title != "FRMJ1", states)


if __name__ == "__main__":
    e2e.run()
