#!/usr/bin/env python3
"""Writes all generated content: the props' prefabs and gallery, the HUD prefab, the menu
scenes, the level scenes and their pictures. Run it after changing a generator and commit its output; --out writes elsewhere.

A generator is a module with generate(content) (see scenekit); a new one joins GENERATORS.
"""
import make_fleet
import make_hud
import make_levels
import make_menus
import make_props
import make_rigs
import make_vehicles
import scenekit

# The props come first (levels place their prefabs), then the vehicles: the HUD draws its car
# buttons from their pictures.
GENERATORS = [make_props.generate, make_vehicles.generate, make_fleet.generate, make_hud.generate,
              make_menus.generate, make_levels.generate, make_rigs.generate]

if __name__ == "__main__":
    scenekit.main(GENERATORS)
