#!/usr/bin/env python3
"""On a real X server, whatever the screen and the scale factor, every window the game shows can be
reached: where its designed frame fits the screen it stands there, otherwise it is moved just
inside the screen, or to its top-left corner where it is larger than the screen."""

import e2e
import layout
from x11 import Rect



class Placement(e2e.DesktopTest):
    scale = 1

    def assertWithinReach(self, frame, designed, screen):
        # Scaled, the program places windows in its own pixels, scale device pixels each, and keeps
        # one of them from the edge it moves a frame to: it may stand that much further in.
        near = 2 * self.scale
        for start, length, designed_start, screen_length in ((frame.x, frame.width, designed.x, screen.width),
                                                             (frame.y, frame.height, designed.y, screen.height)):
            self.assertGreaterEqual(start, 0)
            if length > screen_length:
                self.assertLess(start, near, "larger than the screen: at its start")
            else:
                self.assertLessEqual(start + length, screen_length)
                # Moved no further than needed: against the screen's edge, or not at all.
                self.assertTrue(start == designed_start or start < near or screen_length - (start + length) < near,
                                f"{start}+{length} on {screen_length}")

    def test_every_window_can_be_reached(self):
        width, height = (int(n) for n in self.screen.split("x")[:2])
        screen = Rect(0, 0, width, height)
        with self.game(f"factor-{self.scale}", self.scale) as (_, player):
            for title, design in zip(layout.TITLES, layout.FRAMES, strict=True):
                window = player.wait_active(title)
                frame = self.x.frame_rect(window)
                designed = Rect(design.x * self.scale, design.y * self.scale, frame.width, frame.height)
                with self.subTest(window=title):
                    if self.scale == 1:
                        self.assertEqual(frame, design)
                    else:
                        self.assertWithinReach(frame, designed, screen)
                if title != layout.RESULT_TITLE:
                    self.x.key("Return")


class LargeScreenAtFactorOne(Placement):
    screen = "1920x1080x24"


class LargeScreenAtFactorThree(Placement):
    screen = "1920x1080x24"
    scale = 3


class SmallScreenAtFactorTwo(Placement):
    screen = "1024x768x24"
    scale = 2


del Placement  # the frame of the three above, not a test of its own

if __name__ == "__main__":
    e2e.run()
