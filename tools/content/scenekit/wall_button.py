"""A floor button turned on its side and mounted on a wall: a vehicle backing up to the wall
presses it with its tailgate or bumper, and whatever is wired to the button by name works as
with a floor button (scenekit.props.FloorButton)."""
from dataclasses import dataclass

from .scene import field_overrides, prefab_instance

# The plate rests this far out from the wall and stays clear of it when pressed in fully.
PLATE_REACH = 0.45
# On the floor the motor holds the plate up against its own weight; on a wall it only springs
# the plate back out, weakly enough that a light truck backing up can push it home.
SPRING_FORCE = 20
PLATE_LENGTH = 2.4  # the floor button's plate


@dataclass
class WallButton:
    """The button on a wall face at x = `wall_x`, its plate `length` tall, centred at height `y`
    and facing `facing` ("right": pressed by a vehicle coming from the right)."""
    name: str
    wall_x: float
    y: float
    length: float = PLATE_LENGTH
    facing: str = "right"

    def build(self, content, level_tag):
        side = 1 if self.facing == "right" else -1
        button = prefab_instance("FloorButton", self.name, (self.wall_x + side * PLATE_REACH, self.y),
                                 field_overrides("SliderJoint2D", "Plate", maxMotorForce=SPRING_FORCE))
        # The plate pushes out along its own up: turning the button turns its slider with it,
        # and shortening it along its length leaves its travel as it is.
        button["rotation"] = -90.0 * side
        if self.length != PLATE_LENGTH:
            button["scale"] = [round(self.length / PLATE_LENGTH, 4), 1]
        return button
