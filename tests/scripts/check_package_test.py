#!/usr/bin/env python3
"""The package check on a checkout of its own: small real packages, and a stand-in for lintian
that says what it is told to and notes which package it was asked about."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-package.sh"

FAKE_LINTIAN = """#!/bin/sh
for last; do :; done
printf '%s\\n' "$last" >> "$LINTIAN_ASKED"
[ -n "$LINTIAN_SAYS" ] && printf '%s\\n' "$LINTIAN_SAYS"
exit "${LINTIAN_EXIT:-0}"
"""


class PackageCheck(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.checkout = Path(scratch.name).resolve() / "checkout"
        (self.checkout / "scripts").mkdir(parents=True)
        shutil.copy(SCRIPT, self.checkout / "scripts")
        self.built = self.checkout / "build-package"
        self.built.mkdir()
        tools = Path(scratch.name) / "tools"
        tools.mkdir()
        (tools / "lintian").write_text(FAKE_LINTIAN)
        (tools / "lintian").chmod(0o755)
        self.asked = Path(scratch.name) / "asked"
        self.env = dict(os.environ, PATH=f"{tools}:{os.environ['PATH']}",
                        LINTIAN_ASKED=str(self.asked), LINTIAN_SAYS="", LINTIAN_EXIT="0")

    def make_package(self, version, program=b"\x7fELF no path here\0"):
        """A .deb in build-package/ with one program in usr/games."""
        tree = self.built / f"tree-{version}"
        (tree / "DEBIAN").mkdir(parents=True)
        (tree / "DEBIAN" / "control").write_text(
            f"Package: detective\nVersion: {version}\nArchitecture: all\n"
            "Maintainer: A <a@example.org>\nDescription: test\n")
        (tree / "usr" / "games").mkdir(parents=True)
        (tree / "usr" / "games" / "detective").write_bytes(program)
        package = self.built / f"detective_{version}_all.deb"
        subprocess.run(["dpkg-deb", "--root-owner-group", "-Zgzip", "--build", str(tree),
                        str(package)], check=True, capture_output=True)
        shutil.rmtree(tree)
        return package

    def record(self, package):
        """What the package step writes once CPack has made `package`."""
        (self.built / "package-path.txt").write_text(f"{package}\n")

    def check(self, *arguments, says="", lintian_exit=0):
        """Runs the check; gives (exit code, output, the packages lintian was asked about)."""
        env = dict(self.env, LINTIAN_SAYS=says, LINTIAN_EXIT=str(lintian_exit))
        done = subprocess.run(["bash", str(self.checkout / "scripts" / "check-package.sh"),
                               *arguments], capture_output=True, text=True, env=env, check=False)
        asked = self.asked.read_text().split() if self.asked.exists() else []
        return done.returncode, done.stdout + done.stderr, asked

    def test_the_package_made_last_is_checked_even_beside_an_older_one(self):
        self.make_package("0.9.0")
        newer = self.make_package("1.0.0")
        self.record(newer)
        code, output, asked = self.check()
        self.assertEqual((code, asked), (0, [str(newer)]), output)

    def test_a_package_named_on_the_command_line_is_checked(self):
        older = self.make_package("0.9.0")
        self.record(self.make_package("1.0.0"))
        code, output, asked = self.check(str(older))
        self.assertEqual((code, asked), (0, [str(older)]), output)

    def test_without_a_package_it_says_to_make_one(self):
        cases = [
            # (what is missing, what the record says or None, what the message must say)
            ("nothing made yet", None, "build-package/package-path.txt is missing"),
            ("package gone since", str(self.built / "detective_1.0.0_all.deb"),
             f"the package \"{self.built}/detective_1.0.0_all.deb\" is missing"),
        ]
        for what, recorded, message in cases:
            with self.subTest(what):
                record = self.built / "package-path.txt"
                record.unlink(missing_ok=True)
                if recorded is not None:
                    record.write_text(recorded + "\n")
                code, output, asked = self.check()
                self.assertEqual((code, asked), (2, []), output)
                self.assertIn(message, output)
                self.assertIn("run make package", output)

    def test_what_lintian_reports_decides(self):
        cases = [
            # (what lintian says, its exit code, the check's exit code, what the check must say)
            ("I: detective: font-outside-font-dir [usr/share/x.ttf]", 0, 0, "no hardening tag"),
            ("W: detective: some-warning", 0, 1, "errors or warnings"),
            ("E: detective: some-error", 0, 1, "errors or warnings"),
            ("", 2, 1, "(exit 2)"),
            ("I: detective: hardening-no-bindnow [usr/games/detective]", 0, 1,
             "built without hardening"),
            ("I: detective: hardening-no-fortify-functions [usr/games/detective]", 0, 1,
             "built without hardening"),
        ]
        self.record(self.make_package("1.0.0"))
        for says, lintian_exit, expected, message in cases:
            with self.subTest(says or f"lintian exits {lintian_exit}"):
                code, output, _ = self.check(says=says, lintian_exit=lintian_exit)
                self.assertEqual(code, expected, output)
                self.assertIn(message, output)

    def test_a_program_holding_a_build_path_fails(self):
        cases = [
            ("the build folder's assets", f"{self.built}/assets"),
            ("a source file", f"{self.checkout}/platform/host/asset_root.cpp"),
        ]
        for what, path in cases:
            with self.subTest(what):
                package = self.make_package("1.0.0", b"\x7fELF\0" + path.encode() + b"\0")
                self.record(package)
                code, output, _ = self.check()
                self.assertEqual(code, 1, output)
                self.assertIn("hold the path of the checkout", output)
                self.assertIn("  /usr/games/detective", output)


if __name__ == "__main__":
    unittest.main()
