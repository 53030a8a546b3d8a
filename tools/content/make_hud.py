#!/usr/bin/env python3
"""Writes the level HUD prefab (content/prefabs/HUD.json) and its button icons.

The HUD is the same in every level; this script keeps its many buttons consistent (one place
for sizes, colours and bindings). Run it after changing the layout; commit its output.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
PICTURES = os.path.join(ROOT, "pictures")

# Vehicle ids in car-button order; the flipped twins follow in the same order, then the drone.
VEHICLES = ["BigTruck", "Bulldozer", "Caterpillar", "Crane", "ExcavatorWithGrab", "ExcavatorWithHook",
            "ExcavatorWithTelescope", "ExcavatorWithWreckingBall", "Forklift", "LongTruck", "Tractor",
            "Truck", "Van"]
CAR_BUTTONS = ["Btn" + v for v in VEHICLES] + ["Btn" + v + "Flipped" for v in VEHICLES] + ["BtnDrone"]

BUTTON_COLOUR = "#ffffff8c"
PANEL_COLOUR = "#1e2a38d9"
ICON_COLOUR = "#16507aff"


def rect(anchor, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor,
         "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


def stretch(inset=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-inset, -inset]}


def text(name, value, size, colour="#ffffffff", align="MiddleCenter", r=None):
    return {"name": name, "components": [r or stretch(20),
                                          {"type": "Text", "text": value, "fontSize": size, "color": colour,
                                           "alignment": align}]}


def icon(picture, size, flip=False):
    w, h = size
    return {"name": "Icon", "components": [rect([0.5, 0.5], [0, 0], [-w if flip else w, h]),
                                           {"type": "Image", "picture": picture, "color": ICON_COLOUR,
                                            "raycastTarget": False}]}


def hold_button(name, handler, anchor, pos, size, picture, flip=False, colour=BUTTON_COLOUR):
    """A control held down: Pressed on the finger's down, Released on its up."""
    return {"name": name, "components": [
        rect(anchor, pos, size),
        {"type": "Image", "color": colour},
        {"type": "Button", "onDown": [f"TouchManager:{handler}Pressed"], "onUp": [f"TouchManager:{handler}Released"]}],
        "children": [icon(picture, [size[0] * 0.7, size[1] * 0.7], flip)]}


def tap_button(name, binding, anchor, pos, size, label=None, picture=None, active=True, colour=BUTTON_COLOUR,
               label_size=30, label_colour="#1e2a38ff"):
    children = []
    if picture:
        children.append(icon(picture, [size[1] * 0.7, size[1] * 0.7]))
    if label:
        children.append(text("Label", label, label_size, label_colour))
    node = {"name": name, "components": [rect(anchor, pos, size), {"type": "Image", "color": colour},
                                          {"type": "Button", "onDown": [binding]}], "children": children}
    if not active:
        node["active"] = False
    return node


def write_picture(name, shapes):
    with open(os.path.join(PICTURES, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"shapes": shapes}, f, ensure_ascii=False)
        f.write("\n")


def rotated_arrow(degrees):
    base = [[-0.4, -0.14], [0.05, -0.14], [0.05, -0.34], [0.44, 0], [0.05, 0.34], [0.05, 0.14], [-0.4, 0.14]]
    a = math.radians(degrees)
    pts = [[round(x * math.cos(a) - y * math.sin(a), 4), round(x * math.sin(a) + y * math.cos(a), 4)] for x, y in base]
    return [{"type": "polygon", "points": pts, "color": "#ffffffff"},
            {"type": "stroke", "points": pts, "width": 0.06, "color": "#333333ff", "closed": True}]


def make_icons():
    write_picture("ArrowUpIcon", rotated_arrow(90))
    write_picture("ArrowDownIcon", rotated_arrow(-90))
    ring = [[round(0.34 * math.cos(t * math.pi / 16), 4), round(0.34 * math.sin(t * math.pi / 16), 4)] for t in range(32)]
    write_picture("HandbrakeOffIcon", [
        {"type": "stroke", "points": ring, "width": 0.08, "color": "#ffffffff", "closed": True},
        {"type": "rect", "center": [0, 0], "size": [0.1, 0.4], "color": "#ffffffff"}])
    write_picture("HandbrakeOnIcon", [
        {"type": "circle", "center": [0, 0], "radius": 0.42, "color": "#d8342cff"},
        {"type": "stroke", "points": ring, "width": 0.08, "color": "#ffffffff", "closed": True},
        {"type": "rect", "center": [0, 0], "size": [0.1, 0.4], "color": "#ffffffff"}])
    write_picture("GrabOpenIcon", [
        {"type": "stroke", "points": [[-0.3, 0.35], [-0.3, -0.1], [-0.1, -0.35]], "width": 0.1, "color": "#ffffffff"},
        {"type": "stroke", "points": [[0.3, 0.35], [0.3, -0.1], [0.1, -0.35]], "width": 0.1, "color": "#ffffffff"}])
    write_picture("GrabClosedIcon", [
        {"type": "stroke", "points": [[-0.3, 0.35], [-0.05, -0.05], [-0.05, -0.35]], "width": 0.1, "color": "#ffffffff"},
        {"type": "stroke", "points": [[0.3, 0.35], [0.05, -0.05], [0.05, -0.35]], "width": 0.1, "color": "#ffffffff"},
        {"type": "rect", "center": [0, -0.2], "size": [0.3, 0.2], "color": "#e0a100ff"}])
    write_picture("PauseIcon", [{"type": "rect", "center": [-0.15, 0], "size": [0.16, 0.6], "color": "#ffffffff"},
                                {"type": "rect", "center": [0.15, 0], "size": [0.16, 0.6], "color": "#ffffffff"}])
    write_picture("DestroyIcon", [
        {"type": "stroke", "points": [[-0.28, -0.28], [0.28, 0.28]], "width": 0.14, "color": "#ffffffff"},
        {"type": "stroke", "points": [[-0.28, 0.28], [0.28, -0.28]], "width": 0.14, "color": "#ffffffff"}])


def car_icon(button):
    """Car buttons show their vehicle's picture fitted into a 1 x 1 box (mirrored for Flipped)."""
    vehicle = button[3:].replace("Flipped", "")
    source = os.path.join(PICTURES, vehicle + "Body.json")
    name = "Icon" + vehicle
    if os.path.exists(source) and not os.path.exists(os.path.join(PICTURES, name + ".json")):
        with open(source, encoding="utf-8") as f:
            shapes = json.load(f)["shapes"]
        scale = 1 / 4.6
        def sc(p):
            return [round(p[0] * scale, 4), round(p[1] * scale, 4)]
        out = []
        for s in shapes:
            s = dict(s)
            for key in ("points",):
                if key in s:
                    s[key] = [sc(p) for p in s[key]]
            for key in ("center",):
                if key in s:
                    s[key] = sc(s[key])
            for key in ("size",):
                if key in s:
                    s[key] = sc(s[key])
            for key in ("radius", "width", "round"):
                if key in s:
                    s[key] = round(s[key] * scale, 4)
            out.append(s)
        write_picture(name, out)
    return name if os.path.exists(os.path.join(PICTURES, name + ".json")) else "IconTruck"


def car_buttons():
    nodes = []
    for vehicle_id, button in enumerate(CAR_BUTTONS):
        flipped = button.endswith("Flipped")
        node = {"name": button, "active": False, "components": [
            rect([0, 1], [80, -40], [150, 66]),
            {"type": "Image", "color": "#ffffffb3"},
            {"type": "Button", "onDown": [f"TouchManager:BtnVehiclePressed:{vehicle_id}"]}],
            "children": [{"name": "Icon", "components": [
                rect([0.5, 0.5], [0, 0], [-110 if flipped else 110, 56]),
                {"type": "Image", "picture": car_icon(button), "raycastTarget": False}]}]}
        nodes.append(node)
    return nodes


def info_dialog(rows):
    names = {1: "OneRow", 2: "TwoRow", 3: "ThreeRow", 4: "FourRow"}
    height = 110 + 48 * rows
    return {"name": "DlgLevelInfo" + names[rows], "active": False, "components": [
        rect([0.5, 0.5], [0, 80], [780, height]), {"type": "Image", "color": PANEL_COLOUR}],
        "children": [
            text("LblLevelInfo" + names[rows], "", 36, r=stretch(70)),
            tap_button("BtnClose", "TouchManager:BtnDlgInfoClosePressed", [1, 1], [-30, -30], [52, 52],
                       picture="DestroyIcon", colour="#d8342cff")]}


def goal_dialog():
    bg = {"name": "DlgGoalBGImg", "active": False, "components": [
        rect([0.5, 0.5], [0, 20], [720, 440]), {"type": "Image", "color": PANEL_COLOUR}],
        "children": [
            text("DlgGoalLblText", "恭喜过关！", 54, "#ffd23fff", r=rect([0.5, 1], [0, -70], [640, 80])),
            text("DlgGoalLblTimeText", "用时", 34, r=rect([0.5, 1], [-130, -170], [200, 60])),
            text("DlgGoalLblTimeDigitsText", "0:00:0", 44, r=rect([0.5, 1], [90, -170], [260, 60])),
            text("DlgGoalLblTimeNewRecordText", "新纪录！", 34, "#7cff6bff", r=rect([0.5, 1], [0, -240], [400, 50])),
            tap_button("DlgGoalBtnBack", "TouchManager:BtnDlgGoalBackPressed", [0.5, 0], [-220, 80], [190, 86], "返回"),
            tap_button("DlgGoalBtnAgain", "TouchManager:BtnDlgGoalAgainPressed", [0.5, 0], [0, 80], [190, 86], "重玩"),
            tap_button("DlgGoalBtnNext", "TouchManager:BtnDlgGoalNextPressed", [0.5, 0], [220, 80], [190, 86], "下一关",
                       colour="#7cd34bff")]}
    return bg


def fail_dialog():
    return {"name": "DlgFailBGImg", "active": False, "components": [
        rect([0.5, 0.5], [0, 20], [640, 360]), {"type": "Image", "color": "#3a1e1ee6"}],
        "children": [
            text("DlgFailLblText", "任务失败！", 54, "#ff7a6bff", r=rect([0.5, 1], [0, -90], [560, 90])),
            tap_button("DlgFailBtnAgain", "TouchManager:BtnDlgFailAgainPressed", [0.5, 0], [-120, 90], [200, 86], "重玩",
                       colour="#7cd34bff"),
            tap_button("DlgFailBtnExit", "TouchManager:BtnDlgFailExitPressed", [0.5, 0], [120, 90], [200, 86], "退出")]}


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
        {"name": "BtnGrabItem", "components": [
            rect(br, [-440, 110], [130, 130]), {"type": "Image", "color": "#e0a100b3"},
            {"type": "Button", "onDown": ["TouchManager:BtnGrabItemPressed"], "onUp": ["TouchManager:BtnGrabItemReleased"]}],
         "children": [{"name": "Icon", "components": [rect([0.5, 0.5], [0, 0], [90, 90]),
                                                      {"type": "Image", "picture": "GrabOpenIcon", "raycastTarget": False}]}]},
        {"name": "BtnHandbrake", "active": False, "components": [
            rect(bl, [110, 300], [120, 120]), {"type": "Image", "color": BUTTON_COLOUR},
            {"type": "Button", "onDown": ["TouchManager:BtnHandbrakePressed"], "onUp": ["TouchManager:BtnHandbrakeReleased"]}],
         "children": [{"name": "Icon", "components": [rect([0.5, 0.5], [0, 0], [90, 90]),
                                                      {"type": "Image", "picture": "HandbrakeOffIcon", "raycastTarget": False}]}]},
        crane_panel(), drone_panel(),
    ]


def crane_panel():
    br = [1, 0]
    return {"name": "CraneUIPanel", "active": False, "components": [stretch()], "children": [
        hold_button("BtnCraneLeft", "BtnLeft", [0, 0], [110, 110], [170, 170], "ArrowIcon", flip=True),
        hold_button("BtnCraneRight", "BtnRight", [0, 0], [300, 110], [170, 170], "ArrowIcon"),
        hold_button("BtnCraneUp", "BtnRightPanelUp", br, [-110, 250], [140, 140], "ArrowUpIcon"),
        hold_button("BtnCraneDown", "BtnRightPanelDown", br, [-110, 95], [140, 140], "ArrowDownIcon")]}


def drone_panel():
    br = [1, 0]
    return {"name": "DroneUIPanel", "active": False, "components": [stretch()], "children": [
        hold_button("BtnDroneLeft", "BtnCircleLeft", [0, 0], [110, 110], [170, 170], "ArrowIcon", flip=True),
        hold_button("BtnDroneRight", "BtnCircleRight", [0, 0], [300, 110], [170, 170], "ArrowIcon"),
        hold_button("BtnDroneUp", "BtnCircleUp", br, [-110, 250], [140, 140], "ArrowUpIcon"),
        hold_button("BtnDroneDown", "BtnCircleDown", br, [-110, 95], [140, 140], "ArrowDownIcon")]}


def hud():
    tr, tl = [1, 1], [0, 1]
    game_logic = {"name": "HUDPanel", "components": [stretch()], "children": [
        tap_button("btnRate", "TouchManager:BtnRatePressed", tr, [-470, -50], [150, 70], "跳过", colour="#7cd34bd9",
                   label_size=28),
        tap_button("BtnBack", "TouchManager:BtnBackPressed", tr, [-350, -50], [80, 70], "菜单", label_size=24),
        tap_button("BtnAgain", "TouchManager:BtnAgainPressed", tr, [-260, -50], [80, 70], "重玩", label_size=24),
        tap_button("BtnInfo", "TouchManager:BtnInfoPressed", tr, [-170, -50], [80, 70], "?", label_size=40),
        tap_button("BtnPause", "TouchManager:BtnPausePressed", tr, [-70, -50], [90, 70], picture="PauseIcon",
                   colour="#1e2a38b3"),
        text("txtWorldLevel", "", 30, "#1e2a38ff", r=rect([0.5, 1], [0, -36], [400, 50]))]}
    controls = {"name": "Controls", "components": [stretch()], "children": control_buttons()}
    cars = {"name": "CarButtons", "components": [stretch()], "children": car_buttons()}
    destroy = tap_button("BtnDestroy", "TouchManager:BtnDestroyPressed", tl, [80, -280], [120, 66], picture="DestroyIcon",
                         colour="#d8342cc0")
    destroy_anim = {"name": "destroyBtnAnim", "active": False, "components": [
        rect(tl, [190, -280], [70, 50]),
        {"type": "Image", "picture": "ArrowIcon", "color": "#ffd23fff", "raycastTarget": False}]}
    paused = {"name": "ImgPaused", "active": False, "components": [stretch(), {"type": "Image", "color": "#00000088"}],
              "children": [text("Label", "暂停", 80),
                           tap_button("BtnResume", "TouchManager:BtnPausePressed", [0.5, 0.5], [0, -140], [240, 90],
                                      "继续", colour="#7cd34bff")]}
    dialogs = [info_dialog(n) for n in (1, 2, 3, 4)] + [goal_dialog(), fail_dialog()]

    def ref(path):
        return path

    fields = {"type": "TouchManagerScript"}
    for b in CAR_BUTTONS:
        fields[b] = "CarButtons/" + b
    for c in ["BtnLeft", "BtnRight", "BtnCircleDown", "BtnCircleLeft", "BtnCircleRight", "BtnCircleUp",
              "BtnLeftPanelDown", "BtnLeftPanelUp", "BtnRightPanelDown", "BtnRightPanelUp", "BtnRightPanelDown2",
              "BtnRightPanelUp2", "BtnGrabItem", "BtnHandbrake", "DroneUIPanel", "CraneUIPanel"]:
        fields[c] = "Controls/" + c
    fields.update({
        "BtnGrabItemSourceImage": "Controls/BtnGrabItem/Icon", "TextureGrabClosed": "GrabClosedIcon",
        "TextureGrabOpen": "GrabOpenIcon", "BtnHandbrakeSourceImage": "Controls/BtnHandbrake/Icon",
        "TextureHandbrakeOff": "HandbrakeOffIcon", "TextureHandbrakeOn": "HandbrakeOnIcon",
        "BtnDestroy": "BtnDestroy", "destroyBtnAnim": "destroyBtnAnim", "ImgPaused": "ImgPaused",
        "txtWorldLevel": "HUDPanel/txtWorldLevel"})
    for rows, name in ((1, "OneRow"), (2, "TwoRow"), (3, "ThreeRow"), (4, "FourRow")):
        fields["DlgLevelInfo" + name] = "DlgLevelInfo" + name
        fields["LblLevelInfo" + name] = f"DlgLevelInfo{name}/LblLevelInfo{name}"
    goal = "DlgGoalBGImg"
    fields.update({"DlgGoalBGImg": goal, "DlgGoalLblText": goal + "/DlgGoalLblText",
                   "DlgGoalLblTimeText": goal + "/DlgGoalLblTimeText",
                   "DlgGoalLblTimeDigitsText": goal + "/DlgGoalLblTimeDigitsText",
                   "DlgGoalLblTimeNewRecordText": goal + "/DlgGoalLblTimeNewRecordText",
                   "DlgGoalBtnBack": goal + "/DlgGoalBtnBack", "DlgGoalBtnAgain": goal + "/DlgGoalBtnAgain",
                   "DlgGoalBtnNext": goal + "/DlgGoalBtnNext", "DlgFailBGImg": "DlgFailBGImg",
                   "DlgFailLblText": "DlgFailBGImg/DlgFailLblText", "DlgFailBtnAgain": "DlgFailBGImg/DlgFailBtnAgain",
                   "DlgFailBtnExit": "DlgFailBGImg/DlgFailBtnExit"})
    return {"format": 1, "root": {
        "name": "TouchManager",
        "components": [{"type": "Canvas", "sortingOrder": 10}, fields, {"type": "KeyboardControls"}],
        "children": [game_logic, controls, cars, destroy, destroy_anim, paused] + dialogs}}


if __name__ == "__main__":
    make_icons()
    with open(os.path.join(ROOT, "prefabs", "HUD.json"), "w", encoding="utf-8") as f:
        json.dump(hud(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote content/prefabs/HUD.json")
