"""Text read from the screen by tesseract."""

import re
import subprocess
import unicodedata

# Tesseract reads a quote in whatever shape the font suggests to it: straight, curly, low, reversed,
# a prime or an accent, single or double. Every one counts as the same straight quote.
QUOTES = str.maketrans({quote: "'" for quote in "\"\u201c\u201d\u201e\u201f\u2033\u2018\u2019\u201a\u201b\u2032`\u00b4"})


def read_text(path, rect):
    """The text tesseract reads in a part of a screenshot, enlarged four times and with a margin
    added first: it misses marks at the very edge."""
    picture = subprocess.run(
        ["convert", str(path), "-crop", f"{rect.width}x{rect.height}+{rect.x}+{rect.y}", "+repage",
         "-colorspace", "Gray", "-resize", "400%", "-bordercolor", "white", "-border", "20", "png:-"],
        check=True, capture_output=True).stdout
    # Without its word lists tesseract reports the letters drawn, not the words it expects;
    # the messages are in Portuguese, the error report in English.
    return subprocess.run(["tesseract", "stdin", "stdout", "-l", "por+eng", "--psm", "6",
                           "-c", "load_system_dawg=0", "-c", "load_freq_dawg=0"], input=picture,
                          check=True, capture_output=True).stdout.decode().strip()


def same_text(read, expected):
    """Whether the text read is the expected one, up to spacing, the shape of quotes (single and
    double alike), the frame lines of a button and the marks that are never drawn (format
    characters such as the bidirectional isolates)."""
    def normal(text):
        drawn = "".join(c for c in unicodedata.normalize("NFC", text) if unicodedata.category(c) != "Cf")
        return re.sub(r"[\s|]", "", drawn).translate(QUOTES)
    return normal(read) == normal(expected)
