"""The level HUD prefab (prefabs/HUD.json) and its button icons.

The HUD is the same in every level; this generator keeps its many buttons consistent (one place
for sizes, colours and bindings).
"""
import math

import joystick_panels
from scenekit import bind, button, component, game_object, image, panel, rect, stretch, text

# Vehicle ids in car-button order; the flipped twins follow in the same order, then the drone.
VEHICLES = ["BigTruck", "Bulldozer", "Caterpillar", "Crane", "ExcavatorWithGrab", "ExcavatorWithHook",
            "ExcavatorWithTelescope", "ExcavatorWithWreckingBall", "Forklift", "LongTruck", "Tractor",
            "Truck", "Van"]
CAR_BUTTONS = ["Btn" + v for v in VEHICLES] + ["Btn" + v + "Flipped" for v in VEHICLES] + ["BtnDrone"]

HUD = "TouchManager"  # the prefab root, which carries the handlers
BUTTON_COLOUR = "#ffffff8c"
PANEL_COLOUR = "#1e2a38d9"
ICON_COLOUR = "#16507aff"
INK = "#1e2a38ff"
INFO_ROWS = {1: "OneRow", 2: "TwoRow", 3: "ThreeRow", 4: "FourRow"}


def icon(picture, size, flip=False):
    w, h = size
    return image("Icon", picture, rect([0.5, 0.5], [0, 0], [-w if flip else w, h]), ICON_COLOUR)


def held(handler):
    """The bindings of a control held down: Pressed on the finger's down, Released on its up."""
    return {"on_down": [bind(HUD, handler + "Pressed")], "on_up": [bind(HUD, handler + "Released")]}


def hold_button(name, handler, anchor, pos, size, picture, flip=False):
    return button(name, rect(anchor, pos, size), colour=BUTTON_COLOUR,
                  children=[icon(picture, [size[0] * 0.7, size[1] * 0.7], flip)], **held(handler))


def tap_button(name, handler, anchor, pos, size, label=None, picture=None, colour=BUTTON_COLOUR, label_size=30):
    children = []
    if picture:
        children.append(icon(picture, [size[1] * 0.7, size[1] * 0.7]))
    if label:
        children.append(text("Label", label, label_size, INK))
    return button(name, rect(anchor, pos, size), on_down=[bind(HUD, handler)], colour=colour, children=children)


def rotated_arrow(degrees):
    base = [[-0.4, -0.14], [0.05, -0.14], [0.05, -0.34], [0.44, 0], [0.05, 0.34], [0.05, 0.14], [-0.4, 0.14]]
    a = math.radians(degrees)
    pts = [[round(x * math.cos(a) - y * math.sin(a), 4), round(x * math.sin(a) + y * math.cos(a), 4)] for x, y in base]
    return [{"type": "polygon", "points": pts, "color": "#ffffffff"},
            {"type": "stroke", "points": pts, "width": 0.06, "color": "#333333ff", "closed": True}]


def make_icons(content):
    content.picture("ArrowUpIcon", rotated_arrow(90))
    content.picture("ArrowDownIcon", rotated_arrow(-90))
    ring = [[round(0.34 * math.cos(t * math.pi / 16), 4), round(0.34 * math.sin(t * math.pi / 16), 4)] for t in range(32)]
    content.picture("HandbrakeOffIcon", [
        {"type": "stroke", "points": ring, "width": 0.08, "color": "#ffffffff", "closed": True},
        {"type": "rect", "center": [0, 0], "size": [0.1, 0.4], "color": "#ffffffff"}])
    content.picture("HandbrakeOnIcon", [
        {"type": "circle", "center": [0, 0], "radius": 0.42, "color": "#d8342cff"},
        {"type": "stroke", "points": ring, "width": 0.08, "color": "#ffffffff", "closed": True},
        {"type": "rect", "center": [0, 0], "size": [0.1, 0.4], "color": "#ffffffff"}])
    content.picture("GrabOpenIcon", [
        {"type": "stroke", "points": [[-0.3, 0.35], [-0.3, -0.1], [-0.1, -0.35]], "width": 0.1, "color": "#ffffffff"},
        {"type": "stroke", "points": [[0.3, 0.35], [0.3, -0.1], [0.1, -0.35]], "width": 0.1, "color": "#ffffffff"}])
    content.picture("GrabClosedIcon", [
        {"type": "stroke", "points": [[-0.3, 0.35], [-0.05, -0.05], [-0.05, -0.35]], "width": 0.1, "color": "#ffffffff"},
        {"type": "stroke", "points": [[0.3, 0.35], [0.05, -0.05], [0.05, -0.35]], "width": 0.1, "color": "#ffffffff"},
        {"type": "rect", "center": [0, -0.2], "size": [0.3, 0.2], "color": "#e0a100ff"}])
    content.picture("PauseIcon", [{"type": "rect", "center": [-0.15, 0], "size": [0.16, 0.6], "color": "#ffffffff"},
                                {"type": "rect", "center": [0.15, 0], "size": [0.16, 0.6], "color": "#ffffffff"}])
    content.picture("DestroyIcon", [
        {"type": "stroke", "points": [[-0.28, -0.28], [0.28, 0.28]], "width": 0.14, "color": "#ffffffff"},
        {"type": "stroke", "points": [[-0.28, 0.28], [0.28, -0.28]], "width": 0.14, "color": "#ffffffff"}])


def scaled(shapes, factor):
    def point(p):
        return [round(p[0] * factor, 4), round(p[1] * factor, 4)]
    out = []
    for shape in shapes:
        shape = dict(shape)
        if "points" in shape:
            shape["points"] = [point(p) for p in shape["points"]]
        for key in ("center", "size"):
            if key in shape:
                shape[key] = point(shape[key])
        for key in ("radius", "width", "round"):
            if key in shape:
                shape[key] = round(shape[key] * factor, 4)
        out.append(shape)
    return out


def car_icon(content, button_name):
    """A car button's picture: its vehicle's whole profile (a vehicle with an arm) or body
    fitted into the 1 x 1 box, or the truck for a vehicle that has no picture yet."""
    vehicle = button_name[3:].replace("Flipped", "")
    body = content.read_picture(vehicle + "Profile") or content.read_picture(vehicle + "Body")
    if body is None:
        return "IconTruck"
    name = "Icon" + vehicle
    content.picture(name, scaled(body, 1 / 4.6))
    return name


def car_buttons(content):
    nodes = []
    for vehicle_id, name in enumerate(CAR_BUTTONS):
        width = -110 if name.endswith("Flipped") else 110  # a negative width mirrors the picture
        nodes.append(button(name, rect([0, 1], [80, -40], [150, 66]),
                            on_down=[bind(HUD, "BtnVehiclePressed", vehicle_id)], colour="#ffffffb3", active=False,
                            children=[image("Icon", car_icon(content, name), rect([0.5, 0.5], [0, 0], [width, 56]))]))
    return nodes


def info_dialog(rows):
    name = INFO_ROWS[rows]
    return panel("DlgLevelInfo" + name, rect([0.5, 0.5], [0, 80], [780, 110 + 48 * rows]), PANEL_COLOUR, active=False,
                 children=[text("LblLevelInfo" + name, "", 36, at=stretch(70)),
                           tap_button("BtnClose", "BtnDlgInfoClosePressed", [1, 1], [-30, -30], [52, 52],
                                      picture="DestroyIcon", colour="#d8342cff")])


def goal_dialog():
    return panel("DlgGoalBGImg", rect([0.5, 0.5], [0, 20], [720, 440]), PANEL_COLOUR, active=False, children=[
        text("DlgGoalLblText", "恭喜过关！", 54, "#ffd23fff", at=rect([0.5, 1], [0, -70], [640, 80])),
        text("DlgGoalLblTimeText", "用时", 34, at=rect([0.5, 1], [-130, -170], [200, 60])),
        text("DlgGoalLblTimeDigitsText", "0:00:0", 44, at=rect([0.5, 1], [90, -170], [260, 60])),
        text("DlgGoalLblTimeNewRecordText", "新纪录！", 34, "#7cff6bff", at=rect([0.5, 1], [0, -240], [400, 50])),
        tap_button("DlgGoalBtnBack", "BtnDlgGoalBackPressed", [0.5, 0], [-220, 80], [190, 86], "返回"),
        tap_button("DlgGoalBtnAgain", "BtnDlgGoalAgainPressed", [0.5, 0], [0, 80], [190, 86], "重玩"),
        tap_button("DlgGoalBtnNext", "BtnDlgGoalNextPressed", [0.5, 0], [220, 80], [190, 86], "下一关",
                   colour="#7cd34bff")])


def fail_dialog():
    return panel("DlgFailBGImg", rect([0.5, 0.5], [0, 20], [640, 360]), "#3a1e1ee6", active=False, children=[
        text("DlgFailLblText", "任务失败！", 54, "#ff7a6bff", at=rect([0.5, 1], [0, -90], [560, 90])),
        tap_button("DlgFailBtnAgain", "BtnDlgFailAgainPressed", [0.5, 0], [-120, 90], [200, 86], "重玩",
                   colour="#7cd34bff"),
        tap_button("DlgFailBtnExit", "BtnDlgFailExitPressed", [0.5, 0], [120, 90], [200, 86], "退出")])


def switch_button(name, handler, anchor, pos, size, colour, picture, active=True):
    """A held button whose icon the HUD swaps to show its state (grab, handbrake)."""
    return button(name, rect(anchor, pos, size), colour=colour, active=active,
                  children=[image("Icon", picture, rect([0.5, 0.5], [0, 0], [90, 90]))], **held(handler))


def control_buttons():
    bl, br = [0, 0], [1, 0]
    return [
        hold_button("BtnLeft", "BtnLeft", bl, [110, 110], [170, 170], "ArrowIcon", flip=True),
        hold_button("BtnRight", "BtnRight", bl, [300, 110], [170, 170], "ArrowIcon"),
        hold_button("BtnLeftPanelUp", "BtnLeftPanelUp", bl, [480, 230], [120, 120], "ArrowUpIcon"),
        hold_button("BtnLeftPanelDown", "BtnLeftPanelDown", bl, [480, 95], [120, 120], "ArrowDownIcon"),
        hold_button("BtnRightPanelUp", "BtnRightPanelUp", br, [-100, 230], [120, 120], "ArrowUpIcon"),
        hold_button("BtnRightPanelDown", "BtnRightPanelDown", br, [-100, 95], [120, 120], "ArrowDownIcon"),
        hold_button("BtnRightPanelUp2", "BtnRightPanelUp2", br, [-240, 230], [120, 120], "ArrowUpIcon"),
        hold_button("BtnRightPanelDown2", "BtnRightPanelDown2", br, [-240, 95], [120, 120], "ArrowDownIcon"),
        hold_button("BtnCircleUp", "BtnCircleUp", br, [-200, 270], [110, 110], "ArrowUpIcon"),
        hold_button("BtnCircleDown", "BtnCircleDown", br, [-200, 70], [110, 110], "ArrowDownIcon"),
        hold_button("BtnCircleLeft", "BtnCircleLeft", br, [-310, 170], [110, 110], "ArrowIcon", flip=True),
        hold_button("BtnCircleRight", "BtnCircleRight", br, [-90, 170], [110, 110], "ArrowIcon"),
        switch_button("BtnGrabItem", "BtnGrabItem", br, [-440, 110], [130, 130], "#e0a100b3", "GrabOpenIcon"),
        switch_button("BtnHandbrake", "BtnHandbrake", bl, [110, 300], [120, 120], BUTTON_COLOUR, "HandbrakeOffIcon",
                      active=False),
        crane_panel(), drone_panel(),
    ]


def crane_panel():
    return joystick_panels.crane_panel(HUD, "Controls", BUTTON_COLOUR, "#e0a100b3")


def drone_panel():
    return joystick_panels.drone_panel(HUD, "Controls", BUTTON_COLOUR, "#e0a100b3")


def top_bar():
    tr = [1, 1]
    return game_object("HUDPanel", [stretch()], children=[
        tap_button("btnRate", "BtnRatePressed", tr, [-470, -50], [150, 70], "跳过", colour="#7cd34bd9",
                   label_size=28),
        tap_button("BtnBack", "BtnBackPressed", tr, [-350, -50], [80, 70], "菜单", label_size=24),
        tap_button("BtnAgain", "BtnAgainPressed", tr, [-260, -50], [80, 70], "重玩", label_size=24),
        tap_button("BtnInfo", "BtnInfoPressed", tr, [-170, -50], [80, 70], "?", label_size=40),
        tap_button("BtnPause", "BtnPausePressed", tr, [-70, -50], [90, 70], picture="PauseIcon", colour="#1e2a38b3"),
        text("txtWorldLevel", "", 30, INK, at=rect([0.5, 1], [0, -36], [400, 50]))])


def pause_screen():
    return panel("ImgPaused", stretch(), "#00000088", active=False, children=[
        text("Label", "暂停", 80),
        tap_button("BtnResume", "BtnPausePressed", [0.5, 0.5], [0, -140], [240, 90], "继续", colour="#7cd34bff")])


def hud_parts():
    """The HUD's parts beside TouchManagerScript, each with its references into the prefab."""
    car_bar = {b: "CarButtons/" + b for b in CAR_BUTTONS}
    car_bar.update({"BtnDestroy": "BtnDestroy", "destroyBtnAnim": "destroyBtnAnim"})
    controls = {c: "Controls/" + c for c in [
        "BtnLeft", "BtnRight", "BtnCircleDown", "BtnCircleLeft", "BtnCircleRight", "BtnCircleUp",
        "BtnLeftPanelDown", "BtnLeftPanelUp", "BtnRightPanelDown", "BtnRightPanelUp", "BtnRightPanelDown2",
        "BtnRightPanelUp2", "BtnGrabItem", "BtnHandbrake", "DroneUIPanel", "CraneUIPanel"]}
    controls.update({
        "BtnGrabItemSourceImage": "Controls/BtnGrabItem/Icon",
        "PanelGrabItemImages": ["Controls/CraneUIPanel/BtnGrabItem/Icon", "Controls/DroneUIPanel/BtnGrabItem/Icon"],
        "TextureGrabClosed": "GrabClosedIcon",
        "TextureGrabOpen": "GrabOpenIcon", "BtnHandbrakeSourceImage": "Controls/BtnHandbrake/Icon",
        "TextureHandbrakeOff": "HandbrakeOffIcon", "TextureHandbrakeOn": "HandbrakeOnIcon"})
    task = {"txtWorldLevel": "HUDPanel/txtWorldLevel"}
    for name in INFO_ROWS.values():
        task["DlgLevelInfo" + name] = "DlgLevelInfo" + name
        task["LblLevelInfo" + name] = f"DlgLevelInfo{name}/LblLevelInfo{name}"
    goal, fail = "DlgGoalBGImg", "DlgFailBGImg"
    results = {goal: goal}
    for child in ("DlgGoalLblText", "DlgGoalLblTimeText", "DlgGoalLblTimeDigitsText", "DlgGoalLblTimeNewRecordText",
                  "DlgGoalBtnBack", "DlgGoalBtnAgain", "DlgGoalBtnNext"):
        results[child] = goal + "/" + child
    results[fail] = fail
    for child in ("DlgFailLblText", "DlgFailBtnAgain", "DlgFailBtnExit"):
        results[child] = fail + "/" + child
    return [component("CarButtonBar", **car_bar), component("VehicleControlPanel", **controls),
            component("TaskDialog", **task), component("LevelTimer"), component("ResultDialogs", **results),
            component("PauseControl", ImgPaused="ImgPaused")]


def hud(content):
    tl = [0, 1]
    destroy = tap_button("BtnDestroy", "BtnDestroyPressed", tl, [80, -280], [120, 66], picture="DestroyIcon",
                         colour="#d8342cc0")
    destroy_anim = image("destroyBtnAnim", "ArrowIcon", rect(tl, [190, -280], [70, 50]), "#ffd23fff", active=False)
    dialogs = [info_dialog(rows) for rows in INFO_ROWS] + [goal_dialog(), fail_dialog()]
    return game_object(HUD, [component("Canvas", sortingOrder=10), component("TouchManagerScript")] + hud_parts() +
                       [component("KeyboardControls")],
                       children=[top_bar(), game_object("Controls", [stretch()], children=control_buttons()),
                                 game_object("CarButtons", [stretch()], children=car_buttons(content)),
                                 destroy, destroy_anim, pause_screen()] + dialogs)


def generate(content):
    make_icons(content)
    joystick_panels.make_pictures(content)
    content.prefab("HUD", hud(content))
