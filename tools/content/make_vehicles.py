"""The excavator prefabs (both facings of the grab, hook, telescope and wrecking-ball
excavators), the explosive crates and the concrete block, with their pictures.

Each excavator is described once, facing right; the flipped prefab is the same description
mirrored (x negated, rotations and hinge limits mirrored, pictures drawn with flipX), so the
two facings cannot drift apart. Lengths in world units, angles in degrees, counter-clockwise
positive as our hinges turn; the prefab root stands where the wheels touch y = -0.95.
"""
import math
from dataclasses import dataclass

from scenekit import component, game_object

YELLOW = "#f2b705ff"
YELLOW_DARK = "#b37d00ff"
OUTLINE = "#4a3500ff"
STEEL = "#5b6470ff"
STEEL_DARK = "#2f343cff"
GLASS = "#9fd6f2ff"
TYRE = "#262626ff"

# Every excavator stands on the same chassis.
WHEEL_X, WHEEL_Y, WHEEL_R = 1.35, -0.5, 0.45
BOOM_PIVOT = (0.55, 0.85)
CHASSIS_DENSITY = 70.0
# How far the jaw's hinge sits from the stick's line: open, the gap takes a crate with room.
JAW_OFFSET = 0.9
ARM_DENSITY = 8.0


class Side:
    """One facing: +1 draws the description as written, -1 mirrors it left for right."""

    def __init__(self, sign):
        self.sign = sign

    def x(self, v):
        return round(v * self.sign, 4)

    def pt(self, p):
        return [self.x(p[0]), round(p[1], 4)]

    def angle(self, a):
        return round(a * self.sign, 4)

    def limits(self, lower, upper):
        """Hinge limits of the mirrored joint: the mirror turns every angle the other way."""
        return (lower, upper) if self.sign > 0 else (-upper, -lower)

    def slider_angle(self, a):
        return a if self.sign > 0 else 180 - a

    @property
    def flipped(self):
        return self.sign < 0


def polar(origin, length, degrees):
    r = math.radians(degrees)
    return (origin[0] + length * math.cos(r), origin[1] + length * math.sin(r))


def sprite(name, side, order):
    return component("SpriteRenderer", sprite=name, sortingOrder=order, flipX=side.flipped)


def box(side, size, offset=(0, 0), density=ARM_DENSITY, friction=0.6, trigger=False):
    fields = {"size": list(size)}
    if offset != (0, 0):
        fields["offset"] = side.pt(offset)
    if trigger:
        fields["isTrigger"] = True
    else:
        fields.update(friction=friction, density=density)
    return component("BoxCollider2D", **fields)


def bar_picture(content, name, length, thickness, colour=YELLOW, dark=YELLOW_DARK):
    """An arm segment drawn along +x from its joint at the origin."""
    content.picture(name, [
        {"type": "rect", "center": [length / 2, 0], "size": [length, thickness], "color": colour,
         "round": thickness * 0.3},
        {"type": "stroke", "points": [[0.15, thickness * 0.22], [length - 0.15, thickness * 0.22]],
         "width": 0.04, "color": dark},
        {"type": "circle", "center": [0, 0], "radius": thickness * 0.42, "color": STEEL_DARK},
        {"type": "circle", "center": [length, 0], "radius": thickness * 0.36, "color": STEEL}])


def chassis_picture(content):
    """Cab at the rear, engine cover under the boom, a tyre skirt; drawn facing right."""
    content.picture("ExcavatorBody", [
        {"type": "rect", "center": [0, -0.25], "size": [3.7, 0.4], "color": "#3b3b3bff", "round": 0.06},
        {"type": "rect", "center": [0.15, 0.22], "size": [3.3, 0.6], "color": YELLOW, "round": 0.06},
        {"type": "rect", "center": [-1.75, 0.12], "size": [0.35, 0.5], "color": YELLOW_DARK, "round": 0.05},
        {"type": "polygon", "points": [[-1.6, 0.5], [-0.3, 0.5], [-0.3, 1.75], [-1.3, 1.75], [-1.6, 1.4]],
         "color": YELLOW},
        {"type": "polygon", "points": [[-1.42, 0.95], [-0.45, 0.95], [-0.45, 1.6], [-1.2, 1.6], [-1.42, 1.35]],
         "color": GLASS},
        {"type": "stroke", "points": [[-1.42, 0.95], [-0.45, 0.95], [-0.45, 1.6], [-1.2, 1.6], [-1.42, 1.35]],
         "width": 0.05, "color": "#4a4a4aff", "closed": True},
        {"type": "stroke", "points": [[-1.6, 0.5], [-0.3, 0.5], [-0.3, 1.75], [-1.3, 1.75], [-1.6, 1.4]],
         "width": 0.06, "color": OUTLINE, "closed": True},
        {"type": "rect", "center": [0.55, 0.75], "size": [0.5, 0.35], "color": YELLOW_DARK, "round": 0.05},
        {"type": "rect", "center": [1.6, 0.42], "size": [0.5, 0.16], "color": "#d8281eff"},
        {"type": "stroke", "points": [[-1.85, -0.05], [1.85, -0.05], [1.85, 0.52], [-1.85, 0.52]], "width": 0.05,
         "color": OUTLINE, "closed": True}])


def chassis(content, side, script, density=CHASSIS_DENSITY, ballast=2.0, centre_of_mass=(-0.3, -0.35)):
    """The root with the vehicle script, the chassis body and its two wheels. `ballast` is the
    counterweight's density as a multiple of the chassis'; the vehicle script puts the body's
    centre of mass at `centre_of_mass`."""
    chassis_picture(content)
    body = game_object("Body", [
        component("Rigidbody2D", angularDrag=0.5),
        box(side, (3.7, 0.5), (0, -0.2), density=density),
        component("SpriteRenderer", sprite="ExcavatorBody", sortingOrder=1, flipX=side.flipped)], children=[
        game_object("CenterOfMass", [], position=side.pt(centre_of_mass)),
        game_object("Cab", [box(side, (1.3, 1.25), density=density)], position=side.pt((-0.95, 1.12))),
        game_object("Counterweight", [box(side, (0.4, 0.5), density=density * ballast)],
                    position=side.pt((-1.75, 0.12)))])
    wheels = [game_object(name, [
        component("Rigidbody2D", angularDrag=0.05),
        component("CircleCollider2D", radius=WHEEL_R, friction=1.2, density=30.0),
        component("HingeJoint2D", connectedBody="Body", autoConfigureConnectedAnchor=True),
        component("SpriteRenderer", sprite="Wheel", sortingOrder=2, flipX=side.flipped)],
        position=side.pt((x, WHEEL_Y))) for name, x in (("WheelFront", WHEEL_X), ("WheelRear", -WHEEL_X))]
    script.update(Car="Body", CenterOfMass="Body/CenterOfMass", Wheels=["WheelFront", "WheelRear"])
    return body, wheels


def hinge(connected, lower, upper, torque, side):
    lo, hi = side.limits(lower, upper)
    return component("HingeJoint2D", connectedBody=connected, autoConfigureConnectedAnchor=True, useMotor=True,
                     motorSpeed=0, maxMotorTorque=torque, useLimits=True, lowerAngle=lo, upperAngle=hi)


def arm_part(name, side, pos, angle, colliders, picture, joint, children=(), order=3, layer=None, tag=None):
    obj = game_object(name, [component("Rigidbody2D", angularDrag=0.5), *colliders, joint,
                             sprite(picture, side, order)], children=children, position=side.pt(pos),
                      rotation=side.angle(angle))
    if layer:
        obj["layer"] = layer
    if tag:
        obj["tag"] = tag
    return obj


@dataclass
class Boom:
    """The boom and stick of the grab and hook excavators."""
    length: float = 4.3
    angle: float = 38.0
    stick: float = 3.2
    stick_angle: float = -100.0

    @property
    def tip(self):
        return polar(BOOM_PIVOT, self.length, self.angle)

    @property
    def stick_tip(self):
        return polar(self.tip, self.stick, self.stick_angle)


def boom_and_stick(content, side, boom, stick_children=()):
    bar_picture(content, "ExcavatorBoom", boom.length, 0.42)
    bar_picture(content, "ExcavatorStick", boom.stick, 0.34)
    arm1 = arm_part("Arm1", side, BOOM_PIVOT, boom.angle,
                    [box(side, (boom.length, 0.42), (boom.length / 2, 0))], "ExcavatorBoom",
                    hinge("Body", -38, 42, 30000, side))
    arm2 = arm_part("Arm2", side, boom.tip, boom.stick_angle,
                    [box(side, (boom.stick, 0.34), (boom.stick / 2, 0))], "ExcavatorStick",
                    hinge("Arm1", -40, 95, 16000, side), children=stick_children, order=4)
    return arm1, arm2


# The hook excavator's arm stands higher: its hook hangs just clear of a crate's top.
HOOK_BOOM = Boom(angle=40.0, stick_angle=-40.0)


def grab_pictures(content):
    content.picture("ExcavatorJaw", [
        {"type": "polygon", "points": [[0, 0.1], [1.05, 0.1], [1.25, -0.3], [1.05, -0.3], [0.95, -0.08], [0, -0.08]],
         "color": STEEL},
        {"type": "stroke", "points": [[0, 0.1], [1.05, 0.1], [1.25, -0.3]], "width": 0.05, "color": STEEL_DARK},
        {"type": "circle", "center": [0, 0], "radius": 0.13, "color": STEEL_DARK}])
    content.picture("ExcavatorThumb", [
        {"type": "rect", "center": [0, 0], "size": [0.85, 0.16], "color": STEEL, "round": 0.04},
        {"type": "stroke", "points": [[-0.42, -0.08], [0.42, -0.08]], "width": 0.04, "color": STEEL_DARK}])


def excavator_with_grab(content, side, name, script_type):
    """Boom, stick and a jaw that closes against a fixed thumb on the stick: items are held by
    the squeeze and the friction of the steel, nothing else."""
    grab_pictures(content)
    script = {"Arm1": "Arm1", "Arm2": "Arm2", "Grab": "Grab"}
    body, wheels = chassis(content, side, script)
    boom = Boom()
    # In the stick's frame (x along the stick): the thumb sits on the cab side of its tip, the
    # jaw hinges on the far side and closes toward it; open, the gap takes a crate with room.
    # The thumb is smooth and short, so an item slides off it once the jaw opens over a bed.
    thumb = game_object("Thumb", [box(side, (0.85, 0.16), friction=0.45, density=ARM_DENSITY),
                                  sprite("ExcavatorThumb", side, 5)],
                        position=side.pt((boom.stick + 0.38, -0.55)))
    arm1, arm2 = boom_and_stick(content, side, boom, [thumb])
    jaw_pos = polar(boom.stick_tip, JAW_OFFSET, boom.stick_angle + 90)
    jaw = arm_part("Grab", side, jaw_pos, boom.stick_angle,
                   [box(side, (1.05, 0.18), (0.52, 0), friction=1.0),
                    box(side, (0.2, 0.3), (1.12, -0.1), friction=1.0)],
                   "ExcavatorJaw", hinge("Arm2", -42, 35, 2500, side), order=5)
    return game_object(name, [component(script_type, **script)], children=[body, *wheels, arm1, arm2, jaw])


def hook_picture(content, name, drop):
    """A hook hanging from its joint at the origin, its bite `drop` below it."""
    content.picture(name, [
        {"type": "rect", "center": [0, -drop / 2 + 0.1], "size": [0.12, drop - 0.2], "color": STEEL_DARK},
        {"type": "rect", "center": [0, -drop + 0.35], "size": [0.42, 0.3], "color": "#e8412cff", "round": 0.05},
        {"type": "stroke", "points": [[0, -drop + 0.2], [0, -drop - 0.05], [0.2, -drop - 0.18], [0.35, -drop - 0.05],
                                      [0.32, -drop + 0.08]], "width": 0.08, "color": STEEL_DARK},
        {"type": "circle", "center": [0, 0], "radius": 0.1, "color": STEEL}])


def hook_body(side, drop, joint, hook_type, picture, rotation=0.0, children=()):
    """The hook: a small heavy body on the "hook" layer, tagged "hook", whose collider is its
    bite: the explosive crates know it by either."""
    bite = [side.pt((-0.22, -drop + 0.2)), side.pt((0.22, -drop + 0.2)), side.pt((0.22, -drop - 0.12)),
            side.pt((-0.22, -drop - 0.12))]
    if rotation:
        bite = [[-p[0], -p[1]] for p in bite]
    obj = game_object("Grab", [
        component("Rigidbody2D", angularDrag=1.0),
        component("PolygonCollider2D", points=bite, friction=0.8, density=60.0),
        *([joint] if joint else []),
        component(hook_type),
        component("SpriteRenderer", sprite=picture, sortingOrder=6, flipX=side.flipped, flipY=bool(rotation))],
        children=children)
    obj["layer"] = "hook"
    obj["tag"] = "hook"
    return obj


def excavator_with_hook(content, side, name, script_type, hook_type):
    """Boom and stick with a hook on a motorised hinge at the stick's tip: the hook hangs 1.35
    below its hinge, where its grab holds an item on a short rod."""
    drop = 1.35
    hook_picture(content, "ExcavatorHook", drop)
    script = {"Arm1": "Arm1", "Arm2": "Arm2", "Grab": "Grab"}
    body, wheels = chassis(content, side, script)
    boom = HOOK_BOOM
    arm1, arm2 = boom_and_stick(content, side, boom)
    hook = hook_body(side, drop, hinge("Arm2", -70, 70, 3000, side), hook_type, "ExcavatorHook")
    hook["position"] = side.pt(boom.stick_tip)
    return game_object(name, [component(script_type, **script)], children=[body, *wheels, arm1, arm2, hook])


@dataclass
class Telescope:
    """The boom and the two jib sections of the telescope and wrecking-ball excavators."""
    length: float = 4.2
    angle: float = 22.0
    inner: float = 4.0
    outer: float = 3.0
    wire: float = 2.0

    def along(self, distance):
        return polar(BOOM_PIVOT, distance, self.angle)


# Heavy enough that a hanging load is not many times the mass of the section it hangs from:
# the solver then keeps the chain of joints stiff instead of letting the jib sag.
JIB_DENSITY = 20.0
JIB_LAYER = "Jib"


def slider(connected, maximum, force, side, angle=0.0):
    return component("SliderJoint2D", connectedBody=connected, autoConfigureConnectedAnchor=True,
                     angle=side.slider_angle(angle), useMotor=True, motorSpeed=0, maxMotorForce=force,
                     useLimits=True, lowerTranslation=0, upperTranslation=maximum)


def telescope_arm(content, side, script, t, hanging, hanging_drop, hanging_top, layer=None):
    """Boom on a hinge, inner and outer jib sections on sliders along it, and `hanging` on a
    wire from the outer section's tip. The sections start retracted inside the boom.

    `layer` puts all three on a layer that does not collide with itself (JIB_LAYER): the outer
    section is not jointed to the boom, and once drawn clear of it, it otherwise butts against
    the boom's end instead of sliding back in."""
    bar_picture(content, "TelescopeBoom", t.length, 0.5)
    bar_picture(content, "TelescopeInner", t.inner, 0.36, "#e0a100ff")
    bar_picture(content, "TelescopeOuter", t.outer, 0.26, "#d19600ff")
    # The boom starts locked in its prefab pose; the scripts set their working limits (-25 to 55)
    # on every boom press and lock it where it is let go. A motor at rest alone does not hold it:
    # the boom of an excavator that had not been driven yet sank some 6 degrees in ten seconds
    # and laid a wrecking ball on the ground.
    arm1 = arm_part("Arm1", side, BOOM_PIVOT, t.angle, [box(side, (t.length, 0.5), (t.length / 2, 0), density=JIB_DENSITY)],
                    "TelescopeBoom", component("HingeJoint2D", connectedBody="Body", autoConfigureConnectedAnchor=True,
                                               useMotor=True, motorSpeed=0, maxMotorTorque=60000, useLimits=True,
                                               lowerAngle=0.0, upperAngle=0.0), layer=layer)
    inner_start = 0.6
    arm2 = arm_part("Arm2", side, t.along(inner_start), t.angle,
                    [box(side, (t.inner, 0.36), (t.inner / 2, 0), density=JIB_DENSITY)], "TelescopeInner",
                    slider("Arm1", 5.3, 20000, side), order=4, layer=layer)
    outer_start = inner_start + t.inner - t.outer + 0.3
    tip_local = (t.outer - 0.05, -0.05)
    arm3 = arm_part("Arm3", side, t.along(outer_start), t.angle,
                    [box(side, (t.outer, 0.26), (t.outer / 2, 0), density=JIB_DENSITY)], "TelescopeOuter",
                    slider("Arm2", 2.4, 12000, side), order=5, layer=layer,
                    children=[game_object("WireStart", [], position=side.pt(tip_local))])
    tip = polar(t.along(outer_start), tip_local[0], t.angle)
    top = (tip[0], tip[1] - t.wire)
    hanging["position"] = side.pt(top)
    hanging["components"].insert(2, component("DistanceJoint2D", connectedBody="Arm3",
                                              connectedAnchor=side.pt(tip_local), anchor=side.pt(hanging_top),
                                              distance=t.wire, maxDistanceOnly=True))
    hanging["children"] = [game_object("HookTip", [], position=side.pt((0, -hanging_drop))),
                           game_object("WireEnd", [], position=side.pt(hanging_top))]
    wire = game_object("Wire", [component("LineRenderer", width=0.06, color="#2b2b2bff", sortingOrder=5)])
    script.update(Arm1="Arm1", Arm2="Arm2", Arm3="Arm3", Grab="Grab", HookTip="Grab/HookTip", LRWire="Wire",
                  WireStartPosition="Arm3/WireStart", WireEndPosition="Grab/WireEnd", DJ2D="Grab")
    return [arm1, arm2, arm3, hanging, wire]


# A short starting wire: the taller (flipped) hook's bite starts 1.1 above the ground, clear of a
# crate standing under the jib tip; the winch pays out the rest.
TELESCOPE_ARM = Telescope(wire=1.0)
# Fully out, the jib alone nearly balances the chassis on its front wheels; a heavier
# counterweight and the centre of mass further back keep the rear wheels down with a crate on
# the hook at full reach.
TELESCOPE_BALLAST = 5.0
TELESCOPE_CENTRE_OF_MASS = (-0.8, -0.35)


def excavator_with_telescope(content, side, name, script_type, hook_type):
    """The telescopic arm with a hook on the wire. The flipped hook's grab holds at (0, 1.35)
    of its own frame, so that hook is turned upside down in its prefab: its bite still hangs
    1.35 below its top."""
    drop = 1.1 if not side.flipped else 1.35
    picture = "TelescopeHook" if not side.flipped else "TelescopeHookTall"
    hook_picture(content, picture, drop)
    script = {}
    body, wheels = chassis(content, side, script, ballast=TELESCOPE_BALLAST, centre_of_mass=TELESCOPE_CENTRE_OF_MASS)
    rotation = 180.0 if side.flipped else 0.0
    hook = hook_body(side, drop, None, hook_type, picture, rotation=rotation)
    if rotation:
        hook["rotation"] = rotation
    hang_top = (0, 0)
    parts = telescope_arm(content, side, script, TELESCOPE_ARM, hook, -drop if rotation else drop, hang_top,
                          layer=JIB_LAYER)
    return game_object(name, [component(script_type, **script)], children=[body, *wheels, *parts])


# The boom stands steeper than the telescope's so that a longer wire still clears the ground:
# on a longer wire the ball swings slowly enough that backing off and then charging the wall
# catches it swinging forward, and it strikes a block at 9.2 to 11.5 for a back-off of 1.5 to
# 3.5 seconds (on the telescope's 2.2 wire only a narrow second of back-off cracks one).
WRECKING_ARM = Telescope(angle=34.0, wire=3.2)


def ball_pictures(content):
    content.picture("WreckingBall", [
        {"type": "circle", "center": [0, -0.55], "radius": 0.55, "color": "#3a3f47ff"},
        {"type": "circle", "center": [-0.18, -0.38], "radius": 0.14, "color": "#6b7380ff"},
        {"type": "rect", "center": [0, -0.02], "size": [0.16, 0.12], "color": STEEL}])


def excavator_with_wrecking_ball(content, side, name, script_type):
    """The telescopic arm with a heavy steel ball on the wire; the ball grabs nothing."""
    ball_pictures(content)
    script = {}
    # Lighter than the others, so that it climbs back up a hill for its next run at a wall.
    body, wheels = chassis(content, side, script, density=40.0)
    ball = game_object("Grab", [
        component("Rigidbody2D", angularDrag=0.2),
        component("CircleCollider2D", radius=0.55, offset=[0, -0.55], friction=0.4, density=30.0),
        component("SpriteRenderer", sprite="WreckingBall", sortingOrder=6, flipX=side.flipped)])
    parts = telescope_arm(content, side, script, WRECKING_ARM, ball, 1.1, (0, 0))
    return game_object(name, [component(script_type, **script)], children=[body, *wheels, *parts])


def profile_picture(content, vehicle, parts):
    """The whole vehicle in its prefab pose, fitted to the width of a truck's body: the HUD's
    car button draws it."""
    shapes = []
    for picture, pos, angle in parts:
        for shape in content.read_picture(picture):
            shapes.append(placed(shape, pos, angle))
    xs = [p[0] for s in shapes for p in shape_points(s)]
    factor = 4.6 / (max(xs) - min(xs))
    mid = (max(xs) + min(xs)) / 2
    content.picture(vehicle + "Profile", [scaled_shape(s, -mid, factor) for s in shapes])


def shape_points(shape):
    if "points" in shape:
        return shape["points"]
    c = shape["center"]
    half = shape.get("size", [2 * shape.get("radius", 0)] * 2)
    return [[c[0] - half[0] / 2, c[1]], [c[0] + half[0] / 2, c[1]]]


def placed(shape, pos, angle):
    """A picture's shape moved to `pos` and turned by `angle` (rects become polygons)."""
    r = math.radians(angle)

    def move(p):
        return [round(pos[0] + p[0] * math.cos(r) - p[1] * math.sin(r), 4),
                round(pos[1] + p[0] * math.sin(r) + p[1] * math.cos(r), 4)]
    out = dict(shape)
    if shape["type"] == "rect":
        (cx, cy), (w, h) = shape["center"], shape["size"]
        out = {"type": "polygon", "color": shape["color"],
               "points": [move((cx + dx * w / 2, cy + dy * h / 2)) for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]}
    elif "points" in shape:
        out["points"] = [move(p) for p in shape["points"]]
    else:
        out["center"] = move(shape["center"])
    return out


def scaled_shape(shape, shift, factor):
    out = dict(shape)
    if "points" in shape:
        out["points"] = [[round((p[0] + shift) * factor, 4), round(p[1] * factor, 4)] for p in shape["points"]]
    if "center" in shape:
        out["center"] = [round((shape["center"][0] + shift) * factor, 4), round(shape["center"][1] * factor, 4)]
    for key in ("radius", "width", "round"):
        if key in shape:
            out[key] = round(shape[key] * factor, 4)
    return out


def profiles(content):
    boom, hook_boom, t = Boom(), HOOK_BOOM, Telescope()
    body = ("ExcavatorBody", (0, 0), 0)
    wheels = [("Wheel", (WHEEL_X, WHEEL_Y), 0), ("Wheel", (-WHEEL_X, WHEEL_Y), 0)]
    jaw = polar(boom.stick_tip, JAW_OFFSET, boom.stick_angle + 90)
    profile_picture(content, "ExcavatorWithGrab", [
        body, *wheels, ("ExcavatorBoom", BOOM_PIVOT, boom.angle), ("ExcavatorStick", boom.tip, boom.stick_angle),
        ("ExcavatorThumb", polar(polar(boom.tip, boom.stick + 0.38, boom.stick_angle), 0.55, boom.stick_angle - 90),
         boom.stick_angle),
        ("ExcavatorJaw", jaw, boom.stick_angle)])
    profile_picture(content, "ExcavatorWithHook", [
        body, *wheels, ("ExcavatorBoom", BOOM_PIVOT, hook_boom.angle),
        ("ExcavatorStick", hook_boom.tip, hook_boom.stick_angle), ("ExcavatorHook", hook_boom.stick_tip, 0)])
    for vehicle, hanging, arm in (("ExcavatorWithTelescope", "TelescopeHook", t),
                                  ("ExcavatorWithWreckingBall", "WreckingBall", WRECKING_ARM)):
        tip = arm.along(0.6 + arm.inner - arm.outer + 0.3 + arm.outer)
        profile_picture(content, vehicle, [
            body, *wheels, ("TelescopeBoom", BOOM_PIVOT, arm.angle), ("TelescopeInner", arm.along(0.6), arm.angle),
            ("TelescopeOuter", arm.along(0.6 + arm.inner - arm.outer + 0.3), arm.angle),
            (hanging, (tip[0], tip[1] - arm.wire), 0)])


EXCAVATORS = [
    ("ExcavatorWithGrab", lambda c, s, v, f: excavator_with_grab(c, s, v + f, v + f + "Script")),
    ("ExcavatorWithHook", lambda c, s, v, f: excavator_with_hook(c, s, v + f, v + f + "Script", v + "Grab" + f + "Script")),
    ("ExcavatorWithTelescope",
     lambda c, s, v, f: excavator_with_telescope(c, s, v + f, v + f + "Script", v + "Grab" + f + "Script")),
    ("ExcavatorWithWreckingBall", lambda c, s, v, f: excavator_with_wrecking_ball(c, s, v + f, v + f + "Script")),
]


# --- Explosives and concrete ---

def corners(half_w, half_h):
    return [game_object(f"Collider{i + 1}", [component("CircleCollider2D", radius=0.04, isTrigger=True)],
                        position=(round(x, 4), round(y, 4)))
            for i, (x, y) in enumerate(((-half_w, half_h), (half_w, half_h), (half_w, -half_h), (-half_w, -half_h)))]


def with_layer(obj, layer):
    obj["layer"] = layer
    for child in obj.get("children", []):
        with_layer(child, layer)
    return obj


def blast(seed):
    return game_object("Explosion", [component(
        "ParticleBurst", count=60, minSpeed=2.0, maxSpeed=9.0, lifetime=1.1, startSize=0.55, endSize=0.08,
        startColor="#ffd23fff", endColor="#c0200a00", seed=seed, sortingOrder=20)])


def explosive_crate(content, name, script_type, label_colour, size, seed):
    w, h = size
    content.picture(name, [
        {"type": "rect", "center": [0, 0], "size": [w, h], "color": "#c8331eff", "round": 0.04},
        {"type": "rect", "center": [0, 0], "size": [w * 0.86, h * 0.3], "color": label_colour},
        {"type": "polygon", "points": [[-0.12 * w, 0.1 * h], [0.04 * w, 0.1 * h], [-0.04 * w, 0.0], [0.12 * w, 0.0],
                                       [-0.06 * w, -0.13 * h], [0.0, -0.03 * h], [-0.14 * w, -0.03 * h]],
         "color": "#1a1a1aff"},
        {"type": "stroke", "points": [[-w / 2, h / 2], [w / 2, h / 2], [w / 2, -h / 2], [-w / 2, -h / 2]],
         "width": 0.06, "color": "#6b1208ff", "closed": True},
        {"type": "stroke", "points": [[-w / 2, h / 2], [w / 2, -h / 2]], "width": 0.04, "color": "#8e1a0bff"}])
    root = game_object(name, [
        component("Rigidbody2D"),
        component("BoxCollider2D", size=[w, h], friction=0.7, density=15.0),
        component(script_type, Collider1="Collider1", Collider2="Collider2", Collider3="Collider3",
                  Collider4="Collider4", ExplosionSound="."),
        component("EffectSource", clip="Explosion"),
        component("SpriteRenderer", sprite=name, sortingOrder=3)],
        children=[blast(seed)] + corners(w / 2 - 0.04, h / 2 - 0.04))
    with_layer(root, "Item")
    root["children"][0].pop("layer")
    content.prefab(name, root)


def concrete_block(content):
    w, h = 1.2, 1.2
    grey, dark = "#a7a7a2ff", "#6f6f6aff"
    outline = {"type": "stroke", "points": [[-w / 2, h / 2], [w / 2, h / 2], [w / 2, -h / 2], [-w / 2, -h / 2]],
               "width": 0.06, "color": dark, "closed": True}
    holes = [{"type": "rect", "center": [x, 0.0], "size": [0.34, 0.7], "color": "#8d8d88ff", "round": 0.05}
             for x in (-0.26, 0.26)]
    content.picture("BetoniHarkko", [{"type": "rect", "center": [0, 0], "size": [w, h], "color": grey}, *holes,
                                     outline])
    content.picture("BetoniHarkko2B", [
        {"type": "rect", "center": [0, 0], "size": [w, h], "color": grey}, *holes, outline,
        {"type": "stroke", "points": [[-0.6, 0.35], [-0.2, 0.1], [-0.05, 0.3], [0.3, -0.1], [0.6, -0.05]],
         "width": 0.06, "color": "#3a3a38ff"},
        {"type": "stroke", "points": [[-0.05, 0.3], [0.05, 0.6]], "width": 0.05, "color": "#3a3a38ff"},
        {"type": "stroke", "points": [[0.3, -0.1], [0.15, -0.6]], "width": 0.05, "color": "#3a3a38ff"}])
    pieces = game_object("Pieces", [component(
        "ParticleBurst", count=24, minSpeed=1.5, maxSpeed=6.0, lifetime=1.4, startSize=0.38, endSize=0.22,
        startColor="#9a9a95ff", endColor="#6f6f6a00", seed=7, sortingOrder=12)])
    # Loose but as heavy as concrete (1.44 t, five times the wrecking-ball excavator): a wall of
    # three rocks under a blow and the excavator's bump and stands again, so each charge meets it
    # where the last one did, and a cracked block stays in the ball's way instead of toppling
    # ahead of the excavator. (At a tenth of this a wall tipped over at the first charge and its
    # blocks rode ahead of the excavator, out of the ball's reach.)
    content.prefab("BetoniHarkko", game_object("BetoniHarkko", [
        component("Rigidbody2D", angularDrag=0.5),
        component("BoxCollider2D", size=[w, h], friction=0.9, density=1000.0),
        component("BetoniHarkkoExplodingScript"),
        component("SpriteRenderer", sprite="BetoniHarkko", sortingOrder=2)], children=[pieces]))


def generate(content):
    for vehicle, build in EXCAVATORS:
        for suffix, sign in (("", 1), ("Flipped", -1)):
            content.prefab(vehicle + suffix, build(content, Side(sign), vehicle, suffix))
    profiles(content)
    explosive_crate(content, "CrateTNT", "ExplodingScript", "#f2d13aff", (0.9, 0.9), 3)
    explosive_crate(content, "CrateSpecial", "ExplodingScriptForCrateSpecial", "#ffffffff", (1.1, 0.9), 5)
    concrete_block(content)
