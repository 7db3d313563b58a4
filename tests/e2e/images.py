"""Pictures read through ImageMagick, and the digits they show."""

import re
import subprocess
from dataclasses import dataclass

DIGIT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"


@dataclass
class Picture:
    width: int
    height: int
    channels: int  # 1 for grey, 3 for red, green, blue
    pixels: bytes  # row by row, 0 dark to 255 bright

    def at(self, x, y):
        """The grey level, or the (red, green, blue) colour, of one pixel."""
        start = (y * self.width + x) * self.channels
        return self.pixels[start] if self.channels == 1 else tuple(self.pixels[start:start + 3])

    def count(self, predicate):
        return sum(1 for y in range(self.height) for x in range(self.width) if predicate(self.at(x, y)))


def _parse_pnm(data):
    # P5 (grey) or P6 (colour) header: magic, width, height, maximum, each followed by one white space.
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    channels = {b"P5": 1, b"P6": 3}.get(fields[0])
    if not channels or fields[3] != b"255":
        raise ValueError("not an 8-bit PGM or PPM picture")
    width, height = int(fields[1]), int(fields[2])
    return Picture(width, height, channels, data[position + 1:position + 1 + width * height * channels])


def same(first, second, noise=0):
    """Whether the pictures at two paths are the same, none of their pixels differing by more than
    noise per cent."""
    if not noise:
        with open(first, "rb") as one, open(second, "rb") as other:
            return one.read() == other.read()
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", f"{noise}%", str(first), str(second), "null:"],
                            capture_output=True, text=True)
    return result.returncode == 0 and result.stderr.strip() == "0"


def load(path, crop=None, colour=False):
    """The picture at path, cropped to the Rect crop when given."""
    args = ["convert", str(path)]
    if crop:
        args += ["-crop", f"{crop.width}x{crop.height}+{crop.x}+{crop.y}", "+repage"]
    args += ["-depth", "8"] + (["ppm:-"] if colour else ["-colorspace", "Gray", "pgm:-"])
    return _parse_pnm(subprocess.run(args, check=True, capture_output=True).stdout)


def _ink(picture, threshold=128):
    """The set of dark pixels, as (x, y)."""
    return {(x, y) for y in range(picture.height) for x in range(picture.width) if picture.at(x, y) < threshold}


def _glyphs(ink):
    """Runs of columns holding ink, left to right, each moved to its own top-left corner."""
    columns = sorted({x for x, _ in ink})
    runs, run = [], []
    for x in columns:
        if run and x != run[-1] + 1:
            runs.append(run)
            run = []
        run.append(x)
    if run:
        runs.append(run)
    glyphs = []
    for run in runs:
        points = {(x, y) for x, y in ink if run[0] <= x <= run[-1]}
        top = min(y for _, y in points)
        glyphs.append({(x - run[0], y - top) for x, y in points})
    return glyphs


def _difference(a, b):
    """How unlike two glyphs are: the share of their ink that does not overlap, at the best small shift."""
    best = 1.0
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            shifted = {(x + dx, y + dy) for x, y in b}
            best = min(best, len(a ^ shifted) / len(a | shifted))
    return best


_templates = {}


def digit_templates(pixel_size):
    """Each digit drawn by ImageMagick in the result field's font, as a glyph."""
    if pixel_size not in _templates:
        glyphs = {}
        for digit in "0123456789":
            data = subprocess.run(
                ["convert", "-background", "white", "-fill", "black", "-font", DIGIT_FONT,
                 "-pointsize", str(pixel_size), f"label:{digit}", "-depth", "8", "pgm:-"],
                check=True, capture_output=True).stdout
            (glyphs[digit],) = _glyphs(_ink(_parse_pnm(data)))
        _templates[pixel_size] = glyphs
    return _templates[pixel_size]


def read_number(picture, pixel_size, tolerance=0.25):
    """The digits a picture shows, or None when some glyph is like no digit."""
    templates = digit_templates(pixel_size)
    text = ""
    for glyph in _glyphs(_ink(picture)):
        scores = {digit: _difference(glyph, template) for digit, template in templates.items()}
        digit = min(scores, key=scores.get)
        if scores[digit] > tolerance:
            return None
        text += digit
    return text


def save_crop(path, rect, target, enlarge=1):
    """Writes a part of a screenshot to target, enlarged by whole pixels when asked."""
    subprocess.run(["convert", str(path), "-crop", f"{rect.width}x{rect.height}+{rect.x}+{rect.y}", "+repage",
                    "-scale", f"{100 * enlarge}%", str(target)], check=True)
    return target


def worst_tile_difference(path_a, path_b, tiles=(10, 7), blur=2):
    """How unlike two pictures of one size are where they differ most: both blurred, so that
    the edges of letters drawn at another size count little, then the root-mean-square
    difference of each tile of a grid, from 0 (the same) to 1; the largest is returned."""
    columns, rows = tiles
    text = subprocess.run(
        ["convert", "(", str(path_a), "-blur", f"0x{blur}", ")", "(", str(path_b), "-blur", f"0x{blur}", ")",
         "-compose", "difference", "-composite", "-colorspace", "Gray", "-evaluate", "pow", "2",
         "-scale", f"{columns}x{rows}!", "-evaluate", "pow", "0.5", "-depth", "16", "txt:-"],
        check=True, capture_output=True, text=True).stdout
    # txt: lines read "x,y: (grey) ...", the grey level out of 65535.
    return max(int(level) / 65535 for level in re.findall(r"^\d+,\d+:\s*\((\d+)", text, re.M))
