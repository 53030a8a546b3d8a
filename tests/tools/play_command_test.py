"""The play command fails loudly instead of leaving the player with nothing: a scene name that
does not exist, and a machine without a display. Usage: play_command_test.py PATH_TO_SITECREW"""
import os
import subprocess
import sys
import unittest

GAME = None


def run(args, env_changes):
    env = dict(os.environ)
    for key, value in env_changes.items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    return subprocess.run([GAME] + args, env=env, capture_output=True, text=True, timeout=60)


class PlayCommandTest(unittest.TestCase):
    def test_an_unknown_scene_is_named_with_the_known_ones(self):
        result = run(["--scene", "NoSuchScene"], {"SDL_VIDEODRIVER": "offscreen"})
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('no scene "NoSuchScene"', result.stderr)
        for known in ("MenuMain", "MenuWorlds", "1-1"):
            self.assertIn(known, result.stderr)

    def test_without_a_display_it_says_so_and_stops(self):
        for driver in ("offscreen", "dummy", None):
            with self.subTest(driver=driver or "default"):
                result = run(["--scene", "MenuMain"],
                             {"SDL_VIDEODRIVER": driver, "DISPLAY": None, "WAYLAND_DISPLAY": None})
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("no window could be opened", result.stderr)


if __name__ == "__main__":
    GAME = sys.argv.pop(1)
    unittest.main()
