#!/usr/bin/env python3
"""The copyright check on small trees of its own: what it lets through and what it names."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "scripts" / "check_copyright.py"

HEADER = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n\n"
OWN = "Files: *\nCopyright: 2027 us\nLicense: Expat\n\n"
FONT = "Files: fonts/A?B.ttf\nCopyright: 2003 them\nLicense: Font\n\n"
TEXTS = ("License: Expat\n Permission is hereby granted.\n .\n As is.\n\n"
         "License: Font\n Use the font.\n")
GOOD = HEADER + OWN + FONT + TEXTS


class CopyrightCheck(unittest.TestCase):
    def run_on(self, copyright_text, patterns=("fonts/*.ttf",)):
        """Runs the check on a tree with one font; gives (exit code, standard error)."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "fonts").mkdir()
            (root / "fonts" / "A B.ttf").write_bytes(b"\0")
            (root / "copyright").write_text(copyright_text)
            done = subprocess.run([sys.executable, str(CHECK), str(root / "copyright"), str(root),
                                   *patterns], capture_output=True, text=True, check=False)
            return done.returncode, done.stderr

    def test_a_file_that_names_every_outside_file_and_licence_text_passes(self):
        self.assertEqual(self.run_on(GOOD), (0, ""))

    def test_each_fault_is_named(self):
        cases = [
            # (what is wrong, the copyright text, what the message must say)
            ("font only under the catch-all", HEADER + OWN + TEXTS,
             "fonts/A B.ttf: no Files paragraph of its own names its licence"),
            ("catch-all after the font decides it", HEADER + FONT + OWN + TEXTS,
             "fonts/A B.ttf: no Files paragraph of its own names its licence"),
            ("licence without its text", HEADER + OWN + FONT + TEXTS.split("\n\n")[0] + "\n",
             "line 7: no text for the licence \"Font\""),
            ("Files paragraph without Copyright", GOOD.replace("Copyright: 2003 them\n", ""),
             "line 7: the Files paragraph has no Copyright"),
            ("no Format header", GOOD[len(HEADER):],
             "the first paragraph must be the header with Format:"),
            ("continuation line with no field", HEADER + " stray\n\n" + OWN + FONT + TEXTS,
             "line 3: a continuation line with no field above it"),
            ("text line that is not a field", GOOD.replace(" Use the font.", "Use the font."),
             "neither a field nor a continuation line: Use the font."),
        ]
        for what, text, message in cases:
            with self.subTest(what):
                code, errors = self.run_on(text)
                self.assertEqual(code, 1, errors)
                self.assertIn(message, errors)

    def test_a_pattern_that_matches_nothing_fails(self):
        code, errors = self.run_on(GOOD, patterns=("fonts/*.ttf", "moved/*.ttf"))
        self.assertEqual(code, 1)
        self.assertIn("moved/*.ttf: matches no file", errors)


if __name__ == "__main__":
    unittest.main()
