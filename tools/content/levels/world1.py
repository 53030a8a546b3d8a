"""World 1's level scenes (scenes/1-L.json) and their terrain and scenery pictures.

A level here is a short description: its terrain line, its vehicles and items (prefab
instances), its props and its goal area; scenekit.levels writes what every level shares.
"""
from scenekit import component, field_overrides, game_object, prefab_instance
from scenekit.levels import DOCK, LEDGE, STONE, Block, HeightBar, Kept, Pusher, dock, level, stop_ledge, walled
from scenekit.outlines import Outline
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
    # 1-5: the crane stacks the two containers in the yard's place at the end of its trolley
    # run: the blue one, right under its hook at the start, at the bottom, then the red one,
    # which waits at the other end of the run (brought in from the crane's usual end stop, so
    # it stands clear of the tower and of the blue one), on top. Every pick and every drop
    # happens at a stop of the trolley, so the hook catches each container at its middle and
    # sets it down square.
    crane5 = -10.0
    trolley_start, near_stop, far_stop = crane5 + 6.0, crane5 + 2.8, crane5 + 13.5
    container_h = 1.3
    site(content, 5, terrain=walled([(-30, 0), (30, 0)]),
         vehicles=[("Crane", "Crane", (crane5, 0),
                    field_overrides("SliderJoint2D", "Arm3", upperTranslation=trolley_start - near_stop))],
         items=[("ContainerBlue", "ContainerBlue", (trolley_start, container_h / 2)),
                ("ContainerRed", "ContainerRed", (near_stop, container_h / 2))],
         goal="Crane",
         props=[Outline("ContainerBlue", "ContainerBlue", (far_stop, container_h / 2),
                        script="ContainerBlue1OutlineScript", colour="#2f7fd8ff"),
                Outline("ContainerRed", "ContainerRed", (far_stop, container_h * 1.5),
                        script="ContainerRed1OutlineScript", colour="#d84a2fff")])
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
    # 1-10: the bulldozer shoves the container off the dock onto the long truck, and the
    # wrecking ball brings down the concrete wall across the road before the truck drives on.
    # The bulldozer's cab stops under a bar on the dock once its blade has shoved the container
    # clear of the edge, so it never follows the container down. The excavator backs up until
    # its cab meets the height bar over the road, which the loaded truck passes under; charging
    # the wall from there, the ball swings forward as it strikes. A lintel over the wall stops
    # the excavator's arm, so the ball never swings past the wall's last block.
    edge, top = -20.0, 1.7  # the dock's edge, over the truck's tailgate, and its height
    container_x = edge - 0.6  # the container's middle, on the dock
    blade = 2.19  # the bulldozer's blade face, ahead of its root
    dozer_x = container_x - 1.5 - 0.5 - blade
    dozer_bar = edge + 0.3 - blade + 0.2  # where the cab meets the bar: the blade 0.3 past the edge
    wall_x = 17.0
    ball = "ExcavatorWithWreckingBall/Grab"
    blocks = [prefab_instance("BetoniHarkko", f"Block{i + 1}", (wall_x, 0.6 + 1.2 * i),
                              {".": {"fields": {"BetoniHarkkoExplodingScript": {"WreckingBall": ball}}}})
              for i in range(3)]
    wall = game_object("StoneWallManager", [component("StoneWallManager", betoniHarkko1="Block1",
                                                      betoniHarkko2="Block2", betoniHarkko3="Block3")])
    face = wall_x - 0.6
    site(content, 10, terrain=walled([(-60, 0), (50, 0)]),
         vehicles=[("Bulldozer", "Bulldozer", (dozer_x, top)), ("LongTruck", "LongTruck", (edge + 3.45, 0.98)),
                   ("ExcavatorWithWreckingBall", "ExcavatorWithWreckingBall", (10.0, 0.98))],
         items=[("Container", "Container", (container_x, top + 0.66))],
         goal=((40, 2.5), (6, 4), "LongTruck"),
         props=[dock(top, -60, edge),
                # Over the bulldozer's cab (2.15 high), clear of the container as it tips off.
                HeightBar("DozerBar", dozer_bar, dozer_bar + 0.6, 1.9, floor=top),
                # Over the loaded truck (2.26 high), under the excavator's cab (2.72).
                HeightBar("HeightBar", -12.775, -10.425, 2.45),
                HeightBar("Lintel", face - 1.6, face + 1.3, 3.7),
                *[Kept(b) for b in blocks], Kept(wall)])
    # 1-11: the flipped crane stacks the wooden crate and the explosive crate in their place
    # at the far stop of its trolley, beyond a wall that both must be hoisted over. As in 1-5
    # the crate waits under the hook and the explosive one at the near stop (brought in clear of
    # the tower), so every pick and drop happens at a stop.
    crane11 = 12.0
    trolley11, near11, far11 = crane11 - 6.0, crane11 - 2.5, crane11 - 13.5
    crate_h = 0.9
    site(content, 11, terrain=walled([(-30, 0), (30, 0)]),
         vehicles=[("CraneFlipped", "CraneF", (crane11, 0),
                    field_overrides("SliderJoint2D", "Arm3", lowerTranslation=trolley11 - near11))],
         items=[("Crate1Light", "Crate", (trolley11, crate_h / 2)), ("CrateTNT", "CrateTNT", (near11, crate_h / 2))],
         goal="CraneF",
         props=[Block("Wall", ((trolley11 + far11) / 2, 1.2), (0.8, 2.4), STONE),
                Outline("Crate", "Crate1Light", (far11, crate_h / 2)),
                Outline("CrateTNT", "CrateTNT", (far11, crate_h * 1.5), script="CrateTNTOutlineScript",
                        colour="#e53935ff")])
    # 1-12: drive the truck over the hills to the flag; a wall behind it keeps it on the map.
    site(content, 12, terrain=walled([(-40, 0), (8, 0), (14, 1.5), (20, 1.5), (26, 0), (34, 0), (40, -2), (48, -2), (55, 1),
                          (62, 1), (70, 3), (78, 3), (86, 0), (100, 0), (108, 2), (114, 0), (150, 0)]),
          vehicles=[("Truck", "Truck", (-8, 0.98))], items=[],
          goal=((140, 2.5), (6, 4), "Truck"))
