"""World 4's level scenes (scenes/4-L.json) and their terrain and scenery pictures.

A level here is a short description: its terrain line, its vehicles and items (prefab
instances), its props and its goal area; scenekit.levels writes what every level shares.
"""
import math

from scenekit.levels import LEDGE, Block, level, walled
from scenekit.props import SinkingBarrier
from scenekit.scenery import Backdrop, HintArrow
from scenekit.wall_button import WallButton

BARREL = (0.9, 0.7)  # lying on its side
SPACING = 0.95  # along the chute, barrel to barrel
BARRIER_UP = 2.5  # the barrier's distance from the dock's face: the barrels' run-up
ROAD = 0.35  # the road's height past the dock's foot
# High enough that no wheel climbs it, low enough for the chassis to pass over.
KERB_HEIGHT = 0.4
# From the truck's tailgate to the back of its rear wheel.
TRUCK_TAIL_TO_WHEEL = 0.45
BARRIER_HEIGHT = 3.2  # the sinking barrier's wall


def site(content, number, terrain, props=(), **rest):
    """A level of world 4: its building site under world 4's sky."""
    level(content, 4, number, terrain=terrain, props=[Backdrop(4, terrain[0][0], terrain[-1][0]), *props], **rest)


def slope_point(low_end, angle, s):
    """The point `s` up a slope that falls to the right at `angle` degrees to `low_end`."""
    a = math.radians(angle)
    return (low_end[0] - s * math.cos(a), low_end[1] + s * math.sin(a))


def chute(name, low_end, length, angle, thickness):
    """A slippery plank falling to the right at `angle` degrees; `low_end` is its top surface's
    lower end. Things laid on it slide down and off that end."""
    a = math.radians(angle)
    mid = slope_point(low_end, angle, length / 2)
    centre = (mid[0] - thickness / 2 * math.sin(a), mid[1] - thickness / 2 * math.cos(a))
    return Block(name, tuple(round(v, 3) for v in centre), (length, thickness), LEDGE, rotation=-angle,
                 friction=0.05)


def on_slope(low_end, angle, s, size):
    """The centre of an item of `size` standing on a slope (as slope_point) with the middle of
    its bottom `s` up the slope."""
    a = math.radians(angle)
    x, y = slope_point(low_end, angle, s)
    return (round(x + size[1] / 2 * math.sin(a), 3), round(y + size[1] / 2 * math.cos(a), 3))


def generate(content):
    # 4-1: the truck backs up to the loading dock. Its tailgate presses the button on the dock's
    # face, which sinks the barrier holding the barrels on the chute; they slide over the
    # tailgate into the bed. The chute's thin end reaches over the tailgate, so the drop is
    # shorter than a barrel and the second barrel shoves the first along the bed instead of
    # landing on it.
    face, top = -6.0, 1.83  # the dock's face and the height of its edge
    slope = 18.0
    plateau = 3.6
    slope_len = (plateau - top) / math.sin(math.radians(slope))
    # The road falls gently to the dock, so a truck let go there rolls back against the kerb
    # rather than away from it when the barrels land. The point just off the face keeps the pit
    # wall behind the road from reaching past the dock.
    ground = walled([(-40, plateau), (face - slope_len * math.cos(math.radians(slope)), plateau), (face, top),
                     (face, 0), (face + 0.5, 0), (face + 4.6, 0), (face + 10.6, ROAD), (40, ROAD), (46, 1.5), (52, 1.5),
                     (58, ROAD), (110, ROAD)])
    overhang, plate = 0.8, 0.08  # the chute's reach over the tailgate and its thickness
    chute_top = (face + overhang, top + plate - overhang * math.tan(math.radians(slope)))
    kerb = face + 0.4 + TRUCK_TAIL_TO_WHEEL
    barrier_x = face - BARRIER_UP
    # The barrier stands a barrel's height over the chute, so it lets them go soon after the button.
    barrier_foot = chute_top[1] + (chute_top[0] - barrier_x) * math.tan(math.radians(slope)) + 0.7 - BARRIER_HEIGHT
    # Measured along the chute from its lower end: the first barrel's top corner, which leans
    # furthest down the chute, stands clear of the barrier.
    a = math.radians(slope)
    lean = BARREL[0] / 2 * math.cos(a) + BARREL[1] * math.sin(a)
    first = (chute_top[0] - (barrier_x - 0.3 - lean - 0.05)) / math.cos(a)
    barrels = [(kind, f"Barrel{i + 1}", on_slope(chute_top, slope, first + SPACING * i, BARREL)) for i, kind in
               enumerate(["BarrelBlue", "BarrelRed"])]
    site(content, 1, terrain=ground,
         vehicles=[("Truck", "Truck", (face + 11.0, ROAD + 0.98))],
         items=[(kind, name, pos, {".": {"rotation": -slope - 90}}) for kind, name, pos in barrels],
         goal=((100.0, 2.5), (6, 4), "Truck"),
         props=[chute("Chute", chute_top, slope_len + overhang / math.cos(math.radians(slope)) + 0.6, slope, plate),
                SinkingBarrier("Barrier", (barrier_x, round(barrier_foot, 3)), "DockButton"),
                WallButton("DockButton", face, 1.02, length=0.9),
                # The kerb stops the rear wheel once the tailgate has pressed the plate, so the
                # truck comes to rest against the dock, not bounced off the plate.
                Block("Kerb", ((face + kerb) / 2, KERB_HEIGHT / 2), (kerb - face, KERB_HEIGHT), LEDGE),
                HintArrow("ArrowButton", (face + 2.6, 1.0), "left")])
