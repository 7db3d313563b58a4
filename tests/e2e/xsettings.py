"""An XSETTINGS daemon (xsettingsd) for a test's X desktop: the settings a GNOME session hands its
programs (the theme's name, the font, the resolution), from a file it is given."""

import os
import subprocess

from desktop import Session
from x11 import wait_until


class XSettings(Session):
    """xsettingsd on desktop's display with settings, a text of 'Name value' lines; stopped by its
    id on leaving."""

    def __init__(self, desktop, log_folder, settings):
        super().__init__()
        self.desktop = desktop
        self.log_path = os.path.join(log_folder, "xsettingsd.log")
        self.settings = settings

    def start(self):
        path = os.path.join(self.desktop.home.name, "xsettingsd.conf")
        with open(path, "w") as file:
            file.write(self.settings)
        with open(self.log_path, "wb") as log:
            self.processes.append(subprocess.Popen(["xsettingsd", "-c", path], env=self.desktop.env,
                                                   stdout=log, stderr=log))
        # It says so once it owns the screen's settings selection.
        wait_until(lambda: b"Took ownership" in open(self.log_path, "rb").read()
                   or self.processes[-1].poll() is not None, "xsettingsd to take the screen", timeout=30)
        if self.processes[-1].poll() is not None:
            raise RuntimeError(f"xsettingsd did not start; see {self.log_path}")
