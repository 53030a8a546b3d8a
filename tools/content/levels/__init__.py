"""The level scenes and their pictures: one generator per world (worldN.py), each built from the
pieces in scenekit.levels. A new world's module joins GENERATORS."""
from . import world1, world2, world3, world4, world5, world6, world7, world8, world9

GENERATORS = [world1.generate, world2.generate, world3.generate, world4.generate, world5.generate, world6.generate, world7.generate, world8.generate, world9.generate]
