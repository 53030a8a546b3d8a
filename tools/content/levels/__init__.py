"""The level scenes and their pictures: one generator per world (worldN.py), each built from the
pieces in scenekit.levels. A new world's module joins GENERATORS."""
from . import world1, world6

GENERATORS = [world1.generate, world6.generate]
