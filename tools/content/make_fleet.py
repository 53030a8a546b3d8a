"""The prefabs of the cranes, the forklift, the bulldozer, the caterpillar, the tractor and the
drone, their pictures, and one test-rig scene per vehicle (scenes/Rig*.json) in which it does
its job. Rig scenes stay out of the menus and the level table; each has a replay of the same
name in replays/ that the suite plays.

Every vehicle is built once, working towards +x (`m` = +1), and mirrored for the other facing
(`m` = -1): x positions and offsets change sign, hinge limits swap and change sign, pictures
flip. The up buttons of the caterpillar and the tractor turn their joints clockwise, so those
two work towards -x in their right-hand form, and their pictures are drawn that way round.
"""
import math

from scenekit import component, game_object
from scenekit.levels import LEDGE, Block, level

# --- Pictures ------------------------------------------------------------------------------

INK = "#2b2b2bff"
STEEL = "#6d7278ff"
YELLOW = "#f2b41cff"
ORANGE = "#e8742aff"
GLASS = "#9fd6f2ff"
TRACK = "#1f1f1fff"
GREEN = "#4f9a3aff"
RED = "#d8342cff"


def rect(cx, cy, w, h, colour, rounding=None):
    shape = {"type": "rect", "center": [cx, cy], "size": [w, h], "color": colour}
    if rounding:
        shape["round"] = rounding
    return shape


def poly(points, colour):
    return {"type": "polygon", "points": [list(p) for p in points], "color": colour}


def stroke(points, width, colour, closed=False):
    shape = {"type": "stroke", "points": [list(p) for p in points], "width": width, "color": colour}
    if closed:
        shape["closed"] = True
    return shape


def circle(cx, cy, r, colour):
    return {"type": "circle", "center": [cx, cy], "radius": r, "color": colour}


def ring(cx, cy, r, n=24):
    return [[round(cx + r * math.cos(2 * math.pi * i / n), 4), round(cy + r * math.sin(2 * math.pi * i / n), 4)]
            for i in range(n)]


def mirrored(shapes):
    """The shapes seen from the other side: every x changes sign."""
    out = []
    for shape in shapes:
        shape = dict(shape)
        if "points" in shape:
            shape["points"] = [[-p[0], p[1]] for p in shape["points"]]
        if "center" in shape:
            shape["center"] = [-shape["center"][0], shape["center"][1]]
        out.append(shape)
    return out


def wheel_picture(radius, hub):
    """A tyre with a hub and spokes that show it turning."""
    spokes = [stroke([[0, 0], [round(radius * 0.8 * math.cos(a), 4), round(radius * 0.8 * math.sin(a), 4)]],
                     radius * 0.12, "#9a9a9aff") for a in (0, 2 * math.pi / 3, 4 * math.pi / 3)]
    return [circle(0, 0, radius, "#262626ff"), circle(0, 0, radius * 0.62, hub)] + spokes + \
        [circle(0, 0, radius * 0.18, "#3a3a3aff")]


def gear_picture(radius):
    """A track sprocket: a toothed disc."""
    teeth = ring(0, 0, radius, 16)
    inner = ring(0, 0, radius * 0.8, 16)
    outline = [teeth[i // 2] if i % 2 == 0 else inner[i // 2] for i in range(32)]
    return [poly(outline, "#3d3d3dff"), circle(0, 0, radius * 0.55, STEEL), circle(0, 0, radius * 0.18, INK),
            stroke([[-radius * 0.5, 0], [radius * 0.5, 0]], radius * 0.12, INK)]


def track_loop(front_x, rear_x, axle_y, radius):
    """The outline of a track running round the front and rear gears and under the road wheels."""
    top, bottom = axle_y + radius, axle_y - radius
    points = [[rear_x, top], [front_x, top]]
    points += [[round(front_x + radius * math.cos(a), 4), round(axle_y + radius * math.sin(a), 4)]
               for a in [math.pi / 2 - i * math.pi / 8 for i in range(1, 8)]]
    points += [[front_x, bottom], [rear_x, bottom]]
    points += [[round(rear_x + radius * math.cos(a), 4), round(axle_y + radius * math.sin(a), 4)]
               for a in [-math.pi / 2 - i * math.pi / 8 for i in range(1, 8)]]
    links = [stroke([[x, top - 0.02], [x, top + 0.06]], 0.05, "#555555ff")
             for x in [round(rear_x + i * 0.25, 3) for i in range(int((front_x - rear_x) / 0.25) + 1)]]
    return [stroke(points, 0.14, TRACK, closed=True)] + links


# Pictures of the vehicles that work towards -x in their right-hand form, drawn that way round
# so that the car buttons (which show the body picture) face as the vehicles do.
DRAWN_MIRRORED = {"CaterpillarBody", "CaterpillarArm", "Bucket", "TractorBody", "TractorArm"}


def make_pictures(content):
    def draw(name, shapes):
        content.picture(name, mirrored(shapes) if name in DRAWN_MIRRORED else shapes)

    draw("FleetWheelSmall", wheel_picture(0.42, YELLOW))
    draw("FleetWheelLarge", wheel_picture(0.65, "#c9362bff"))
    draw("FleetWheelFront", wheel_picture(0.45, "#c9362bff"))
    draw("RoadWheel", [circle(0, 0, 0.3, "#2f2f2fff"), circle(0, 0, 0.18, STEEL),
                                  stroke([[-0.15, 0], [0.15, 0]], 0.05, INK)])
    draw("TrackGear", gear_picture(0.42))
    draw("TrackGearTop", gear_picture(0.2))
    draw("ForkliftBody", [
        rect(0, -0.05, 2.6, 0.6, YELLOW, 0.06), rect(-1.1, 0.25, 0.5, 1.2, "#4a4a4aff", 0.05),
        stroke([[-0.85, 0.3], [-0.85, 1.45], [0.35, 1.45], [0.45, 0.3]], 0.09, INK),
        poly([[-0.8, 0.35], [-0.8, 1.38], [0.3, 1.38], [0.38, 0.35]], "#9fd6f255"),
        rect(-0.2, 0.55, 0.5, 0.3, "#3a3a3aff"), rect(1.45, 0.95, 0.16, 2.7, STEEL),
        rect(1.3, 0.95, 0.08, 2.7, "#555a60ff")])
    draw("ForkliftLift", [rect(0, 0.35, 0.12, 0.9, INK), rect(0.65, -0.05, 1.3, 0.1, "#3d3d3dff"),
                                     rect(0, 0.75, 0.3, 0.1, INK)])
    draw("BulldozerBody", track_loop(1.45, -1.45, -0.45, 0.42) + [
        rect(0, 0, 3.0, 0.7, YELLOW, 0.06), rect(-0.4, 0.8, 1.2, 0.9, YELLOW, 0.05),
        rect(-0.35, 0.85, 0.9, 0.6, GLASS), rect(0.8, 0.55, 0.12, 0.5, INK), rect(1.1, 0.2, 0.6, 0.12, INK)])
    draw("BulldozerArm", [rect(0.4, 0, 1.0, 0.2, "#c08e12ff"), circle(0, 0, 0.12, INK)])
    draw("BulldozerBlade", [poly([[0.0, 0.65], [0.16, 0.6], [0.22, 0.0], [0.16, -0.6], [0.0, -0.65]],
                                            YELLOW), stroke([[0.02, -0.62], [0.02, 0.62]], 0.05, INK)])
    draw("CaterpillarBody", track_loop(1.45, -1.45, -0.45, 0.42) + [
        rect(0, 0, 3.0, 0.7, ORANGE, 0.06), rect(-0.3, 0.85, 1.4, 1.0, ORANGE, 0.06),
        rect(-0.1, 0.95, 0.8, 0.6, GLASS), rect(-1.25, 0.55, 0.5, 0.6, "#4a4a4aff")])
    draw("CaterpillarArm", [rect(1.4, 0, 2.8, 0.26, "#c9651fff", 0.08), circle(0, 0, 0.15, INK),
                                       circle(2.8, 0, 0.12, INK)])
    draw("Bucket", [poly([[-0.06, 0.05], [0.06, 0.05], [0.06, -0.87], [0.92, -0.87], [0.96, -0.97],
                          [-0.06, -0.97]], STEEL),
                               circle(0, 0, 0.1, INK)])
    draw("TractorBody", [
        rect(0.1, 0, 2.6, 0.6, GREEN, 0.08), rect(-0.5, 0.85, 1.2, 1.1, GREEN, 0.06),
        rect(-0.45, 0.9, 0.9, 0.75, GLASS), rect(0.85, 0.45, 0.9, 0.35, GREEN, 0.06),
        rect(1.1, 0.85, 0.1, 0.5, INK)])
    draw("TractorArm", [rect(1.0, 0, 2.0, 0.2, "#3c7a2cff", 0.06), circle(0, 0, 0.13, INK),
                                   circle(2.0, 0, 0.1, INK)])
    draw("CraneTower", [
        rect(0, 6.0, 0.8, 12.0, YELLOW), stroke([[-0.4, 0], [0.4, 1.2], [-0.4, 2.4], [0.4, 3.6], [-0.4, 4.8],
                                                  [0.4, 6.0], [-0.4, 7.2], [0.4, 8.4], [-0.4, 9.6], [0.4, 10.8],
                                                  [-0.4, 12.0]], 0.08, "#9a6b00ff"),
        rect(0, 0.2, 2.4, 0.4, "#555555ff"), rect(0.9, 11.6, 1.2, 1.0, YELLOW), rect(0.95, 11.65, 0.8, 0.6, GLASS)])
    draw("CraneJib", [rect(6.0, 0, 16.0, 0.5, YELLOW), stroke(
        [[-2 + i * 0.8, -0.25 if i % 2 == 0 else 0.25] for i in range(21)], 0.07, "#9a6b00ff"),
        rect(-2.6, -0.3, 1.2, 0.9, "#555555ff")])
    draw("CraneTrolley", [rect(0, 0, 0.8, 0.35, "#3d3d3dff"), circle(-0.25, 0.2, 0.1, INK),
                                     circle(0.25, 0.2, 0.1, INK)])
    draw("CraneHook", [rect(0, -0.3, 0.5, 0.6, ORANGE), stroke(
        [[0, -0.6], [0, -0.95], [0.18, -1.15], [0.32, -0.98]], 0.09, INK), rect(0, -1.1, 0.7, 0.12, "#3d3d3dff")])
    # The crane's whole profile as its car button shows it: tower and jib at the size of a truck.
    draw("CraneProfile", [rect(-1.4, 0.2, 0.3, 2.6, YELLOW), rect(0.2, 1.4, 3.9, 0.22, YELLOW),
                                  rect(-1.4, -1.1, 1.0, 0.18, "#555555ff"), stroke([[1.2, 1.3], [1.2, 0.2]], 0.05, INK),
                                  rect(1.2, 0.15, 0.5, 0.3, ORANGE)])
    draw("DroneBody", [rect(0, 0, 1.2, 0.35, "#2f4a6aff", 0.12), rect(0, -0.2, 0.4, 0.12, INK),
                                  rect(-0.75, 0.1, 0.6, 0.08, INK), rect(0.75, 0.1, 0.6, 0.08, INK),
                                  circle(0.35, 0.02, 0.07, RED)])
    for frame, width in enumerate((0.9, 0.55, 0.2)):
        draw(f"DroneBlade{frame}", [rect(0, 0, width, 0.06, "#222222cc"), circle(0, 0, 0.05, INK)])
    draw("DroneHook", [rect(0, 0, 0.4, 0.25, "#3d3d3dff"), stroke([[0, -0.12], [0, -0.35],
                                                                             [0.14, -0.5], [0.24, -0.38]], 0.07, INK)])


# --- Building blocks -----------------------------------------------------------------------

# Forks and buckets are on this layer: it passes through the ground, the scenery and the
# vehicles but not through items, so a lowered tool slips under a load lying on the ground
# and sets it down on a bed by sinking through the bed.
TOOLS = "Tools"

def sprite(picture, order, flip):
    return component("SpriteRenderer", sprite=picture, sortingOrder=order, flipX=flip)


def part(name, pos, size, density, friction=0.6, layer=None):
    """A box collider on a child object (a fixture of its parent's body)."""
    obj = game_object(name, [component("BoxCollider2D", size=list(size), friction=friction, density=density)],
                      position=pos)
    if layer:
        obj["layer"] = layer
    return obj


def body(name, pos, size, density, picture, flip, children=(), angular_drag=0.5, order=1):
    return game_object(name, [component("Rigidbody2D", angularDrag=angular_drag),
                              component("BoxCollider2D", size=list(size), friction=0.6, density=density),
                              sprite(picture, order, flip)], children=children, position=pos)


def wheel(name, pos, radius, picture, density, friction=1.2, order=2):
    return game_object(name, [component("Rigidbody2D", angularDrag=0.05),
                              component("CircleCollider2D", radius=radius, friction=friction, density=density),
                              component("HingeJoint2D", connectedBody="Body", autoConfigureConnectedAnchor=True),
                              sprite(picture, order, False)], position=pos)


def hinge(connected, max_torque, limits, m, speed=0):
    """A motorised hinge with limits given for the +x facing; mirrored for the other."""
    lower, upper = limits if m > 0 else (-limits[1], -limits[0])
    return component("HingeJoint2D", connectedBody=connected, autoConfigureConnectedAnchor=True, useMotor=True,
                     motorSpeed=speed, maxMotorTorque=max_torque, useLimits=True, lowerAngle=lower, upperAngle=upper)


def marker(name, pos):
    return {"name": name, "position": list(pos)}


def x(m, *values):
    """Mirrors x positions (and leaves the rest of a point alone)."""
    return [round(m * values[0], 4)] + list(values[1:])


# --- Vehicles ------------------------------------------------------------------------------

def forklift(m, script):
    flip = m < 0
    # The carriage is on the "Tools" layer (see TOOLS).
    lift = game_object("Lift", [
        component("Rigidbody2D", angularDrag=0.5),
        component("SliderJoint2D", connectedBody="Body", autoConfigureConnectedAnchor=True, angle=270,
                  useMotor=True, maxMotorForce=6000, useLimits=True, lowerTranslation=-2.5, upperTranslation=0),
        sprite("ForkliftLift", 3, flip)],
        children=[part("Plate", (0, 0.35), (0.12, 0.9), 8, layer=TOOLS),
                  part("Fork", x(m, 0.65, -0.05), (1.3, 0.1), 8, 1.0, TOOLS)],
        position=x(m, 1.62, -0.02))
    checking = game_object("CheckingArea", [component("BoxCollider2D", size=[1.3, 0.9], isTrigger=True),
                                            component("LoadAreaScript", Vehicle="."),
                                            component("ColliderForCheckingForkliftScript", Lift="Lift")],
                           position=x(m, 2.27, -0.3))
    chassis = body("Body", (0, 0.75), (2.6, 0.6), 40, "ForkliftBody", flip, children=[
        marker("CenterOfMass", x(m, -0.3, -0.3)), part("Counterweight", x(m, -1.1, 0.25), (0.5, 1.2), 60),
        part("Roof", x(m, -0.2, 1.45), (1.3, 0.1), 5), part("Mast", x(m, 1.45, 0.95), (0.16, 2.7), 10), checking])
    return game_object(script, [component(script + "Script", Car="Body", CenterOfMass="Body/CenterOfMass",
                                          Wheels=["WheelFront", "WheelRear"], RimFrontWheel="RimFrontWheel",
                                          RimRearWheel="RimRearWheel", Lift="Lift")],
                       children=[chassis, wheel("WheelFront", x(m, 0.85, 0.42), 0.42, "FleetWheelSmall", 20),
                                 wheel("WheelRear", x(m, -0.85, 0.42), 0.42, "FleetWheelSmall", 20), lift,
                                 rim("RimFrontWheel", x(m, 0.85, 0.42)), rim("RimRearWheel", x(m, -0.85, 0.42))])


def rim(name, pos):
    return game_object(name, [component("SpriteRenderer", sprite="TruckRim", sortingOrder=4)], position=pos)


ROAD_WHEELS = [-1.2, -0.6, 0.0, 0.6, 1.2]


def tracked_chassis(m, picture, flip, extra=()):
    """Hull, five driven road wheels under a track and the three gears drawn turning."""
    gears = [game_object("GearFront", [sprite("TrackGear", 2, False)], position=x(m, 1.45, -0.45)),
             game_object("GearRear", [sprite("TrackGear", 2, False)], position=x(m, -1.45, -0.45)),
             game_object("GearUp", [sprite("TrackGearTop", 2, False)], position=(0, -0.03))]
    hull = body("Body", (0, 0.9), (3.0, 0.7), 45, picture, flip, order=1,
                children=[marker("CenterOfMass", (0, -0.45)), part("Cab", x(m, -0.4, 0.8), (1.2, 0.9), 8)] +
                gears + list(extra))
    wheels = [wheel(f"RoadWheel{i}", x(m, wx, 0.32), 0.3, "RoadWheel", 25, friction=1.6, order=3)
              for i, wx in enumerate(ROAD_WHEELS)]
    return hull, wheels


def tracked_script(script, **fields):
    names = [f"RoadWheel{i}" for i in range(len(ROAD_WHEELS))]
    return component(script + "Script", Car="Body", CenterOfMass="Body/CenterOfMass", Wheels=names,
                     GearFront="Body/GearFront", GearRear="Body/GearRear", GearUp="Body/GearUp", **fields)


def bulldozer(m, script):
    flip = m < 0
    hull, wheels = tracked_chassis(m, "BulldozerBody", flip)
    arm = game_object("Hook", [component("Rigidbody2D", angularDrag=0.5),
                               component("BoxCollider2D", size=[1.0, 0.2], offset=x(m, 0.4, 0), density=30),
                               hinge("Body", 6000, (-12, 25), m), sprite("BulldozerArm", 2, flip)],
                      position=x(m, 1.5, 0.72))
    blade = game_object("Grab", [component("Rigidbody2D", angularDrag=0.5),
                                 component("BoxCollider2D", size=[0.18, 1.3], offset=x(m, 0.1, 0), density=30,
                                           friction=0.4),
                                 hinge("Hook", 5000, (-25, 25), m), sprite("BulldozerBlade", 3, flip)],
                        position=x(m, 2.0, 0.72))
    return game_object(script, [tracked_script(script, Hook="Hook", Grab="Grab")],
                       children=[hull] + wheels + [arm, blade])


def bucket_parts(m):
    return [part("Back", x(m, 0, -0.45), (0.12, 1.0), 10, 0.8, TOOLS),
            part("Floor", x(m, 0.45, -0.92), (0.95, 0.1), 10, 0.8, TOOLS)]


def caterpillar(m, script):
    flip = m > 0  # its pictures are drawn working towards -x
    hull, wheels = tracked_chassis(m, "CaterpillarBody", flip)
    arm = game_object("Arm", [component("Rigidbody2D", angularDrag=0.5),
                              component("BoxCollider2D", size=[2.8, 0.26], offset=x(m, 1.4, 0), density=12),
                              hinge("Body", 9000, (-40, 45), m), sprite("CaterpillarArm", 2, flip)],
                      position=x(m, 0.9, 1.7))
    grab = game_object("Grab", [component("Rigidbody2D", angularDrag=0.5), hinge("Arm", 4000, (-70, 70), m),
                                sprite("Bucket", 3, flip)], children=bucket_parts(m), position=x(m, 3.7, 1.7))
    return game_object(script, [tracked_script(script, Arm="Arm", Grab="Grab")],
                       children=[hull] + wheels + [arm, grab])


def tractor(m, script):
    flip = m > 0  # its pictures are drawn working towards -x
    chassis = body("Body", (0, 1.05), (2.6, 0.6), 40, "TractorBody", flip, children=[
        marker("CenterOfMass", x(m, -0.3, -0.35)), part("Cab", x(m, -0.5, 0.85), (1.2, 1.1), 6)])
    arm = game_object("Arm", [component("Rigidbody2D", angularDrag=0.5),
                              component("BoxCollider2D", size=[2.0, 0.2], offset=x(m, 1.0, 0), density=12),
                              hinge("Body", 9000, (-25, 70), m), sprite("TractorArm", 2, flip)],
                      position=x(m, 0.6, 1.75), rotation=-30 * m)
    tip = (0.6 + 2.0 * math.cos(math.radians(30)), 1.75 - 2.0 * math.sin(math.radians(30)))
    grab = game_object("Grab", [component("Rigidbody2D", angularDrag=0.5), hinge("Arm", 4000, (-60, 70), m),
                                sprite("Bucket", 3, flip)], children=bucket_parts(m),
                       position=x(m, round(tip[0], 4), round(tip[1] + 0.2, 4)))
    return game_object(script, [component(script + "Script", Car="Body", CenterOfMass="Body/CenterOfMass",
                                          Wheels=["WheelFront", "WheelRear"], RimFrontWheel="RimFrontWheel",
                                          RimRearWheel="RimRearWheel", Arm="Arm", Grab="Grab")],
                       children=[chassis, wheel("WheelFront", x(m, 1.0, 0.45), 0.45, "FleetWheelFront", 20),
                                 wheel("WheelRear", x(m, -0.85, 0.65), 0.65, "FleetWheelLarge", 20), arm, grab,
                                 rim("RimFrontWheel", x(m, 1.0, 0.45)), rim("RimRearWheel", x(m, -0.85, 0.65))])


def wire(name="Wire"):
    return game_object(name, [component("LineRenderer", width=0.06, color="#2b2b2bff", sortingOrder=2,
                                        positions=[[0, 0], [0, 0]])])


def crane(m, script):
    flip = m < 0
    trolley_x = 6.0
    # The trolley's slider points left, so the left button's growing motor speed runs it left.
    trolley = game_object("Arm3", [
        component("Rigidbody2D", angularDrag=0.5),
        # Heavy against its load: a light trolley under a swinging container lets the solver lag.
        component("BoxCollider2D", size=[0.8, 0.35], density=300),
        component("SliderJoint2D", autoConfigureConnectedAnchor=True, angle=180, useMotor=True, maxMotorForce=20000, useLimits=True,
                  lowerTranslation=-7.5 if m > 0 else -4.5, upperTranslation=4.5 if m > 0 else 7.5),
        sprite("CraneTrolley", 3, flip)], children=[marker("WireStart", (0, -0.15))], position=x(m, trolley_x, 11.55))
    # Light drag only: the crane settles the hook's swing against the trolley itself, and a heavy
    # drag would leave an empty hook trailing far behind a running trolley.
    hook = game_object("Grab", [
        component("Rigidbody2D", drag=0.5, angularDrag=2.0),
        # A round tip touches a load at one point, right under the wire, so it hangs level.
        component("CircleCollider2D", radius=0.16, offset=[0, -1.1], density=200, friction=0.8),
        component("BoxCollider2D", size=[0.5, 0.6], offset=[0, -0.3], density=30),
        component("DistanceJoint2D", connectedBody="Arm3", connectedAnchor=[0, -0.15], distance=5.0,
                  maxDistanceOnly=True),
        component("CraneWithHookGrabScript" if m > 0 else "CraneWithHookGrabFlippedScript"),
        sprite("CraneHook", 4, False)], children=[marker("WireEnd", (0, 0))], position=x(m, trolley_x, 6.4))
    hook["layer"] = "hook"
    tower = game_object("Tower", [component("BoxCollider2D", size=[0.8, 11.6], offset=[0, 5.8]),
                                  component("BoxCollider2D", size=[2.4, 0.4], offset=[0, 0.2]),
                                  sprite("CraneTower", 1, flip)])
    jib = game_object("Jib", [sprite("CraneJib", 2, flip)], position=(0, 12.0))
    script_type = "CraneWithHookScript" if m > 0 else "CraneWithHookFlippedScript"
    return game_object(script, [component(script_type, Arm3="Arm3", Grab="Grab", LRWire="Wire",
                                          WireStartPosition="Arm3/WireStart", WireEndPosition="Grab/WireEnd",
                                          DJ2D="Grab")],
                       children=[tower, jib, trolley, hook, wire()])


def propeller(name, pos):
    frames = [game_object(f"Frame{i}", [component("SpriteRenderer", sprite=f"DroneBlade{i}", sortingOrder=4)])
              for i in range(3)]
    return game_object(name, [component("PropelScript", propelSprites=[f"Frame{i}" for i in range(3)])],
                       children=frames, position=pos)


def drone():
    # The drone hovers (no gravity on its own body) and its drag brings it to rest; the hook
    # and what it carries hang from it under gravity, so a load makes it sink unless it climbs.
    # Its thrust against its drag gives a top speed near the speed limit.
    hook = game_object("Grab", [
        component("Rigidbody2D", drag=2.0, angularDrag=2.0),
        component("CircleCollider2D", radius=0.14, offset=[0, -0.6], density=8, friction=0.8),
        component("DistanceJoint2D", connectedBody=".", connectedAnchor=[0, -0.2], distance=1.5,
                  maxDistanceOnly=True),
        component("DroneWithHookScript"), sprite("DroneHook", 3, False)],
        children=[marker("WireEnd", (0, 0.1))], position=(0, -1.7))
    hook["layer"] = "hook"
    explosion = game_object("Explosion", [component("ParticleBurst", count=40, minSpeed=1.5, maxSpeed=5,
                                                    lifetime=0.9, startSize=0.35, endSize=0.05,
                                                    startColor="#ffb020ff", endColor="#5a2a0000",
                                                    gravity=[0, -3], seed=26, sortingOrder=6)])
    return game_object("Drone", [
        component("Rigidbody2D", gravityScale=0, drag=3, angularDrag=5, freezeRotation=True),
        component("BoxCollider2D", size=[1.2, 0.35], density=24),
        component("DroneScript", Car=".", Grab="Grab", LRWire="Wire", WireStartPosition="WireStart",
                  WireEndPosition="Grab/WireEnd", DJ2D="Grab", propelScript1="Propeller1", propelScript2="Propeller2"),
        sprite("DroneBody", 3, False)],
        children=[explosion, propeller("Propeller1", (-0.75, 0.2)), propeller("Propeller2", (0.75, 0.2)),
                  marker("WireStart", (0, -0.2)), hook, wire()])


def make_prefabs(content):
    for name, build in (("Forklift", forklift), ("Bulldozer", bulldozer), ("Crane", crane)):
        content.prefab(name, build(1, name))
        content.prefab(name + "Flipped", build(-1, name + "Flipped"))
    # The caterpillar's and the tractor's right-hand forms work towards -x (see the module note).
    for name, build in (("Caterpillar", caterpillar), ("Tractor", tractor)):
        content.prefab(name, build(-1, name))
        content.prefab(name + "Flipped", build(1, name + "Flipped"))
    content.prefab("Drone", drone())



# --- Test rigs -----------------------------------------------------------------------------
# Each rig plays under world 1 level 1's numbers (goal rule GA, no tuning rows for these
# vehicles): the job is done when every item lies in the parked truck's load area, the truck
# standing in the goal area from the start.

# Ground with a wall at each end and high ground beyond, so the camera never looks past the world.
WALLED = [(-70, 10), (-41, 10), (-40, 0), (40, 0), (41, 10), (70, 10)]


def rig(content, name, terrain, vehicles, items, truck, props=(), twin=None):
    """`twin`: the vehicle's other facing, parked out of the way for a player to try."""
    truck_name, (tx, ty) = truck[1], truck[2]
    level(content, 1, 1, terrain=terrain, vehicles=vehicles + [truck] + ([twin] if twin else []), items=items,
          goal=((tx, ty + 1.0), (8, 5), truck_name), props=props, name=name)


def make_rigs(content):
    # The forklift slips its lowered forks under the pallet, lifts it over the truck's tailgate
    # and sets it down on the bed.
    rig(content, "RigForklift", WALLED, [("Forklift", "Forklift", (-10, 0))],
        [("Pallet", "Pallet", (-4.5, 0.13))], ("Truck", "Truck", (6, 0.98)),
        twin=("ForkliftFlipped", "ForkliftF", (28, 0)))
    # The bulldozer pushes two stones over the edge of a pit onto the bed of the truck in it.
    pit = WALLED[:3] + [(4, 0), (4, -1.6), (13, -1.6), (13, 0)] + WALLED[3:]
    rig(content, "RigBulldozer", pit, [("Bulldozer", "Bulldozer", (-8, 0))],
        [("Stone", "Stone1", (-2.5, 0.33)), ("Stone", "Stone2", (-1.4, 0.33))], ("Truck", "Truck", (6.45, -0.62)),
        twin=("BulldozerFlipped", "BulldozerF", (28, 0)))
    # The caterpillar and the tractor scoop a stone and tip it over the tailgate of the truck ahead.
    rig(content, "RigCaterpillar", WALLED, [("Caterpillar", "Caterpillar", (2, 0))],
        [("Stone", "Stone", (-3.6, 0.33))], ("TruckFlipped", "TruckF", (-10.5, 0.98)),
        twin=("CaterpillarFlipped", "CaterpillarF", (28, 0)))
    rig(content, "RigTractor", WALLED, [("Tractor", "Tractor", (2, 0))],
        [("Stone", "Stone", (-2.2, 0.33))], ("TruckFlipped", "TruckF", (-9.5, 0.98)),
        twin=("TractorFlipped", "TractorF", (28, 0)))
    # The crane hoists a container off the ground onto the long truck's bed.
    rig(content, "RigCrane", WALLED, [("Crane", "Crane", (-4, 0))],
        [("Container", "Container", (2.0, 0.66))], ("LongTruck", "LongTruck", (9, 0.98)),
        twin=("CraneFlipped", "CraneF", (34, 0)))
    # The drone picks a small crate off a ledge and sets it down on the truck.
    rig(content, "RigDrone", WALLED, [("Drone", "Drone", (-8, 5))],
        [("CrateSmall", "Crate", (-3.8, 1.3))], ("Truck", "Truck", (5, 0.98)),
        props=[Block("Ledge", (-3.8, 0.5), (2.0, 1.0), LEDGE)])


def generate(content):
    make_pictures(content)
    make_prefabs(content)
    make_rigs(content)
    content.rig_list([{"scene": "Rig" + name, "world": 1, "level": 1}
                      for name in ("Forklift", "Bulldozer", "Caterpillar", "Tractor", "Crane", "Drone")])
