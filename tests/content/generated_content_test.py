"""The committed generated content is what the generators write today, byte for byte, and the
scene kit refuses to write content that would load broken."""
import os
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(REPO, "content")
GENERATORS = os.path.join(REPO, "tools", "content")

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, GENERATORS)
import scenekit  # noqa: E402


def files_under(root):
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            yield os.path.relpath(path, root), path


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class GeneratedContentTest(unittest.TestCase):
    def test_regenerating_gives_the_committed_files(self):
        with tempfile.TemporaryDirectory() as scratch:
            run = subprocess.run([sys.executable, os.path.join(GENERATORS, "generate.py"), "--out", scratch],
                                 capture_output=True, text=True, env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
            self.assertEqual(run.returncode, 0, run.stderr)
            generated = list(files_under(scratch))
            self.assertTrue(generated, "the generators wrote nothing")
            stale = []
            for relative, path in sorted(generated):
                committed = os.path.join(CONTENT, relative)
                if not os.path.exists(committed):
                    stale.append(relative + " (not committed)")
                elif read_bytes(committed) != read_bytes(path):
                    stale.append(relative)
        self.assertEqual(stale, [], "content/ differs from what the generators write; run "
                                    "python3 tools/content/generate.py and commit its output")


class ContentWriterTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.out = scratch.name
        self.content = scenekit.Content(self.out)

    def test_one_file_written_twice_must_not_change(self):
        shapes = [{"type": "rect", "center": [0, 0], "size": [1, 1], "color": "#ffffffff"}]
        self.content.picture("Beam", shapes)
        self.content.picture("Beam", shapes)  # props of one kind share their picture
        wider = [dict(shapes[0], size=[2, 1])]
        with self.assertRaisesRegex(scenekit.GeneratorError, "pictures/Beam.json"):
            self.content.picture("Beam", wider)

    def test_a_scene_naming_a_missing_prefab_is_not_written(self):
        objects = [scenekit.game_object("Props", [], children=[scenekit.prefab_instance("NoSuchCrate", "Crate")])]
        with self.assertRaisesRegex(scenekit.GeneratorError, "NoSuchCrate"):
            self.content.scene("Broken", objects)
        self.assertFalse(os.path.exists(os.path.join(self.out, "scenes", "Broken.json")))

    def test_a_prefab_written_in_this_run_can_be_instanced(self):
        self.content.prefab("FreshProp", scenekit.game_object("FreshProp", []))
        self.content.scene("UsesIt", [scenekit.prefab_instance("FreshProp")])
        self.assertTrue(os.path.exists(os.path.join(self.out, "scenes", "UsesIt.json")))


if __name__ == "__main__":
    unittest.main(verbosity=2)
