"""World 9's level scenes (scenes/9-L.json) and their terrain and scenery pictures: the night
site, where the trucks tow a trailer.

A level here is a short description: its terrain line, its vehicles and items (prefab
instances), its props and its goal area; scenekit.levels writes what every level shares.
"""
from scenekit.hitch import HitchedTrailer
from scenekit.hopper import HopperFloor
from scenekit.levels import level, walled
from scenekit.props import FloorButton
from scenekit.scenery import Backdrop, Gantry

CAR_Y = 0.98  # a truck's origin standing on the ground
# From the trailer's origin (its wheel) back to its closed back door, and on to the truck it
# is hitched to.
TRAILER_REAR = 1.76
TOW_LENGTH = 5.1


def site(content, number, terrain, props=(), **rest):
    """A level of world 9: its building site under world 9's night sky."""
    level(content, 9, number, terrain=terrain, props=[Backdrop(9, terrain[0][0], terrain[-1][0]), *props], **rest)


def generate(content):
    level_9_1(content)


def level_9_1(content):
    # 9-1: the crates wait in a hopper at the road's end. Backing into the end wall, the truck
    # pushes its trailer under the hopper; in the last half metre before the trailer meets the
    # wall its wheel rolls onto the floor button, the hopper's floor slides into the wall and
    # the crates drop onto the bed, so no player has to stop on a spot. Then the truck tows them
    # to the flag.
    end = -20.0  # the road's left end: the wall rises from here
    # Where the wheel stops with the back door closed against the wall; with the door swung
    # open (it does when the trailer stops hard backing up) it stops on the plate's far end.
    wheel = end + TRAILER_REAR
    button = wheel - 0.3
    recess = (button - 1.25, button + 1.25, 0.55)  # left, right, depth
    truck = (wheel + 8.0 + TOW_LENGTH, CAR_Y)  # the hopper in view from the start
    hopper_y = 3.5  # the floor's middle
    # The floor's left end stands out from the wall, so the crates wait over the part of the bed
    # that lies under them whether the trailer stops with its back door shut against the wall or
    # swung open (it swings open when the trailer stops hard backing up).
    hopper = end + 0.5
    crate_y = hopper_y + 0.3 + 0.45
    # The trailer has no drive to lift its loaded wheel out of the recess: a ramp up from the
    # pressed plate lets the truck tow it out.
    site(content, 1, terrain=walled([(end, 0), (recess[0], 0), (recess[0], -recess[2]), (recess[1], -recess[2]),
                                     (recess[1], -0.4), (recess[1] + 1.6, 0), (80, 0)]),
         vehicles=[("Truck", "Truck", truck)],
         items=[("Crate1Light", "Crate1", (hopper + 1.0, crate_y)), ("Crate1Light", "Crate2", (hopper + 2.1, crate_y))],
         goal=((70.0, 2.5), (6, 4), ("Truck", "Trailer")),
         props=[HopperFloor("HopperFloor", (hopper, hopper_y), "HopperButton", facing="left"),
                FloorButton("HopperButton", (button, -0.15)),
                Gantry("HopperGantry", (end, 0), 4.5, hopper_y + 1.2),
                HitchedTrailer("Trailer", "Truck", "Truck", truck)])
