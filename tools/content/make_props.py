"""The level props' prefabs and pictures (cargo kinds, bridges, moving terrain, scenery) and the
props gallery scene, scenes/RigProps.json, which shows every prop working.

The gallery is no level: it stays out of the menus and the level table. A truck drives across
it from left to right: over the built bridge, onto the floor button that sinks the barrier ahead
and raises the bridge over the pit, under the shuttling decks, the swing and the bump shelves,
over the pond and on to the flag. Its replay (replays/RigProps.txt) is played by the test suite.
"""
from scenekit import component, game_object, prefab_instance
from scenekit import props, scenery
from scenekit.levels import DOCK, SKY, Block, goal_flag
from scenekit.props import BridgeBuild, ButtonBridge, FloorButton, SinkingBarrier, cargo
from scenekit.scenery import Backdrop, Building, Cone, Fence, Gantry, Ground, HintArrow, Water

LEFT, RIGHT = -52.0, 96.0
BRIDGE_RECESS = (-24.05, -17.95, 0.4)   # left, right, depth: the two bridge parts fill it
BUTTON_RECESS = (-13.25, -10.75, 0.55)  # the floor button's plate sits in it, top at road level
PIT = (2.0, 6.2, 2.6)                   # the button bridge rises out of it
POND = (60.0, 68.4, 2.0)

TERRAIN = [(LEFT, 10), (LEFT + 1, 0),
           (BRIDGE_RECESS[0], 0), (BRIDGE_RECESS[0], -BRIDGE_RECESS[2]), (BRIDGE_RECESS[1], -BRIDGE_RECESS[2]),
           (BRIDGE_RECESS[1], 0),
           (BUTTON_RECESS[0], 0), (BUTTON_RECESS[0], -BUTTON_RECESS[2]), (BUTTON_RECESS[1], -BUTTON_RECESS[2]),
           (BUTTON_RECESS[1], 0),
           (PIT[0], 0), (PIT[0], -PIT[2]), (PIT[1], -PIT[2]), (PIT[1], 0),
           (POND[0], 0), (POND[0], -POND[2]), (POND[1], -POND[2]), (POND[1], 0),
           (RIGHT - 1, 0), (RIGHT, 10)]

# Every cargo kind on show behind the truck: containers with barrels and crates on top, logs,
# the pallet with the stone.
CARGO = [
    ("ContainerBlue", "ContainerBlue", (-44.0, 0.65)),
    ("BarrelBlue", "BarrelBlue", (-45.08, 1.75)), ("BarrelBlueFlipped", "BarrelBlueFlipped", (-44.36, 1.75)),
    ("BarrelRed", "BarrelRed", (-43.64, 1.75)), ("BarrelRedFlipped", "BarrelRedFlipped", (-42.92, 1.75)),
    ("ContainerRed", "ContainerRed", (-40.5, 0.65)),
    ("Crate1Light", "Crate1Light", (-41.3, 1.75)), ("Crate3Dark", "Crate3Dark", (-41.3, 2.65)),
    ("Crate2Light", "Crate2Light", (-40.0, 1.8)),
    ("LevelLog", "LevelLog", (-37.4, 0.2)), ("LogSmall", "LogSmall", (-37.4, 0.575)),
    ("PalletSpecial", "PalletSpecial", (-35.2, 0.125)), ("Stone", "Stone", (-35.2, 0.575)),
]


def gallery(content):
    goal_flag(content)
    bridge_y = -BRIDGE_RECESS[2] / 2
    objects = [
        game_object("Main Camera", [component("Camera", orthographicSize=9.5, backgroundColor=SKY),
                                    component("CameraScript")], position=(-26, 3)),
        # World 1 level 6 is the level where a bridge is built from two parts.
        game_object("LapTimeManager", [component(
            "LapTimeManagerScript", WorldNumber=1, LevelNumber=6, ListOfActiveCarObjects=["Truck"],
            CurrentlyActiveAndInputEnabledCar="Truck", ListOfActiveItemObjects=[])]),
        prefab_instance("HUD", "TouchManager"),
    ]
    pieces = [
        Backdrop(1, LEFT, RIGHT), Ground(TERRAIN),
        Building("SiteOffice", (-8.0, 0), 7.0, 2), Building("Warehouse", (40.0, 0), 10.0, 3, "#b9a88cff"),
        Fence("Fence", (-33.5, 0), 2), Fence("FenceEnd", (70.0, 0), 4),
        Cone("Cone1", (-25.0, 0)), Cone("Cone2", (-17.0, 0)), Cone("Cone3", (1.2, 0)), Cone("Cone4", (7.0, 0)),
        HintArrow("ArrowButton", (-12.0, 0.0), "down"), HintArrow("ArrowOn", (8.0, 4.0), "right"),
        BridgeBuild(outline1=(-22.5, bridge_y), outline2=(-19.5, bridge_y)),
        FloorButton("FloorButton", (-12.0, -0.15)),
        ButtonBridge("PitBridge", ((PIT[0] + PIT[1]) / 2, -2.2), "FloorButton"),
        SinkingBarrier("Barrier", (-3.5, 0.0), "FloorButton"),
        Block("PondBridge", ((POND[0] + POND[1]) / 2, -0.2), (POND[1] - POND[0] + 0.4, 0.4), DOCK),
        Water("Pond", (POND[0], -0.6), POND[1] - POND[0], POND[2] - 0.6, touchable=True),
        # Up on the gantries, out of the truck's way: everything that moves by itself.
        Gantry("Gantry", (15.5, 0), 35.0, 8.0), Gantry("ShelfGantry", (52.0, 0), 33.0, 9.0),
        Block("Shelf", (68.5, 4.2), (33.0, 0.4), DOCK), Block("HighShelf", (65.0, 8.2), (22.0, 0.4), DOCK),
    ]
    objects += [piece.build(content, "Props") for piece in pieces]
    objects += [
        prefab_instance("BridgeLift", "BridgeLift", (19.0, 4.2)),
        prefab_instance("BridgeSliding", "BridgeSliding", (24.0, 5.6)),
        prefab_instance("Swing", "Swing", (36.0, 5.6)),
        prefab_instance("SlidingBumpyRoad", "SlidingBumpyRoad", (46.5, 5.2)),
        prefab_instance("BumpConveyor", "BumpConveyor", (53.0, 4.4)),
        prefab_instance("TravellingBump", "TravellingBump", (55.0, 8.4)),
    ]
    objects += [cargo(prefab, name, pos) for prefab, name, pos in CARGO]
    objects += [cargo("BridgeDeckA", "BridgePart1", (-22.5, bridge_y)), cargo("BridgeDeckB", "BridgePart2",
                                                                               (-19.5, bridge_y))]
    objects.append(prefab_instance("Truck", "Truck", (-29.0, 0.98)))
    objects.append(game_object("Goal", [component("BoxCollider2D", size=[6, 4], isTrigger=True),
                                        component("GoalScript", scriptForGoalTriggerGO="Truck"),
                                        component("SpriteRenderer", sprite="GoalFlag", sortingOrder=-4)],
                               position=(84.0, 2.5)))
    content.scene("RigProps", objects)
    content.rig_list([{"scene": "RigProps", "world": 1, "level": 6}])


def generate(content):
    props.write_prefabs(content)
    scenery.write_prefabs(content)
    gallery(content)
