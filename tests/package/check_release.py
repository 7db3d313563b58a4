#!/usr/bin/env python3
"""The source release scripts/release makes: adivinha-VERSION.tar.gz holding the committed tree
alone under adivinha-VERSION/, the same bytes each time; and CPack's package_source, which would
pack builds too, not made."""

import os
import subprocess
import sys
import tarfile
import tempfile
import unittest

BUILD, VERSION = sys.argv.pop(1), sys.argv.pop(1)
SOURCE = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def release(folder):
    result = subprocess.run([os.path.join(SOURCE, "scripts", "release"), folder], capture_output=True, text=True,
                            check=True)
    return result.stdout.strip()


class SourceRelease(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="adivinha-release-")
        cls.archive = release(cls.folder.name)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_it_holds_the_committed_tree_alone(self):
        self.assertEqual(self.archive, os.path.join(self.folder.name, f"adivinha-{VERSION}.tar.gz"))
        committed = subprocess.run(["git", "-C", SOURCE, "ls-tree", "-r", "--name-only", "HEAD"],
                                   capture_output=True, text=True, check=True).stdout.splitlines()
        with tarfile.open(self.archive) as archive:
            files = [member.name for member in archive.getmembers() if not member.isdir()]
        self.assertEqual(sorted(files), sorted(f"adivinha-{VERSION}/{path}" for path in committed))

    def test_two_releases_of_one_commit_are_the_same_bytes(self):
        with tempfile.TemporaryDirectory(prefix="adivinha-release-") as again:
            with open(self.archive, "rb") as first, open(release(again), "rb") as second:
                self.assertTrue(first.read() == second.read(), "the two archives differ")

    def test_cpack_makes_no_source_package(self):
        self.assertFalse(os.path.exists(os.path.join(BUILD, "CPackSourceConfig.cmake")))


if __name__ == "__main__":
    unittest.main(verbosity=2)
