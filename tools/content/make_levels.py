#!/usr/bin/env python3
"""Writes the level scenes (content/scenes/W-L.json) and their terrain pictures.

A level here is a short description: its terrain line, its vehicles and items (prefab
instances) and its goal area. Everything every level shares (camera, level manager, HUD,
goal object) is written the same way for all. Run it after changing a level; commit its output.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
SKY = "#8fd3f4"
EARTH = "#8d5a2b"
GRASS = "#5fb84a"


def terrain_picture(name, points, depth=-30.0):
    """The ground under a terrain line: earth down to `depth`, a grass strip on top."""
    fill = [list(p) for p in points] + [[points[-1][0], depth], [points[0][0], depth]]
    shapes = [{"type": "polygon", "points": fill, "color": EARTH + "ff"},
              {"type": "stroke", "points": [list(p) for p in points], "width": 0.35, "color": GRASS + "ff"}]
    with open(os.path.join(ROOT, "pictures", name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"shapes": shapes}, f)
        f.write("\n")


def block(name, pos, size, colour="#9a9a9aff", rotation=0.0, friction=0.8):
    """A static block of scenery that things stand on (a dock, a wall)."""
    picture = f"Block_{name}"
    w, h = size
    with open(os.path.join(ROOT, "pictures", picture + ".json"), "w", encoding="utf-8") as f:
        json.dump({"shapes": [{"type": "rect", "center": [0, 0], "size": [w, h], "color": colour},
                              {"type": "stroke", "points": [[-w / 2, h / 2], [w / 2, h / 2], [w / 2, -h / 2],
                                                            [-w / 2, -h / 2]], "width": 0.08,
                               "color": "#00000040", "closed": True}]}, f)
        f.write("\n")
    return {"name": name, "position": list(pos), "rotation": rotation, "components": [
        {"type": "BoxCollider2D", "size": [w, h], "friction": friction},
        {"type": "SpriteRenderer", "sprite": picture, "sortingOrder": -5}]}


def pusher(name, pos, size=(1.0, 1.0)):
    """A loose wooden beam a vehicle shoves ahead of it: bumpers ride higher than low cargo."""
    w, h = size
    picture = "PusherBeam"
    with open(os.path.join(ROOT, "pictures", picture + ".json"), "w", encoding="utf-8") as f:
        json.dump({"shapes": [{"type": "rect", "center": [0, 0], "size": [1, 1], "color": "#b07a3cff"},
                              {"type": "stroke", "points": [[-0.5, 0.2], [0.5, 0.2]], "width": 0.05, "color": "#7a4f22ff"},
                              {"type": "stroke", "points": [[-0.5, -0.2], [0.5, -0.2]], "width": 0.05, "color": "#7a4f22ff"},
                              {"type": "stroke", "points": [[-0.5, 0.5], [0.5, 0.5], [0.5, -0.5], [-0.5, -0.5]],
                               "width": 0.06, "color": "#5a3a18ff", "closed": True}]}, f)
        f.write("\n")
    return {"name": name, "position": list(pos), "scale": [w, h], "components": [
        {"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 1], "density": 12, "friction": 0.3},
        {"type": "SpriteRenderer", "sprite": picture}]}


def level(world, number, terrain, vehicles, items, goal, first=None, props=()):
    """vehicles and items: (prefab, name, position); goal: (centre, size, vehicle name)."""
    name = f"{world}-{number}"
    picture = f"Terrain{world}_{number}"
    terrain_picture(picture, terrain)
    car_names = [v[1] for v in vehicles]
    item_names = [i[1] for i in items]
    objects = [
        {"name": "Main Camera", "position": [vehicles[0][2][0], vehicles[0][2][1] + 2],
         "components": [{"type": "Camera", "orthographicSize": 9.5, "backgroundColor": SKY},
                        {"type": "CameraScript"}]},
        {"name": "LapTimeManager", "components": [{
            "type": "LapTimeManagerScript", "WorldNumber": world, "LevelNumber": number,
            "ListOfActiveCarObjects": car_names, "CurrentlyActiveAndInputEnabledCar": first or car_names[0],
            "ListOfActiveItemObjects": item_names}]},
        {"prefab": "HUD", "name": "TouchManager"},
        {"name": "Terrain", "components": [
            {"type": "EdgeCollider2D", "points": [list(p) for p in terrain], "friction": 0.9},
            {"type": "SpriteRenderer", "sprite": picture, "sortingOrder": -10}]},
    ]
    objects += list(props)
    for prefab, obj, pos in vehicles + items:
        objects.append({"prefab": prefab, "name": obj, "position": list(pos)})
    centre, size, goal_vehicle = goal
    objects.append({"name": "Goal", "position": list(centre), "components": [
        {"type": "BoxCollider2D", "size": list(size), "isTrigger": True},
        {"type": "GoalScript", "scriptForGoalTriggerGO": goal_vehicle},
        {"type": "SpriteRenderer", "sprite": "GoalFlag", "sortingOrder": -4}]})
    with open(os.path.join(ROOT, "scenes", name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"format": 1, "objects": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", name)


def goal_flag():
    shapes = [{"type": "rect", "center": [0, 0], "size": [6, 4], "color": "#ffd23f30"},
              {"type": "rect", "center": [2.6, 1.0], "size": [0.15, 6.0], "color": "#5a4632ff"},
              {"type": "polygon", "points": [[2.7, 3.9], [4.4, 3.4], [2.7, 2.9]], "color": "#e8412cff"}]
    with open(os.path.join(ROOT, "pictures", "GoalFlag.json"), "w", encoding="utf-8") as f:
        json.dump({"shapes": shapes}, f)
        f.write("\n")


FLAT = [(-40, 0), (30, 0), (36, 1.2), (42, 1.2), (48, 0), (125, 0), (126, 10)]


def dock(top, left, right, name="Dock", friction=0.8):
    """A loading dock: a platform whose right edge overhangs the road at height `top`."""
    return block(name, ((left + right) / 2, top / 2), (right - left, top), "#a58a6aff", friction=friction)


def world1():
    # 1-1: the van on the dock reverses the pallet over the edge onto the truck's bed,
    # then the truck takes it to the flag.
    level(1, 1, terrain=FLAT,
          vehicles=[("VanFlipped", "VanF", (-13, 2.95)), ("Truck", "Truck", (-2.7, 0.98))],
          items=[("Pallet", "Pallet", (-7.6, 2.15))],
          goal=((95, 2.5), (6, 4), "Truck"), props=[dock(2.0, -30, -5.2), pusher("Beam", (-9.0, 2.5))])
    # 1-2: the flipped truck backs its tailgate into the crates stacked on a stop ledge; the
    # ledge is taller than its wheels, so holding on too long cannot roll it off the dock.
    ledge2 = (-5.8, -5.2, 0.48)  # left, right, height
    level(1, 2, terrain=FLAT,
          vehicles=[("TruckFlipped", "TruckF", (ledge2[0] - 6.0, 2.98)), ("Truck", "Truck", (-2.7, 0.98))],
          items=[("Crate", "Crate1", (ledge2[0] + 0.5, 2.0 + ledge2[2] + 0.46)),
                 ("Crate", "Crate2", (ledge2[0] + 0.5, 2.0 + ledge2[2] + 1.37))],
          goal=((100, 2.5), (6, 4), "Truck"),
          props=[dock(2.0, -30, ledge2[1]),
                 block("Ledge", ((ledge2[0] + ledge2[1]) / 2, 2.0 + ledge2[2] / 2), (ledge2[1] - ledge2[0], ledge2[2]),
                       "#8c8c8cff")])
    # 1-3: the stones wait stacked on a stop ledge at the end of a platform that overhangs the
    # tipper's bed. The ledge is taller than the small truck's wheels, so the truck can push as
    # long as it likes without following the stones down; its nose reaches far enough over the
    # ledge to tip the pile. The stones land in the bed's front half (loaded at its tail, the
    # tipper's front wheels lose their grip) but short of the front wall, where they would stack.
    quarry = 3.0
    ledge = (-5.65, -5.1, 0.48)  # left, right, height
    stone_x = ledge[0] + 0.45
    level(1, 3, terrain=FLAT,
          vehicles=[("Truck", "Truck", (ledge[0] - 6.0, quarry + 0.98)), ("BigTruck", "BigTruck", (-3.3, 1.12))],
          items=[("Stone", "Stone1", (stone_x, quarry + ledge[2] + 0.33)),
                 ("Stone", "Stone2", (stone_x, quarry + ledge[2] + 0.99))],
          goal=((100, 2.5), (6, 4), "BigTruck"),
          props=[dock(quarry, -30, -6.6, "Quarry"),
                 block("Platform", ((-6.6 + ledge[1]) / 2, quarry - 0.25), (ledge[1] + 6.6, 0.5), "#a58a6aff"),
                 block("Ledge", ((ledge[0] + ledge[1]) / 2, quarry + ledge[2] / 2), (ledge[1] - ledge[0], ledge[2]),
                       "#8c8c8cff")])
    # 1-9: the items wait on a high dock above a chute that drops them onto the bed.
    level(1, 9, terrain=FLAT,
          vehicles=[("VanFlipped", "VanF", (-16, 4.45)), ("Truck", "Truck", (-2.7, 0.98))],
          items=[("Crate", "Crate", (-9.0, 3.97)), ("Barrel", "Barrel", (-10.2, 3.97)),
                 ("CrateSmall", "CrateSmall", (-11.2, 3.82))],
          goal=((105, 2.5), (6, 4), "Truck"),
          props=[dock(3.5, -30, -8.2, "HighDock"), pusher("Beam", (-12.6, 4.0)),
                 block("Chute", (-6.75, 2.7), (3.2, 0.2), "#8c8c8cff", rotation=-24, friction=0.15)])
    # 1-12: drive the truck over the hills to the flag.
    level(1, 12,
          terrain=[(-40, 0), (8, 0), (14, 1.5), (20, 1.5), (26, 0), (34, 0), (40, -2), (48, -2), (55, 1),
                   (62, 1), (70, 3), (78, 3), (86, 0), (100, 0), (108, 2), (114, 0), (150, 0), (151, 10)],
          vehicles=[("Truck", "Truck", (-8, 0.98))], items=[],
          goal=((140, 2.5), (6, 4), "Truck"))


if __name__ == "__main__":
    goal_flag()
    world1()
