"""World 3's level scenes (scenes/3-L.json): the quarry. Its roads mostly run to a flag on the
left, so the flipped vehicles lead."""
from scenekit.levels import DOCK, LEDGE, Block, dock, level, stop_ledge, walled
from scenekit.outlines import Outline
from scenekit.scenery import Backdrop, Gantry, HintArrow

# The quarry road: the flag lies past a low hump on the far left.
ROAD = [(-125, 0), (-48, 0), (-42, 1.2), (-36, 1.2), (-30, 0), (40, 0)]
FLAT = walled(ROAD)
# A bay for a Crate2Light (1.3 x 1.0): a hand's breadth wider than the crate and half as deep,
# so a crate that drops in stands above the road and is pushed on no further.
CRATE2 = (1.3, 1.0)
CRATE2_BAY = (1.6, 0.5)
# A bay for a container (3.0 x 1.3), shallow: a container let down near it slides in.
CONTAINER = (3.0, 1.3)
CONTAINER_BAY = (3.4, 0.4)
# A bay for a 0.9 crate.
CRATE_BAY = (1.2, 0.3)


def bay(x, size):
    """The terrain points of a bay centred at x: a pit in the road, `size` (width, depth)."""
    w, d = size
    return [(x - w / 2, 0), (x - w / 2, -d), (x + w / 2, -d), (x + w / 2, 0)]


def site(content, number, terrain, props=(), **rest):
    """A level of world 3: its quarry under world 3's sky."""
    level(content, 3, number, terrain=terrain, props=[Backdrop(3, terrain[0][0], terrain[-1][0]), *props], **rest)


def generate(content):
    # 3-1: the flipped truck backs up against the dock's wall, which stops it with its bed under
    # the dock's edge; then the van backs into the pallet on the stop ledge and pushes it off
    # onto the bed. The ledge is taller than the van's wheels, so the van cannot follow it.
    ledge1 = (5.2, 5.75, 0.48)  # left, right, height
    site(content, 1, terrain=FLAT,
         vehicles=[("TruckFlipped", "TruckF", (-4.0, 0.98)), ("Van", "Van", (ledge1[1] + 6.0, 2.95))],
         items=[("PalletSpecial", "Pallet", (ledge1[1] - 0.3, 2.0 + ledge1[2] + 0.13))],
         goal=((-110, 2.5), (6, 4), "TruckF"),
         props=[dock(2.0, ledge1[0], 30), stop_ledge(ledge1, 2.0)])
    # 3-2: a bay on each side of a divider: the truck pushes one crate along the road into
    # its bay, the van backs the other into the bay on its side. A crate pushed over its bay
    # drops in against the divider, which stops the vehicle too; sunk in its bay, a crate
    # cannot be pushed on through it. An arrow by the truck points the way to its crate.
    divider = 3.0
    left_bay, right_bay = -(divider + CRATE2_BAY[0]) / 2, (divider + CRATE2_BAY[0]) / 2
    site(content, 2, terrain=walled(ROAD[:-1] + bay(left_bay, CRATE2_BAY) + bay(right_bay, CRATE2_BAY) + [(62, 0)]),
         vehicles=[("Truck", "Truck", (-56, 0.98)), ("Van", "Van", (47, 0.95))],
         items=[("Crate2Light", "CrateLeft", (-21.5, 0.5)), ("Crate2Light", "CrateRight", (40.5, 0.5))],
         goal="Truck",
         props=[Block("Divider", (0, 0.5), (divider, 1.0), LEDGE), HintArrow("ToTheCrate", (-50, 2.3), "right"),
                Outline("CrateLeft", "Crate2Light", (left_bay, CRATE2[1] / 2 - CRATE2_BAY[1])),
                Outline("CrateRight", "Crate2Light", (right_bay, CRATE2[1] / 2 - CRATE2_BAY[1]))])
    # 3-3: the flipped bulldozer on the dock pushes the crate and the barrel stacked on the stop
    # ledge onto the flipped truck's bed below; the ledge is taller than the bulldozer's road
    # wheels, so it cannot follow them over. The crane and the big truck parked on the road to
    # the flag stand in the truck's way: the red button takes them out of the level.
    ledge3 = (5.2, 5.8, 0.48)  # left, right, height
    site(content, 3, terrain=FLAT,
         vehicles=[("BulldozerFlipped", "BulldozerF", (ledge3[1] + 6.0, 2.0)), ("TruckFlipped", "TruckF", (2.8, 0.98)),
                   ("Crane", "Crane", (-14, 0)), ("BigTruck", "BigTruck", (-23, 1.12))],
         items=[("Crate1Light", "Crate", (ledge3[1] - 0.5, 2.0 + ledge3[2] + 0.46)),
                ("BarrelRed", "Barrel", (ledge3[1] - 0.5, 2.0 + ledge3[2] + 1.37))],
         goal=((-110, 2.5), (6, 4), "TruckF"),
         props=[dock(2.0, ledge3[0], 30), stop_ledge(ledge3, 2.0)])
    # 3-5: each crane lifts the container off the long truck under its hook and runs its trolley
    # to the stop over its bay, as in 3-10 but with the loads on trucks; the level is done once
    # both lie in their bays and nothing is left on the long truck.
    bay51, bay52 = 0.0, CONTAINER_BAY[0] + 0.6
    crane5_x, crane5_f_x = bay51 - 13.5, bay52 + 13.5
    hook5, hook5_f = crane5_x + 6, crane5_f_x - 6  # where each hook hangs at the start
    on_bed = 0.96 + CONTAINER[1] / 2  # a long truck's bed top, plus half a container
    site(content, 5, terrain=walled(ROAD[:-1] + bay(bay51, CONTAINER_BAY) + bay(bay52, CONTAINER_BAY) + ROAD[-1:]),
         vehicles=[("Crane", "Crane", (crane5_x, 0)), ("CraneFlipped", "CraneF", (crane5_f_x, 0)),
                   ("LongTruck", "LongTruck", (hook5 + 0.8, 0.98)), ("LongTruckFlipped", "LongTruckF", (hook5_f - 0.8, 0.98))],
         items=[("ContainerBlue", "ContainerBlue", (hook5, on_bed)), ("ContainerRed", "ContainerRed", (hook5_f, on_bed))],
         goal="LongTruck",
         props=[Outline("ContainerBlue", "ContainerBlue", (bay51, CONTAINER[1] / 2 - CONTAINER_BAY[1]),
                        script="ContainerBlue1OutlineScript"),
                Outline("ContainerRed", "ContainerRed", (bay52, CONTAINER[1] / 2 - CONTAINER_BAY[1]),
                        script="ContainerRed1OutlineScript")])
    # 3-6: the van backs into the crates stacked on the stop ledge at the dock's edge and tips
    # them onto the flipped truck's bed; the ledge is taller than the van's wheels, so it cannot
    # follow them. The road to the flag climbs over two hills, so the truck carries its load
    # with care.
    ledge6 = (5.2, 5.8, 0.48)  # left, right, height
    site(content, 6, terrain=walled([(-125, 0), (-98, 0), (-92, 1.6), (-86, 1.6), (-80, 0), (-66, 0), (-58, 2.2),
                                     (-52, 2.2), (-44, 0), (40, 0)]),
         vehicles=[("Van", "Van", (ledge6[1] + 3.5, 2.95)), ("TruckFlipped", "TruckF", (2.8, 0.98))],
         items=[("Crate3Dark", "Crate1", (ledge6[0] + 0.1, 2.0 + ledge6[2] + 0.46)),
                ("Crate1Light", "Crate2", (ledge6[0] + 0.1, 2.0 + ledge6[2] + 1.37))],
         goal=((-110, 2.5), (6, 4), "TruckF"),
         props=[dock(2.0, ledge6[0], 30), stop_ledge(ledge6, 2.0)])
    # 3-8: the truck backs up over the hump until the dock's wall stops it with its bed under
    # the stop ledge; the van backs into the crate and the barrel stacked on the ledge and tips
    # them onto the bed. Then the truck takes them over the hills to the flag on the right. An
    # arrow by the truck points the way to the dock, out of sight at the start.
    ledge8 = (-5.8, -5.2, 0.48)  # left, right, height
    site(content, 8, terrain=walled([(-40, 0), (4, 0), (8, 0.9), (12, 0.9), (16, 0), (40, 0), (48, 1.8), (54, 1.8),
                                     (62, 0), (125, 0)]),
         vehicles=[("Truck", "Truck", (22, 0.98)), ("VanFlipped", "VanF", (ledge8[0] - 3.5, 2.95))],
         items=[("Crate1Light", "Crate", (ledge8[1] - 0.1, 2.0 + ledge8[2] + 0.46)),
                ("BarrelBlue", "Barrel", (ledge8[1] - 0.1, 2.0 + ledge8[2] + 1.37))],
         goal=((110, 2.5), (6, 4), "Truck"),
         props=[dock(2.0, -30, ledge8[1]), stop_ledge(ledge8, 2.0), HintArrow("ToTheDock", (16, 2.3), "left")])
    # 3-10: each crane takes the container on the shelf under its hook to the bay under the far
    # end of its trolley run: running the trolley to its stop brings the container over its bay.
    # The crane lets it down into the bay, lets go and hoists its hook.
    bay1, bay2 = 0.0, CONTAINER_BAY[0] + 0.6
    crane_x, crane_f_x = bay1 - 13.5, bay2 + 13.5  # trolley runs end 13.5 beyond the towers
    shelf_top = 4.0
    in_bay = CONTAINER[1] / 2 - CONTAINER_BAY[1]
    site(content, 10, terrain=walled(ROAD[:-1] + bay(bay1, CONTAINER_BAY) + bay(bay2, CONTAINER_BAY) + ROAD[-1:]),
         vehicles=[("Crane", "Crane", (crane_x, 0)), ("CraneFlipped", "CraneF", (crane_f_x, 0))],
         items=[("ContainerBlue", "ContainerBlue", (crane_x + 6, shelf_top + CONTAINER[1] / 2)),
                ("ContainerRed", "ContainerRed", (crane_f_x - 6, shelf_top + CONTAINER[1] / 2))],
         goal="Crane",
         props=[Gantry("Gantry1", (crane_x + 4.2, 0), 3.6, shelf_top), Gantry("Gantry2", (crane_f_x - 7.8, 0), 3.6, shelf_top),
                Block("Shelf1", (crane_x + 6, shelf_top - 0.15), (3.4, 0.3), DOCK),
                Block("Shelf2", (crane_f_x - 6, shelf_top - 0.15), (3.4, 0.3), DOCK),
                Outline("ContainerBlue", "ContainerBlue", (bay1, in_bay)),
                Outline("ContainerRed", "ContainerRed", (bay2, in_bay))])
    # 3-11: the crane runs its trolley back to the stop by its tower, takes the explosive crate
    # off the plinth there and carries it to its bay at the far end of the run; the flipped crane
    # takes the crate on the shelf under its hook to the bay beside it. The explosive crate must
    # be let down gently: dropped from high up it blows up.
    bay111, bay112 = 0.0, CRATE_BAY[0] + 0.8
    crane11_x, crane11_f_x = bay111 - 13.5, bay112 + 13.5
    plinth = (crane11_x + 1.25, crane11_x + 2.35, 1.0)  # left, right, height, under the trolley's near stop
    shelf11 = 4.0
    in_crate_bay = 0.45 - CRATE_BAY[1]
    site(content, 11, terrain=walled(ROAD[:-1] + bay(bay111, CRATE_BAY) + bay(bay112, CRATE_BAY) + ROAD[-1:]),
         vehicles=[("Crane", "Crane", (crane11_x, 0)), ("CraneFlipped", "CraneF", (crane11_f_x, 0))],
         items=[("CrateTNT", "CrateTNT", (crane11_x + 1.5, plinth[2] + 0.45)),
                ("Crate1Light", "Crate", (crane11_f_x - 6, shelf11 + 0.45))],
         goal="Crane",
         props=[Block("Plinth", ((plinth[0] + plinth[1]) / 2, plinth[2] / 2), (plinth[1] - plinth[0], plinth[2]), LEDGE),
                Gantry("Gantry", (crane11_f_x - 7.8, 0), 3.6, shelf11),
                Block("Shelf", (crane11_f_x - 6, shelf11 - 0.15), (3.4, 0.3), DOCK),
                Outline("CrateTNT", "CrateTNT", (bay111, in_crate_bay), script="CrateTNTOutlineScript"),
                Outline("Crate", "Crate1Light", (bay112, in_crate_bay))])
