"""The verifier from the command line, as a player or a maintainer would use it, and the game's
background verifier: a stored best run verifies, an edited one or one held against another
record does not, and the game's copy of itself stores its verdicts without touching the player's
progress."""
import glob
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELRUN, VERIFY, GAME = sys.argv[1:4]


class VerifyCommandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.prefs = os.path.join(cls.folder.name, "prefs.json")
        cls.env = dict(os.environ, SITECREW_PREFS=cls.prefs, SDL_AUDIODRIVER="dummy")
        subprocess.run([LEVELRUN, "--scene", "1-1", "--script", str(ROOT / "content/replays/1-1.txt"),
                        "--frames", "4000", "--until", "OpenWin", "--store-runs"],
                       env=cls.env, check=True, capture_output=True)
        runs = glob.glob(os.path.join(cls.folder.name, "runs", "best-1-1-*.txt"))
        assert len(runs) == 1, runs
        cls.run_path = runs[0]

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def verify(self, *args):
        return subprocess.run([VERIFY, *args], capture_output=True, text=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))

    def test_the_stored_run_verifies(self):
        result = self.verify(self.run_path, "--time", "21")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("verified: 1-1 reaches its goal at frame 1268, 21.0 s", result.stdout)

    def test_an_edited_run_or_a_record_it_did_not_take_fails(self):
        text = pathlib.Path(self.run_path).read_text()
        goal = next(line for line in text.splitlines() if line.startswith("goal "))
        frame, seconds, digest = goal.split()[1:]
        cases = {
            "time": text.replace(goal, f"goal {frame} 20 {digest}"),
            "hash": text.replace(goal, f"goal {frame} {seconds} {'0' * 16}"),
            "input": text.replace("10 down 0 @BtnRight", "11 down 0 @BtnRight"),
        }
        for label, edited in cases.items():
            with self.subTest(label):
                path = os.path.join(self.folder.name, f"edited-{label}.txt")
                pathlib.Path(path).write_text(edited)
                result = self.verify(path)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn("NOT VERIFIED", result.stdout)
        result = self.verify(self.run_path, "--time", "19.5")
        self.assertEqual(result.returncode, 1)
        self.assertIn("the record says 19.5 s", result.stdout)

    def test_bad_arguments_are_refused(self):
        for args in ([], ["--time", "nan", self.run_path], [self.run_path, "--frobnicate"]):
            with self.subTest(args):
                self.assertEqual(self.verify(*args).returncode, 2)

    def test_the_games_background_verifier_stores_verdicts_and_leaves_progress_alone(self):
        before = pathlib.Path(self.prefs).read_bytes()
        runs = os.path.join(self.folder.name, "runs")
        subprocess.run([GAME, "--verify-runs", runs], env=self.env, check=True, capture_output=True, timeout=120)
        verdicts = pathlib.Path(runs, "verdicts.txt").read_text()
        self.assertIn(os.path.basename(self.run_path) + " verified", verdicts)
        self.assertEqual(pathlib.Path(self.prefs).read_bytes(), before)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
