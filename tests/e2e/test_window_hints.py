#!/usr/bin/env python3
"""What every window of the game tells the desktop: its class, which names the desktop entry,
its icon at 16 and 32 pixels, whether it stands in the task bar (card 1 only), and the title of
the message boxes, which comes from the program's file name."""

import configparser
import os
import re
import shutil
import subprocess
import tempfile

import e2e
import layout
from x11 import wait_until

ENTRY = os.path.join(os.path.dirname(__file__), "..", "..", "shell", "example.quendorix.adivinha.desktop.in")
ICONS = os.path.join(os.path.dirname(__file__), "..", "..", "shell", "icons")


def startup_wm_class():
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(ENTRY, encoding="utf-8")
    return parser["Desktop Entry"]["StartupWMClass"]


def png_pixels(path):
    """A picture's pixels as ARGB numbers, rows top to bottom, as ImageMagick reads them."""
    raw = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
    return [raw[i + 3] << 24 | raw[i] << 16 | raw[i + 1] << 8 | raw[i + 2] for i in range(0, len(raw), 4)]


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

    def test_the_icon_shows_the_committed_pictures(self):
        with self.game("icon-pixels") as (_, player):
            icons = self.x.icons(player.wait_active(layout.TITLES[0]))
            for size in (16, 32):
                with self.subTest(size=size):
                    expected = png_pixels(os.path.join(ICONS, f"mainicon-{size}.png"))
                    shown = icons.get((size, size))
                    self.assertIsNotNone(shown, sorted(icons))
                    self.assertEqual(len(shown), len(expected))
                    for at, (got, want) in enumerate(zip(shown, expected)):
                        # The colour of a pixel that does not show is nobody's concern.
                        if want >> 24 == 0:
                            got, want = got >> 24, 0
                        self.assertEqual(got, want, f"pixel {at % size},{at // size}: {got:08x} for {want:08x}")

    def test_only_card_one_stands_in_the_task_bar(self):
        with self.game("task-bar") as (_, player):
            for title, window in self.each_window(player):
                with self.subTest(window=title):
                    states = self.x.property(window, "_NET_WM_STATE")
                    self.assertEqual("_NET_WM_STATE_SKIP_TASKBAR" in states, title != "FRMJ1", states)

    def test_a_name_starting_with_a_dot_gives_the_boxes_an_empty_title(self):
        with tempfile.TemporaryDirectory() as folder:
            hidden = os.path.join(folder, ".Adivinha")
            shutil.copy(e2e.options.executable, hidden)
            with self.game("hidden-name", executable=hidden) as (_, player):
                result = self.reach(player, layout.RESULT_TITLE)
                instance, window_class = re.findall(r'"([^"]*)"', self.x.property(result, "WM_CLASS"))
                self.assertEqual((instance, window_class), (".Adivinha", "Adivinha"))
                player.click_button(result, layout.CLICK_HERE)
                box = wait_until(lambda: (self.x.active_window() if self.x.active_window() != result else None),
                                 "the message box to be active")
                self.assertIn(f"{result:#x}", self.x.property(box, "WM_TRANSIENT_FOR"))
                for name in ("WM_NAME", "_NET_WM_NAME"):
                    self.assertEqual(self.x.property(box, name), "", name)


if __name__ == "__main__":
    e2e.run()
