"""World 4's level scenes (scenes/4-L.json) and their terrain and scenery pictures.

A level here is a short description: its terrain line, its vehicles and items (prefab
instances), its props and its goal area; scenekit.levels writes what every level shares.
"""
from scenekit.levels import level, walled
from scenekit.loading_dock import ROAD_RISE, LoadingDock
from scenekit.scenery import Backdrop

BARREL_LYING = (0.9, 0.7)  # a barrel on its side: along the chute, and its height
TRUCK_TAIL_TO_WHEEL = 0.45  # from the truck's tailgate to the back of its rear wheel


def site(content, number, terrain, props=(), **rest):
    """A level of world 4: its building site under world 4's sky."""
    level(content, 4, number, terrain=terrain, props=[Backdrop(4, terrain[0][0], terrain[-1][0]), *props], **rest)


def generate(content):
    level_4_1(content)


def level_4_1(content):
    # 4-1: the truck backs up to the loading dock; its tailgate presses the button that lets
    # the barrels slide down the chute into its bed (scenekit.loading_dock).
    dock = LoadingDock(-6.0, [(kind, f"Barrel{i + 1}", BARREL_LYING, -90) for i, kind in
                              enumerate(["BarrelBlue", "BarrelRed"])], TRUCK_TAIL_TO_WHEEL)
    road = ROAD_RISE
    site(content, 1, terrain=walled(dock.terrain(-40) + [(40, road), (46, 1.5), (52, 1.5), (58, road), (110, road)]),
         vehicles=[("Truck", "Truck", (dock.face + 11.0, road + 0.98))],
         items=dock.items(), goal=((100.0, 2.5), (6, 4), "Truck"), props=dock.props())
