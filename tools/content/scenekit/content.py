"""Writing generated content: one canonical JSON format per kind of file, and the checks that
keep generators from quietly writing broken or conflicting files."""
import argparse
import json
import os
import sys

COMMITTED = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "content"))


class GeneratorError(Exception):
    """A generator asked for something that would give broken content."""


class Content:
    """The folder the generators write to, over the committed content they read from.

    Everything written in one run is remembered: a file read back sees this run's version, and
    writing one path twice with different contents is an error (two levels naming their own
    pictures alike would otherwise leave one of them drawn with the other's).
    """

    def __init__(self, out_root, source_root=COMMITTED):
        self.out_root = out_root
        self.source_root = source_root
        self.written = {}
        self.rigs = {}

    # Pictures and the build list stay on one line (long point lists would drown a diff);
    # scenes and prefabs are indented so a changed field reads as one changed line.
    def picture(self, name, shapes):
        self._write(f"pictures/{name}.json", {"shapes": shapes}, indent=None)

    def scene(self, name, objects):
        self._require_prefabs(name, objects)
        self._write(f"scenes/{name}.json", {"format": 1, "objects": objects}, indent=1)

    def prefab(self, name, root):
        self._require_prefabs(name, [root])
        self._write(f"prefabs/{name}.json", {"format": 1, "root": root}, indent=1)

    def build_list(self, scene_names):
        self._write("scenes/build.json", {"scenes": list(scene_names)}, indent=None)

    def rig_list(self, rigs):
        """Adds test rigs to the list: scenes played by the rules of a level, kept out of the
        menus. Each generator adds its own; the file holds them all, sorted by scene."""
        self.rigs.update({rig["scene"]: rig for rig in rigs})
        listed = [self.rigs[scene] for scene in sorted(self.rigs)]
        self.written.pop("replays/rigs.json", None)  # the list grows as generators add to it
        self._write("replays/rigs.json", {"rigs": listed}, indent=None)

    def read_picture(self, name):
        """The shapes of a picture, or None when there is no such picture."""
        data = self._read(f"pictures/{name}.json")
        return None if data is None else data["shapes"]

    def has_prefab(self, name):
        return self._read(f"prefabs/{name}.json") is not None

    def read_prefab(self, name):
        """The root object of a prefab, or None when there is no such prefab."""
        data = self._read(f"prefabs/{name}.json")
        return None if data is None else data["root"]

    def _read(self, relative):
        if relative in self.written:
            return json.loads(self.written[relative])
        path = os.path.join(self.source_root, relative)
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8") as f:
            return json.load(f)

    def _write(self, relative, data, indent):
        text = json.dumps(data, ensure_ascii=False, indent=indent) + "\n"
        if self.written.get(relative, text) != text:
            raise GeneratorError(f"{relative} is written twice with different contents")
        self.written[relative] = text
        path = os.path.join(self.out_root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)

    def _require_prefabs(self, owner, objects):
        for obj in objects:
            prefab = obj.get("prefab")
            if prefab is not None and not self.has_prefab(prefab):
                raise GeneratorError(f"{owner}: no prefab \"{prefab}\" (for object \"{obj.get('name', prefab)}\")")
            self._require_prefabs(owner, obj.get("children", []))


def main(generators):
    """Runs the generators into --out (the committed content by default)."""
    parser = argparse.ArgumentParser(description="Writes the generated scenes, prefabs and pictures.")
    parser.add_argument("--out", default=COMMITTED, help="content folder to write into (default: %(default)s)")
    args = parser.parse_args()
    content = Content(args.out)
    try:
        for generate in generators:
            generate(content)
    except GeneratorError as e:
        sys.exit(f"error: {e}")
    print(f"wrote {len(content.written)} files under {args.out}")
