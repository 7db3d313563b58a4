#!/usr/bin/env python3
"""Two clones of the committed tree, in two folders, one built under umask 0022 and one under 0077
(by another user where the test runs as root), give the same program and the same Debian package,
member for member: nothing of the checkout (its files' times, its path, its owner) gets into either.
Only the game is built, the two builds side by side."""

import os
import pwd
import subprocess
import tempfile
import unittest

import needs
from deb import members

SOURCE = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OTHER_USER = "nobody"


def builder(umask, user):
    """The umask, then the user, of a build's processes."""
    def enter():
        os.umask(umask)
        if user is not None:
            os.setgroups([])
            os.setgid(user.pw_gid)
            os.setuid(user.pw_uid)
    return enter


def build(folder, umask, user):
    """Clones the bundle into folder/source and starts the game's build and its package there."""
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("SOURCE_DATE_EPOCH", "CXXFLAGS", "LDFLAGS", "CPPFLAGS", "MAKEFLAGS")}
    environment["HOME"] = folder
    script = ("set -e; git -c advice.detachedHead=false clone -q ../source.bundle source; cd source; "
              "cmake --preset package >/dev/null; cmake --build --preset package --parallel 1 >/dev/null; "
              "cpack --config build-package/CPackConfig.cmake -B build-package/out >/dev/null")
    return subprocess.Popen(["bash", "-c", script], cwd=folder, env=environment, preexec_fn=builder(umask, user),
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def read(path):
    with open(path, "rb") as file:
        return file.read()


class ReproducibleAcrossCheckouts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="adivinha-reproducible-")
        os.chmod(cls.folder.name, 0o755)
        bundle = os.path.join(cls.folder.name, "source.bundle")
        subprocess.run(["git", "-C", SOURCE, "bundle", "create", bundle, "HEAD"], check=True, capture_output=True)
        os.chmod(bundle, 0o644)
        other = pwd.getpwnam(OTHER_USER) if os.geteuid() == 0 else None
        # The second folder's path is longer, so that a path carried into the program would show.
        cls.builds = [os.path.join(cls.folder.name, name) for name in ("a", "second-checkout")]
        for path in cls.builds:
            os.mkdir(path)
        if other is not None:
            os.chown(cls.builds[1], other.pw_uid, other.pw_gid)
        runs = [build(cls.builds[0], 0o022, None), build(cls.builds[1], 0o077, other)]
        outputs = [run.communicate()[0] for run in runs]
        for run, output in zip(runs, outputs):
            assert run.returncode == 0, output

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def package(self, build):
        out = os.path.join(build, "source", "build-package", "out")
        [name] = [name for name in os.listdir(out) if name.endswith(".deb")]
        return os.path.join(out, name)

    def test_the_two_programs_are_the_same_bytes(self):
        first, second = (read(os.path.join(build, "source", "build-package", "shell", "Adivinha"))
                         for build in self.builds)
        self.assertTrue(first == second, "the two programs differ")

    def test_the_two_packages_are_the_same_member_for_member(self):
        first, second = (members(self.package(build)) for build in self.builds)
        self.assertEqual(list(first), ["debian-binary", "control.tar.gz", "data.tar.gz"])
        for name in first:
            with self.subTest(member=name):
                self.assertTrue(first[name] == second[name], "the two packages differ")


if __name__ == "__main__":
    needs.tools("git", "cpack", "dpkg-shlibdeps", "file")
    unittest.main(verbosity=2)
