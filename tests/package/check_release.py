#!/usr/bin/env python3
"""The source release scripts/release makes: the committed tree alone under the archive's name, the
same bytes each time, named adivinha-VERSION only for the commit tagged vVERSION and otherwise
after its date and hash; and CPack's package_source, which would pack builds too, not made."""

import os
import subprocess
import sys
import tarfile
import tempfile
import unittest

import needs

BUILD, VERSION = sys.argv.pop(1), sys.argv.pop(1)
SOURCE = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def release(folder, source=SOURCE):
    result = subprocess.run([os.path.join(source, "scripts", "release"), folder], capture_output=True, text=True,
                            check=True)
    return result.stdout.strip()


def git(source, *arguments):
    return subprocess.run(["git", "-C", source, *arguments], capture_output=True, text=True, check=True).stdout.strip()


def untagged_name():
    date = subprocess.run(["git", "-C", SOURCE, "log", "-1", "--format=%cd", "--date=format-local:%Y%m%d"],
                          capture_output=True, text=True, check=True, env=dict(os.environ, TZ="UTC")).stdout.strip()
    return f"adivinha-{VERSION}+git{date}.{git(SOURCE, 'rev-parse', 'HEAD')[:12]}"


class SourceRelease(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="adivinha-release-")
        cls.archive = release(cls.folder.name)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_it_holds_the_committed_tree_alone(self):
        name = untagged_name() if f"v{VERSION}" not in git(SOURCE, "tag", "--points-at", "HEAD").split() \
            else f"adivinha-{VERSION}"
        self.assertEqual(self.archive, os.path.join(self.folder.name, f"{name}.tar.gz"))
        committed = git(SOURCE, "ls-tree", "-r", "--name-only", "HEAD").splitlines()
        with tarfile.open(self.archive) as archive:
            files = [member.name for member in archive.getmembers() if not member.isdir()]
        self.assertEqual(sorted(files), sorted(f"{name}/{path}" for path in committed))

    def test_only_the_version_s_tag_gives_the_version_s_name(self):
        # Each case: the tag put on the commit (none: untagged), and whether the plain name is given.
        cases = {"untagged": (None, False), "tagged with the version": (f"v{VERSION}", True),
                 "tagged with another version": ("v0.0.1", False), "the version without its v": (VERSION, False)}
        with tempfile.TemporaryDirectory(prefix="adivinha-release-") as folder:
            clone = os.path.join(folder, "clone")
            subprocess.run(["git", "clone", "-q", SOURCE, clone], check=True, capture_output=True)
            for name, (tag, plain) in cases.items():
                with self.subTest(name):
                    for old in git(clone, "tag", "--list").split():
                        git(clone, "tag", "--delete", old)
                    if tag:
                        git(clone, "-c", "user.name=test", "-c", "user.email=test@invalid", "tag", "-a", tag, "-m", tag)
                    archive = release(os.path.join(folder, name), clone)
                    expected = f"adivinha-{VERSION}" if plain else untagged_name()
                    self.assertEqual(os.path.basename(archive), f"{expected}.tar.gz")

    def test_a_missing_folder_is_made(self):
        with tempfile.TemporaryDirectory(prefix="adivinha-release-") as folder:
            archive = release(os.path.join(folder, "new", "deeper"))
            self.assertEqual(os.path.dirname(archive), os.path.join(folder, "new", "deeper"))
            self.assertTrue(tarfile.is_tarfile(archive))

    def test_two_releases_of_one_commit_are_the_same_bytes(self):
        with tempfile.TemporaryDirectory(prefix="adivinha-release-") as again:
            with open(self.archive, "rb") as first, open(release(again), "rb") as second:
                self.assertTrue(first.read() == second.read(), "the two archives differ")

    def test_cpack_makes_no_source_package(self):
        self.assertFalse(os.path.exists(os.path.join(BUILD, "CPackSourceConfig.cmake")))


if __name__ == "__main__":
    needs.tools("git")
    unittest.main(verbosity=2)
