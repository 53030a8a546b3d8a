"""World 2's level scenes (scenes/2-L.json) and their terrain and scenery pictures.

A level here is a short description like world 1's: its terrain line, its vehicles and items,
its props and its goal area; scenekit.levels writes what every level shares.
"""
from scenekit.levels import DOCK, LEDGE, Block, dock, level, stop_ledge, walled
from scenekit.hopper import HopperFloor
from scenekit.outlines import Outline
from scenekit.props import FloorButton
from scenekit.scenery import Backdrop, Gantry

ROAD = [(-40, 0), (30, 0), (36, 1.2), (42, 1.2), (48, 0), (125, 0)]
FLAT = walled(ROAD)
CAR_Y = 0.98  # the root of a truck, a van or an excavator standing on the road
BIG_TRUCK_Y = 1.12
TRUCK_BED_TOP = 0.96  # the truck's and the long truck's bed floor, standing on the road


def crane_stops(crane_x):
    """Where the crane's hook hangs with the trolley at the jib's inner end, where it starts and
    at the jib's far end: the two ends stop the trolley, so a run held to its end is exact."""
    return crane_x + 1.55, crane_x + 6.0, crane_x + 13.5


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
    # 2-5: the caterpillar's lowered bucket sweeps the pallet and the crates on it off the dock's
    # edge into the bed of the flipped long truck below. The bucket passes through the stop
    # ledge behind the pallet, which stops the caterpillar's road wheels once the bucket has
    # gone past the edge, so a player can push as long as they like. Lowered to the dock's
    # floor, the bucket catches the pallet; held down far longer, it sinks past it.
    edge5, top5 = 0.0, 2.0  # the dock's left edge and its top
    ledge5 = (edge5 + 2.2, edge5 + 2.8, 0.48)  # left, right, height
    site(content, 5, terrain=walled([(-100, 0), (40, 0)]),
         vehicles=[("Caterpillar", "Caterpillar", (ledge5[1] + 1.5 + 3.0, top5)),
                   ("LongTruckFlipped", "LongTruckF", (edge5 - 0.2 - 3.3, CAR_Y))],
         items=[("PalletSpecial", "Pallet", (edge5 + 0.7, top5 + 0.125)),
                ("CrateSmall", "Crate1", (edge5 + 0.4, top5 + 0.25 + 0.3)),
                ("CrateSmall", "Crate2", (edge5 + 1.0, top5 + 0.25 + 0.3))],
         goal=((-90, 2.5), (6, 4), "LongTruckF"),
         props=[Block("Dock", ((edge5 + 40) / 2, top5 / 2), (40 - edge5, top5), DOCK), stop_ledge(ledge5, top5)])
    # 2-6: the crane stacks the crate and the barrel in their outlines at the far end of its jib.
    # The crate waits under the hook, the barrel at the jib's inner end: both ends of the
    # trolley's run stop it, so a player holds a button as long as they like and the loads
    # come down where the outlines are.
    crane6 = -10.0
    inner, start, outer = crane_stops(crane6)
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
    # 2-11: the crane loads the crate and then the explosive crate onto the truck parked under
    # the far end of its jib. The crate lands at the back of the bed; the truck then backs up
    # to the ledge behind it, which brings the front of the bed under the hook, where the
    # explosive crate's outline shows that it belongs. Hooks never set it off. The explosive
    # crate waits on a plinth beside the crane's foot, which it would otherwise overlap.
    crane11 = -10.0
    inner11, start11, outer11 = crane_stops(crane11)
    truck11 = outer11 + 1.5  # the hook over the back of the bed
    backed11 = outer11 + 0.1  # the hook over the front of the bed once the truck has backed up
    rear11 = (backed11 - 1.9 - 0.6, backed11 - 1.9, 0.48)  # left, right, height: stops its rear wheel
    site(content, 11, terrain=FLAT,
         vehicles=[("Truck", "Truck", (truck11, CAR_Y)), ("Crane", "Crane", (crane11, 0))], first="Crane",
         items=[("Crate1Light", "Crate", (start11, 0.45)), ("CrateTNT", "CrateTNT", (inner11, 0.5 + 0.45))],
         goal=((110, 2.5), (6, 4), "Truck"),
         props=[stop_ledge(rear11, 0.0), Block("Plinth", (inner11 + 0.05, 0.25), (0.6, 0.5), LEDGE),
                Outline("CrateTNT", "CrateTNT", (outer11, TRUCK_BED_TOP + 0.45), script="CrateTNTOutlineScript")])
    # 2-12: the crane builds a stack of three in the outlines at the far end of its jib: the big
    # crate from under its hook first, then the crate and the barrel it stands on from the jib's
    # inner end. The outlines' sizes tell which item goes where; the trolley's stops spare a
    # player exact timing, as in 2-6.
    crane12 = -10.0
    inner12, start12, outer12 = crane_stops(crane12)
    site(content, 12, terrain=FLAT,
         vehicles=[("Crane", "Crane", (crane12, 0))],
         items=[("Crate2Light", "BigCrate", (start12, 0.5)), ("BarrelBlue", "Barrel", (inner12, 0.45)),
                ("Crate1Light", "Crate", (inner12, 1.35))],
         goal="Crane",
         props=[Outline("BigCrate", "Crate2Light", (outer12, 0.5)), Outline("Crate", "Crate1Light", (outer12, 1.45)),
                Outline("Barrel", "BarrelBlue", (outer12, 2.35))])
