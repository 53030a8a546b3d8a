#!/usr/bin/env python3
"""Writes all generated content: the props' prefabs and gallery, the HUD prefab, the menu
scenes, the level scenes and their pictures. Run it after changing a generator and commit its output; --out writes elsewhere.

A generator is a module with generate(content) (see scenekit); a new one joins GENERATORS.
"""
import make_hud
import make_levels
import make_menus
import make_props
import scenekit

# The props come first: levels place their prefabs.
GENERATORS = [make_props.generate, make_hud.generate, make_menus.generate, make_levels.generate]

if __name__ == "__main__":
    scenekit.main(GENERATORS)
