"""A loading dock a truck backs up to: the load waits on a slippery chute held by a sinking
barrier; the truck's tailgate presses a button on the dock's face, the barrier sinks and the
load slides over the tailgate into the bed.

The chute's thin end reaches over the tailgate, so each item drops less than its own height
and the next one shoves it along the bed instead of landing on it. A kerb stops the truck's
rear wheel once the tailgate has pressed the button, so the truck comes to rest against the
dock, not bounced off the button's plate; the road falls gently to the dock so that a truck
let go there rolls back against the kerb when the load lands.
"""
import math
from dataclasses import dataclass

from .levels import LEDGE, Block
from .props import SinkingBarrier
from .scenery import HintArrow
from .wall_button import WallButton

SLOPE = 18.0  # degrees: steep enough for the load to slide on the slippery chute
CHUTE_THICKNESS = 0.08
# The chute's reach over the tailgate, and the tailgate's distance from the dock's face when
# its truck stands at the kerb (the plate is pressed by then).
OVERHANG = 0.8
TAIL_AT_KERB = 0.4
# Lower than the trucks' chassis, higher than any wheel can climb.
KERB_HEIGHT = 0.4
BARRIER_HEIGHT = 3.2  # the sinking barrier's wall
EDGE = 1.83  # the dock's edge over the road: the chute's end clears the trucks' tailgates
ROAD_RISE = 0.35  # the road climbs this much from the dock's foot
GAP = 0.05  # between items waiting on the chute


@dataclass
class LoadingDock:
    """The dock's face at x = `face`, over a road at height 0; `load` is a list of (prefab,
    name, (width along the chute, height), rotation): the items from the chute's lower end up.
    `tail_to_wheel` is the truck's distance from its tailgate to the back of its rear wheel;
    `run_up` how far up the chute the barrier holds the load (a longer run-up throws it further
    along the bed). `facing` is the side the dock faces: "right" for a truck facing right that
    backs up to it from the right, "left" for a flipped truck coming from the left; a dock
    facing left is the mirror image of one facing right."""
    face: float
    load: list
    tail_to_wheel: float
    run_up: float = 2.5
    plateau: float = 3.6
    button: str = "DockButton"
    facing: str = "right"

    def _x(self, x):
        """x on the right-facing dock, as it lies on this one."""
        return x if self.facing == "right" else round(2 * self.face - x, 3)

    def _turn(self, degrees):
        return degrees if self.facing == "right" else -degrees

    def _angle(self):
        return math.radians(SLOPE)

    def slope_length(self):
        return (self.plateau - EDGE) / math.sin(self._angle())

    def terrain(self, world_end):
        """The ground from the world's end at x = `world_end` (behind the dock) to where the road
        has climbed away from the dock, in order from left to right: the dock's plateau, its slope
        down to the edge, its face, and the road rising gently from its foot. The point just off
        the face keeps the pit wall behind the road from reaching past the dock."""
        top_end = self.face - self.slope_length() * math.cos(self._angle())
        line = [(world_end, self.plateau)] + [(self._x(x), y) for x, y in (
            (top_end, self.plateau), (self.face, EDGE), (self.face, 0), (self.face + 0.5, 0), (self.face + 4.6, 0),
            (self.face + 10.6, ROAD_RISE))]
        return line if self.facing == "right" else line[::-1]

    def _chute_end(self):
        return (self.face + OVERHANG, EDGE + CHUTE_THICKNESS - OVERHANG * math.tan(self._angle()))

    def _on_chute(self, s, height):
        """The centre of an item `height` tall whose bottom's middle lies `s` up the chute."""
        a = self._angle()
        x, y = self._chute_end()
        x, y = x - s * math.cos(a), y + s * math.sin(a)
        return (round(x + height / 2 * math.sin(a), 3), round(y + height / 2 * math.cos(a), 3))

    def items(self):
        """The load as level items, the first against the barrier, each clear of the one below."""
        a = self._angle()
        barrier_left = self.face - self.run_up - 0.3
        end_x = self._chute_end()[0]
        placed, s = [], None
        for prefab, name, (width, height), rotation in self.load:
            # An item's top corner leans furthest down the chute.
            lean = width / 2 * math.cos(a) + height * math.sin(a)
            if s is None:
                s = (end_x - (barrier_left - lean - GAP)) / math.cos(a)
            else:
                s += width / 2 + GAP
            x, y = self._on_chute(s, height)
            placed.append((prefab, name, (self._x(x), y), {".": {"rotation": self._turn(-SLOPE + rotation)}}))
            s += width / 2
        return placed

    def props(self):
        a = self._angle()
        end = self._chute_end()
        length = self.slope_length() + OVERHANG / math.cos(a) + 0.6
        mid = (end[0] - length / 2 * math.cos(a), end[1] + length / 2 * math.sin(a))
        chute_centre = (round(mid[0] - CHUTE_THICKNESS / 2 * math.sin(a), 3),
                        round(mid[1] - CHUTE_THICKNESS / 2 * math.cos(a), 3))
        barrier_x = self.face - self.run_up
        # The barrier stands a barrel's height over the chute, so it lets go soon after the button.
        barrier_foot = end[1] + (end[0] - barrier_x) * math.tan(a) + 0.7 - BARRIER_HEIGHT
        kerb = self.face + TAIL_AT_KERB + self.tail_to_wheel
        return [Block("Chute", (self._x(chute_centre[0]), chute_centre[1]), (length, CHUTE_THICKNESS), LEDGE,
                      rotation=self._turn(-SLOPE), friction=0.05),
                SinkingBarrier("Barrier", (self._x(barrier_x), round(barrier_foot, 3)), self.button),
                WallButton(self.button, self.face, 1.02, length=0.9, facing=self.facing),
                Block("Kerb", (self._x((self.face + kerb) / 2), KERB_HEIGHT / 2), (kerb - self.face, KERB_HEIGHT),
                      LEDGE),
                HintArrow("ArrowButton", (self._x(self.face + 2.6), 1.0), "left" if self.facing == "right" else "right")]
