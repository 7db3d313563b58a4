"""Where the game's windows and controls are designed to be: client-area rectangles, as in the .dfm files."""

from dataclasses import dataclass

from x11 import Rect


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


CARDS = [
    Card("FRMJ1", Rect(202, 133, 544, 375), 16,
         Button("&Vermelho", Rect(8, 0, 75, 25)), Button("&Amarelo", Rect(8, 32, 78, 25))),
    Card("FRMJ2", Rect(203, 133, 543, 375), 1,
         Button("&Azul", Rect(8, 32, 79, 25)), Button("&Branco", Rect(8, 0, 80, 25))),
    Card("FRMJ3", Rect(202, 133, 544, 375), 2,
         Button("&Preto", Rect(8, 0, 75, 25)), Button("&Verde", Rect(8, 32, 73, 25))),
    Card("FRMJ4", Rect(202, 133, 544, 375), 8,
         Button("&Rosa", Rect(8, 32, 75, 25)), Button("&Marrom", Rect(8, 0, 75, 25))),
    Card("FRMJ5", Rect(200, 133, 544, 375), 4,
         Button("&Verde", Rect(8, 0, 75, 25)), Button("&Cinza", Rect(8, 32, 76, 25))),
]

RESULT_TITLE = "FRMJ6"
# The windows of a game in the order they come up.
TITLES = [card.title for card in CARDS] + [RESULT_TITLE]
RESULT_FRAME = Rect(202, 133, 544, 375)
FRAMES = [card.frame for card in CARDS] + [RESULT_FRAME]

# The window manager's frame the designs were made for, in design pixels: across (left and right
# borders) and down (caption and borders). Under a thicker frame a window keeps the client area
# its design implies, and its outer frame grows by the difference.
DESIGNED_FRAME_ACROSS = 10
DESIGNED_FRAME_DOWN = 34
CLICK_HERE = Button("&Clique Aqui", Rect(168, 80, 169, 41))
RESULT_FIELD = Rect(416, 192, 81, 45)
RESULT_FONT_PIXELS = 32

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
