#!/usr/bin/env python3
"""Fails when a folder includes from a folder above it.

The game's folders in order, lowest first: each may include from itself and
from the folders before it, never from one after it, so that a base never
depends on what is built on it. A file belongs to the longest folder of the
list its path starts with; a C++ file in no listed folder is an error too,
so that a new folder is given its place here.

Includes are bare file names found through the targets' include folders:
each is looked up beside the including file first, then by name among the
tracked files. Names that are no tracked file (system headers, generated
ones) are left alone.
"""

import os
import re
import subprocess
import sys

LAYERS = [
    "platform",
    "design",
    "pictures",
    "game",
    "sound/mix",
    "sound/outlet",
    "sound/pipewire",
    "sound/sdl",
    "sound/desktop",
    "sound/session",
    "controllers",
    "engine",
    "about",
    "ui",
    "app",
    "tools",
    "tests",
    "bench",
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    best = None
    for index, folder in enumerate(LAYERS):
        if path.startswith(folder + "/") and (best is None or len(folder) > len(LAYERS[best])):
            best = index
    return best


def main():
    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True,
                          check=True).stdout.strip()
    # Once each: a file with a conflict being resolved is listed once per side.
    files = sorted(set(subprocess.run(["git", "-C", root, "ls-files", "--", "*.h", "*.cpp"], capture_output=True,
                                      text=True, check=True).stdout.split()))
    by_name = {}
    for path in files:
        by_name.setdefault(os.path.basename(path), []).append(path)

    faults = []
    for path in files:
        own = layer_of(path)
        if own is None:
            faults.append(f"{path}: in no folder of tools/check_layers.py's list")
            continue
        with open(os.path.join(root, path), encoding="utf-8") as source:
            text = source.read()
        for name in INCLUDE.findall(text):
            beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
            if beside in by_name.get(os.path.basename(name), []):
                continue
            found = by_name.get(os.path.basename(name), [])
            if len(found) > 1:
                faults.append(f"{path}: \"{name}\" could be any of {', '.join(found)}")
                continue
            if not found:
                continue
            theirs = layer_of(found[0])
            if theirs is not None and theirs > own:
                faults.append(f"{path}: includes {found[0]}, from {LAYERS[theirs]}/ above {LAYERS[own]}/")
    for fault in faults:
        print(f"FAIL: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
