#!/usr/bin/env python3
"""Holds the package's copyright file (Debian's machine-readable format) to the tree it describes.

usage: check_copyright.py COPYRIGHT ROOT [PATTERN...]

Checks that the file is made of paragraphs of "Field: value" lines with continuation lines that
start with a blank, that it opens with the Format line, that every Files paragraph has its
Copyright and License, and that every licence a Files paragraph names has its text (in the
paragraph or in a stand-alone License paragraph). Each file that a PATTERN (a glob relative to
ROOT, e.g. "assets/fonts/*.ttf") matches comes from outside the game: the Files paragraph that
decides it (the last one that matches) must name it, not only the catch-all "*". A PATTERN that
matches nothing is a problem too, so a moved folder does not pass unchecked. Prints one line per
problem and exits 1; exits 0 when there is none."""

import fnmatch
import sys
from pathlib import Path

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def read_paragraphs(text, problems):
    """The paragraphs as lists of (line number, field, [value lines])."""
    paragraphs, fields = [], []
    for number, line in enumerate(text.split("\n"), start=1):
        if not line.strip():
            if fields:
                paragraphs.append(fields)
            fields = []
        elif line[0] in " \t":
            if fields:
                fields[-1][2].append(line.strip())
            else:
                problems.append(f"line {number}: a continuation line with no field above it")
        elif ":" in line:
            name, value = line.split(":", 1)
            fields.append((number, name, [value.strip()]))
        else:
            problems.append(f"line {number}: neither a field nor a continuation line: {line}")
    if fields:
        paragraphs.append(fields)
    return paragraphs


def field(paragraph, name):
    for _, field_name, lines in paragraph:
        if field_name == name:
            return lines
    return None


def files_matching(root, pattern):
    return sorted(p.relative_to(root).as_posix() for p in root.glob(pattern) if p.is_file())


def check(copyright_path, root, outside_patterns):
    problems = []
    paragraphs = read_paragraphs(copyright_path.read_text(), problems)
    if not paragraphs or field(paragraphs[0], "Format") != [FORMAT]:
        problems.append(f"the first paragraph must be the header with Format: {FORMAT}")
    files_paragraphs = [p for p in paragraphs if field(p, "Files")]
    texts = {field(p, "License")[0] for p in paragraphs
             if field(p, "License") and not field(p, "Files") and len(field(p, "License")) > 1}
    for paragraph in files_paragraphs:
        line = paragraph[0][0]
        for name in ("Copyright", "License"):
            if not field(paragraph, name) or not field(paragraph, name)[0]:
                problems.append(f"line {line}: the Files paragraph has no {name}")
        licence = field(paragraph, "License")
        if licence and licence[0] and len(licence) == 1 and licence[0] not in texts:
            problems.append(f"line {line}: no text for the licence \"{licence[0]}\"")
    for pattern in outside_patterns:
        names = files_matching(root, pattern)
        if not names:
            problems.append(f"{pattern}: matches no file")
        for name in names:
            deciding = None
            for paragraph in files_paragraphs:
                patterns = " ".join(field(paragraph, "Files")).split()
                if any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns):
                    deciding = patterns
            if deciding is None or deciding == ["*"]:
                problems.append(f"{name}: no Files paragraph of its own names its licence")
    return problems


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    problems = check(Path(argv[1]), Path(argv[2]), argv[3:])
    for problem in problems:
        print(f"{argv[1]}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
