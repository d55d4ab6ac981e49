#!/usr/bin/env python3
"""The layering check on small trees of its own: what it lets through, what it names, what it refuses."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"

TABLE = """\
# lowest first
low:
mid: low
top: mid
"""


class LayeringCheck(unittest.TestCase):
    def run_on(self, files):
        """Runs the check on a tree of {path: text}; gives (exit code, standard error)."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
            done = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True,
                                  text=True, check=False)
            return done.returncode, done.stderr

    def test_includes_along_the_arrows_and_their_closure_pass(self):
        code, errors = self.run_on({
            "layers.txt": TABLE,
            "low/a.h": "#pragma once\n",
            "mid/b.h": '#include "low/a.h"\n',
            "top/c.cpp": ('#include "top/d.h"\n'
                          '#include "low/a.h"  // two arrows down\n'
                          '#include <vector>\n'),
            "top/d.h": '#include "mid/b.h"\n',
            "top/deep/e.cpp": '#include "../d.h"\n',
        })
        self.assertEqual((code, errors), (0, ""))

    def test_each_include_against_the_arrows_is_named_with_file_line_and_arrow(self):
        cases = [
            # (file, text, what the message must say)
            ("low/up.cpp", '\n#include "top/d.h"\n',
             "low/up.cpp:2: low may not include top (top/d.h); layers.txt has no arrow low -> top"),
            ("mid/sub/up.h", '#include "top/d.h"\n',
             "mid/sub/up.h:1: mid may not include top"),
            ("low/lost.h", '#include "low/missing.h"\n',
             'low/lost.h:1: "low/missing.h" is no file of the tree'),
            ("low/outside.h", '#include "stray/x.h"\n',
             "low/outside.h:1: stray/x.h is in no layer of layers.txt"),
        ]
        for name, text, message in cases:
            with self.subTest(name):
                code, errors = self.run_on({"layers.txt": TABLE, "top/d.h": "", "stray/x.h": "",
                                            name: text})
                self.assertEqual(code, 1)
                self.assertIn(message, errors)

    def test_a_table_that_goes_round_or_names_an_unknown_folder_is_refused(self):
        cases = [
            ("low: top\nmid: low\ntop: mid\n", "circle: low -> top -> mid -> low"),
            ("low:\nmid: low nowhere\n", "mid names nowhere, which has no line of its own"),
            ("low:\nlow:\n", "low is listed twice"),
            ("low\n", "expected 'folder: below ...'"),
        ]
        for table, message in cases:
            with self.subTest(table):
                code, errors = self.run_on({"layers.txt": table, "low/a.h": ""})
                self.assertEqual(code, 2)
                self.assertIn(message, errors)

    def test_layer_libraries_must_link_the_arrows_of_their_folder(self):
        listing = ("detective_layer(lib_low low)\n"
                   "detective_layer(lib_mid mid LINKS lib_low some::outside_library)\n")
        cases = [
            ("top/CMakeLists.txt", "detective_layer(lib_top . LINKS lib_mid)\n", 0, ""),
            ("top/CMakeLists.txt", "detective_layer(lib_top .\n  LINKS lib_mid lib_low)\n", 1,
             "top/CMakeLists.txt:1: lib_top links low mid of the layers, but layers.txt gives top "
             "the arrows mid"),
            ("top/CMakeLists.txt", "detective_layer(lib_top .)\n", 1,
             "lib_top links nothing of the layers"),
            ("stray/CMakeLists.txt", "detective_layer(lib_stray .)\n", 1,
             "lib_stray builds stray, which has no line in layers.txt"),
        ]
        for name, text, expected_code, message in cases:
            with self.subTest(text):
                code, errors = self.run_on({"layers.txt": TABLE, "CMakeLists.txt": listing,
                                            name: text})
                self.assertEqual(code, expected_code, errors)
                self.assertIn(message, errors)


if __name__ == "__main__":
    unittest.main()
