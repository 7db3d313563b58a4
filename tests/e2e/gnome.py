"""A desktop set up as GNOME sets up its X session for the settings players change: mutter with
modal dialogs attached to their owners, an XSETTINGS daemon (xsettingsd) telling the desktop's
font and its dots per inch, Cantarell beside DejaVu, and the game told it runs under GNOME."""

import os
import subprocess

import fontconfig
from desktop import Desktop
from x11 import wait_until

CANTARELL = "/usr/share/fonts/opentype/cantarell"
# GNOME's own choice, which plain mutter leaves off.
ATTACHED_DIALOGS = "[org/gnome/mutter]\nattach-modal-dialogs=true\n"


class GnomeDesktop(Desktop):
    def __init__(self, log_folder, screen, xsettings):
        """xsettings: the XSETTINGS to announce, name to value (a str is sent quoted, an int bare)."""
        super().__init__(log_folder, screen, "mutter")
        self.gnome_settings += ATTACHED_DIALOGS
        self.xsettings = xsettings

    def start(self):
        self._start_server()
        fonts = fontconfig.write(os.path.join(self.home.name, "fontconfig-gnome"), [fontconfig.DEJAVU, CANTARELL])
        self.env.update(FONTCONFIG_FILE=fonts, XDG_CURRENT_DESKTOP="GNOME")
        self._start_xsettings()
        self._start_window_manager()

    def _start_xsettings(self):
        config = os.path.join(self.home.name, "xsettingsd.conf")
        with open(config, "w") as file:
            for name, value in self.xsettings.items():
                file.write(f'{name} "{value}"\n' if isinstance(value, str) else f"{name} {value}\n")
        log_path = os.path.join(self.log_folder, "xsettingsd.log")
        with open(log_path, "wb") as log:
            self.processes.append(subprocess.Popen(["xsettingsd", "-c", config], env=self.env, stdout=log, stderr=log))

        def owning():
            with open(log_path) as log:
                return "Took ownership of selection _XSETTINGS_S0" in log.read()
        wait_until(owning, "xsettingsd to own the settings' selection", timeout=30)
