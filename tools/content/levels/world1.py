"""World 1's level scenes (scenes/1-L.json) and their terrain and scenery pictures.

A level here is a short description: its terrain line, its vehicles and items (prefab
instances), its props and its goal area; scenekit.levels writes what every level shares.
"""
from scenekit.levels import DOCK, LEDGE, Block, Pusher, dock, level, stop_ledge, walled
from scenekit.props import BridgeBuild, BridgePart
from scenekit.scenery import Backdrop, Gantry

ROAD = [(-40, 0), (30, 0), (36, 1.2), (42, 1.2), (48, 0), (125, 0)]
FLAT = walled(ROAD)


def site(content, number, terrain, props=(), **rest):
    """A level of world 1: its building site under world 1's sky."""
    level(content, 1, number, terrain=terrain, props=[Backdrop(1, terrain[0][0], terrain[-1][0]), *props], **rest)


def generate(content):
    # 1-1: the flipped van backs up to a stop ledge at the dock's edge; its rear bumper pushes
    # the pallet off the ledge onto the truck's bed. The ledge is taller than the van's wheels,
    # so holding on as long as a player likes never takes the van over the edge after it.
    ledge1 = (-5.75, -5.2, 0.48)  # left, right, height
    site(content, 1, terrain=FLAT,
          vehicles=[("VanFlipped", "VanF", (ledge1[0] - 6.0, 2.95)), ("Truck", "Truck", (-2.7, 0.98))],
          items=[("PalletSpecial", "Pallet", (ledge1[0] + 0.3, 2.0 + ledge1[2] + 0.13))],
          goal=((110, 2.5), (6, 4), "Truck"),
          props=[dock(2.0, -30, ledge1[1]), stop_ledge(ledge1, 2.0)])
    # 1-2: the flipped truck backs its tailgate into the crates stacked on a stop ledge; the
    # ledge is taller than its wheels, so holding on too long cannot roll it off the dock.
    ledge2 = (-5.8, -5.2, 0.48)  # left, right, height
    site(content, 2, terrain=FLAT,
          vehicles=[("TruckFlipped", "TruckF", (ledge2[0] - 3.5, 2.98)), ("Truck", "Truck", (-2.7, 0.98))],
          items=[("Crate1Light", "Crate1", (ledge2[0] + 0.5, 2.0 + ledge2[2] + 0.46)),
                 ("Crate1Light", "Crate2", (ledge2[0] + 0.5, 2.0 + ledge2[2] + 1.37))],
          goal=((110, 2.5), (6, 4), "Truck"),
          props=[dock(2.0, -30, ledge2[1]), stop_ledge(ledge2, 2.0)])
    # 1-3: the stones wait stacked on a stop ledge at the end of a platform that overhangs the
    # tipper's bed. The ledge is taller than the small truck's wheels, so the truck can push as
    # long as it likes without following the stones down; its nose reaches far enough over the
    # ledge to tip the pile. The stones land in the bed's front half (loaded at its tail, the
    # tipper's front wheels lose their grip) but short of the front wall, where they would stack.
    quarry = 3.0
    ledge = (-5.65, -5.1, 0.48)  # left, right, height
    stone_x = ledge[0] + 0.45
    site(content, 3, terrain=FLAT,
          vehicles=[("Truck", "Truck", (ledge[0] - 6.0, quarry + 0.98)), ("BigTruck", "BigTruck", (-3.3, 1.12))],
          items=[("Stone", "Stone1", (stone_x, quarry + ledge[2] + 0.33)),
                 ("Stone", "Stone2", (stone_x, quarry + ledge[2] + 0.99))],
          goal=((100, 2.5), (6, 4), "BigTruck"),
          props=[dock(quarry, -30, -6.6, "Quarry"),
                 Block("Platform", ((-6.6 + ledge[1]) / 2, quarry - 0.25), (ledge[1] + 6.6, 0.5), DOCK),
                 stop_ledge(ledge, quarry)])
    # 1-4: the bulldozer pushes the crates stacked on a stop ledge at the dock's edge onto the
    # long truck's bed below. The ledge is taller than the bulldozer's road wheels, so it cannot
    # follow the crates over the edge. The crane and the flipped long truck that brought the
    # bulldozer stand on the dock behind it.
    ledge4 = (3.4, 4.0, 0.48)  # left, right, height
    # The long truck is quick: its road runs further than the others' so the level lasts.
    site(content, 4, terrain=walled(ROAD + [(160, 0)]),
          vehicles=[("Bulldozer", "Bulldozer", (ledge4[0] - 6.0, 2.0)), ("LongTruck", "LongTruck", (7.6, 0.98)),
                    ("Crane", "Crane", (-14, 2.0)), ("LongTruckFlipped", "LongTruckF", (-27, 2.98))],
          items=[("Crate1Light", "Crate1", (ledge4[0] + 0.5, 2.0 + ledge4[2] + 0.46)),
                 ("Crate1Light", "Crate2", (ledge4[0] + 0.5, 2.0 + ledge4[2] + 1.37))],
          goal=((145, 2.5), (6, 4), "LongTruck"),
          props=[dock(2.0, -30, ledge4[1]), stop_ledge(ledge4, 2.0)])
    # 1-6: a crane on each side of a broken road lays one bridge part each into the recess
    # over the two pits; then the truck drives across to the flag. Each part lies on a shelf
    # right under its crane's hook, and each slot lies under the far end of that crane's
    # trolley run, so running the trolley to its stop brings the part over its slot. The slots
    # are 0.4 deep, as thick as a part: a laid part rests on a ledge and the pier between the
    # pits, its top flush with the road.
    slot1 = 0.0                      # centre of the left slot; the right one is a part further on
    slot2 = slot1 + 3.05
    deep, pit = 0.4, 3.4
    recess = (slot1 - 1.525, slot2 + 1.525)
    pier = (slot1 + 1.125, slot1 + 1.925)
    crane_x, crane_f_x = slot1 - 13.5, slot2 + 13.5  # trolley runs end 13.5 beyond the towers
    shelf_top = 4.0
    bridge_road = walled([(-30, 0), (recess[0], 0), (recess[0], -deep), (recess[0] + 0.625, -deep),
                          (recess[0] + 0.625, -pit), (pier[0], -pit), (pier[0], -deep), (pier[1], -deep),
                          (pier[1], -pit), (recess[1] - 0.625, -pit), (recess[1] - 0.625, -deep),
                          (recess[1], -deep), (recess[1], 0), (30, 0)])
    site(content, 6, terrain=bridge_road,
         vehicles=[("Crane", "Crane", (crane_x, 0)), ("CraneFlipped", "CraneF", (crane_f_x, 0)),
                   ("Truck", "Truck", (-6.5, 0.98))],
         items=[],
         goal=((9.5, 2.5), (6, 4), "Truck"),
         props=[Gantry("Gantry1", (crane_x + 4.2, 0), 3.6, shelf_top), Gantry("Gantry2", (crane_f_x - 7.8, 0), 3.6, shelf_top),
                Block("Shelf1", (crane_x + 6, shelf_top - 0.15), (3.4, 0.3), DOCK),
                Block("Shelf2", (crane_f_x - 6, shelf_top - 0.15), (3.4, 0.3), DOCK),
                BridgeBuild(outline1=(slot1, -deep / 2), outline2=(slot2, -deep / 2)),
                BridgePart("BridgeDeckA", "BridgePart1", (crane_x + 6, shelf_top + 0.2)),
                BridgePart("BridgeDeckB", "BridgePart2", (crane_f_x - 6, shelf_top + 0.2))])
    # 1-7: the forklift slips its lowered forks under the pallet, lifts it over the truck's
    # tailgate and sets it down on the bed; the flipped truck that brought the forklift stands
    # parked behind it.
    site(content, 7, terrain=FLAT,
          vehicles=[("Forklift", "Forklift", (-10, 0)), ("Truck", "Truck", (6, 0.98)),
                    ("TruckFlipped", "TruckF", (-19, 0.98))],
          items=[("PalletSpecial", "Pallet", (-4.5, 0.13))],
          goal=((110, 2.5), (6, 4), "Truck"))
    # 1-8: the grab excavator squeezes the stone in its jaw, lifts it over the long truck's
    # tailgate and lets it slide into the bed; then the truck takes it to the flag. The flipped
    # excavator and the flipped big truck stand parked behind, out of the road.
    site(content, 8, terrain=FLAT,
          vehicles=[("ExcavatorWithGrab", "ExcavatorWithGrab", (-18, 0.98)), ("LongTruck", "LongTruck", (-10.2, 0.98)),
                    ("BigTruckFlipped", "BigTruckF", (-36, 1.12)),
                    ("ExcavatorWithGrabFlipped", "ExcavatorWithGrabF", (-26, 0.98))],
          items=[("Stone", "Stone1", (-14.67, 0.33))],
          goal=((110, 2.5), (6, 4), "LongTruck"))
    # 1-9: the items wait on a high dock above a chute that drops them onto the bed.
    site(content, 9, terrain=FLAT,
          vehicles=[("VanFlipped", "VanF", (-14.9, 4.45)), ("Truck", "Truck", (-2.7, 0.98))],
          items=[("Crate1Light", "Crate", (-8.75, 3.97)), ("BarrelRed", "Barrel", (-9.75, 3.97)),
                 ("CrateSmall", "CrateSmall", (-10.6, 3.82))],
          goal=((105, 2.5), (6, 4), "Truck"),
          props=[dock(3.5, -30, -8.2, "HighDock"), Pusher("Beam", (-11.5, 4.0)),
                 Block("Chute", (-6.75, 2.7), (3.2, 0.2), LEDGE, rotation=-24, friction=0.15)])
    # 1-12: drive the truck over the hills to the flag; a wall behind it keeps it on the map.
    site(content, 12, terrain=walled([(-40, 0), (8, 0), (14, 1.5), (20, 1.5), (26, 0), (34, 0), (40, -2), (48, -2), (55, 1),
                          (62, 1), (70, 3), (78, 3), (86, 0), (100, 0), (108, 2), (114, 0), (150, 0)]),
          vehicles=[("Truck", "Truck", (-8, 0.98))], items=[],
          goal=((140, 2.5), (6, 4), "Truck"))

