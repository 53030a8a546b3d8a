"""Level pieces: the objects every level shares (camera, level manager, HUD, terrain, goal) and
the scenery props that levels place (blocks, docks, pushers).

A level is a short description handed to `level`; the props draw their own pictures, named
after the level so that two levels' blocks of one name keep their own sizes.
"""
from dataclasses import dataclass

from .scene import component, game_object, prefab_instance
from .scenery import Gantry, Ground

SKY = "#8fd3f4"
STONE = "#9a9a9aff"
DOCK = "#a58a6aff"
LEDGE = "#8c8c8cff"


@dataclass
class Block:
    """A static block of scenery that things stand on (a dock, a ledge, a chute)."""
    name: str
    pos: tuple
    size: tuple
    colour: str = STONE
    rotation: float = 0.0
    friction: float = 0.8

    def build(self, content, level_tag):
        picture = f"Block{level_tag}_{self.name}"
        w, h = self.size
        content.picture(picture, [
            {"type": "rect", "center": [0, 0], "size": [w, h], "color": self.colour},
            {"type": "stroke", "points": [[-w / 2, h / 2], [w / 2, h / 2], [w / 2, -h / 2], [-w / 2, -h / 2]],
             "width": 0.08, "color": "#00000040", "closed": True}])
        return game_object(self.name, [component("BoxCollider2D", size=[w, h], friction=self.friction),
                                       component("SpriteRenderer", sprite=picture, sortingOrder=-5)],
                           position=self.pos, rotation=self.rotation)


def dock(top, left, right, name="Dock", friction=0.8):
    """A loading dock: a platform whose right edge overhangs the road at height `top`."""
    return Block(name, ((left + right) / 2, top / 2), (right - left, top), DOCK, friction=friction)


def stop_ledge(span, floor):
    """A ledge on a floor at height `floor`; span is (left, right, height). Taller than a wheel's
    radius, it stops the vehicle that pushes cargo off it while its bumper or tailgate reaches on."""
    left, right, height = span
    return Block("Ledge", ((left + right) / 2, floor + height / 2), (right - left, height), LEDGE)


@dataclass
class Pusher:
    """A loose wooden beam a vehicle shoves ahead of it: bumpers ride higher than low cargo."""
    name: str
    pos: tuple
    size: tuple = (1.0, 1.0)

    PICTURE = "PusherBeam"

    def build(self, content, level_tag):
        content.picture(self.PICTURE, [
            {"type": "rect", "center": [0, 0], "size": [1, 1], "color": "#b07a3cff"},
            {"type": "stroke", "points": [[-0.5, 0.2], [0.5, 0.2]], "width": 0.05, "color": "#7a4f22ff"},
            {"type": "stroke", "points": [[-0.5, -0.2], [0.5, -0.2]], "width": 0.05, "color": "#7a4f22ff"},
            {"type": "stroke", "points": [[-0.5, 0.5], [0.5, 0.5], [0.5, -0.5], [-0.5, -0.5]], "width": 0.06,
             "color": "#5a3a18ff", "closed": True}])
        return game_object(self.name, [component("Rigidbody2D"),
                                       component("BoxCollider2D", size=[1, 1], density=12, friction=0.3),
                                       component("SpriteRenderer", sprite=self.PICTURE)],
                           position=self.pos, scale=self.size)


@dataclass
class HeightBar:
    """A steel beam across the road on a drawn gantry, from `left` to `right`, its underside
    `under` above the floor at `floor`: low vehicles and loads pass beneath it, and a taller cab
    or arm stops against it, so a vehicle driven or backed up to it always stops in one place."""
    name: str
    left: float
    right: float
    under: float
    floor: float = 0.0

    BEAM = "#5b6d7aff"

    def build(self, content, level_tag):
        width, top = self.right - self.left, self.floor + self.under + 0.4
        beam = Block(self.name, ((self.left + self.right) / 2, top - 0.2), (width, 0.4), self.BEAM).build(content,
                                                                                                    level_tag)
        beam["children"] = [Gantry(self.name + "Frame", (-width / 2, self.floor - top + 0.2), width,
                                   self.under + 0.4).build(content, level_tag)]
        return beam


def walled(line, height=10.0):
    """A terrain line with a wall `height` high at each end, so nothing leaves the world; the
    ground carries on past the walls at their tops (scenery.Ground)."""
    (x0, _), (x1, _) = line[0], line[-1]
    return [(x0 - 1, height)] + list(line) + [(x1 + 1, height)]


def goal_flag(content):
    content.picture("GoalFlag", [{"type": "rect", "center": [0, 0], "size": [6, 4], "color": "#ffd23f30"},
                                 {"type": "rect", "center": [2.6, 1.0], "size": [0.15, 6.0], "color": "#5a4632ff"},
                                 {"type": "polygon", "points": [[2.7, 3.9], [4.4, 3.4], [2.7, 2.9]],
                                  "color": "#e8412cff"}])


def level(content, world, number, terrain, vehicles, items, goal, first=None, props=(), name=None):
    """Writes scene `world-number`, or `name` (a test rig that plays by a level's rules).

    vehicles and items: (prefab, name, position[, overrides]); the first vehicle (or `first`) starts under
    the player's control. goal: (centre, size, name of the vehicle that must reach it), or for the
    outline rules only the name of the vehicle the rule watches. Where the load may ride in more
    than one load area (a truck and its trailers), the name is a tuple: the vehicle that must
    reach the goal first, then the others whose load areas count.
    props: Blocks, Pushers and anything else with build(content, level_tag).
    """
    tag = name or f"{world}_{number}"
    goal_flag(content)
    car_names = [v[1] for v in vehicles]
    start_x, start_y = vehicles[0][2]
    objects = [
        game_object("Main Camera", [component("Camera", orthographicSize=9.5, backgroundColor=SKY),
                                    component("CameraScript")], position=(start_x, start_y + 2)),
        game_object("LapTimeManager", [component(
            "LapTimeManagerScript", WorldNumber=world, LevelNumber=number, ListOfActiveCarObjects=car_names,
            CurrentlyActiveAndInputEnabledCar=first or car_names[0], ListOfActiveItemObjects=[i[1] for i in items])]),
        prefab_instance("HUD", "TouchManager"),
        Ground(terrain).build(content, tag),
    ]
    objects += [prop.build(content, tag) for prop in props]
    objects += [prefab_instance(*entry) for entry in vehicles + items]
    if isinstance(goal, str):
        # An outline rule checks every frame: no goal area, only the vehicle the rule watches.
        objects.append(game_object("Goal", [component("GoalScript", scriptForGoalTriggerGO=goal)]))
    else:
        centre, size, goal_vehicle = goal
        objects.append(game_object("Goal", [component("BoxCollider2D", size=list(size), isTrigger=True),
                                            _goal_script(goal_vehicle),
                                            component("SpriteRenderer", sprite="GoalFlag", sortingOrder=-4)],
                                   position=centre))
    content.scene(name or f"{world}-{number}", objects)


def _goal_script(vehicle):
    if isinstance(vehicle, str):
        return component("GoalScript", scriptForGoalTriggerGO=vehicle)
    # The first vehicle also stands in the single-vehicle field that the checks read.
    fields = {f"scriptForGoalTriggerGO{i}": name for i, name in enumerate(vehicle, start=1)}
    return component("GoalScript", scriptForGoalTriggerGO=vehicle[0], **fields)


class Kept:
    """A ready scene object (a prefab instance, say, with fields of its own) as a level prop."""

    def __init__(self, obj):
        self.obj = obj

    def build(self, content, level_tag):
        return self.obj
