#!/usr/bin/env python3
"""The message boxes as the window manager frames them: close is the only action of their title
bar (no minimise, no maximise), and each box is wide enough for its caption, which the title bar
shows whole."""

import e2e
import layout
import ocr
from x11 import Rect

# What the box asks of the window manager (_MOTIF_WM_HINTS: flags, functions, decorations): of the
# title bar's buttons close alone, neither minimise nor maximise.
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x8, 0x10, 0x20
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40
# What the window manager then allows: close, and no maximising.
CLOSE = "_NET_WM_ACTION_CLOSE"
NOT_OFFERED = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT")
# Openbox still lists minimising in its window menu (its title buttons follow the decorations
# asked for), and KWin lets every modal dialog be minimised, its owner with it, by its own rule.
MINIMISES_ANY_DIALOG = ("openbox", "kwin")


class BoxFrames(e2e.DesktopTest):
    def test_each_box_offers_close_alone_and_shows_its_caption(self):
        with self.game("frames") as (game, player):
            result = self.reach(player, layout.RESULT_TITLE)
            player.click_button(result, layout.CLICK_HERE)
            seen = []
            for message in (layout.FIRST_MESSAGE, layout.LAST_MESSAGE):
                with self.subTest(message=message):
                    box = player.next_box(seen)
                    _, functions, decorations, *_ = (int(v, 16) for v in
                                                     self.x.property(box, "_MOTIF_WM_HINTS").split(", "))
                    self.assertEqual(functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE | MWM_FUNC_CLOSE),
                                     MWM_FUNC_CLOSE)
                    self.assertEqual(decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE), 0)
                    actions = self.x.property(box, "_NET_WM_ALLOWED_ACTIONS")
                    self.assertIn(CLOSE, actions)
                    for action in NOT_OFFERED:
                        self.assertNotIn(action, actions)
                    if e2e.options.window_manager not in MINIMISES_ANY_DIALOG:
                        self.assertNotIn("_NET_WM_ACTION_MINIMIZE", actions)
                    frame = self.x.frame_rect(box)
                    title_height = self.x.frame_extents(box)[2]
                    shot = player.settled_shot("box")
                    # The caption, without the icon or menu button at the left end and the close
                    # button at the right, each about as wide as the bar is high.
                    band = Rect(frame.x + title_height, frame.y, frame.width - 2 * title_height, title_height)
                    title = ocr.read_text(shot, band)
                    self.assertIn(layout.BOX_TITLE, title.replace(" ", ""),
                                  f"the title bar of the box {frame.width} px wide shows {title!r}")
                self.x.key("Return")
            self.assertEqual(game.wait_exit(), 0)


if __name__ == "__main__":
    e2e.run()
