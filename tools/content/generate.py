#!/usr/bin/env python3
"""Writes all generated content: the HUD prefab, the menu scenes, the level scenes and their
pictures. Run it after changing a generator and commit its output; --out writes elsewhere.

A generator is a module with generate(content) (see scenekit); a new one joins GENERATORS. The
level scenes come from one generator per world, under levels/.
"""
import levels
import make_fleet
import make_hud
import make_menus
import scenekit

# The fleet first: the HUD's car buttons show the vehicles' body pictures.
GENERATORS = [make_fleet.generate, make_hud.generate, make_menus.generate] + levels.GENERATORS

if __name__ == "__main__":
    scenekit.main(GENERATORS)
