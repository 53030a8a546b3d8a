"""The game's folders include downwards only: no include cycle between folders of game/,
framework/ includes nothing above it, and the level, its vehicles, its camera and its props never
include the HUD (game/controls/)."""
import pathlib
import re
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
INCLUDE = re.compile(r'^\s*#include\s+"game/([a-z]+)/', re.MULTILINE)


def folder_includes():
    """{folder: {folders it includes}} for the folders under game/."""
    edges = {}
    for source in (ROOT / "game").rglob("*"):
        if source.suffix not in (".h", ".cpp") or source.parent == ROOT / "game":
            continue
        folder = source.relative_to(ROOT / "game").parts[0]
        targets = set(INCLUDE.findall(source.read_text(encoding="utf-8"))) - {folder}
        edges.setdefault(folder, set()).update(targets)
    return edges


def reaches(edges, start, goal):
    seen, todo = set(), [start]
    while todo:
        folder = todo.pop()
        if folder == goal:
            return True
        if folder not in seen:
            seen.add(folder)
            todo.extend(edges.get(folder, ()))
    return False


class FolderLayersTest(unittest.TestCase):
    def test_no_folder_includes_one_that_includes_it_back(self):
        edges = folder_includes()
        cycles = sorted(f"{a} -> {b}" for a, targets in edges.items() for b in targets if reaches(edges, b, a))
        self.assertEqual(cycles, [], "folders that include each other (directly or through others)")

    def test_framework_is_the_bottom(self):
        self.assertEqual(folder_includes().get("framework", set()), set())

    def test_level_vehicles_camera_and_props_never_include_the_hud(self):
        edges = folder_includes()
        for folder in ("level", "vehicles", "camera", "props"):
            self.assertFalse(reaches(edges, folder, "controls"), folder)


if __name__ == "__main__":
    sys.exit(unittest.main())
