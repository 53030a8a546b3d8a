"""World 3's level scenes (scenes/3-L.json): the quarry. Its roads mostly run to a flag on the
left, so the flipped vehicles lead."""
from scenekit.levels import stop_ledge, dock, level, walled
from scenekit.scenery import Backdrop

# The quarry road: the flag lies past a low hump on the far left.
ROAD = [(-125, 0), (-48, 0), (-42, 1.2), (-36, 1.2), (-30, 0), (40, 0)]
FLAT = walled(ROAD)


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
