"""Level props: a prefab for every cargo kind, for the bridges and for the moving terrain, and the
pieces a level places to use them (prefab instances wired to each other by object name).

Every cargo item carries the four corner triggers the placement checks need, a body, a collider
and a picture of its own. A level places one with `cargo(prefab, name, position)` and lists the
name among its items.
"""
import math
from dataclasses import dataclass

from .scene import component, field_overrides, game_object, prefab_instance

# Corner triggers sit this far inside the item's outline; they are this big.
CORNER_INSET = 0.04
CORNER_RADIUS = 0.04
ITEM_SORTING_ORDER = 3
PROP_SORTING_ORDER = 1


def _outline(w, h):
    return [[-w / 2, -h / 2], [w / 2, -h / 2], [w / 2, h / 2], [-w / 2, h / 2]]


def _mirror(shapes):
    """The same picture mirrored left to right (a flipped kind looks the other way)."""
    out = []
    for s in shapes:
        s = dict(s)
        if "points" in s:
            s["points"] = [[-x, y] for x, y in s["points"]]
        if "center" in s:
            s["center"] = [-s["center"][0], s["center"][1]]
        out.append(s)
    return out


def _barrel(body, band, mirrored):
    w, h = 0.7, 0.9
    shapes = [{"type": "rect", "center": [0, 0], "size": [w, h], "color": body, "round": 0.12},
              {"type": "stroke", "points": [[-w / 2, 0.27], [w / 2, 0.27]], "width": 0.06, "color": band},
              {"type": "stroke", "points": [[-w / 2, -0.27], [w / 2, -0.27]], "width": 0.06, "color": band},
              {"type": "rect", "center": [-0.17, 0.42], "size": [0.14, 0.06], "color": band},
              {"type": "rect", "center": [-0.22, 0.0], "size": [0.07, 0.6], "color": "#ffffff40"}]
    return _mirror(shapes) if mirrored else shapes


def _container(body, rib):
    w, h = 3.0, 1.3
    shapes = [{"type": "rect", "center": [0, 0], "size": [w, h], "color": body}]
    shapes += [{"type": "stroke", "points": [[x, -h / 2 + 0.1], [x, h / 2 - 0.1]], "width": 0.07, "color": rib}
               for x in (-1.2, -0.8, -0.4, 0.0, 0.4, 0.8, 1.2)]
    shapes.append({"type": "stroke", "points": _outline(w, h), "width": 0.1, "color": rib, "closed": True})
    return shapes


def _crate(w, h, wood, slat, edge):
    return [{"type": "rect", "center": [0, 0], "size": [w, h], "color": wood, "round": 0.03},
            {"type": "stroke", "points": [[-w / 2 + 0.08, -h / 2 + 0.08], [w / 2 - 0.08, h / 2 - 0.08]], "width": 0.1,
             "color": slat},
            {"type": "stroke", "points": _outline(w - 0.1, h - 0.1), "width": 0.12, "color": slat, "closed": True},
            {"type": "stroke", "points": _outline(w, h), "width": 0.03, "color": edge, "closed": True}]


def _log(w, h):
    return [{"type": "rect", "center": [0, 0], "size": [w, h], "color": "#8b5a2bff", "round": h / 2},
            {"type": "stroke", "points": [[-w / 2 + 0.2, 0.06], [w / 2 - 0.35, 0.06]], "width": 0.03,
             "color": "#6b421cff"},
            {"type": "stroke", "points": [[-w / 2 + 0.4, -0.07], [w / 2 - 0.2, -0.07]], "width": 0.03,
             "color": "#6b421cff"},
            {"type": "circle", "center": [w / 2 - h / 2, 0], "radius": h / 2 - 0.02, "color": "#d9b27cff"},
            {"type": "circle", "center": [w / 2 - h / 2, 0], "radius": h / 5, "color": "#b98a52ff"}]


def _pallet_special():
    return [{"type": "rect", "center": [0, 0.085], "size": [1.2, 0.08], "color": "#3d8bd9ff"},
            {"type": "rect", "center": [-0.5, -0.05], "size": [0.18, 0.15], "color": "#2a6aa8ff"},
            {"type": "rect", "center": [0, -0.05], "size": [0.18, 0.15], "color": "#2a6aa8ff"},
            {"type": "rect", "center": [0.5, -0.05], "size": [0.18, 0.15], "color": "#2a6aa8ff"},
            {"type": "rect", "center": [0, 0.085], "size": [0.3, 0.04], "color": "#ffd23fff"}]


@dataclass
class CargoKind:
    """One kind of cargo item: its prefab, component, size (world units), mass (kg), picture."""
    prefab: str
    script: str
    size: tuple
    mass: float
    shapes: list = None  # None: the picture of the prefab's name already exists
    friction: float = 0.7
    density: float = None  # overrides mass / area where a shipped level depends on it

    def write(self, content):
        w, h = self.size
        picture = self.prefab
        if self.shapes is not None:
            content.picture(picture, self.shapes)
        density = self.density if self.density is not None else round(self.mass / (w * h), 3)
        cx, cy = w / 2 - CORNER_INSET, h / 2 - CORNER_INSET
        corners = [game_object(f"Collider{i + 1}", [component("CircleCollider2D", radius=CORNER_RADIUS, isTrigger=True)],
                               position=p) for i, p in enumerate([(-cx, cy), (cx, cy), (cx, -cy), (-cx, -cy)])]
        for corner in corners:
            _item_layer(corner)
        root = game_object(self.prefab, [
            component("Rigidbody2D"),
            component("BoxCollider2D", size=[w, h], friction=self.friction, density=density),
            component(self.script, Collider1="Collider1", Collider2="Collider2", Collider3="Collider3",
                      Collider4="Collider4"),
            component("SpriteRenderer", sprite=picture, sortingOrder=ITEM_SORTING_ORDER, flipX=False)], corners)
        _item_layer(root)
        content.prefab(self.prefab, root)


def _item_layer(obj):
    """Items and their corners sit on the layer "Item", after the name (as the loader writes it)."""
    ordered = {"name": obj.pop("name")}
    ordered["position"] = obj.pop("position", None)
    ordered["layer"] = "Item"
    if ordered["position"] is None:
        del ordered["position"]
    ordered.update(obj)
    obj.clear()
    obj.update(ordered)


BLUE, BLUE_BAND = "#1f6fd1ff", "#124a8cff"
RED, RED_BAND = "#c62828ff", "#7f1616ff"

CARGO_KINDS = [
    CargoKind("BarrelBlue", "BarrelBlueScript", (0.7, 0.9), 10.0, _barrel(BLUE, BLUE_BAND, False)),
    CargoKind("BarrelBlueFlipped", "BarrelBlueFlippedScript", (0.7, 0.9), 10.0, _barrel(BLUE, BLUE_BAND, True)),
    CargoKind("BarrelRed", "BarrelRedScript", (0.7, 0.9), 10.0, _barrel(RED, RED_BAND, False)),
    CargoKind("BarrelRedFlipped", "BarrelRedFlippedScript", (0.7, 0.9), 10.0, _barrel(RED, RED_BAND, True)),
    CargoKind("ContainerBlue", "ContainerBlueScript", (3.0, 1.3), 80.0, _container("#2f7fd8ff", "#1c4f8aff")),
    CargoKind("ContainerRed", "ContainerRedScript", (3.0, 1.3), 80.0, _container("#d84a2fff", "#8a2a1cff")),
    CargoKind("Crate1Light", "Crate1LightScript", (0.9, 0.9), 12.0, _crate(0.9, 0.9, "#d9a866ff", "#b07f3eff",
                                                                             "#6e4a1eff")),
    CargoKind("Crate2Light", "Crate2LightScript", (1.3, 1.0), 18.0, _crate(1.3, 1.0, "#e0b478ff", "#b58845ff",
                                                                             "#6e4a1eff")),
    CargoKind("Crate3Dark", "Crate3DarkScript", (0.9, 0.9), 16.0, _crate(0.9, 0.9, "#7a4a22ff", "#54300fff",
                                                                           "#2e1a08ff")),
    CargoKind("LevelLog", "LevelLogScript", (2.2, 0.4), 15.0, _log(2.2, 0.4)),
    CargoKind("LogSmall", "LogSmallScript", (1.2, 0.35), 7.0, _log(1.2, 0.35)),
    CargoKind("PalletSpecial", "PalletSpecialScript", (1.2, 0.25), 5.0, _pallet_special()),
    # The stone of the first levels, as their replays know it: same shape and weight, drawn by
    # its own hand-made picture.
    CargoKind("Stone", "StoneScript", (0.8, 0.65), 30.0, None, density=57.692),
]

BRIDGE_PART_SIZE = (3.0, 0.4)
BRIDGE_PARTS = [
    CargoKind("BridgeDeckA", "BridgePart1Script", BRIDGE_PART_SIZE, 40.0,
              [{"type": "rect", "center": [0, 0], "size": list(BRIDGE_PART_SIZE), "color": "#c98b3aff"},
               {"type": "stroke", "points": [[-1.45, 0.1], [1.45, 0.1]], "width": 0.04, "color": "#8a5a1eff"},
               {"type": "stroke", "points": _outline(*BRIDGE_PART_SIZE), "width": 0.06, "color": "#5a3a12ff",
                "closed": True},
               {"type": "circle", "center": [-1.3, 0], "radius": 0.07, "color": "#444444ff"},
               {"type": "circle", "center": [1.3, 0], "radius": 0.07, "color": "#444444ff"}]),
    CargoKind("BridgeDeckB", "BridgePart2Script", BRIDGE_PART_SIZE, 40.0,
              [{"type": "rect", "center": [0, 0], "size": list(BRIDGE_PART_SIZE), "color": "#b87a30ff"},
               {"type": "stroke", "points": [[-1.45, -0.1], [1.45, -0.1]], "width": 0.04, "color": "#7a4a14ff"},
               {"type": "stroke", "points": _outline(*BRIDGE_PART_SIZE), "width": 0.06, "color": "#5a3a12ff",
                "closed": True},
               {"type": "circle", "center": [-1.3, 0], "radius": 0.07, "color": "#444444ff"},
               {"type": "circle", "center": [1.3, 0], "radius": 0.07, "color": "#444444ff"}]),
]


def cargo(prefab, name, position):
    """A cargo item of a kind above, standing at `position` (its centre)."""
    return prefab_instance(prefab, name, position)


# --- Bridges and moving terrain ---------------------------------------------------------------

DECK = "#8c8c8cff"
DECK_EDGE = "#4a4a4aff"
STEEL = "#5b6d7aff"


def _deck_picture(w, h, colour=DECK):
    return [{"type": "rect", "center": [0, 0], "size": [w, h], "color": colour},
            {"type": "stroke", "points": _outline(w, h), "width": 0.06, "color": DECK_EDGE, "closed": True}] + [
        {"type": "stroke", "points": [[x, -h / 2], [x + h, h / 2]], "width": 0.05, "color": DECK_EDGE}
        for x in [-w / 2 + 0.2 + i * 0.6 for i in range(int((w - 0.4) / 0.6))]]


def _slider(angle, limits, speed, force, use_motor=True):
    return component("SliderJoint2D", angle=angle, useMotor=use_motor, motorSpeed=speed, maxMotorForce=force,
                     useLimits=True, lowerTranslation=limits[0], upperTranslation=limits[1],
                     autoConfigureConnectedAnchor=True)


def _deck_body(mass):
    return component("Rigidbody2D", mass=mass, freezeRotation=True)


DECK_SIZE = (4.0, 0.4)


def write_bridge_prefabs(content):
    """The lift and sliding decks, the floor button and its bridge, the two bridge outlines and
    the bridge manager; the bridge parts are cargo items (BRIDGE_PARTS)."""
    w, h = DECK_SIZE
    content.picture("BridgeDeck", _deck_picture(w, h))
    # A lift deck rides 3 units up from where it stands and back; a sliding deck 4 units right.
    content.prefab("BridgeLift", game_object("BridgeLift", [
        _deck_body(300), component("BoxCollider2D", size=[w, h], friction=0.9),
        _slider(90, (0, 3), 0, 30000), component("BridgeLiftScript"),
        component("SpriteRenderer", sprite="BridgeDeck", sortingOrder=PROP_SORTING_ORDER)]))
    content.prefab("BridgeSliding", game_object("BridgeSliding", [
        _deck_body(300), component("BoxCollider2D", size=[w, h], friction=0.9),
        _slider(0, (0, 4), 0, 30000), component("BridgeSlidingScript"),
        component("SpriteRenderer", sprite="BridgeDeck", sortingOrder=PROP_SORTING_ORDER)]))

    # The floor button: a red plate in a frame, held up by a weak motor; a vehicle's weight
    # pushes it the 0.25 units down that switch it on.
    content.picture("FloorButtonPlate", [
        {"type": "rect", "center": [0, 0], "size": [2.4, 0.3], "color": "#e53935ff", "round": 0.06},
        {"type": "rect", "center": [0, 0.08], "size": [2.0, 0.06], "color": "#ff8a80ff"}])
    content.picture("FloorButtonFrame", [
        {"type": "rect", "center": [0, -0.35], "size": [2.8, 0.5], "color": "#3c3c3cff"},
        {"type": "rect", "center": [-1.3, -0.1], "size": [0.2, 0.5], "color": "#ffd23fff"},
        {"type": "rect", "center": [1.3, -0.1], "size": [0.2, 0.5], "color": "#ffd23fff"}])
    content.prefab("FloorButton", game_object("FloorButton", [
        component("SpriteRenderer", sprite="FloorButtonFrame", sortingOrder=PROP_SORTING_ORDER - 1)], [
        game_object("Plate", [
            component("Rigidbody2D", mass=5, freezeRotation=True),
            component("BoxCollider2D", size=[2.4, 0.3], friction=0.9),
            _slider(-90, (0, 0.25), -0.5, 300),
            component("buttonScript", slider="Plate"),
            component("SpriteRenderer", sprite="FloorButtonPlate", sortingOrder=PROP_SORTING_ORDER)],
            position=(0, 0.0))]))
    # The bridge a floor button opens: a deck that rises 2 units out of a pit once the button
    # is on. A level sets its triggerScript to its button's plate (button_bridge below).
    content.prefab("ButtonBridge", game_object("ButtonBridge", [
        _deck_body(300), component("BoxCollider2D", size=[w, h], friction=0.9),
        _slider(90, (0, 2), 1.0, 30000, use_motor=False),
        component("bridgeScript", slider="."),
        component("SpriteRenderer", sprite="BridgeDeck", sortingOrder=PROP_SORTING_ORDER)]))

    pw, ph = BRIDGE_PART_SIZE
    outline = [{"type": "rect", "center": [0, 0], "size": [pw + 0.3, ph + 0.3], "color": "#ffffff30"},
               {"type": "stroke", "points": _outline(pw + 0.3, ph + 0.3), "width": 0.08, "color": "#ffffffff",
                "closed": True}]
    content.picture("BridgeOutline", outline)
    content.picture("BridgeOutlineGreen", [dict(outline[0], color="#43a04780"),
                                           dict(outline[1], color="#43a047ff")])
    for n in (1, 2):
        content.prefab(f"BridgeOutline{n}", game_object(f"BridgeOutline{n}", [
            component("BoxCollider2D", size=[pw + 0.3, ph + 0.3], isTrigger=True),
            component(f"BridgePart{n}OutlineScript", SpriteGreen="BridgeOutlineGreen", SpriteOriginal="BridgeOutline"),
            component("SpriteRenderer", sprite="BridgeOutline", sortingOrder=-1)]))
    content.prefab("BridgeManager", game_object("BridgeManager", [component("BridgeManagerScript")]))
    for part in BRIDGE_PARTS:
        part.write(content)


def _bump_shape(w, h):
    """A low hump, flat underneath."""
    steps = 8
    top = [[-w / 2 + w * i / steps, h * math.sin(math.pi * i / steps)] for i in range(steps + 1)]
    return [[round(x, 4), round(y, 4)] for x, y in top]


BUMP = (1.4, 0.3)


def write_moving_prefabs(content):
    """The swing, the sliding bumpy road, the bump conveyor, the travelling bump and the sinking
    barrier."""
    content.picture("SwingPlank", _deck_picture(6.0, 0.3, "#a0a0a0ff") + [
        {"type": "circle", "center": [0, 0], "radius": 0.18, "color": STEEL},
        {"type": "circle", "center": [0, 0], "radius": 0.07, "color": "#222222ff"}])
    # It rocks 12 degrees either way on its centre, started by a push of 6 degrees per second.
    content.prefab("Swing", game_object("Swing", [
        component("Rigidbody2D", mass=200),
        component("BoxCollider2D", size=[6.0, 0.3], friction=0.9),
        component("HingeJoint2D", useMotor=True, motorSpeed=6, maxMotorTorque=200000, useLimits=True,
                  lowerAngle=-12, upperAngle=12, autoConfigureConnectedAnchor=True),
        component("KiikkuScript"),
        component("SpriteRenderer", sprite="SwingPlank", sortingOrder=PROP_SORTING_ORDER)]))

    bw, bh = BUMP
    hump = _bump_shape(bw, bh)
    content.picture("Bump", [{"type": "polygon", "points": hump, "color": "#6d6d6dff"},
                             {"type": "stroke", "points": hump, "width": 0.05, "color": "#3f3f3fff"}])
    # The sliding road: a plate with three humps, 6 units long, sliding 1.5 units either way.
    road_w = 6.0
    humps = [game_object(f"Hump{i + 1}", [component("PolygonCollider2D", points=hump, friction=0.9),
                                          component("SpriteRenderer", sprite="Bump", sortingOrder=PROP_SORTING_ORDER)],
                         position=(x, 0.15)) for i, x in enumerate((-1.8, 0.0, 1.8))]
    content.picture("BumpyRoadPlate", _deck_picture(road_w, 0.3, "#7d7d7dff"))
    content.prefab("SlidingBumpyRoad", game_object("SlidingBumpyRoad", [
        _deck_body(400), component("BoxCollider2D", size=[road_w, 0.3], friction=0.9),
        _slider(0, (-1.5, 1.5), 0, 40000), component("SlidingBumpyRoadScript"),
        component("SpriteRenderer", sprite="BumpyRoadPlate", sortingOrder=PROP_SORTING_ORDER)], humps))

    # The conveyor: five humps 6 units apart that ride 30 units to the right and start over.
    conveyor_bumps = [game_object(f"Kumpu{i + 1}", [
        component("Rigidbody2D", bodyType="Kinematic"),
        component("PolygonCollider2D", points=hump, friction=0.9),
        component("SpriteRenderer", sprite="Bump", sortingOrder=PROP_SORTING_ORDER)], position=(6.0 * i, 0))
        for i in range(5)]
    content.prefab("BumpConveyor", game_object("BumpConveyor", [
        component("KumpuRoadScript", positionXEnd=30, listKumpu=[f"Kumpu{i + 1}" for i in range(5)])],
        conveyor_bumps))
    content.prefab("TravellingBump", game_object("TravellingBump", [
        component("Rigidbody2D", bodyType="Kinematic"),
        component("PolygonCollider2D", points=hump, friction=0.9),
        component("KumpuW8L4Script"),
        component("SpriteRenderer", sprite="Bump", sortingOrder=PROP_SORTING_ORDER)]))

    # The sinking barrier: a striped wall 3.2 units tall that goes down into the ground. A level
    # sets its triggerScript to the plate of its floor button (sinking_barrier below).
    stripes = [{"type": "polygon", "points": [[-0.3, y], [0.3, y + 0.3], [0.3, y + 0.6], [-0.3, y + 0.3]],
                "color": "#ffd23fff"} for y in (-1.5, -0.7, 0.1, 0.9)]
    content.picture("Barrier", [{"type": "rect", "center": [0, 0], "size": [0.6, 3.2], "color": "#222222ff"}]
                    + stripes + [{"type": "stroke", "points": _outline(0.6, 3.2), "width": 0.05, "color": "#000000ff",
                                  "closed": True}])
    content.prefab("SinkingBarrier", game_object("SinkingBarrier", [
        component("W8L5BarrierScript", barrier="Barrier")], [
        game_object("Barrier", [component("Rigidbody2D", bodyType="Kinematic"),
                                component("BoxCollider2D", size=[0.6, 3.2], friction=0.6),
                                # Behind the ground, so that it vanishes into it as it sinks.
                                component("SpriteRenderer", sprite="Barrier", sortingOrder=-11)],
                    position=(0, 1.6))]))


def write_prefabs(content):
    for kind in CARGO_KINDS:
        kind.write(content)
    write_bridge_prefabs(content)
    write_moving_prefabs(content)


# --- Pieces a level places --------------------------------------------------------------------

@dataclass
class FloorButton:
    """A floor button whose plate top lies at `pos`'s height; sink it into a 0.5-deep recess of
    the ground so vehicles drive onto it. Others refer to it by `name`."""
    name: str
    pos: tuple

    def build(self, content, level_tag):
        return prefab_instance("FloorButton", self.name, self.pos)


@dataclass
class ButtonBridge:
    """A deck at the bottom of a pit (its centre at `pos`) that rises 2 units once the floor
    button `button` is on."""
    name: str
    pos: tuple
    button: str

    def build(self, content, level_tag):
        return prefab_instance("ButtonBridge", self.name, self.pos,
                               field_overrides("bridgeScript", triggerScript=f"{self.button}/Plate"))


@dataclass
class SinkingBarrier:
    """A 3.2-unit wall standing on `pos` that sinks out of the way once `button` is on."""
    name: str
    pos: tuple
    button: str

    def build(self, content, level_tag):
        return prefab_instance("SinkingBarrier", self.name, self.pos,
                               field_overrides("W8L5BarrierScript", triggerScript=f"{self.button}/Plate"))


@dataclass
class BridgeBuild:
    """The bridge a player builds: two outlines where the parts belong and the manager that
    moves the task on once both lie there. The parts are cargo items the level places itself
    (prefabs BridgeDeckA and BridgeDeckB, named part1 and part2)."""
    outline1: tuple
    outline2: tuple
    part1: str = "BridgePart1"
    part2: str = "BridgePart2"

    def build(self, content, level_tag):
        parts = dict(ScriptForBridgePart1=self.part1, ScriptForBridgePart2=self.part2)
        outlines = [prefab_instance(f"BridgeOutline{n}", f"BridgeOutline{n}", pos,
                                    field_overrides(f"BridgePart{n}OutlineScript", **parts))
                    for n, pos in ((1, self.outline1), (2, self.outline2))]
        manager = prefab_instance("BridgeManager", "BridgeManager", None, field_overrides(
            "BridgeManagerScript", ScriptForBridgePart1Outline="BridgeOutline1",
            ScriptForBridgePart2Outline="BridgeOutline2", **parts))
        return game_object("BridgeBuild", [], outlines + [manager])


@dataclass
class BridgePart:
    """A bridge part (prefab BridgeDeckA or BridgeDeckB) lying at `pos` for the player to lay
    into its outline. It is no cargo: the level manager's item list, which the goal rules read,
    leaves it out, so a level places it as a prop."""
    prefab: str
    name: str
    pos: tuple

    def build(self, content, level_tag):
        return cargo(self.prefab, self.name, self.pos)
