"""The level HUD prefab (prefabs/HUD.json) and its button icons.

The HUD is the same in every level; this generator keeps its many buttons consistent (one place
for sizes, colours and bindings).
"""
import math

import joystick_panels
from scenekit import bind, button, component, game_object, image, localized, panel, rect, stretch, text
from scenekit.shapes import tile_picture

# Vehicle ids in car-button order; the flipped twins follow in the same order, then the drone.
VEHICLES = ["BigTruck", "Bulldozer", "Caterpillar", "Crane", "ExcavatorWithGrab", "ExcavatorWithHook",
            "ExcavatorWithTelescope", "ExcavatorWithWreckingBall", "Forklift", "LongTruck", "Tractor",
            "Truck", "Van"]
CAR_BUTTONS = ["Btn" + v for v in VEHICLES] + ["Btn" + v + "Flipped" for v in VEHICLES] + ["BtnDrone"]

HUD = "TouchManager"  # the prefab root, which carries the handlers
# The menus' look, translucent so that the level shows through: rounded, shadowed tiles that
# turn yellow while a finger holds them.
BUTTON_COLOUR = "#ffffffb8"
PRESSED = [1.0, 0.8, 0.25, 1.0]
PANEL_BUTTON_LOOK = {"picture": "HudSquare", "pressedTint": PRESSED}
# Dialogs are nearly opaque: their text must read over any level.
PANEL_COLOUR = "#1e2a38f2"
ICON_COLOUR = "#16507aff"
INK = "#1e2a38ff"
INFO_ROWS = {1: "OneRow", 2: "TwoRow", 3: "ThreeRow", 4: "FourRow"}


# Tile pictures per button shape (w, h, corner radius), so corners stay round when stretched.
TILES = {"HudSquare": (120, 120, 28), "HudBar": (110, 70, 20), "HudCar": (150, 66, 18), "HudWide": (200, 86, 24)}
DIALOG_TILES = {"HudDialogGoal": (720, 440, 34), "HudDialogFail": (640, 360, 34)}


def tile_for(size):
    """The tile picture whose shape is nearest to a button of this size."""
    w, h = size
    return min(TILES, key=lambda name: abs(TILES[name][0] / TILES[name][1] - w / h))


def info_tile(rows):
    return "HudDialogInfo" + INFO_ROWS[rows]


def make_tiles(content):
    for name, (w, h, r) in list(TILES.items()) + list(DIALOG_TILES.items()):
        tile_picture(content, name, w, h, r)
    for rows in INFO_ROWS:
        tile_picture(content, info_tile(rows), 780, 110 + 48 * rows, 30)


def icon(picture, size, flip=False):
    w, h = size
    return image("Icon", picture, rect([0.5, 0.5], [0, 0], [-w if flip else w, h]), ICON_COLOUR)


def held(handler):
    """The bindings of a control held down: Pressed on the finger's down, Released on its up."""
    return {"on_down": [bind(HUD, handler + "Pressed")], "on_up": [bind(HUD, handler + "Released")]}


def hold_button(name, handler, anchor, pos, size, picture, flip=False):
    return button(name, rect(anchor, pos, size), picture=tile_for(size), colour=BUTTON_COLOUR, pressedTint=PRESSED,
                  children=[icon(picture, [size[0] * 0.62, size[1] * 0.62], flip)], **held(handler))


def tap_button(name, handler, anchor, pos, size, label=None, picture=None, colour=BUTTON_COLOUR, label_size=30):
    """A button acting on the finger's down; `handler` None leaves its wiring to the HUD's code."""
    children = []
    if picture:
        children.append(icon(picture, [size[1] * 0.7, size[1] * 0.7]))
    if label:
        children.append(text("Label", label, label_size, INK))
    on_down = [bind(HUD, handler)] if handler else []
    return button(name, rect(anchor, pos, size), on_down=on_down, picture=tile_for(size), colour=colour,
                  pressedTint=PRESSED, children=children)


def rotated_arrow(degrees):
    base = [[-0.4, -0.14], [0.05, -0.14], [0.05, -0.34], [0.44, 0], [0.05, 0.34], [0.05, 0.14], [-0.4, 0.14]]
    a = math.radians(degrees)
    pts = [[round(x * math.cos(a) - y * math.sin(a), 4), round(x * math.sin(a) + y * math.cos(a), 4)] for x, y in base]
    return [{"type": "polygon", "points": pts, "color": "#ffffffff"},
            {"type": "stroke", "points": pts, "width": 0.06, "color": "#333333ff", "closed": True}]


def make_icons(content):
    make_tiles(content)
    content.picture("HudCarActive", [
        {"type": "stroke", "points": [[-0.47, -0.43], [0.47, -0.43], [0.47, 0.45], [-0.47, 0.45]], "width": 0.06,
         "color": "#ffffffff", "closed": True}])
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
    profile = content.read_picture(vehicle + "Profile")
    body = profile or content.read_picture(vehicle + "Body")
    if body is None:
        return "IconTruck"
    name = "Icon" + vehicle
    shapes = list(body)
    bed = content.read_picture(vehicle + "Bed")
    if bed:
        shapes = bed + shapes
    # Fitted into the button's box: long vehicles are scaled down to its width.
    left, right, _, _ = bounds(shapes)
    shapes = scaled(shapes, min(1 / 4.6, 0.96 / max(right - left, 1e-6)))
    # A profile is the whole vehicle; a body alone gets its wheels drawn under it.
    content.picture(name, shapes if profile else shapes + wheels_under(shapes))
    return name


def bounds(shapes):
    """(left, right, bottom, top) of a picture's points, rects and circles."""
    corners = [p for s in shapes for p in s.get("points", [])]
    for s in shapes:
        if "center" in s and "size" in s:
            (cx, cy), (w, h) = s["center"], s["size"]
            corners += [[cx - w / 2, cy - h / 2], [cx + w / 2, cy + h / 2]]
        elif "center" in s and "radius" in s:
            (cx, cy), r = s["center"], s["radius"]
            corners += [[cx - r, cy - r], [cx + r, cy + r]]
    if not corners:
        return 0.0, 0.0, 0.0, 0.0
    xs = [p[0] for p in corners]
    ys = [p[1] for p in corners]
    return min(xs), max(xs), min(ys), max(ys)


def wheels_under(shapes):
    """Two wheels under a body picture's ends, so that the icon reads as a vehicle."""
    left, right, bottom, _ = bounds(shapes)
    if right <= left:
        return []
    radius = round((right - left) * 0.09, 4)
    out = []
    for x in (left + (right - left) * 0.2, right - (right - left) * 0.2):
        centre = [round(x, 4), round(bottom, 4)]
        out += [{"type": "circle", "center": centre, "radius": radius, "color": "#222222ff"},
                {"type": "circle", "center": centre, "radius": round(radius * 0.45, 4), "color": "#bbbbbbff"}]
    return out


def car_buttons(content):
    nodes = []
    for vehicle_id, name in enumerate(CAR_BUTTONS):
        width = -110 if name.endswith("Flipped") else 110  # a negative width mirrors the picture
        # "Active" frames the button of the vehicle being driven (CarButtonBar shows it).
        mark = image("Active", "HudCarActive", stretch(), "#ffd23fff", active=False)
        nodes.append(button(name, rect([0, 1], [80, -40], [150, 66]), picture="HudCar",
                            on_down=[bind(HUD, "BtnVehiclePressed", vehicle_id)], colour=BUTTON_COLOUR,
                            pressedTint=PRESSED, active=False,
                            children=[mark, image("Icon", car_icon(content, name), rect([0.5, 0.5], [0, 2], [width, 52]))]))
    return nodes


def info_dialog(rows):
    name = INFO_ROWS[rows]
    return panel("DlgLevelInfo" + name, rect([0.5, 0.5], [0, 80], [780, 110 + 48 * rows]), PANEL_COLOUR,
                 picture=info_tile(rows), active=False,
                 children=[text("LblLevelInfo" + name, "", 36, at=stretch(70)),
                           tap_button("BtnClose", "BtnDlgInfoClosePressed", [1, 1], [-30, -30], [52, 52],
                                      picture="DestroyIcon", colour="#d8342cff")])


def goal_dialog():
    return panel("DlgGoalBGImg", rect([0.5, 0.5], [0, 20], [720, 440]), PANEL_COLOUR, picture="HudDialogGoal",
                 active=False, children=[
        text("DlgGoalLblText", "恭喜过关！", 54, "#ffd23fff", at=rect([0.5, 1], [0, -70], [640, 80])),
        text("DlgGoalLblTimeText", "用时", 34, at=rect([0.5, 1], [-130, -170], [200, 60])),
        text("DlgGoalLblTimeDigitsText", "0:00:0", 44, at=rect([0.5, 1], [90, -170], [260, 60])),
        text("DlgGoalLblTimeNewRecordText", "新纪录！", 34, "#7cff6bff", at=rect([0.5, 1], [0, -240], [400, 50])),
        tap_button("DlgGoalBtnBack", "BtnDlgGoalBackPressed", [0.5, 0], [-220, 80], [190, 86], "返回"),
        tap_button("DlgGoalBtnAgain", "BtnDlgGoalAgainPressed", [0.5, 0], [0, 80], [190, 86], "重玩"),
        tap_button("DlgGoalBtnNext", "BtnDlgGoalNextPressed", [0.5, 0], [220, 80], [190, 86], "下一关",
                   colour="#7cd34bff")])


def fail_dialog():
    return panel("DlgFailBGImg", rect([0.5, 0.5], [0, 20], [640, 360]), "#3a1e1ef2", picture="HudDialogFail",
                 active=False, children=[
        text("DlgFailLblText", "任务失败！", 54, "#ff7a6bff", at=rect([0.5, 1], [0, -90], [560, 90])),
        tap_button("DlgFailBtnAgain", "BtnDlgFailAgainPressed", [0.5, 0], [-120, 90], [200, 86], "重玩",
                   colour="#7cd34bff"),
        tap_button("DlgFailBtnExit", "BtnDlgFailExitPressed", [0.5, 0], [120, 90], [200, 86], "退出")])


def switch_button(name, handler, anchor, pos, size, colour, picture, active=True):
    """A held button whose icon the HUD swaps to show its state (grab, handbrake)."""
    return button(name, rect(anchor, pos, size), picture=tile_for(size), colour=colour, pressedTint=PRESSED,
                  active=active, children=[image("Icon", picture, rect([0.5, 0.5], [0, 0], [90, 90]))], **held(handler))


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
    return joystick_panels.crane_panel(HUD, "Controls", BUTTON_COLOUR, "#e0a100b3", PANEL_BUTTON_LOOK)


def drone_panel():
    return joystick_panels.drone_panel(HUD, "Controls", BUTTON_COLOUR, "#e0a100b3", PANEL_BUTTON_LOOK)


def top_bar():
    tr = [1, 1]
    return game_object("HUDPanel", [stretch()], children=[
        # The level skip: TouchManagerScript wires it to the reward video when it wakes.
        tap_button("btnRate", None, tr, [-512, -50], [150, 70], "跳过", colour="#7cd34bd9", label_size=28),
        tap_button("BtnBack", "BtnBackPressed", tr, [-375, -50], [110, 70], "菜单", label_size=24),
        tap_button("BtnAgain", "BtnAgainPressed", tr, [-258, -50], [110, 70], "重玩", label_size=24),
        tap_button("BtnInfo", "BtnInfoPressed", tr, [-156, -50], [80, 70], "?", label_size=40),
        tap_button("BtnPause", "BtnPausePressed", tr, [-62, -50], [90, 70], picture="PauseIcon"),
        # Under the top bar's buttons, clear of them and of the car buttons on every screen shape.
        text("txtWorldLevel", "", 30, INK, at=rect(tr, [-290, -118], [400, 44]))])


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
    # Beside the car buttons (CarButtonBar sets its x), a red tile that says what it does; the hint
    # arrow stands right of it and points at it.
    destroy = button("BtnDestroy", rect(tl, [232, -122], [116, 66]), on_down=[bind(HUD, "BtnDestroyPressed")],
                     picture="HudCar", colour="#d8342cf0", pressedTint=PRESSED, children=[
                         image("Icon", "DestroyIcon", rect([0, 0.5], [18, 0], [28, 28]), "#ffffffff"),
                         text("Label", "移除", 20, at=stretch((34, 6), shift=(16, 0)))])
    destroy_anim = image("destroyBtnAnim", "ArrowIcon", rect(tl, [340, -122], [-70, 50]), "#ffd23fff", active=False)
    dialogs = [info_dialog(rows) for rows in INFO_ROWS] + [goal_dialog(), fail_dialog()]
    return game_object(HUD, [component("Canvas", sortingOrder=10), component("TouchManagerScript")] + hud_parts() +
                       [component("KeyboardControls")],
                       children=[top_bar(), game_object("Controls", [stretch()], children=control_buttons()),
                                 game_object("CarButtons", [stretch()], children=car_buttons(content)),
                                 destroy, destroy_anim, pause_screen()] + dialogs)


def generate(content):
    make_icons(content)
    joystick_panels.make_pictures(content)
    content.prefab("HUD", localized([hud(content)])[0])
