"""Test rigs (scenes/Rig*.json): one scene per excavator family, where the right-facing
excavator stands beside a truck and the items it handles, and its flipped twin does the same
from the truck's other side. They play by the rules of a level that names the family (its
world and level number), stay out of the menus and the level table, and each has a replay
that the test suite plays to the goal dialog.

The truck parks inside the goal area, so loading it is the win; the wrecking-ball rig's
truck waits behind a wall of three concrete blocks instead, and drives to the goal once the
wall is down.
"""
from scenekit import component, game_object, prefab_instance
from scenekit.levels import Kept, level

# Flat ground with walls at both ends, so nothing leaves the camera's world.
GROUND = [(-45, 14), (-44, 0), (44, 0), (45, 14)]
CAR_Y = 0.98  # a vehicle root standing on the ground
ITEM_Y = {"Crate": 0.45, "Stone": 0.33, "Barrel": 0.45, "CrateTNT": 0.45}

# (family, world, level) of each rig: a level whose tables name the family and whose goal
# rule is a goal area.
RIGS = [("ExcavatorWithGrab", 1, 8), ("ExcavatorWithHook", 4, 9), ("ExcavatorWithTelescope", 2, 2),
        ("ExcavatorWithWreckingBall", 1, 10)]

# The rigs whose replays the suite plays.
REPLAYED = ["ExcavatorWithGrab", "ExcavatorWithHook", "ExcavatorWithTelescope", "ExcavatorWithWreckingBall"]

# Where each family's items wait and how far its truck stands, from the right-facing
# excavator's root; the flipped twin and its own flipped truck mirror them on the right.
# The first item is the rig's task; the others wait beside it for a player to try.
LAYOUT = {
    "ExcavatorWithGrab": {"items": [("Crate", 3.33)], "flipped": [("Barrel", 3.33)], "truck": 6.8},
    "ExcavatorWithHook": {"items": [("Crate", 6.3), ("Barrel", 4.6)], "truck": 10.2},
    "ExcavatorWithTelescope": {"items": [("Crate", 5.05), ("CrateTNT", 6.9)], "truck": 10.5},
}
LEFT = -18.0


def loading_rig(content, family, world, number):
    layout = LAYOUT[family]
    truck_x = LEFT + layout["truck"]
    task = []
    extras = []
    for i, (prefab, dx) in enumerate(layout["items"]):
        (task if i == 0 else extras).append((prefab, f"{prefab}{i + 1}", (LEFT + dx, ITEM_Y[prefab])))
    for i, (prefab, dx) in enumerate(layout.get("flipped", layout["items"])):
        extras.append((prefab, f"{prefab}{i + 1}F", (-LEFT - dx, ITEM_Y[prefab])))
    level(content, world, number, terrain=GROUND,
          vehicles=[(family, family, (LEFT, CAR_Y)), ("Truck", "Truck", (truck_x, CAR_Y)),
                    ("TruckFlipped", "TruckF", (-truck_x, CAR_Y)),
                    (family + "Flipped", family + "Flipped", (-LEFT, CAR_Y))],
          items=task, goal=((truck_x - 0.8, 2.0), (6, 4), "Truck"), name="Rig" + family,
          props=[Kept(prefab_instance(*e)) for e in extras])


# The wall stands on the flat, a run-up away from the excavator: backing off lets the ball
# swing out ahead, and charging the wall as it swings back strikes hard enough to crack a block.
# The heavy blocks keep the wall standing where it was, so every charge can meet it.
WALL_X = 2.0


def wall_rig(content, family, world, number):
    """The wrecking ball knocks down a wall of three blocks between a truck and its goal."""
    ball = family + "/Grab"
    blocks = [prefab_instance("BetoniHarkko", f"Block{i + 1}", (WALL_X, 0.6 + 1.2 * i),
                              {".": {"fields": {"BetoniHarkkoExplodingScript": {"WreckingBall": ball}}}})
              for i in range(3)]
    wall = game_object("StoneWallManager", [component("StoneWallManager", betoniHarkko1="Block1",
                                                      betoniHarkko2="Block2", betoniHarkko3="Block3")])

    level(content, world, number, terrain=GROUND,
          vehicles=[(family, family, (WALL_X - 22.0, CAR_Y)), ("Truck", "Truck", (WALL_X - 31.0, CAR_Y)),
                    (family + "Flipped", family + "Flipped", (34.0, CAR_Y))],
          items=[], goal=((22.0, 2.0), (6, 4), "Truck"), props=[Kept(b) for b in blocks] + [Kept(wall)],
          name="Rig" + family)


def generate(content):
    # The list the replay test plays, beside the level table's levels.
    content.rig_list([{"scene": "Rig" + family, "world": world, "level": number} for family, world, number in RIGS
                      if family in REPLAYED])
    for family, world, number in RIGS:
        if family == "ExcavatorWithWreckingBall":
            wall_rig(content, family, world, number)
        else:
            loading_rig(content, family, world, number)
