"""Scenery that makes a level look finished: the world's backdrop (sky, far hills, city or
mountains, drifting clouds), ground that reaches the bottom of the screen everywhere the camera
can look, roadside props (cones, fences, buildings), hint arrows that bob and water with waves.

Each piece has build(content, level_tag) like the blocks of scenekit.levels, so a level lists
them among its props. Everything is drawn in world units at its own proportions, so nothing
stretches on a wide or a narrow screen; the backdrop is simply wider and taller than any view.
"""
from dataclasses import dataclass

from .scene import component, game_object, prefab_instance

# Drawing order from the back: sky, far layer, clouds, buildings, ground, roadside props.
SKY_ORDER = -100
FAR_ORDER = -60
CLOUD_ORDER = -50
BUILDING_ORDER = -20
GROUND_ORDER = -10
ROADSIDE_ORDER = -6
WATER_ORDER = -3

# How far the backdrop and the ground go past a level's ends, and how deep and high they reach:
# more than the widest and tallest view of any vehicle's camera.
MARGIN = 80.0
DEPTH = -40.0
SKY_TOP = 90.0

EARTH = "#8d5a2bff"
SOIL = "#6e4420ff"
PIT_WALL = "#5a381bff"
GRASS = "#5fb84aff"


@dataclass
class Palette:
    sky_top: str
    sky_low: str
    far: str       # "hills", "city" or "mountains"
    far_colour: str
    far_shade: str


# One palette per world: meadows, autumn, the quarry, the city by day, at dusk, the harbour,
# the mountains, the desert and the city at night.
PALETTES = {
    1: Palette("#5fb6ecff", "#bfe6f7ff", "hills", "#8fcf7aff", "#74b862ff"),
    2: Palette("#6aa7d8ff", "#f3dcb2ff", "hills", "#d8a15aff", "#b9833fff"),
    3: Palette("#7fb2d6ff", "#e3e0d3ff", "mountains", "#a39a8cff", "#857c6fff"),
    4: Palette("#58aee8ff", "#d6eefaff", "city", "#9fb3c4ff", "#8497a8ff"),
    5: Palette("#4f5d9aff", "#f2a36bff", "city", "#6a5a7aff", "#574866ff"),
    6: Palette("#4fa3dcff", "#cfe9f5ff", "city", "#8aa0afff", "#6f8594ff"),
    7: Palette("#6ab0e2ff", "#e6f3faff", "mountains", "#b7c4d1ff", "#93a2b2ff"),
    8: Palette("#79b9e6ff", "#f7e2b5ff", "hills", "#e2c17eff", "#c9a461ff"),
    9: Palette("#1d2a52ff", "#4a5a8cff", "city", "#2f3a5eff", "#222b48ff"),
}

FAR_TILE = 40.0  # width of one tile of the far layer


def _sky_picture(p):
    """Bands from the low colour at the horizon to the top colour, one unit wide (stretched
    sideways only, where it has no features to distort)."""
    def mix(a, b, t):
        ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
        cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
        return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb)) + "ff"

    bands = [(DEPTH, 4.0, p.sky_low)]
    edges = [4.0, 8.0, 12.0, 16.0, 20.0, 26.0, SKY_TOP]
    for i in range(len(edges) - 1):
        bands.append((edges[i], edges[i + 1], mix(p.sky_low, p.sky_top, (i + 1) / (len(edges) - 1))))
    return [{"type": "rect", "center": [0, (lo + hi) / 2], "size": [1.0, hi - lo], "color": c} for lo, hi, c in bands]


def _far_picture(p):
    w = FAR_TILE
    if p.far == "hills":
        back = [[-w / 2, -2], [-w / 2, 3], [-12, 6], [-4, 4], [5, 7.5], [14, 4.5], [w / 2, 3], [w / 2, -2]]
        front = [[-w / 2, -2], [-w / 2, 1.5], [-9, 3.5], [2, 2], [11, 3.8], [w / 2, 1.5], [w / 2, -2]]
        return [{"type": "polygon", "points": back, "color": p.far_shade},
                {"type": "polygon", "points": front, "color": p.far_colour}]
    if p.far == "mountains":
        back = [[-w / 2, -2], [-w / 2, 4], [-11, 13], [-5, 8], [3, 15], [12, 7], [w / 2, 4], [w / 2, -2]]
        snow = [[-12.6, 11.2], [-11, 13], [-9.2, 11.0], [-10.6, 11.6]]
        snow2 = [[1.2, 12.6], [3, 15], [5.0, 12.4], [3.2, 13.2]]
        return [{"type": "polygon", "points": back, "color": p.far_shade},
                {"type": "polygon", "points": [[-w / 2, -2], [-w / 2, 2], [-6, 5], [8, 3], [w / 2, 2], [w / 2, -2]],
                 "color": p.far_colour},
                {"type": "polygon", "points": snow, "color": "#f4f7faff"},
                {"type": "polygon", "points": snow2, "color": "#f4f7faff"}]
    # A skyline: towers of several heights with rows of windows.
    shapes = []
    towers = [(-17, 5, 9), (-11, 4, 14), (-6, 5, 7), (0, 4, 17), (5, 5, 10), (11, 4, 13), (16.5, 5, 8)]
    for x, tw, th in towers:
        shapes.append({"type": "rect", "center": [x, -2 + th / 2], "size": [tw, th], "color": p.far_shade})
        for row in range(1, int(th / 1.6)):
            shapes.append({"type": "rect", "center": [x, -2 + row * 1.6], "size": [tw - 1.2, 0.4],
                           "color": p.far_colour})
    return shapes


def _cloud_picture():
    puffs = [(-1.2, 0.0, 0.9), (-0.2, 0.45, 1.2), (1.0, 0.1, 1.0), (0.2, -0.2, 1.0)]
    return [{"type": "circle", "center": [x, y], "radius": r, "color": "#ffffffe6"} for x, y, r in puffs]


def write_prefabs(content):
    """Pictures and prefabs of the scenery that levels share."""
    content.picture("Cloud", _cloud_picture())
    content.prefab("Cloud", game_object("Cloud", [
        component("SpriteRenderer", sprite="Cloud", sortingOrder=CLOUD_ORDER), component("CloudScript"),
        component("BackgroundScript")]))
    content.picture("Cone", [
        {"type": "polygon", "points": [[-0.22, 0.05], [0.22, 0.05], [0.06, 0.75], [-0.06, 0.75]], "color": "#ff7a1aff"},
        {"type": "polygon", "points": [[-0.16, 0.3], [0.16, 0.3], [0.12, 0.45], [-0.12, 0.45]], "color": "#ffffffff"},
        {"type": "rect", "center": [0, 0.03], "size": [0.6, 0.08], "color": "#d35400ff"}])
    content.prefab("Cone", game_object("Cone", [component("SpriteRenderer", sprite="Cone", sortingOrder=ROADSIDE_ORDER)]))
    content.picture("FencePanel", [
        {"type": "rect", "center": [-0.95, 0.6], "size": [0.1, 1.2], "color": "#7a7f86ff"},
        {"type": "rect", "center": [0.95, 0.6], "size": [0.1, 1.2], "color": "#7a7f86ff"},
        {"type": "stroke", "points": [[-0.95, 1.1], [0.95, 1.1]], "width": 0.06, "color": "#7a7f86ff"},
        {"type": "stroke", "points": [[-0.95, 0.2], [0.95, 0.2]], "width": 0.06, "color": "#7a7f86ff"}] + [
        {"type": "stroke", "points": [[x, 0.2], [x + 0.4, 1.1]], "width": 0.025, "color": "#a9aeb5ff"}
        for x in (-0.9, -0.5, -0.1, 0.3)] + [
        {"type": "stroke", "points": [[x + 0.4, 0.2], [x, 1.1]], "width": 0.025, "color": "#a9aeb5ff"}
        for x in (-0.9, -0.5, -0.1, 0.3)])
    content.prefab("FencePanel", game_object("FencePanel", [
        component("SpriteRenderer", sprite="FencePanel", sortingOrder=ROADSIDE_ORDER)]))
    arrow = [{"type": "polygon", "points": [[-0.6, 0.25], [0.2, 0.25], [0.2, 0.6], [0.8, 0.0], [0.2, -0.6],
                                            [0.2, -0.25], [-0.6, -0.25]], "color": "#ffd23fff"},
             {"type": "stroke", "points": [[-0.6, 0.25], [0.2, 0.25], [0.2, 0.6], [0.8, 0.0], [0.2, -0.6],
                                           [0.2, -0.25], [-0.6, -0.25]], "width": 0.08, "color": "#b8860bff",
              "closed": True}]
    content.picture("HintArrow", arrow)
    # Each arrow bobs by its animation between the thresholds its component turns it at: the
    # sideways one from local x 0 out to 2, the vertical one between y 5 and 6 over its root.
    bobs = {"LeftRight": ("ArrowLeftRightScript", (0, 0), (2, 0), 0.0),
            "UpDown": ("ArrowUpDownScript", (0, 5), (0, 6), -90.0)}
    for kind, (script, low, high, rotation) in bobs.items():
        content.prefab(f"HintArrow{kind}", game_object(f"HintArrow{kind}", [], [game_object("Arrow", [
            component("Animator", parameter="isActive", value=False,
                      offTimes=[0, 0.6], offPositions=[list(low), list(high)], offLoop=False,
                      onTimes=[0, 0.6], onPositions=[list(high), list(low)], onLoop=False),
            component(script),
            component("SpriteRenderer", sprite="HintArrow", sortingOrder=20)], position=low, rotation=rotation)]))


@dataclass
class Backdrop:
    """The world's sky, far layer and clouds behind a level that spans x from left to right."""
    world: int
    left: float
    right: float

    def build(self, content, level_tag):
        p = PALETTES[self.world]
        sky, far = f"Sky{self.world}", f"Far{self.world}"
        content.picture(sky, _sky_picture(p))
        content.picture(far, _far_picture(p))
        width = self.right - self.left + 2 * MARGIN
        centre = (self.left + self.right) / 2
        children = [game_object("Sky", [component("SpriteRenderer", sprite=sky, sortingOrder=SKY_ORDER)],
                                position=(centre, 0), scale=(width, 1))]
        tiles = int(width // FAR_TILE) + 1
        start = self.left - MARGIN + FAR_TILE / 2
        children += [game_object(f"Far{i + 1}", [component("SpriteRenderer", sprite=far, sortingOrder=FAR_ORDER)],
                                 position=(start + i * FAR_TILE, 0)) for i in range(tiles)]
        # Clouds drift left half a unit a second: they start spread from the left end to well
        # past the right one, so the sky over the level never empties.
        span = self.right - self.left + MARGIN
        count = max(3, int(span // 14))
        for i in range(count):
            x = self.left - 10 + i * span / count
            y = 11 + (i * 7 % 5)
            size = 0.8 + (i * 3 % 4) * 0.2
            children.append(prefab_instance("Cloud", f"Cloud{i + 1}", (round(x, 2), y)) | {"scale": [size, size]})
        return game_object("Backdrop", [component("BackgroundScript")], children)


def back_line(line, reach=12.0):
    """The line over the back wall of every pit and basin: at each point, the lower of the
    highest ground within `reach` on its left and on its right (where water would stand if it
    filled them). The reach keeps a wall at the world's end from walling in the whole level."""
    out = []
    for x, y in line:
        left = max(h for px, h in line if x - reach <= px <= x)
        right = max(h for px, h in line if x <= px <= x + reach)
        point = (x, max(y, min(left, right)))
        if not out or out[-1] != point:  # a pit's two edges give one point twice
            out.append(point)
    return out


def extended(points, margin=MARGIN):
    """The terrain line carried on flat past both ends, so that ground lies under every view."""
    (x0, y0), (xn, yn) = points[0], points[-1]
    return [(x0 - margin, y0)] + [tuple(p) for p in points] + [(xn + margin, yn)]


@dataclass
class Ground:
    """The ground of a level under the terrain line `points`: a collider along the line, earth
    down to DEPTH, a darker band of soil under the top edge and grass on it, all carried on past
    both ends of the line; a pit or basin shows its darker back wall, not the sky. Replaces the
    level's plain terrain object."""
    points: list
    name: str = "Terrain"

    def build(self, content, level_tag):
        line = extended(self.points)
        picture = f"Ground{level_tag}"
        fill = [list(p) for p in line] + [[line[-1][0], DEPTH], [line[0][0], DEPTH]]
        back = [list(p) for p in back_line(line)] + [[line[-1][0], DEPTH], [line[0][0], DEPTH]]
        content.picture(picture, [{"type": "polygon", "points": back, "color": PIT_WALL},
                                  {"type": "polygon", "points": fill, "color": EARTH},
                                  {"type": "stroke", "points": [[x, y - 0.35] for x, y in line], "width": 0.7,
                                   "color": SOIL},
                                  {"type": "stroke", "points": [list(p) for p in line], "width": 0.35,
                                   "color": GRASS}])
        return game_object(self.name, [component("EdgeCollider2D", points=[list(p) for p in line], friction=0.9),
                                       component("SpriteRenderer", sprite=picture, sortingOrder=GROUND_ORDER)])


@dataclass
class Cone:
    name: str
    pos: tuple

    def build(self, content, level_tag):
        return prefab_instance("Cone", self.name, self.pos)


@dataclass
class Fence:
    """A fence of `panels` two-unit panels, starting at `pos` (its left foot)."""
    name: str
    pos: tuple
    panels: int = 3

    def build(self, content, level_tag):
        x, y = self.pos
        return game_object(self.name, [], [prefab_instance("FencePanel", f"Panel{i + 1}", (1.0 + 2.0 * i, 0))
                                           for i in range(self.panels)], position=(x, y))


@dataclass
class Building:
    """A site building or warehouse behind the road, standing on `pos` (the middle of its foot)."""
    name: str
    pos: tuple
    width: float = 6.0
    floors: int = 2
    colour: str = "#c9b79cff"

    def build(self, content, level_tag):
        w, h = self.width, 1.8 + 2.2 * self.floors
        picture = f"Building{w:g}x{self.floors}_{self.colour[1:7]}"
        shapes = [{"type": "rect", "center": [0, h / 2], "size": [w, h], "color": self.colour},
                  {"type": "rect", "center": [0, h + 0.15], "size": [w + 0.4, 0.3], "color": "#5d4a3aff"},
                  {"type": "rect", "center": [0, 0.9], "size": [1.2, 1.8], "color": "#5d4a3aff"}]
        for floor in range(self.floors):
            for i in range(max(1, int(w // 1.6))):
                x = -w / 2 + 0.8 + i * 1.6
                if abs(x) > 0.9 or floor > 0:
                    shapes.append({"type": "rect", "center": [round(x, 3), 2.6 + floor * 2.2], "size": [0.8, 0.9],
                                   "color": "#9fd3f0ff"})
        content.picture(picture, shapes)
        return game_object(self.name, [component("SpriteRenderer", sprite=picture, sortingOrder=BUILDING_ORDER)],
                           position=self.pos)


@dataclass
class Gantry:
    """A steel gantry behind the road, `width` wide from `pos` (its left foot) and `height`
    tall: drawn only, it shows what holds the decks and shelves that hang over a road."""
    name: str
    pos: tuple
    width: float
    height: float

    def build(self, content, level_tag):
        w, h = self.width, self.height
        picture = f"Gantry{w:g}x{h:g}"
        bays = max(1, round(w / 8))
        posts = [w * i / bays for i in range(bays + 1)]
        shapes = [{"type": "rect", "center": [x, h / 2], "size": [0.35, h], "color": "#6f7d88ff"} for x in posts]
        shapes.append({"type": "rect", "center": [w / 2, h - 0.2], "size": [w + 0.35, 0.4], "color": "#5b6d7aff"})
        for a, b in zip(posts, posts[1:]):
            shapes.append({"type": "stroke", "points": [[a, h - 0.4], [b, h - 2.4]], "width": 0.12, "color": "#7f8d98ff"})
            shapes.append({"type": "stroke", "points": [[a, h - 2.4], [b, h - 0.4]], "width": 0.12, "color": "#7f8d98ff"})
        content.picture(picture, shapes)
        return game_object(self.name, [component("SpriteRenderer", sprite=picture, sortingOrder=BUILDING_ORDER + 1)],
                           position=self.pos)


@dataclass
class HintArrow:
    """A bobbing hint arrow: "down" floats 5 to 6 units over `pos`; "right" and "left" bob
    2 units from `pos` that way."""
    name: str
    pos: tuple
    pointing: str = "down"

    def build(self, content, level_tag):
        if self.pointing == "down":
            return prefab_instance("HintArrowUpDown", self.name, self.pos)
        arrow = prefab_instance("HintArrowLeftRight", self.name, self.pos)
        if self.pointing == "left":
            arrow["rotation"] = 180.0
        return arrow


@dataclass
class Water:
    """Water in a basin: its surface spans `width` from `pos` (the surface's left end) and it is
    `depth` deep; two wave lines travel along the surface. A touchable surface carries trigger
    colliders along its top wave, for what must notice it touches the water. Place it at the
    scene's root: its water manager names its waves by path."""
    name: str
    pos: tuple
    width: float
    depth: float = 2.0
    touchable: bool = False

    def build(self, content, level_tag):
        w, d = self.width, self.depth
        picture = f"Water{w:g}x{d:g}"
        content.picture(picture, [{"type": "rect", "center": [w / 2, -d / 2], "size": [w, d], "color": "#2f8fd8b0"},
                                  {"type": "rect", "center": [w / 2, -d * 0.75], "size": [w, d / 2],
                                   "color": "#1f6fb8b0"}])
        waves = [("Waves", 0.0, 0.12, "#d8f1ffff", 1.8), ("WavesLow", -0.35, 0.08, "#9fd3f0ff", -1.2)]
        children = [game_object("Fill", [component("SpriteRenderer", sprite=picture, sortingOrder=WATER_ORDER)])]
        for name, y, amp, colour, walk in waves:
            wave = "LineWaveCollider" if self.touchable and name == "Waves" else "LineWave"
            children.append(game_object(name, [
                component("LineRenderer", width=0.1, color=colour, useWorldSpace=False, sortingOrder=WATER_ORDER + 1),
                component(wave, traceMaterial=colour, traceWidth=0.1, size=max(2, int(w * 12)), lengh=w,
                          freq=w / 1.5, amp=amp, warp=False, centered=False, walkAuto=walk)],
                position=(0, y)))
        return game_object(self.name, [component("WaterManagerScript", Water=f"{self.name}/Waves")], children,
                           position=self.pos)
