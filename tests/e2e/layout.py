"""Where the game's windows and controls are designed to be: client-area rectangles, read from the
designs (designs.py), and what the game makes of them: each card's weight and which of its buttons
stands for it."""

from dataclasses import dataclass

import designs
from x11 import Rect

DESIGNS = designs.read_all()


@dataclass(frozen=True)
class Button:
    caption: str  # with & before the mnemonic
    rect: Rect

    @property
    def mnemonic(self):
        return self.caption[self.caption.index("&") + 1].lower()


@dataclass(frozen=True)
class Card:
    title: str
    frame: Rect
    weight: int
    weight_button: Button
    other_button: Button


def _button(window, name):
    control = DESIGNS[window].child(name)
    return Button(control.properties["Caption"], control.rect)


def _card(window, weight, weight_button, other_button):
    return Card(DESIGNS[window].properties["Caption"], DESIGNS[window].rect, weight,
                _button(window, weight_button), _button(window, other_button))


# The cards in the order a game shows them: the window, its weight, its weight button, its other.
CARDS = [
    _card("FRMJ1", 16, "vermelho", "Button2"),
    _card("FRMJ2", 1, "Button1", "Button2"),
    _card("FRMJ3", 2, "Button1", "Button2"),
    _card("FRMJ4", 8, "Button1", "Button2"),
    _card("FRMJ5", 4, "Button1", "Button2"),
]

_RESULT = DESIGNS["FRMJ6"]
RESULT_TITLE = _RESULT.properties["Caption"]
# The windows of a game in the order they come up.
TITLES = [card.title for card in CARDS] + [RESULT_TITLE]
RESULT_FRAME = _RESULT.rect
FRAMES = [card.frame for card in CARDS] + [RESULT_FRAME]

# The window manager's frame the designs were made for, in design pixels: across (left and right
# borders) and down (caption and borders). Under a thicker frame a window keeps the client area
# its design implies, and its outer frame grows by the difference.
DESIGNED_FRAME_ACROSS = 10
DESIGNED_FRAME_DOWN = 34
CLICK_HERE = _button("FRMJ6", "Button1")
RESULT_FIELD = _RESULT.child("EdResu").rect
RESULT_FONT_PIXELS = -_RESULT.child("EdResu").properties["Font.Height"]

# The message boxes carry the program's title.
BOX_TITLE = "Adivinha"
FIRST_MESSAGE = "Você Não Contava Com Minha Astucia . . ."
LAST_MESSAGE = "Até Mais..."


def framed(design, extents, scale=1):
    """Where a window designed with the outer frame design stands, at a scale factor, under a
    window manager whose frame extents (left, right, top, bottom, in screen pixels) are extents."""
    left, right, top, bottom = extents
    grow_across = max(0, left + right - DESIGNED_FRAME_ACROSS * scale)
    grow_down = max(0, top + bottom - DESIGNED_FRAME_DOWN * scale)
    return Rect(design.x * scale, design.y * scale, design.width * scale + grow_across,
                design.height * scale + grow_down)


def answers(number):
    """For each card, whether number stands on its weight colour."""
    return [bool(number & card.weight) for card in CARDS]
