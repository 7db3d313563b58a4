#!/usr/bin/env python3
"""Whole games under the limits a small account may have: no more processes than a bare Qt
window needs, and a tight address space. A thread that cannot be made neither aborts the game
nor hangs it: the pictures are decoded when first drawn instead. Each limit is set with prlimit
on a user of the test's own, as root's processes are held to no process limit."""

import os
import shutil
import tempfile

import e2e
import layout
from wayland import unprivileged_user

# No other test runs as this user: the process limit counts every thread of the user's.
USER = "adivinha-limits"

# prlimit's options for each game, measured on Xvfb and openbox with Debian 12's Qt 6.4.
LIMITS = {
    # A bare Qt window runs from 3 (its own thread, the X connection's reader and D-Bus's) and
    # hangs at 2; the game, whose pictures and paintings took threads of their own, hung at 10.
    "processes": ["--nproc=3"],
    # A bare Qt window shows from 104000 KB, six of them from 108000. The game, whose threads
    # (Qt's own among them) take 1 MB stacks under such a limit instead of the system's 8 MB,
    # plays a whole game from 103000 with the desktop's DejaVu alone; Qt itself fails below
    # that. Every installed face adds about 3.5 KB, which fontconfig and Qt's font database
    # take: with 466 faces it still plays at 104000, with 2006 (Debian's Noto fonts, extra
    # ones too) only from 110000, and below that it stops at a window it cannot paint. With
    # 8 MB stacks it played from 116000, and with a 64 MB heap for each thread that allocates
    # it crashed inside Qt between about 238000 and 242000.
    "address space": [f"--as={104000 * 1024}"],
    # The same soft limit with no hard one, as `ulimit -S -v` leaves it: the soft one holds.
    "soft address space": [f"--as={104000 * 1024}:unlimited"],
}


class ResourceLimits(e2e.DesktopTest):
    def test_whole_game_under_each_limit(self):
        uid, gid = unprivileged_user(USER)
        # The desktop's font configuration is read by the game's user too.
        os.chmod(self.desktop.home.name, 0o755)
        # And the program is run from a folder of its own: the build's may lie where only its
        # owner may enter (a checkout under /root).
        with tempfile.TemporaryDirectory(prefix="adivinha-limits-program-") as folder:
            os.chmod(folder, 0o755)
            program = os.path.join(folder, os.path.basename(e2e.options.executable))
            shutil.copy(e2e.options.executable, program)
            # A build made under umask 0077 leaves its program to its owner alone.
            os.chmod(program, 0o755)
            self.play_under_each_limit(uid, gid, program)

    def play_under_each_limit(self, uid, gid, program):
        for name, limit in LIMITS.items():
            with self.subTest(limit=name), tempfile.TemporaryDirectory(prefix="adivinha-limits-") as home:
                os.chown(home, uid, gid)
                runtime = os.path.join(home, "runtime")
                os.mkdir(runtime, 0o700)
                os.chown(runtime, uid, gid)
                prefix = ["setpriv", f"--reuid={uid}", f"--regid={gid}", "--clear-groups", "--",
                          "prlimit", *limit, "--"]
                # No session bus: D-Bus would start one for the game, a process of the user's
                # that outlives it and counts against the next game's limit.
                env = {"HOME": home, "XDG_RUNTIME_DIR": runtime,
                       "DBUS_SESSION_BUS_ADDRESS": f"unix:path={runtime}/no-bus"}
                with self.game(name.replace(" ", "-"), extra_env=env, prefix=prefix,
                               executable=program) as (game, player):
                    for card in layout.CARDS:
                        player.wait_active(card.title)
                        self.x.key("Return")  # the weight colour
                    result = player.wait_active(layout.RESULT_TITLE)
                    self.x.key("alt+" + layout.CLICK_HERE.mnemonic)
                    number = sum(card.weight for card in layout.CARDS)
                    self.assertRevealedWithGoodbye(game, player, result, number,
                                                   [lambda _: self.x.key("Return")] * 2)


if __name__ == "__main__":
    e2e.run()
