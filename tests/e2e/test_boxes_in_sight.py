#!/usr/bin/env python3
"""The revealed number stays in sight: on a laptop's screen the centre of the screen lies on the
result field, and each message box then stands off it, wholly on the screen; where the centre
is clear, the box is centred."""

import e2e
import layout

# How far from the screen's centre a centred box may stand, in pixels.
CENTRED = 4


def overlap(a, b):
    return (a.x < b.x + b.width and b.x < a.x + a.width and
            a.y < b.y + b.height and b.y < a.y + a.height)


def inside(rect, width, height):
    return rect.x >= 0 and rect.y >= 0 and rect.x + rect.width <= width and rect.y + rect.height <= height


class BoxesInSight(e2e.DesktopTest):
    screen = "1366x768x24"

    def test_each_box_leaves_the_number_in_sight(self):
        width, height = (int(n) for n in self.screen.split("x")[:2])
        with self.game("boxes") as (game, player):
            for card in layout.CARDS:
                player.wait_active(card.title)
                self.x.key("Return")
            result = player.wait_active(layout.RESULT_TITLE)
            field = player.on_screen(result, layout.RESULT_FIELD)
            self.x.key("alt+c")
            seen = []
            for _ in (layout.FIRST_MESSAGE, layout.LAST_MESSAGE):
                box = player.next_box(seen)
                frame = self.x.frame_rect(box)
                self.assertFalse(overlap(frame, field), f"the box {frame} covers the number at {field}")
                self.assertTrue(inside(frame, width, height), f"the box {frame} leaves the screen")
                # The program places the box by the frame of the window it comes from, which may
                # be a few pixels thicker than a box's: centred means within those.
                off_x = abs(frame.x + frame.width / 2 - width / 2)
                off_y = abs(frame.y + frame.height / 2 - height / 2)
                self.assertTrue(off_x <= CENTRED or off_y <= CENTRED, f"{frame} moved both across and down")
                self.x.key("Return")
            self.assertEqual(game.wait_exit(), 0)


class Screen1280x720(BoxesInSight):
    screen = "1280x720x24"


class Screen1280x800(BoxesInSight):
    screen = "1280x800x24"


class Screen1024x768(BoxesInSight):
    screen = "1024x768x24"


class Screen1920x1080(BoxesInSight):
    screen = "1920x1080x24"


if __name__ == "__main__":
    e2e.run()
