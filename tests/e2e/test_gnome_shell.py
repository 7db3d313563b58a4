#!/usr/bin/env python3
"""GNOME Shell's own ways back to the game, with another program open, as a player takes them: the
overview's window of the game and the dash's icon, clicked where the shell draws them, and the
shell's switchers driven by their keys (Super+Tab, Alt held for two steps of Tab, Alt+`). Each
brings the game back as it was, the card being played on top and active, and the next Enter
answers that card; a switcher that moves on from the game reaches the other program. Where the
shell draws its overview and dash is read from the shell itself, through org.gnome.Shell.Eval."""

import json
import re
import subprocess
import time

import e2e
import layout
from desktop import APP_ID
from x11 import wait_until

# The overview's window previews: each window's title and the preview's place on the screen.
PREVIEWS = """(function previews(actor, found) {
    if (actor.metaWindow && actor.constructor.name === 'WindowPreview' && actor.mapped) {
        const place = actor.get_transformed_extents();
        found.push([actor.metaWindow.get_title(), place.origin.x, place.origin.y, place.size.width,
                    place.size.height]);
    }
    for (const child of actor.get_children())
        previews(child, found);
    return found;
})(global.stage, [])"""
# The dash's application icons: each application's id and the icon's place on the screen.
DASH_ICONS = """Main.overview.dash._box.get_children().filter(item => item.mapped && item.child && item.child.app)
    .map(item => {
        const place = item.child.get_transformed_extents();
        return [item.child.app.get_id(), place.origin.x, place.origin.y, place.size.width, place.size.height];
    })"""


class GnomeShellTest(e2e.DesktopTest):
    def shell(self, script):
        """What the shell's JavaScript script evaluates to, as JSON gives it."""
        output = subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.gnome.Shell", "--object-path", "/org/gnome/Shell",
             "--method", "org.gnome.Shell.Eval", script],
            env=self.desktop.env, capture_output=True, text=True, timeout=30).stdout.strip()
        # (true, 'text'), GVariant's quoting escaping quotes and backslashes.
        answer = re.fullmatch(r"\(true, '(.*)'\)", output, re.S)
        self.assertTrue(answer, f"the shell answered {output!r}")
        return json.loads(re.sub(r"\\(.)", r"\1", answer.group(1)))

    def click_where_the_shell_draws(self, script, name, what):
        """Clicks the middle of the item called name among those the script lists, once the
        shell has it at the same place twice running."""
        def place():
            found = [item[1:] for item in self.shell(script) if item[0] == name]
            return found[0] if found and found[0][2] > 0 else None

        def steady():
            first = place()
            return first if first and first == place() else None
        x, y, width, height = wait_until(steady, what)
        self.x.click(int(x + width / 2), int(y + height / 2))

    def open_overview(self):
        """Super, as a player opens the overview."""
        self.x.key("super")
        wait_until(lambda: self.shell("Main.overview.visible"), "the overview to open")

    def reach_stacked(self, player, title):
        """The game played up to the card title; its windows as the window manager stacks them."""
        self.reach(player, title)
        return wait_until(self.game_windows_stacked, "the window manager to list the windows")

    def leave_for(self, other):
        """The other program made the active one, as a click on it would."""
        self.x.activate_as_pager(other)
        wait_until(lambda: self.x.active_window() == other, "the other program to be active")

    def switch_away(self, keys, other):
        """The shell's switcher, by `keys`, moves on from the game to the other program, which
        stays the active one."""
        self.x.key(keys)
        wait_until(lambda: self.x.active_window() == other, "the other program to be active")
        time.sleep(0.5)  # the game does not take it back
        self.assertEqual(self.x.active_window(), other)

    def assertBackAsItWas(self, player, stacked, choose):
        """choose() has the shell activate one of the game's windows (card 1 for the overview's
        window and the switcher of the game's windows, the card being played for the others): the
        game's windows are back as stacked, the card being played active, and stay so; the next
        Enter answers that card, the one after it coming up, not a second card 2."""
        windows = {window for title in stacked for window in self.x.visible_windows(title)}
        with self.x.activations() as activated:
            choose()
            self.assertSettled(player, stacked)
        self.assertTrue(windows & set(activated), f"the shell activated none of the game's windows: {activated}")
        time.sleep(0.5)  # nothing takes it back
        self.assertSettled(player, stacked)
        self.x.key("Return")
        player.wait_active(layout.TITLES[layout.TITLES.index(stacked[-1]) + 1])


class Overview(GnomeShellTest):
    """The overview's window of the game and the dash's icon, clicked from another program."""

    def test_the_overviews_window_and_the_dashs_icon_bring_the_game_back_as_it_was(self):
        # The overview shows card 1 alone for the game: the later cards have no entry.
        window = (PREVIEWS, "FRMJ1", "the overview to show the game's window")
        icon = (DASH_ICONS, f"{APP_ID}.desktop", "the dash to show the game's icon")
        for card, (script, name, what) in (("FRMJ2", window), ("FRMJ4", window), ("FRMJ3", icon), ("FRMJ5", icon)):
            with self.subTest(card=card, item=name), self.another_program() as other, \
                    self.game(f"overview-{card}") as (game, player):
                stacked = self.reach_stacked(player, card)
                self.leave_for(other)
                self.open_overview()
                self.assertBackAsItWas(player, stacked, lambda: self.click_where_the_shell_draws(script, name, what))


class Switchers(GnomeShellTest):
    """The shell's switcher of applications and its switcher of an application's windows, from
    the game with another program open."""

    def test_super_tab_moves_on_to_the_other_program_and_back_to_the_game_as_it_was(self):
        with self.another_program() as other, self.game("super-tab") as (game, player):
            stacked = self.reach_stacked(player, "FRMJ3")
            self.switch_away("super+Tab", other)
            self.assertEqual(self.game_windows_stacked(), stacked)
            self.assertBackAsItWas(player, stacked, lambda: self.x.key("super+Tab"))

    def test_alt_held_for_two_steps_comes_back_to_the_game_as_it_was(self):
        # The switcher lists the game, then the other program: the second step is the game again.
        with self.another_program(), self.game("alt-held") as (game, player):
            stacked = self.reach_stacked(player, "FRMJ4")
            self.assertBackAsItWas(player, stacked, lambda: self.x.switch(2))

    def test_the_switcher_of_the_games_windows_keeps_the_card_being_played(self):
        # Alt+`: the game's windows, of which the shell lists card 1 alone.
        for card in ("FRMJ2", "FRMJ5"):
            with self.subTest(card=card), self.another_program(), self.game(f"alt-grave-{card}") as (game, player):
                stacked = self.reach_stacked(player, card)
                self.assertBackAsItWas(player, stacked, lambda: self.x.key("alt+grave"))


if __name__ == "__main__":
    e2e.run()
