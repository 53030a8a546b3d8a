"""The crane's and the drone's own control panels of the HUD: an on-screen stick standing in for
the drive arrows and the right-panel arrows (a JoystickController with a JoystickToTouch in crane
or drone mode), a grab button, and for the drone the wire's up and down buttons.

The stick's knob and arms take no fingers, so a finger anywhere in the ring holds the stick.
"""
import math

from scenekit import bind, button, component, game_object, image, rect, stretch

CRANE_MODE = 4
DRONE_MODE = 5
STICK_SIZE = 280
KNOB = 120


def make_pictures(content):
    outline = [[round(0.48 * math.cos(t * math.pi / 16), 4), round(0.48 * math.sin(t * math.pi / 16), 4)]
               for t in range(32)]
    content.picture("JoystickRing", [{"type": "circle", "center": [0, 0], "radius": 0.5, "color": "#1e2a3866"},
                                     {"type": "stroke", "points": outline, "width": 0.03, "color": "#ffffffb3",
                                      "closed": True}])
    content.picture("JoystickKnob", [{"type": "circle", "center": [0, 0], "radius": 0.5, "color": "#ffffffff"},
                                     {"type": "circle", "center": [0, 0], "radius": 0.32, "color": "#d9dde2ff"}])
    content.picture("JoystickArm", [{"type": "circle", "center": [0, 0], "radius": 0.5, "color": "#ffffff99"}])


def stick(name, hud, path, mode, anchor, pos):
    """A stick at `pos` from `anchor`; `path` is its object's path inside the HUD prefab."""
    centre = [0.5, 0.5]
    arms = [image(f"Arm{i}", "JoystickArm", rect(centre, [0, 0], [size, size])) for i, size in ((1, 44), (2, 56), (3, 72))]
    knob = image("Knob", "JoystickKnob", rect(centre, [0, 0], [KNOB, KNOB]))
    return game_object(name, [
        rect(anchor, pos, [STICK_SIZE, STICK_SIZE]),
        component("Image", picture="JoystickRing"),
        component("JoystickController", arm1=path + "/Arm1", arm2=path + "/Arm2", arm3=path + "/Arm3",
                  joystickButton=path + "/Knob", maxStickRadius=(STICK_SIZE - KNOB) / 2),
        component("JoystickToTouch", joystick=path, joystickMode=mode, touchManager=".")],
        children=arms + [knob])


def held(hud, handler):
    return {"on_down": [bind(hud, handler + "Pressed")], "on_up": [bind(hud, handler + "Released")]}


def grab_button(hud, colour, pos):
    return button("BtnGrabItem", rect([1, 0], pos, [150, 150]), colour=colour,
                  children=[image("Icon", "GrabOpenIcon", rect([0.5, 0.5], [0, 0], [100, 100]))],
                  **held(hud, "BtnGrabItem"))


def arrow_button(name, hud, handler, pos, picture, colour):
    return button(name, rect([1, 0], pos, [130, 130]), colour=colour,
                  children=[image("Icon", picture, rect([0.5, 0.5], [0, 0], [90, 90]), "#16507aff")],
                  **held(hud, handler))


def crane_panel(hud, parent_path, colour, grab_colour):
    """Trolley and hoist on one stick (left hand), the grab button on the right."""
    path = parent_path + "/CraneUIPanel/CraneStick"
    return game_object("CraneUIPanel", [stretch()], active=False, children=[
        stick("CraneStick", hud, path, CRANE_MODE, [0, 0], [200, 190]),
        grab_button(hud, grab_colour, [-120, 120])])


def drone_panel(hud, parent_path, colour, grab_colour):
    """Flight on one stick (left hand); the wire's up and down and the grab button on the right."""
    path = parent_path + "/DroneUIPanel/DroneStick"
    return game_object("DroneUIPanel", [stretch()], active=False, children=[
        stick("DroneStick", hud, path, DRONE_MODE, [0, 0], [200, 190]),
        arrow_button("BtnWireUp", hud, "BtnLeftPanelUp", [-290, 230], "ArrowUpIcon", colour),
        arrow_button("BtnWireDown", hud, "BtnLeftPanelDown", [-290, 90], "ArrowDownIcon", colour),
        grab_button(hud, grab_colour, [-110, 120])])
