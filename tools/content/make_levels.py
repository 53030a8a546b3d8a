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


def world1():
    # 1-12: drive the truck over the hills to the flag.
    level(1, 12,
          terrain=[(-20, 0), (8, 0), (14, 1.2), (18, 1.2), (24, 0), (32, 0), (38, -1.5), (44, -1.5), (50, 0.5),
                   (56, 0.5), (70, 0.5), (71, 8)],
          vehicles=[("Truck", "Truck", (-8, 1.3))], items=[],
          goal=((62, 2.5), (6, 4), "Truck"))


if __name__ == "__main__":
    goal_flag()
    world1()
