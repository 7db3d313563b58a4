#!/usr/bin/env python3
"""QT_SCALE_FACTOR=2: every window twice as large, its controls where the design puts them
twice as far, its fonts and pictures twice as large: the same picture as at factor 1, enlarged."""

import os

import e2e
import images
import layout
from x11 import Rect

NUMBER = 21  # on the weight colour of cards 1, 3 and 5
# The window manager's frame keeps its own size, so a doubled frame may be off by this much.
FRAME_SLACK = 2
# How unlike the two pictures of a window may be in any part of it. The same window differs by
# up to 0.09 (edges of letters and lines fall differently at twice the size); its content moved
# by 2 px, or a button left out, by 0.15 and more.
TOLERANCE = 0.12


class HighDensity(e2e.DesktopTest):
    screen = "2560x2048x24"  # room for the doubled windows and, below them, the message boxes

    def play(self, scale, areas=None):
        """Plays NUMBER by mouse at scale. Returns, for each of the six windows, its frame, the
        size in design pixels of the client area pictured (the one measured, unless areas gives
        it), and that picture, enlarged to factor 2."""
        frames, sizes, pictures = [], [], []
        with self.game(f"factor-{scale}", scale) as (game, player):
            def capture(window, name):
                frames.append(self.x.frame_rect(window))
                client = self.x.client_rect(window)
                sizes.append(areas[len(sizes)] if areas else (client.width, client.height))
                area = player.on_screen(window, Rect(0, 0, *sizes[-1]))
                target = os.path.join(player.shots_folder, f"{name}-client.png")
                pictures.append(images.save_crop(player.shot(name), area, target, enlarge=2 // scale))

            for card, on_weight in zip(layout.CARDS, layout.answers(NUMBER)):
                window = player.wait_active(card.title)
                capture(window, card.title)
                player.click_button(window, card.weight_button if on_weight else card.other_button)
            result = player.wait_active(layout.RESULT_TITLE)
            capture(result, layout.RESULT_TITLE)
            player.click_button(result, layout.CLICK_HERE)
            self.assertRevealedWithGoodbye(game, player, result, NUMBER, [player.click_ok] * 2)
        return frames, sizes, pictures

    def test_factor_two_doubles_the_windows_and_keeps_their_layout(self):
        frames_at_1, sizes, pictures_at_1 = self.play(1)
        frames_at_2, _, pictures_at_2 = self.play(2, sizes)
        for design, at_1, at_2, picture_1, picture_2 in zip(layout.FRAMES, frames_at_1, frames_at_2,
                                                             pictures_at_1, pictures_at_2, strict=True):
            with self.subTest(picture=os.path.basename(picture_2)):
                self.assertEqual(at_1, design)
                for measure in ("x", "y", "width", "height"):
                    self.assertAlmostEqual(getattr(at_2, measure), 2 * getattr(design, measure),
                                           delta=FRAME_SLACK, msg=measure)
                self.assertLess(images.worst_tile_difference(picture_1, picture_2), TOLERANCE)


if __name__ == "__main__":
    e2e.run()
