"""Font configurations of a test's own, so that what a test sees does not vary with the fonts a
machine has installed: fontconfig files that know only the fonts named."""

import os

DEJAVU = "/usr/share/fonts/truetype/dejavu"
# The desktop's Noto set, as KDE Plasma brings it: fonts-noto-core, fonts-noto-ui-core, fonts-noto-cjk.
NOTO = ["/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"]


# How glyphs are drawn is the tests' own as well, whatever the system's rules say: grey antialiasing
# with slight hinting, Debian's own settings. A desktop's sub-pixel rendering fringes text with colour.
RENDERING = ('<match target="font"><edit name="antialias" mode="assign"><bool>true</bool></edit>'
             '<edit name="hintstyle" mode="assign"><const>hintslight</const></edit>'
             '<edit name="rgba" mode="assign"><const>none</const></edit></match>')


def write(folder, font_dirs=(), faces=(), rules=True, machine=False):
    """A fontconfig file in folder that knows the fonts in font_dirs and the single faces (paths)
    in faces, each linked into a folder of its own, and nothing else; with rules, the system's
    rules too (which family stands for "sans-serif"), which add no fonts of their own; with machine,
    the machine's whole configuration, its fonts included. Glyphs are drawn as RENDERING says.
    Returns its path."""
    os.makedirs(folder, exist_ok=True)
    dirs = list(font_dirs)
    if faces:
        linked = os.path.join(folder, "faces")
        os.makedirs(linked)
        for face in faces:
            os.symlink(face, os.path.join(linked, os.path.basename(face)))
        dirs.append(linked)
    # The system's rules without its folders: conf.d's rules only, and no user's fonts.
    include = '<include ignore_missing="yes">/etc/fonts/conf.d</include>' if rules else ""
    if machine:
        include += "<include>/etc/fonts/fonts.conf</include>"
    entries = "".join(f"<dir>{d}</dir>" for d in dirs)
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w") as file:
        file.write(f'<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                   f'<fontconfig>{entries}{include}{RENDERING}<cachedir>{folder}/cache</cachedir></fontconfig>\n')
    return path
