"""World 4's level scenes (scenes/4-L.json) and their terrain and scenery pictures.

A level here is a short description: its terrain line, its vehicles and items (prefab
instances), its props and its goal area; scenekit.levels writes what every level shares.
"""
from scenekit import prefab_instance
from scenekit.levels import DOCK, LEDGE, Block, Kept, dock, level, stop_ledge, walled
from scenekit.loading_dock import ROAD_RISE, LoadingDock
from scenekit.scene import field_overrides
from scenekit.scenery import Backdrop

BARREL_LYING = (0.9, 0.7)  # a barrel on its side: along the chute, and its height
TRUCK_TAIL_TO_WHEEL = 0.45  # from the truck's tailgate to the back of its rear wheel
LONG_TRUCK_TAIL_TO_WHEEL = 0.5
CRATE = (0.9, 0.9)  # Crate1Light and CrateTNT
SMALL_CRATE = (0.6, 0.6)
DECK_LENGTH, DECK_THICKNESS = 4.0, 0.4  # the sliding deck prefab's
LIP = 2.0  # the steel plates reaching out over the pit from each bank
TIPPER_AT = 7.6  # the tipper's middle from the excavator's: its open tail just clear of the bank
# Where one item may come to rest on another on the small truck's bed, its load area reaches
# two crates high.
TWO_HIGH_AREA = field_overrides("BoxCollider2D", "Body/CheckingArea", size=[2.9, 2.0], offset=[0, 0.5])


def site(content, number, terrain, props=(), **rest):
    """A level of world 4: its building site under world 4's sky."""
    level(content, 4, number, terrain=terrain, props=[Backdrop(4, terrain[0][0], terrain[-1][0]), *props], **rest)


def generate(content):
    level_4_1(content)
    level_4_4(content)
    level_4_5(content)
    level_4_7(content)
    level_4_8(content)
    level_4_9(content)
    level_4_10(content)
    level_4_11(content)
    level_4_12(content)


def level_4_1(content):
    # 4-1: the truck backs up to the loading dock; its tailgate presses the button that lets
    # the barrels slide down the chute into its bed (scenekit.loading_dock).
    dock = LoadingDock(-6.0, [(kind, f"Barrel{i + 1}", BARREL_LYING, -90) for i, kind in
                              enumerate(["BarrelBlue", "BarrelRed"])], TRUCK_TAIL_TO_WHEEL)
    road = ROAD_RISE
    site(content, 1, terrain=walled(dock.terrain(-40) + [(40, road), (46, 1.5), (52, 1.5), (58, road), (110, road)]),
         vehicles=[("Truck", "Truck", (dock.face + 11.0, road + 0.98))],
         items=dock.items(), goal=((100.0, 2.5), (6, 4), "Truck"), props=dock.props())


def level_4_4(content):
    # 4-4: the long truck collects a crate and two barrels at the dock as in 4-1 and carries them
    # over the humps to the flag. The longer run-up throws the load far enough along the long bed
    # for all three to lie flat; the higher plateau gives the three of them room on the chute.
    load = [("Crate1Light", "Crate", CRATE, 0), ("BarrelRed", "Barrel1", BARREL_LYING, -90),
            ("BarrelBlue", "Barrel2", BARREL_LYING, -90)]
    dock = LoadingDock(-6.0, load, LONG_TRUCK_TAIL_TO_WHEEL, run_up=4.5, plateau=4.6)
    road = ROAD_RISE
    humps = [(24, road), (28, 1.6), (32, road), (44, road), (47, 1.2), (50, road), (53, 1.2), (56, road),
             (70, road), (76, 2.4), (82, 2.4), (88, road), (120, road)]
    site(content, 4, terrain=walled(dock.terrain(-40) + humps),
         vehicles=[("LongTruck", "LongTruck", (dock.face + 12.0, road + 0.98))],
         items=dock.items(), goal=((110.0, 2.5), (6, 4), "LongTruck"), props=dock.props())


def level_4_5(content):
    # 4-5: the crane runs its trolley in to the tower, takes the top crate off the stack below,
    # runs out to the end of the jib over the truck's bed and sets it down; it runs back, takes
    # the crate below and stacks it on the first; then the truck drives them to the flag. The
    # ends of the trolley's run, not a player's timing, decide where the crates are picked up
    # and set down.
    jib_reach = 13.5  # from the crane's tower to the end of its jib
    crane_x, plinth_top = -jib_reach, 1.0
    stack_x = crane_x + 1.5  # under the trolley's stop by the tower
    site(content, 5, terrain=walled([(-40, 0), (60, 0)]),
         vehicles=[("Crane", "Crane", (crane_x, 0)), ("Truck", "Truck", (0.8, 0.98), TWO_HIGH_AREA)],
         items=[("Crate1Light", "CrateBottom", (stack_x, plinth_top + CRATE[1] / 2)),
                ("Crate3Dark", "CrateTop", (stack_x, plinth_top + CRATE[1] * 1.5))],
         goal=((48.0, 2.5), (6, 4), "Truck"),
         props=[Block("Plinth", (stack_x, plinth_top / 2), (1.4, plinth_top), DOCK)])


def level_4_7(content):
    # 4-7: the flipped forklift slips its forks under the pallet with the small crate on it,
    # lifts both over the flipped truck's tailgate and sets them down on the bed; then the truck
    # takes them to the flag. The flipped caterpillar that cleared the yard stands parked behind.
    site(content, 7, terrain=walled([(-76, 0), (40, 0)]),
         vehicles=[("ForkliftFlipped", "ForkliftF", (10.0, 0)), ("TruckFlipped", "TruckF", (-6.0, 0.98)),
                   ("CaterpillarFlipped", "CaterpillarF", (24.0, 0))],
         items=[("PalletSpecial", "Pallet", (4.5, 0.13)), ("CrateSmall", "Crate", (4.5, 0.56))],
         goal=((-66.0, 2.5), (6, 4), "TruckF"))


def level_4_8(content):
    # 4-8: the grab excavator stands on a bank above the tipper's open tail: it squeezes the
    # stone in its jaw, lifts it and swings the stick out, and the stone slips from the jaw into
    # the bed below; the tipper then takes it over a hill to the flag.
    grab, bank = -18.0, 1.5
    site(content, 8, terrain=walled([(-40, 0), (4, 0), (12, 2.0), (16, 2.0), (24, 0), (64, 0)]),
         vehicles=[("ExcavatorWithGrab", "ExcavatorWithGrab", (grab, bank + 0.98)),
                   ("BigTruck", "BigTruck", (grab + TIPPER_AT, 1.12))],
         items=[("Stone", "Stone", (grab + 3.33, bank + 0.33))],
         goal=((54.0, 2.5), (6, 4), "BigTruck"),
         props=[dock(bank, -40, grab + 4.6, "Bank")])


def level_4_9(content):
    # 4-9: the hook excavator lifts the crate, drives up to the kerb ahead of it and lets go over
    # the front of the truck's bed; it backs up to the ledge it started at, edges forward to the
    # barrel and sets it down behind the crate (or on it); then the truck takes both over a
    # hill to the flag. The kerb and the ledge, not a player's timing, decide where each drive
    # ends.
    site(content, 9, terrain=walled([(-40, 0), (14, 0), (22, 1.4), (27, 1.4), (35, 0), (80, 0)]),
         vehicles=[("ExcavatorWithHook", "ExcavatorWithHook", (-18, 0.98)),
                   ("Truck", "Truck", (-7.5, 0.98), TWO_HIGH_AREA)],
         items=[("Crate1Light", "Crate", (-11.7, 0.45)), ("BarrelBlue", "Barrel", (-10.4, 0.45))],
         goal=((68, 2.5), (6, 4), "Truck"),
         props=[stop_ledge((-21.5, -19.9, 0.6), 0.0), Block("Kerb", (-12.35, 0.3), (0.3, 0.6), LEDGE)])


def level_4_10(content):
    # 4-10: as in 4-7 the flipped forklift lifts the pallet, now with two small crates on it, onto
    # the flipped truck, which takes the load over two hills to the flag. The caterpillar and the
    # flipped grab excavator stand parked behind the forklift.
    site(content, 10, terrain=walled([(-104, 0), (-80, 0), (-72, 2.2), (-69, 2.2), (-61, 0), (-48, 0), (-40, 2.4),
                                      (-37, 2.4), (-29, 0), (50, 0)]),
         vehicles=[("ForkliftFlipped", "ForkliftF", (10.0, 0)), ("TruckFlipped", "TruckF", (-6.0, 0.98)),
                   ("Caterpillar", "Caterpillar", (24.0, 0)),
                   ("ExcavatorWithGrabFlipped", "ExcavatorWithGrabF", (36.0, 0.98))],
         items=[("PalletSpecial", "Pallet", (4.5, 0.13)), ("CrateSmall", "Crate1", (4.2, 0.56)),
                ("CrateSmall", "Crate2", (4.81, 0.56))],
         goal=((-94.0, 2.5), (6, 4), "TruckF"))


def level_4_11(content):
    # 4-11: the truck collects the explosive crate and a barrel at the dock, then crosses a pit on
    # the sliding deck, stretched to twice its length, which shuttles from bank to bank: wait for
    # it to join the plates over the pit, then drive across.
    load = [("CrateTNT", "CrateTNT", CRATE, 0), ("BarrelBlue", "Barrel", BARREL_LYING, -90)]
    dock = LoadingDock(-6.0, load, TRUCK_TAIL_TO_WHEEL, run_up=3.0)
    road = ROAD_RISE
    deck_length, travel, pit_depth = 8.0, 4.0, 3.0
    pit = (30.0, 30.0 + deck_length + travel)
    ground = dock.terrain(-40) + [(pit[0], road), (pit[0], road - pit_depth), (pit[1], road - pit_depth),
                                  (pit[1], road), (80, road)]
    # The deck rides a hand's breadth below the road, under a plate reaching out over the pit from
    # each bank. While it is in the middle of its run it joins the two plates and a truck drives
    # straight across; near either end of its run it leaves a gap at the other bank.
    deck_top = road - 0.12
    deck = prefab_instance("BridgeSliding", "SlidingDeck", (pit[0] + deck_length / 2, deck_top - DECK_THICKNESS / 2))
    deck["scale"] = [deck_length / DECK_LENGTH, 1]
    lips = [Block(name, (x, road - 0.05), (LIP, 0.1), LEDGE) for name, x in (("LipNear", pit[0] + LIP / 2 - 0.5),
                                                                          ("LipFar", pit[1] - LIP / 2 + 0.5))]
    site(content, 11, terrain=walled(ground),
         vehicles=[("Truck", "Truck", (dock.face + 11.0, road + 0.98))],
         items=dock.items(), goal=((70.0, 2.5), (6, 4), "Truck"), props=dock.props() + lips + [Kept(deck)])


def level_4_12(content):
    # 4-12: the flipped truck backs up to a dock facing left and collects a small crate and two
    # barrels, then takes them the other way over two steep hills to the flag. It pulls weakly
    # here: stopped at the foot of a hill it cannot climb it, so it needs a run at each.
    load = [("CrateSmall", "Crate", SMALL_CRATE, 0), ("BarrelRed", "Barrel1", BARREL_LYING, -90),
            ("BarrelBlue", "Barrel2", BARREL_LYING, -90)]
    dock = LoadingDock(6.0, load, TRUCK_TAIL_TO_WHEEL, run_up=3.0, facing="left")
    road = ROAD_RISE
    hills = [(-104, road), (-79, road), (-71, 3.0), (-68, 3.0), (-60, road), (-50, road), (-41, 3.4), (-38, 3.4),
             (-29, road)]
    site(content, 12, terrain=walled(hills + dock.terrain(40)),
         vehicles=[("TruckFlipped", "TruckF", (dock.face - 11.0, road + 0.98))],
         items=dock.items(), goal=((-94.0, 2.5), (6, 4), "TruckF"), props=dock.props())
