"""The game's window designs, read from the .dfm files beside their classes: each object's name,
class, properties and the objects it holds. Only what the tests look at is read: integers,
strings, identifiers and sets."""

import re
from dataclasses import dataclass, field
from pathlib import Path

from x11 import Rect

SOURCE_DIR = Path(__file__).resolve().parents[2]


@dataclass
class DesignObject:
    name: str
    class_name: str
    properties: dict = field(default_factory=dict)
    children: list = field(default_factory=list)

    @property
    def rect(self):
        p = self.properties
        return Rect(p["Left"], p["Top"], p["Width"], p["Height"])

    def child(self, name):
        return next(c for c in self.children if c.name == name)


def _value(text):
    if text.startswith("'"):
        return re.sub(r"'((?:[^']|'')*)'|#(\d+)",
                      lambda m: chr(int(m[2])) if m[2] else m[1].replace("''", "'"), text)
    if text.startswith("["):
        return [item.strip() for item in text[1:-1].split(",") if item.strip()]
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    return text


def parse(text):
    """The design's root object."""
    stack = []
    root = None
    for line in text.splitlines():
        line = line.strip()
        if not line:
            continue
        opened = re.fullmatch(r"object (\w+): (\w+)", line)
        if opened:
            obj = DesignObject(opened[1], opened[2])
            if stack:
                stack[-1].children.append(obj)
            else:
                root = obj
            stack.append(obj)
        elif line == "end":
            stack.pop()
        else:
            name, value = line.split(" = ", 1)
            stack[-1].properties[name] = _value(value)
    return root


def read_all(source_dir=SOURCE_DIR):
    """Every window design of the game, by the window's name: the .dfm files one folder below the
    source tree's top, where each stands beside its class."""
    designs = {}
    for path in sorted(source_dir.glob("*/*.dfm")):
        design = parse(path.read_text(encoding="utf-8"))
        designs[design.name] = design
    return designs
