"""Plays the game from outside: finds its windows by title, clicks and types as a person would,
and reads back what the screen shows."""

import itertools
import os
import time

import images
import layout
import ocr
from x11 import Rect, wait_until

# A message box's OK button stands centred at its bottom: its caption's centre
# this far above the box's bottom edge (Fusion's margins), the text above it.
OK_FROM_BOTTOM = 21
CAPTION_SIZE = (40, 16)
# The stop icon and the margins around it, left of an error box's text.
ICON_BAND = 44


class Player:
    def __init__(self, x, shots_folder, scale=1):
        self.x = x
        self.shots_folder = shots_folder
        self.scale = scale
        x.single_clicks.scale = scale
        self.numbering = itertools.count(1)

    # Windows.
    def wait_active(self, title, timeout=10, besides=()):
        """The visible window called title, once the window manager has made it the active one;
        none of the windows in besides."""
        def active():
            window = self.x.active_window()
            return window if window not in besides and window in self.x.visible_windows(title) else None
        return wait_until(active, f"a window {title!r} to be active", timeout)

    def wait_hidden(self, window, timeout=10):
        """Waits until the window is unmapped; it must still exist."""
        wait_until(lambda: self.x.window_info(window).get("Map State") == "IsUnMapped",
                   f"window {window} to be hidden, not destroyed", timeout)

    def on_screen(self, window, rect):
        """A rectangle of a window's client area, designed in its own pixels, on the screen."""
        client = self.x.client_rect(window)
        s = self.scale
        return Rect(client.x + rect.x * s, client.y + rect.y * s, rect.width * s, rect.height * s)

    # Input.
    def click_button(self, window, button):
        place = self.on_screen(window, button.rect)
        self.x.click(place.x + place.width // 2, place.y + place.height // 2)

    def click_close_box(self, window):
        """Openbox's close button, the last one at the right end of its title bar (Debian's
        default theme and titleLayout NLIMC)."""
        frame = self.x.frame_rect(window)
        client = self.x.client_rect(window)
        self.x.click(frame.x + frame.width - 11, frame.y + (client.y - frame.y) // 2)

    def click_ok(self, box):
        client = self.x.client_rect(box)
        self.x.click(client.x + client.width // 2, client.y + client.height - self.ok_from_bottom() * self.scale)

    def ok_from_bottom(self):
        """Where a box's OK button stands, above its bottom edge, as the desktop's tools know it."""
        return getattr(self.x, "ok_from_bottom", OK_FROM_BOTTOM)

    def next_box(self, seen):
        """The message box that is active now and is none of those seen before; it joins them."""
        box = self.wait_active(layout.BOX_TITLE, besides=seen)
        seen.append(box)
        return box

    # The screen.
    def shot(self, name):
        return self.x.screenshot(os.path.join(self.shots_folder, f"{next(self.numbering):02d}-{name}.png"))

    def settled_shot(self, name, timeout=10):
        """A screenshot once the screen has stopped changing for the desktop's settle time: a
        compositing window manager fades windows in and out."""
        previous = None
        deadline = time.monotonic() + timeout
        while True:
            path = self.shot(name)
            if (previous and images.same(previous, path, self.x.picture_noise)) or time.monotonic() > deadline:
                return path
            previous = path
            time.sleep(self.x.settle_seconds)

    def result_number(self, window, shot):
        """The number in the result field, as drawn in the screenshot."""
        field = self.on_screen(window, layout.RESULT_FIELD)
        inside = Rect(field.x + 3, field.y + 3, field.width - 6, field.height - 6)
        return images.read_number(images.load(shot, inside), layout.RESULT_FONT_PIXELS * self.scale)

    def box_text(self, box, shot, icon=False):
        """What a message box says, read above its OK button and right of its icon if it has
        one, and its button's caption."""
        client = self.x.client_rect(box)
        s = self.scale
        centre_x, centre_y = client.x + client.width // 2, client.y + client.height - self.ok_from_bottom() * s
        width, height = CAPTION_SIZE[0] * s, CAPTION_SIZE[1] * s
        caption = Rect(centre_x - width // 2, centre_y - height // 2, width, height)
        left = ICON_BAND * s if icon else 0
        message = Rect(client.x + left, client.y, client.width - left, caption.y - client.y - 4 * s)
        return ocr.read_text(shot, message), ocr.read_text(shot, caption)

    def red_pixels(self, box, shot):
        """How much strong red the box shows: the stop icon's colour."""
        picture = images.load(shot, self.x.client_rect(box), colour=True)
        return picture.count(lambda rgb: rgb[0] > 160 and rgb[1] < 90 and rgb[2] < 90)
