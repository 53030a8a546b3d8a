"""A hopper's floor: the sinking barrier of scenekit.props turned a quarter to the left, so that
it lies flat and, where the barrier would sink, slides right; it carries a load until the floor
button is pressed and then drops it, sliding into the wall beside it out of sight.
"""
from dataclasses import dataclass

from .scene import field_overrides, prefab_instance

# The barrier is 3.2 long and 0.6 thick; it slides its own length.
LENGTH = 3.2
THICKNESS = 0.6


@dataclass
class HopperFloor:
    """A floor whose right end is at `pos` (the middle of its thickness), reaching LENGTH to the
    left; once `button` is on it slides LENGTH to the right. Put its right end in a wall.
    Facing "left", the mirror: its left end in a wall, reaching right and sliding left."""
    name: str
    pos: tuple
    button: str
    facing: str = "right"

    def build(self, content, level_tag):
        floor = prefab_instance("SinkingBarrier", self.name, self.pos,
                                field_overrides("W8L5BarrierScript", triggerScript=f"{self.button}/Plate"))
        floor["rotation"] = 90 if self.facing == "right" else -90
        return floor
