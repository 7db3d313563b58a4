#!/usr/bin/env python3
"""Every way of answering the five cards by mouse: the number revealed and the two messages."""

import e2e
import layout


class AnswersByMouse(e2e.DesktopTest):
    def test_each_answer_reveals_its_number(self):
        for number in e2e.options.numbers:
            with self.subTest(number=number), self.game(f"number-{number}") as (game, player):
                for card, on_weight in zip(layout.CARDS, layout.answers(number)):
                    window = player.wait_active(card.title)
                    self.assertEqual(self.x.frame_rect(window), card.frame, card.title)
                    player.click_button(window, card.weight_button if on_weight else card.other_button)
                result = player.wait_active(layout.RESULT_TITLE)
                self.assertEqual(self.x.frame_rect(result), layout.RESULT_FRAME)
                player.click_button(result, layout.CLICK_HERE)
                self.assertRevealedWithGoodbye(game, player, result, number, [player.click_ok] * 2)


if __name__ == "__main__":
    e2e.run(lambda parser: parser.add_argument("--numbers", type=e2e.number_range, default=range(32)))
