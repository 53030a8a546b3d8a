#!/usr/bin/env python3
"""Writes all generated content: the vehicles' and the props' prefabs, their rigs and gallery, the
HUD prefab, the menu scenes, the level scenes and their pictures. Run it after changing a
generator and commit its output; --out writes elsewhere.

A generator is a module with generate(content) (see scenekit); a new one joins GENERATORS. The
level scenes come from one generator per world, under levels/.
"""
import levels
import make_fleet
import make_hud
import make_menus
import make_props
import make_rigs
import make_vehicles
import scenekit

# The props come first (levels place their prefabs), then the vehicles: the HUD draws its car
# buttons from their pictures.
GENERATORS = [make_props.generate, make_vehicles.generate, make_fleet.generate, make_hud.generate,
              make_menus.generate] + levels.GENERATORS + [make_rigs.generate]

if __name__ == "__main__":
    scenekit.main(GENERATORS)
