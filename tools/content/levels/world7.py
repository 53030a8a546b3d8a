"""World 7's level scenes (scenes/7-L.json) and their terrain and scenery pictures.

A level here is a short description: its terrain line, its vehicles and items (prefab
instances), its props and its goal area; scenekit.levels writes what every level shares.
"""
from scenekit.levels import DOCK, LEDGE, STONE, Block, level, stop_ledge, walled
from scenekit.loading_dock import ROAD_RISE, LoadingDock
from scenekit.scenery import Backdrop, Gantry

BIG_TRUCK_Y = 1.12  # the big truck's root, standing on the road
BIG_TRUCK_TAIL_TO_WHEEL = 0.35  # from the tipper's tail to the back of its rear wheel
CAR_Y = 0.98  # the root of a truck or a long truck standing on the road
LONG_TRUCK_TAIL_TO_WHEEL = 0.5
PALLET = (1.2, 0.25)
LONG_TRUCK_REAR_WHEEL_BACK = 2.85  # from the long truck's root to the back of its rear wheel


def crane_stops(crane_x):
    """Where the crane's hook hangs with the trolley at the jib's inner end, where it starts and
    at the jib's far end: the two ends stop the trolley, so a run held to its end is exact."""
    return crane_x + 1.55, crane_x + 6.0, crane_x + 13.5
CRATE = (0.9, 0.9)  # Crate1Light
BARREL_LYING = (0.9, 0.7)  # a barrel on its side: along the chute, and its height


def site(content, number, terrain, props=(), **rest):
    """A level of world 7: its building site under world 7's mountain sky."""
    level(content, 7, number, terrain=terrain, props=[Backdrop(7, terrain[0][0], terrain[-1][0]), *props], **rest)


def generate(content):
    level_7_1(content)
    level_7_2(content)
    level_7_3(content)
    level_7_4(content)
    level_7_9(content)


def level_7_1(content):
    # 7-1: the caterpillar stands on a deck over the road and its lowered bucket sweeps the
    # pallet and the crates on it off the deck's left edge into the truck's bed below; the
    # truck's cab stands under the deck, which it clears, so it then drives on under the deck
    # to the flag. The bucket passes through the stop ledge behind the pallet, which stops the
    # caterpillar's road wheels once the bucket has gone past the edge (as in 2-5).
    edge, top = 0.0, 2.9  # the deck's left edge and its top: over the truck's cab (2.23 high)
    thickness = 0.4
    deck_right = edge + 12.0
    ledge = (edge + 2.2, edge + 2.8, 0.48)  # left, right, height
    site(content, 1, terrain=walled([(-40, 0), (110, 0)]),
         vehicles=[("Caterpillar", "Caterpillar", (ledge[1] + 1.5 + 3.0, top)),
                   ("Truck", "Truck", (edge - 0.8, CAR_Y))],
         items=[("PalletSpecial", "Pallet", (edge + 0.7, top + 0.125)),
                ("CrateSmall", "Crate1", (edge + 0.4, top + 0.25 + 0.3)),
                ("CrateSmall", "Crate2", (edge + 1.0, top + 0.25 + 0.3))],
         goal=((100, 2.5), (6, 4), "Truck"),
         props=[Gantry("DeckGantry", (edge + 0.5, 0), deck_right - edge - 1.0, top - thickness),
                Block("Deck", ((edge + deck_right) / 2, top - thickness / 2), (deck_right - edge, thickness), DOCK),
                # Keeps the caterpillar from backing off the deck's far end.
                Block("DeckEnd", (deck_right - 0.2, top + 0.4), (0.4, 0.8), LEDGE),
                stop_ledge(ledge, top)])


def level_7_2(content):
    # 7-2: the drone lifts the small crate off the shelf under it and flies right into the
    # loading bay of the tower: the bay's back wall stops the crate (or the drone) with the crate
    # over the middle of the flipped truck's bed, whose tail stands in the bay, and the drone lowers
    # it onto the bed; then the truck drives left to the flag under the shelf. The bay, not a
    # player's timing, decides where the crate comes down. The hook stops paying out wire once it
    # meets the crate or the bed, so each lowering is held as long as a player likes.
    shelf_x, shelf_top = -3.0, 4.0
    tower = 3.0  # the tower's left face above the bay
    bay_depth, bay_top = 1.4, 2.6  # over the truck's cab (2.23 high)
    height = 20.0  # above the camera's ceiling, so no drone flies over it
    truck = tower + bay_depth - 2.6  # its tailgate just clear of the bay's back wall
    site(content, 2, terrain=walled([(-100, 0), (20, 0)]),
         vehicles=[("Drone", "Drone", (shelf_x, shelf_top + 4.0)), ("TruckFlipped", "TruckF", (truck, CAR_Y))],
         items=[("CrateSmall", "Crate", (shelf_x, shelf_top + 0.3))],
         goal=((-90, 2.5), (6, 4), "TruckF"),
         props=[Gantry("ShelfGantry", (shelf_x - 1.7, 0), 3.4, shelf_top - 0.3),
                Block("Shelf", (shelf_x, shelf_top - 0.15), (3.4, 0.3), DOCK),
                Block("Tower", (tower + bay_depth + 0.6, height / 2), (1.2, height), STONE),
                Block("TowerOverBay", (tower + bay_depth / 2, (bay_top + height) / 2), (bay_depth, height - bay_top),
                      STONE)])


def level_7_3(content):
    # 7-3: the big truck backs its open tail up to the loading dock and presses the button that
    # lets the crate and the barrel slide into the tipper (scenekit.loading_dock); then it
    # climbs the mountain road to the flag.
    load = [("Crate1Light", "Crate", CRATE, 0), ("BarrelBlue", "Barrel", BARREL_LYING, -90)]
    dock = LoadingDock(-6.0, load, BIG_TRUCK_TAIL_TO_WHEEL)
    road = ROAD_RISE
    hills = [(30, road), (38, 2.0), (46, 2.0), (52, road), (62, road), (68, 1.4), (74, road), (110, road)]
    site(content, 3, terrain=walled(dock.terrain(-40) + hills),
         vehicles=[("BigTruck", "BigTruck", (dock.face + 11.0, road + BIG_TRUCK_Y))],
         items=dock.items(), goal=((100.0, 2.5), (6, 4), "BigTruck"), props=dock.props())


def level_7_4(content):
    # 7-4: the flipped long truck backs up to a dock facing left and collects the pallet, a crate
    # and a barrel, then carries them the other way over the humps to the flag. The pallet lies
    # lowest on the chute, so it lands first and the others slide in over it; the long run-up
    # and the higher plateau give the three of them room, as in 4-4.
    load = [("PalletSpecial", "Pallet", PALLET, 0), ("Crate1Light", "Crate", CRATE, 0),
            ("BarrelRed", "Barrel", BARREL_LYING, -90)]
    dock = LoadingDock(6.0, load, LONG_TRUCK_TAIL_TO_WHEEL, run_up=4.5, plateau=4.6, facing="left")
    road = ROAD_RISE
    humps = [(-114, road), (-88, road), (-82, 2.2), (-76, 2.2), (-70, road), (-56, road), (-53, 1.2), (-50, road),
             (-47, 1.2), (-44, road), (-30, road), (-26, 1.6), (-22, road)]
    site(content, 4, terrain=walled(humps + dock.terrain(40)),
         vehicles=[("LongTruckFlipped", "LongTruckF", (dock.face - 12.0, road + CAR_Y))],
         items=dock.items(), goal=((-104.0, 2.5), (6, 4), "LongTruckF"), props=dock.props())


def level_7_9(content):
    # 7-9: the crane loads the crate and then the barrel onto the long truck parked under the far
    # end of its jib. The crate lands at the back of the bed; the truck then backs up to the
    # ledge behind it, which brings the front half of the bed under the hook for the barrel.
    # Every pick and drop happens at a stop of the trolley, so holding a run to its end is exact.
    # The barrel waits on a plinth beside the crane's foot, which it would otherwise overlap.
    crane = -10.0
    inner, start, outer = crane_stops(crane)
    truck = outer + 2.2  # the hook over the back of the bed
    backed = outer + 0.3  # the hook over the bed's front half once the truck has backed up
    rear = (backed - LONG_TRUCK_REAR_WHEEL_BACK - 0.6, backed - LONG_TRUCK_REAR_WHEEL_BACK, 0.48)
    site(content, 9, terrain=walled([(-40, 0), (40, 0), (48, 1.6), (54, 1.6), (62, 0), (110, 0)]),
         vehicles=[("LongTruck", "LongTruck", (truck, CAR_Y)), ("Crane", "Crane", (crane, 0))], first="Crane",
         items=[("Crate1Light", "Crate", (start, 0.45)), ("BarrelBlue", "Barrel", (inner, 0.5 + 0.45))],
         goal=((100, 2.5), (6, 4), "LongTruck"),
         props=[stop_ledge(rear, 0.0), Block("Plinth", (inner + 0.05, 0.25), (0.6, 0.5), LEDGE)])
