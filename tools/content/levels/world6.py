"""World 6's level scenes (scenes/6-L.json) and their terrain and scenery pictures: the harbour.

A level here is a short description: its terrain line, its vehicles and items (prefab
instances), its props and its goal area; scenekit.levels writes what every level shares.
"""
from scenekit.levels import DOCK, LEDGE, Block, Pusher, dock, level, stop_ledge, walled
from scenekit.outlines import Outline
from scenekit.scene import field_overrides
from scenekit.scenery import Backdrop, Gantry

FLAT = walled([(-40, 0), (125, 0)])
CAR_Y = 0.98  # a vehicle root standing on the ground
BIG_TRUCK_Y = 1.12
# A container stands taller than a tipper's load area reaches; where one is the load, the area
# reaches higher (its bed is as long as the container, so its width stays).
CONTAINER_AREA = field_overrides("BoxCollider2D", "Loader/CheckingArea", size=[3.3, 1.6], offset=[0, 0.3])


def site(content, number, terrain, props=(), **rest):
    """A level of world 6: its site under the harbour's sky."""
    level(content, 6, number, terrain=terrain, props=[Backdrop(6, terrain[0][0], terrain[-1][0]), *props], **rest)


def generate(content):
    # 6-1: the small truck shoves a beam along a high dock; the items ahead of it slide down a
    # chute into the tipper's open bed, and the tipper takes them to the flag. A height bar at
    # the dock's edge lets the beam under but stops the truck's cab, so holding on as long as
    # a player likes never takes the truck off the dock.
    bar = (-9.4, -8.2, 3.5 + 1.3)  # left, right, underside
    site(content, 1, terrain=FLAT,
         vehicles=[("BigTruck", "BigTruck", (-3.1, 1.12)), ("Truck", "Truck", (-15.5, 4.48))],
         first="Truck",
         items=[("Crate1Light", "Crate", (-8.75, 3.97)), ("BarrelBlue", "Barrel", (-9.75, 3.97)),
                ("CrateSmall", "CrateSmall", (-10.6, 3.82))],
         goal=((110, 2.5), (6, 4), "BigTruck"),
         props=[dock(3.5, -30, -8.2, "HighDock"), Pusher("Beam", (-12.0, 4.0)),
                Block("Chute", (-6.75, 2.7), (3.2, 0.2), LEDGE, rotation=-24, friction=0.15),
                Gantry("HeightBarPosts", (bar[0], 3.5), bar[1] - bar[0], bar[2] + 0.4 - 3.5),
                Block("HeightBar", ((bar[0] + bar[1]) / 2, bar[2] + 0.2), (bar[1] - bar[0], 0.4), LEDGE)])
    # 6-2: the hook excavator lifts the crate under its hook, drives up to the kerb ahead of it
    # and lets go over the front of the truck's bed; it backs up to the kerb it started at,
    # edges forward to the barrel and sets it down behind the crate; then the truck takes them
    # to the flag. The kerbs, not a player's timing, decide where the first drive ends.
    site(content, 2, terrain=FLAT,
         vehicles=[("ExcavatorWithHook", "ExcavatorWithHook", (-18, CAR_Y)), ("Truck", "Truck", (-7.5, CAR_Y))],
         items=[("Crate1Light", "Crate", (-11.7, 0.45)), ("BarrelRed", "Barrel", (-10.4, 0.45))],
         goal=((110, 2.5), (6, 4), "Truck"),
         props=[stop_ledge((-21.5, -19.9, 0.6), 0.0), Block("Kerb", (-12.35, 0.3), (0.3, 0.6), LEDGE)])
    # 6-4: the flipped caterpillar scoops the pallet with the stone on it, drives up to the kerb
    # behind the tipper and tips both over its open back; then the tipper takes them to the
    # flag. The kerb, not a player's timing, decides where the bucket tips; the stone rides on
    # the pallet, so the two land flat and low, inside the bed's load area.
    site(content, 4, terrain=FLAT,
         vehicles=[("CaterpillarFlipped", "CaterpillarF", (-12, 0)), ("BigTruck", "BigTruck", (0.5, 1.12))],
         items=[("PalletSpecial", "Pallet", (-6.4, 0.13)), ("Stone", "Stone", (-6.4, 0.58))],
         goal=((110, 2.5), (6, 4), "BigTruck"),
         props=[stop_ledge((-2.5, -2.0, 0.5), 0.0)])
    # 6-6: the flipped crane lowers its hook onto the container, hoists it, runs the trolley to
    # the end of the jib, where the flipped tipper waits, and sets the container down on the
    # bed; then the tipper takes it to the flag on the left. The jib's end, not a player's
    # timing, decides where the container comes down.
    crane_x = 10.0
    site(content, 6, terrain=walled([(-125, 0), (40, 0)]),
         vehicles=[("CraneFlipped", "CraneF", (crane_x, 0)),
                   ("BigTruckFlipped", "BigTruckF", (crane_x - 14.3, BIG_TRUCK_Y), CONTAINER_AREA)],
         items=[("ContainerBlue", "Container", (crane_x - 6.0, 0.65))],
         goal=((-110, 2.5), (6, 4), "BigTruckF"))
    # 6-5: the two cranes face each other with the ends of their jibs over the long truck's bed:
    # the crane sets the blue container on the bed and the flipped crane stacks the red one on
    # top, each into its outline; then the truck drives the stack to the flag short of the
    # flipped crane's tower. The jibs' ends, not a player's timing, decide where the containers
    # come down. The truck's load area reaches as high as the stack.
    jib_reach = 13.5  # from a crane's tower to the end of its jib
    stack_area = field_overrides("BoxCollider2D", "Body/CheckingArea", size=[4.8, 2.8], offset=[0, 0.55])
    bed_top = CAR_Y - 0.02
    site(content, 5, terrain=FLAT,
         vehicles=[("Crane", "Crane", (-jib_reach, 0)), ("CraneFlipped", "CraneF", (jib_reach, 0)),
                   ("LongTruck", "LongTruck", (0.8, CAR_Y), stack_area)],
         items=[("ContainerBlue", "ContainerBlue", (-jib_reach + 6.0, 0.65)),
                ("ContainerRed", "ContainerRed", (jib_reach - 6.0, 0.65))],
         goal=((10.0, 2.5), (4, 4), "LongTruck"),
         props=[Outline("ContainerBlue", "ContainerBlue", (0, bed_top + 0.65), script="ContainerBlue1OutlineScript"),
                Outline("ContainerRed", "ContainerRed", (0, bed_top + 1.95), script="ContainerRed1OutlineScript")])
    # 6-9: the forklift drives the length of the yard and slips its forks under the pallet, which
    # waits against the low stand with the stone on it; the stand's edge stops the pallet and
    # the stone however hard the forklift arrives. It lifts the pallet, edges forward until its
    # front wheels meet the stand, lowers the pallet into its outline and backs away, leaving
    # nothing on its forks. The outlines leave room for a load that shifted a little. The
    # tractor and the flipped bulldozer stand parked beyond the stand.
    stand = (-3.0, 2.0, 0.3)  # left, right, top
    pallet_x = stand[0] + 0.95  # where the forks hold the pallet once the front wheels meet the stand
    wide = 0.6
    site(content, 9, terrain=walled([(-60, 0), (125, 0)]),
         vehicles=[("Forklift", "Forklift", (-58, 0)), ("Tractor", "Tractor", (16, 0)),
                   ("BulldozerFlipped", "BulldozerF", (24, 0))],
         items=[("PalletSpecial", "Pallet", (stand[0] - 0.65, 0.13)), ("Stone", "Stone", (stand[0] - 0.65, 0.58))],
         goal="Forklift",
         props=[Block("Stand", ((stand[0] + stand[1]) / 2, stand[2] / 2), (stand[1] - stand[0], stand[2]), DOCK),
                Outline("Pallet", "PalletSpecial", (pallet_x, stand[2] + 0.13), slack=wide),
                Outline("Stone", "Stone", (pallet_x, stand[2] + 0.58), slack=wide)])
    # 6-12: the two cranes face each other with the ends of their jibs a crate's breadth apart
    # over the truck's bed: each hoists its crate off the top of a stack of pallets and sets it
    # down beside the other's; then the truck drives up to the flipped crane's stack, where
    # the flag is. The caterpillar that stacked the pallets stands parked behind the truck.
    # The jibs' ends, not a player's timing, decide where the crates come down.
    gap = 0.55  # from the bed's middle to each jib's end
    stack_top = 1.0
    site(content, 12, terrain=FLAT,
         vehicles=[("Crane", "Crane", (-gap - jib_reach, 0)), ("CraneFlipped", "CraneF", (gap + jib_reach, 0)),
                   ("Truck", "Truck", (0.8, CAR_Y)), ("Caterpillar", "Caterpillar", (-19.0, 0))],
         items=[("Crate1Light", "CrateLeft", (-gap - jib_reach + 6.0, stack_top + 0.45)),
                ("Crate3Dark", "CrateRight", (gap + jib_reach - 6.0, stack_top + 0.45))],
         goal=((6.0, 2.5), (3, 4), "Truck"),
         props=[Block("StackLeft", (-gap - jib_reach + 6.0, stack_top / 2), (1.4, stack_top), DOCK),
                Block("StackRight", (gap + jib_reach - 6.0, stack_top / 2), (1.4, stack_top), DOCK)])
