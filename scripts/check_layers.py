#!/usr/bin/env python3
"""Holds every #include "..." of the tree to the arrows of layers.txt.

usage: check_layers.py [ROOT]   (ROOT defaults to the folder above this script)

Prints one line per include that points against the arrows, naming the file, the line and the
forbidden arrow, and exits 1; exits 0 when every include follows them. The libraries that the
CMakeLists files make with detective_layer(NAME FOLDER LINKS ...) must link exactly the folders
their folder's line names, so the link graph and the table stay one. A table that names an
unknown folder or whose arrows go round in a circle is refused (exit 2)."""

import re
import sys
from pathlib import Path

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
LAYER_CALL = re.compile(r"^\s*detective_layer\(([^)]*)\)", re.MULTILINE)
# Where a quoted include is looked up besides the including file's own folder: the include
# folders the CMake targets give (the root, the tests' folder, the asset generator's folder).
SEARCH_FOLDERS = ["", "tests", "assets"]


class TableError(Exception):
    pass


def read_table(path):
    """The table as {folder: [folders it names]}, in the order of the file."""
    table = {}
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        folder, colon, rest = line.partition(":")
        folder = folder.strip().rstrip("/")
        if not colon or not folder:
            raise TableError(f"{path.name} line {number}: expected 'folder: below ...', got {raw!r}")
        if folder in table:
            raise TableError(f"{path.name} line {number}: {folder} is listed twice")
        table[folder] = [name.rstrip("/") for name in rest.split()]
    for folder, below in table.items():
        for name in below:
            if name not in table:
                raise TableError(f"{path.name}: {folder} names {name}, which has no line of its own")
    return table


def reachable(table):
    """For each folder, every folder it may include (itself and everything below it).
    A circle in the arrows means some arrow points back up: that is refused."""
    done = {}
    path = []

    def visit(folder):
        if folder in done:
            return done[folder]
        if folder in path:
            circle = path[path.index(folder):] + [folder]
            raise TableError("layers.txt: the arrows go round in a circle: " + " -> ".join(circle))
        path.append(folder)
        allowed = {folder}
        for below in table[folder]:
            allowed |= visit(below)
        path.pop()
        done[folder] = allowed
        return allowed

    for folder in table:
        visit(folder)
    return done


def owner(relative, folders):
    """The longest listed folder that holds the file, or None."""
    best = None
    for folder in folders:
        if relative == folder or relative.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def resolve(root, source, included):
    for base in [source.parent] + [root / f for f in SEARCH_FOLDERS]:
        candidate = (base / included).resolve()
        if candidate.is_file():
            return candidate
    return None


def sources(root, folders):
    for folder in sorted(folders):
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield path


def check(root):
    table = read_table(root / "layers.txt")
    allowed = reachable(table)
    problems = []
    seen = set()
    for source in sources(root, table):
        if source in seen:
            continue
        seen.add(source)
        relative = source.relative_to(root).as_posix()
        source_layer = owner(relative, table)
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = resolve(root, source, match.group(1))
            if target is None:
                problems.append(f'{relative}:{number}: "{match.group(1)}" is no file of the tree')
                continue
            try:
                target_relative = target.relative_to(root.resolve()).as_posix()
            except ValueError:
                problems.append(f'{relative}:{number}: "{match.group(1)}" lies outside the tree')
                continue
            target_layer = owner(target_relative, table)
            if target_layer is None:
                problems.append(f"{relative}:{number}: {target_relative} is in no layer of layers.txt")
            elif target_layer not in allowed[source_layer]:
                problems.append(f"{relative}:{number}: {source_layer} may not include "
                                f"{target_layer} ({target_relative}); layers.txt has no arrow "
                                f"{source_layer} -> {target_layer}")
    return problems


def layer_libraries(root):
    """{library: (folder, [libraries it links], where)} of every detective_layer() call."""
    found = {}
    for listing in sorted(root.rglob("CMakeLists.txt")):
        relative = listing.relative_to(root).as_posix()
        if relative.split("/")[0].startswith(("build", ".")):
            continue  # build trees and hidden folders
        text = listing.read_text()
        for call in LAYER_CALL.finditer(text):
            words = call.group(1).split()
            if len(words) < 2:
                continue
            name, rest = words[0], words[1:]
            links = rest[rest.index("LINKS") + 1:] if "LINKS" in rest else []
            folder = (listing.parent / rest[0]).resolve().relative_to(root.resolve()).as_posix()
            line = text.count("\n", 0, call.start()) + 1
            found[name] = (folder, links, f"{relative}:{line}")
    return found


def link_problems(root, table):
    problems = []
    libraries = layer_libraries(root)
    for name, (folder, links, where) in sorted(libraries.items()):
        if folder not in table:
            problems.append(f"{where}: {name} builds {folder}, which has no line in layers.txt")
            continue
        linked = {libraries[link][0] for link in links if link in libraries}
        if linked != set(table[folder]):
            problems.append(f"{where}: {name} links {' '.join(sorted(linked)) or 'nothing'} of the "
                            f"layers, but layers.txt gives {folder} the arrows "
                            f"{' '.join(sorted(table[folder])) or 'none'}")
    return problems


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent
    try:
        problems = check(root) + link_problems(root, read_table(root / "layers.txt"))
    except (TableError, OSError) as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 2
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check_layers: {len(problems)} place(s) against the arrows of layers.txt",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
