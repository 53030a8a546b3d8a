"""World 2's level scenes (scenes/2-L.json) and their terrain and scenery pictures.

A level here is a short description like world 1's: its terrain line, its vehicles and items,
its props and its goal area; scenekit.levels writes what every level shares.
"""
from scenekit.levels import DOCK, Block, dock, level, stop_ledge, walled
from scenekit.hopper import HopperFloor
from scenekit.outlines import Outline
from scenekit.props import FloorButton
from scenekit.scenery import Backdrop, Gantry

ROAD = [(-40, 0), (30, 0), (36, 1.2), (42, 1.2), (48, 0), (125, 0)]
FLAT = walled(ROAD)
CAR_Y = 0.98  # the root of a truck, a van or an excavator standing on the road
BIG_TRUCK_Y = 1.12


def site(content, number, terrain, props=(), **rest):
    """A level of world 2: its building site under world 2's autumn sky."""
    level(content, 2, number, terrain=terrain, props=[Backdrop(2, terrain[0][0], terrain[-1][0]), *props], **rest)


def generate(content):
    # 2-1: the bulldozer pushes the stacked stones off the quarry's ledge; they drop from the
    # platform that overhangs the tipper's bed into its front half. The ledge is taller than the
    # bulldozer's road wheels, so it can push as long as a player likes and never follows them.
    quarry = 3.0
    ledge = (-5.65, -5.1, 0.48)  # left, right, height
    stone_x = ledge[0] + 0.45
    site(content, 1, terrain=FLAT,
         vehicles=[("Bulldozer", "Bulldozer", (ledge[0] - 6.0, quarry)),
                   ("BigTruck", "BigTruck", (-3.3, BIG_TRUCK_Y))],
         items=[("Stone", "Stone1", (stone_x, quarry + ledge[2] + 0.33)),
                ("Stone", "Stone2", (stone_x, quarry + ledge[2] + 0.99))],
         goal=((100, 2.5), (6, 4), "BigTruck"),
         props=[dock(quarry, -30, -6.6, "Quarry"),
                Block("Platform", ((-6.6 + ledge[1]) / 2, quarry - 0.25), (ledge[1] + 6.6, 0.5), DOCK),
                stop_ledge(ledge, quarry)])
    # 2-3: the big truck noses the stacked barrels off the narrow ledge at the dock's edge onto
    # the truck's bed; it starts close to the ledge, so it bumps them gently enough to land
    # lying in the bed. The ledge is taller than its wheels' radius, so it stops there however
    # long a player holds on. The wrecking-ball excavator stands on the road ahead of the truck
    # and holds it back: the truck's prompt points at the red button that removes it. The
    # flipped big truck stands parked on the dock.
    ledge3 = (-5.5, -5.2, 0.65)  # left, right, height
    barrel_x = ledge3[0] + 0.15  # over the ledge, its side within reach of the big truck's cab
    site(content, 3, terrain=FLAT,
         vehicles=[("BigTruck", "BigTruck", (ledge3[0] - 3.3, 2.0 + BIG_TRUCK_Y)), ("Truck", "Truck", (-1.7, CAR_Y)),
                   ("BigTruckFlipped", "BigTruckF", (-22, 2.0 + BIG_TRUCK_Y)),
                   ("ExcavatorWithWreckingBall", "ExcavatorWithWreckingBall", (4.5, CAR_Y))],
         items=[("BarrelBlue", "Barrel1", (barrel_x, 2.0 + ledge3[2] + 0.45)),
                ("BarrelRed", "Barrel2", (barrel_x, 2.0 + ledge3[2] + 1.35))],
         goal=((110, 2.5), (6, 4), "Truck"),
         props=[dock(2.0, -30, ledge3[1]), stop_ledge(ledge3, 2.0)])
    # 2-6: the crane stacks the crate and the barrel in their outlines at the far end of its jib.
    # The crate waits under the hook, the barrel at the jib's inner end: both ends of the
    # trolley's run stop it, so a player holds a button as long as they like and the loads
    # come down where the outlines are.
    crane6 = -10.0
    inner, start, outer = crane6 + 1.55, crane6 + 6.0, crane6 + 13.5  # the hook over the trolley's stops
    site(content, 6, terrain=FLAT,
         vehicles=[("Crane", "Crane", (crane6, 0))],
         items=[("Crate1Light", "Crate", (start, 0.45)), ("BarrelBlue", "Barrel", (inner, 0.45))],
         goal="Crane",
         props=[Outline("Crate", "Crate1Light", (outer, 0.45)), Outline("Barrel", "BarrelBlue", (outer, 1.35))])
    # 2-10: the stones wait in a hopper at the road's end, on a floor that slides into the end
    # wall once the floor button is pressed. Backing into the wall, the flipped big truck rolls
    # over the button and stands with its bed under the hopper; the stones drop in as the floor
    # slides away, so no player has to stop the truck on a spot.
    end = 40.0  # the road's right end: the wall rises from here
    hopper_y = 3.5  # the floor's middle
    front_wheel = end - 2.5 - 1.7  # where the front wheel stands with the truck against the wall
    recess = (front_wheel - 1.25, front_wheel + 1.25, 0.55)  # left, right, depth
    road10 = [(-40, 0), (recess[0], 0), (recess[0], -recess[2]), (recess[1], -recess[2]), (recess[1], 0), (end, 0)]
    stone_y = hopper_y + 0.3 + 0.33
    site(content, 10, terrain=walled(road10),
         vehicles=[("BigTruckFlipped", "BigTruckF", (end - 14, BIG_TRUCK_Y))],
         items=[("Stone", "Stone1", (end - 0.6, stone_y)), ("Stone", "Stone2", (end - 1.5, stone_y))],
         goal=((-35, 2.5), (6, 4), "BigTruckF"),
         props=[HopperFloor("HopperFloor", (end + 0.35, hopper_y), "HopperButton"),
                FloorButton("HopperButton", (front_wheel, -0.15)),
                Gantry("HopperGantry", (end - 4.5, 0), 4.5, hopper_y + 1.2)])
    # 2-12: the crane builds a stack of three in the outlines at the far end of its jib: the big
    # crate from under its hook first, then the crate and the barrel it stands on from the jib's
    # inner end. The outlines' sizes tell which item goes where; the trolley's stops spare a
    # player exact timing, as in 2-6.
    crane12 = -10.0
    inner12, start12, outer12 = crane12 + 1.55, crane12 + 6.0, crane12 + 13.5
    site(content, 12, terrain=FLAT,
         vehicles=[("Crane", "Crane", (crane12, 0))],
         items=[("Crate2Light", "BigCrate", (start12, 0.5)), ("BarrelBlue", "Barrel", (inner12, 0.45)),
                ("Crate1Light", "Crate", (inner12, 1.35))],
         goal="Crane",
         props=[Outline("BigCrate", "Crate2Light", (outer12, 0.5)), Outline("Crate", "Crate1Light", (outer12, 1.45)),
                Outline("Barrel", "BarrelBlue", (outer12, 2.35))])
