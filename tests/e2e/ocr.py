"""Text read from the screen by tesseract."""

import re
import subprocess
import unicodedata

# Tesseract may read a straight quote as a curly one.
QUOTES = str.maketrans({"\u2018": "'", "\u2019": "'", "`": "'", "\u00b4": "'"})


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
    """Whether the text read is the expected one, up to spacing, the shape of quotes and the
    frame lines of a button."""
    def normal(text):
        return re.sub(r"[\s|]", "", unicodedata.normalize("NFC", text)).translate(QUOTES)
    return normal(read) == normal(expected)
