"""The menu scenes (scenes/Menu*.json, build.json) and their pictures.

The menus hold many buttons of a few kinds (world tiles, level tiles, dialog buttons); this
generator keeps their sizes, colours and bindings in one place.
"""
import math

from scenekit import (WHITE, bind, button, button_component, component, field_overrides, game_object, image,
                      image_component, localized, panel, prefab_instance, rect, stretch, text)
from scenekit.shapes import disc, poly, rounded, stroke, tile_picture

INK = "#1e2a38ff"
YELLOW = "#ffc928ff"
ORANGE = "#f08a24ff"
GREEN = "#6cc24aff"
RED = "#d8342cff"
BLUE = "#3d8fd6ff"

WORLD_COLOURS = ["#f08a24ff", "#e8b923ff", "#6cc24aff", "#34a9a0ff", "#3d8fd6ff",
                 "#6f6fd8ff", "#b05ad0ff", "#d8507aff", "#8d6e53ff"]
# Worlds that open only after a reward video (their tiles carry a lock overlay).
VIDEO_LOCKED_WORLDS = [6, 7, 8, 9]
LEVELS_PER_WORLD = [12, 12, 12, 12, 11, 12, 12, 12, 12]
# Tile grids fit the narrowest screen, 4:3 (960 reference pixels across).
WORLD_TILE = [290, 130]
WORLD_STEP = 310
LEVEL_TILE = 130
LEVEL_STEP = 145


# --- pictures -------------------------------------------------------------------------------

def lock_shapes(cx, cy, s, w, h, colour="#1e2a38cc"):
    arc = [(cx + s * 0.32 * math.cos(math.radians(a)), cy + s * 0.1 + s * 0.32 * math.sin(math.radians(a)))
           for a in range(0, 181, 15)]
    return [stroke([(cx + s * 0.32, cy - s * 0.05)] + arc + [(cx - s * 0.32, cy - s * 0.05)], w, h, s * 0.12, colour),
            poly(rounded(s * 0.9, s * 0.62, s * 0.1, cx, cy - s * 0.28), w, h, colour),
            poly(disc(cx, cy - s * 0.24, s * 0.08, 12), w, h, "#ffffffcc")]


def level_tile_picture(content):
    # The lock sits where the open-level badge goes: an open level covers it.
    w, h = 150, 150
    shapes = [poly(rounded(w - 4, h - 6, 22, 0, -3), w, h, "#00000055"),
              poly(rounded(w - 4, h - 8, 22, 0, 2), w, h, "#ffffffff"),
              poly(rounded(w - 16, 52, 16, 0, 40), w, h, "#ffffff40"),
              stroke(rounded(w - 6, h - 10, 22, 0, 2), w, h, 3, "#00000030", closed=True)]
    content.picture("MenuLevelTile", shapes + lock_shapes(0, -36, 44, w, h))
    # The cover of a locked level: opaque slate, its number hidden under a big lock.
    content.picture("MenuLevelTileLocked", [
        poly(rounded(w - 4, h - 6, 22, 0, -3), w, h, "#00000055"),
        poly(rounded(w - 4, h - 8, 22, 0, 2), w, h, "#6b7785ff"),
        poly(rounded(w - 16, 52, 16, 0, 40), w, h, "#ffffff26"),
        stroke(rounded(w - 6, h - 10, 22, 0, 2), w, h, 3, "#00000040", closed=True)] +
        lock_shapes(0, 4, 78, w, h, "#e8edf2ff"))


def background_picture(content):
    """The menu backdrop in parts: the sky and the ground stretch with the screen's width, while
    the sun, the clouds and the crane keep their shape, anchored to their corners."""
    w, h = 1280, 720
    shapes = [poly([(-640, -360), (640, -360), (640, 360), (-640, 360)], w, h, "#8fd3f4ff"),
              poly([(-640, 60), (640, 60), (640, 360), (-640, 360)], w, h, "#a7ddf7ff"),
              poly([(-640, -140), (-420, -20), (-260, -90), (-40, 20), (180, -80), (380, 0), (640, -110), (640, -360),
                    (-640, -360)], w, h, "#7cbf6bff"),
              poly([(-640, -200), (-300, -150), (60, -190), (400, -140), (640, -180), (640, -360), (-640, -360)], w, h,
                   "#5ea852ff"),
              poly([(-640, -260), (640, -260), (640, -360), (-640, -360)], w, h, "#b08455ff"),
              poly([(-640, -260), (640, -260), (640, -272), (-640, -272)], w, h, "#8d6a44ff")]
    content.picture("MenuBackground", shapes)
    content.picture("MenuSun", [poly(disc(0, 0, 70), 160, 160, "#ffe68aff"), poly(disc(0, 0, 52), 160, 160, "#fff2b8ff")])
    clouds = []
    # Two clouds, left of the titles on every screen shape.
    for cx, cy, sc in ((-170, 0, 1.0), (70, 30, 0.7)):
        for dx, dy, r in ((0, 0, 34), (36, 8, 42), (78, 0, 32), (38, -12, 30)):
            clouds.append(poly(disc(cx + dx * sc, cy + dy * sc, r * sc, 20), 400, 160, "#ffffffe6"))
    content.picture("MenuClouds", clouds)
    # A crane on the skyline: mast, jib, counter-jib, cable, hook and its load; drawn in a 360 x
    # 440 box whose bottom stands on the ground line.
    cw, ch = 360, 440
    def at(points):
        return [(x + 430, y - 50) for x, y in points]
    crane = "#e0a100ff"
    parts = [poly(at([(-520, -150), (-505, -150), (-505, 210), (-520, 210)]), cw, ch, crane),
             poly(at([(-600, 210), (-260, 210), (-260, 222), (-600, 222)]), cw, ch, crane),
             poly(at([(-520, 222), (-505, 222), (-512, 262)]), cw, ch, crane),
             stroke(at([(-512, 262), (-300, 222)]), cw, ch, 3, crane),
             stroke(at([(-512, 262), (-590, 222)]), cw, ch, 3, crane),
             poly(at([(-600, 190), (-565, 190), (-565, 210), (-600, 210)]), cw, ch, "#5a4632ff"),
             stroke(at([(-330, 210), (-330, 60)]), cw, ch, 3, "#333333ff"),
             poly(at([(-345, 60), (-315, 60), (-320, 40), (-340, 40)]), cw, ch, "#333333ff"),
             poly(at([(-380, 40), (-280, 40), (-280, -30), (-380, -30)]), cw, ch, "#c8874aff"),
             stroke(at([(-380, 5), (-280, 5)]), cw, ch, 3, "#8d5a2cff")]
    for i in range(8):
        y0 = -150 + i * 45
        parts.append(stroke(at([(-520, y0), (-505, y0 + 45)]), cw, ch, 2, "#a87800ff"))
    content.picture("MenuCrane", parts)


def backdrop():
    """The menus' background: stretched bands, and props that keep their shape on any screen."""
    return [image("Background", "MenuBackground", stretch()),
            image("Sun", "MenuSun", rect([1, 1], [-260, -140], [160, 160])),
            image("Clouds", "MenuClouds", rect([0, 1], [200, -190], [400, 160])),
            image("Crane", "MenuCrane", rect([0, 0], [130, 320], [360, 440]))]


def icon_pictures(content):
    speaker = [(-0.36, -0.14), (-0.18, -0.14), (0.04, -0.34), (0.04, 0.34), (-0.18, 0.14), (-0.36, 0.14)]
    waves = []
    for r in (0.18, 0.32):
        waves.append({"type": "stroke", "width": 0.06, "color": WHITE,
                      "points": [[round(0.06 + r * math.cos(math.radians(a)), 4), round(r * math.sin(math.radians(a)), 4)]
                                 for a in range(-50, 51, 10)]})
    content.picture("MusicOnIcon", [{"type": "polygon", "points": speaker, "color": WHITE}] + waves)
    content.picture("MusicOffIcon", [{"type": "polygon", "points": speaker, "color": WHITE},
                                   {"type": "stroke", "points": [[0.14, -0.16], [0.42, 0.16]], "width": 0.08, "color": RED},
                                   {"type": "stroke", "points": [[0.14, 0.16], [0.42, -0.16]], "width": 0.08, "color": RED}])
    content.picture("LockIcon", lock_shapes(0, 0.1, 1.0, 1, 1, WHITE))
    content.picture("PlayIcon", [{"type": "polygon", "points": [[-0.25, -0.34], [0.36, 0], [-0.25, 0.34]], "color": WHITE}])
    content.picture("VideoIcon", [{"type": "rect", "center": [-0.08, 0], "size": [0.56, 0.46], "round": 0.08, "color": WHITE},
                                {"type": "polygon", "points": [[0.22, 0], [0.44, -0.2], [0.44, 0.2]], "color": WHITE},
                                {"type": "polygon", "points": [[-0.18, -0.12], [0.04, 0], [-0.18, 0.12]], "color": RED}])
    content.picture("BackIcon", [{"type": "polygon", "points": [[-0.38, 0], [0.0, 0.32], [0.0, 0.12], [0.36, 0.12],
                                                                [0.36, -0.12], [0.0, -0.12], [0.0, -0.32]], "color": WHITE}])
    star = []
    for i in range(10):
        r = 0.42 if i % 2 == 0 else 0.18
        a = math.radians(90 + 36 * i)
        star.append([round(r * math.cos(a), 4), round(r * math.sin(a), 4)])
    content.picture("StarIcon", [{"type": "polygon", "points": star, "color": WHITE}])
    content.picture("CheckIcon", [{"type": "stroke", "points": [[-0.34, 0.02], [-0.1, -0.26], [0.36, 0.3]],
                                   "width": 0.16, "color": WHITE}])


def make_pictures(content):
    tile_picture(content, "MenuButtonWide", 360, 100, 26)
    tile_picture(content, "MenuButtonSmall", 220, 80, 22)
    tile_picture(content, "MenuWorldTile", *WORLD_TILE, 26)
    tile_picture(content, "MenuPanel", 820, 520, 34)
    content.picture("MenuRound", [poly(disc(0, -3, 43, 40), 90, 90, "#00000055"), poly(disc(0, 1, 43, 40), 90, 90, WHITE),
                                stroke(disc(0, 1, 42, 40), 90, 90, 3, "#00000030", closed=True)])
    level_tile_picture(content)
    background_picture(content)
    icon_pictures(content)


# --- widgets --------------------------------------------------------------------------------

MANAGER = "MenuManager"  # the object that carries each menu's handlers


def menu_button(name, bindings, at, label=None, colour=ORANGE, picture="MenuButtonWide", label_size=38, icon=None,
                children=(), **fields):
    """A tinted tile that takes clicks; an icon sits at its left with the label beside it."""
    kids = list(children)
    if icon:
        kids.append(image("Icon", icon, rect([0, 0.5], [56, 2], [52, 52]), WHITE))
    if label:
        kids.append(text("Label", label, label_size, WHITE, at=stretch((80, 0), shift=(30, 2)) if icon else None))
    return button(name, at, on_click=bindings, picture=picture, colour=colour, children=kids, **fields)


def canvas(name, children, order=0, background=True):
    kids = backdrop() if background else []
    return game_object(name, [component("Canvas", sortingOrder=order)], kids + children)


def title(value, y=-70, size=56):
    return text("TxtTitle", value, size, INK, at=rect([0.5, 1], [0, y], [900, max(90, round(size * 1.3))]))


def back_button(handler):
    return menu_button("BtnBack", [bind(MANAGER, handler)], rect([0, 1], [110, -60], [170, 76]), "返回", BLUE,
                       "MenuButtonSmall", 32, icon="BackIcon")


def loading_screens():
    """Both generations' loading screens: the first scene that holds them keeps them for good."""
    def screen(name):
        return game_object(name, [component("Canvas", sortingOrder=100), component(name)], [
            panel("ImgLoadingScreen", stretch(), "#1e2a38ff", active=False, children=[
                image("Truck", "IconTruck", rect([0.5, 0.5], [0, 60], [260, 130]), WHITE),
                text("Label", "加载中...", 44, WHITE, at=rect([0.5, 0.5], [0, -60], [600, 70]))])])
    return [screen("LoadingScreenC"), screen("LoadingScreen")]


def screen_notice():
    """The note over any screen ("this level is not available"); the game makes it from this
    prefab the first time it has something to say, and keeps it across scene loads."""
    # A note, not a dialog: taps go through it to the screen below.
    note = game_object("Panel", [rect([0.5, 1], [0, -170], [800, 110]),
                                 image_component("MenuButtonWide", "#1e2a38f0", catches_taps=False)],
                       [text("Label", "", 28, WHITE)], active=False)
    return game_object("ScreenNotice", [component("Canvas", sortingOrder=150),
                                        component("ScreenNotice", Panel="Panel", Label="Panel/Label")], [note])


def camera(colour="#8fd3f4"):
    return game_object("Main Camera", [component("Camera", orthographicSize=5, backgroundColor=colour)])


def menu_manager(manager_type, **fields):
    return game_object(MANAGER, [component(manager_type, **fields)])


# --- main menu ------------------------------------------------------------------------------

DIALOG_SIZE = [820, 560]


def dialog(name, heading, body, close_handler, extra_children=(), body_size=30, body_height=230, components=()):
    return panel(name, stretch(), "#00000088", active=False, children=[
        game_object("Panel", [rect([0.5, 0.5], [0, 0], DIALOG_SIZE), image_component("MenuPanel", "#2b3d52ff")] +
                    list(components), [
            text("TxtHeading", heading, 46, YELLOW, at=rect([0.5, 1], [0, -60], [700, 70])),
            text("TxtBody", body, body_size, WHITE, "UpperCenter",
                 at=rect([0.5, 1], [0, -100 - body_height / 2], [700, body_height]))] +
            list(extra_children) +
            [menu_button("BtnClose", [bind(MANAGER, close_handler)], rect([0.5, 0], [0, 48], [220, 76]), "关闭", RED,
                         "MenuButtonSmall", 34)])])


def main_menu():
    music = game_object("TglMusic", [
        rect([1, 1], [-80, -70], [96, 96]), image_component("MenuRound", BLUE),
        component("Toggle", checkmark="Canvas/TglMusic/MutedImage", onValueChanged=[bind(MANAGER, "TglMusicPressed")])],
        [image("MusicImage", "MusicOnIcon", rect([0.5, 0.5], [0, 2], [62, 62]), WHITE),
         image("MutedImage", "MusicOffIcon", rect([0.5, 0.5], [0, 2], [62, 62]), WHITE, active=False)])
    middle, x = [0.5, 0.5], 0
    buttons = [
        menu_button("BtnPlay", [bind(MANAGER, "BtnPlay")], rect(middle, [x, 40], [380, 110]), "开始游戏", GREEN,
                    label_size=46, icon="PlayIcon"),
        menu_button("BtnOptions", [bind(MANAGER, "BtnOptions")], rect(middle, [x - 100, -90], [180, 80]), "设置", ORANGE,
                    "MenuButtonSmall", 34),
        menu_button("BtnCredits", [bind(MANAGER, "BtnCredits")], rect(middle, [x + 100, -90], [180, 80]), "关于", ORANGE,
                    "MenuButtonSmall", 34),
        menu_button("BtnQuit", [bind(MANAGER, "BtnQuit")], rect(middle, [x, -190], [220, 80]), "退出", RED,
                    "MenuButtonSmall", 34)]
    options = dialog("DlgOptions", "设置", "音乐开关在右上角。\n可在此修改广告偏好。", "BtnOptionsClose",
                     language_buttons() + [
                         menu_button("BtnAdsSettings", [bind(MANAGER, "BtnOptionsAdsSettings")],
                                     rect([0.5, 0.5], [0, -8], [360, 70]), "广告设置", BLUE, label_size=32)] +
                     host_panels(), body_size=26, body_height=80,
                     components=[component("LanguageSwitch", ChineseMark="Canvas/DlgOptions/Panel/BtnChinese/Mark",
                                           EnglishMark="Canvas/DlgOptions/Panel/BtnEnglish/Mark")])
    credits = dialog("DlgCredits", "关于", "工地车队\n\n设计与程序：工地车队团队\n感谢每一位玩家！", "BtnCreditsClose")
    ui = canvas("Canvas", [
        title("工地车队", -120, 96),
        text("TxtSubtitle", "把货物安全送到目的地", 34, INK, at=rect([0.5, 1], [0, -205], [800, 50])),
        music] + buttons + [options, credits])
    manager = menu_manager("UIManagerMainC", DlgCredits="Canvas/DlgCredits", DlgOptions="Canvas/DlgOptions",
                           TglMusic="Canvas/TglMusic", TglMusicDefaultImage="Canvas/TglMusic/MusicImage",
                           consent="ConsentForm", consent2="AdSettingsForm")
    services = [prefab_instance("Jukebox"), consent_form("ConsentForm", "CanvConsent", ["BtnPlayGame"],
                                                         ["BtnLearn", "BtnExitGame"]),
                consent_form("AdSettingsForm", "CanvConsent2", ["BtnOk"], ["BtnLearn"]),
                game_object("Ads", [component("Ads")]), game_object("AddADManager", [component("AddADManager")])]
    return [camera(), manager, ui] + loading_screens() + services


# Each language's button is labelled in its own language, whatever language is shown.
LANGUAGE_NAMES = ("中文", "English")


def language_buttons():
    """中文 / English: the text of every screen switches at once (LanguageSwitch on the panel)."""
    out = []
    for name, label, x in (("BtnChinese", LANGUAGE_NAMES[0], -100), ("BtnEnglish", LANGUAGE_NAMES[1], 100)):
        mark = image("Mark", "CheckIcon", rect([1, 1], [-6, -6], [30, 30]), YELLOW, active=False)
        out.append(menu_button(name, [bind("Canvas/DlgOptions/Panel", name)], rect([0.5, 0.5], [x, 70], [180, 64]),
                               label, ORANGE, "MenuButtonSmall", 30, children=[mark]))
    return out


def consent_form(prefab, canvas_name, confirm, others):
    """A consent form in the look of the menu's dialogs: the same panel, corners and buttons."""
    panel_path = canvas_name + "/Panel"
    overrides = {panel_path: {"fields": {"RectTransform": {"sizeDelta": DIALOG_SIZE},
                                         "Image": {"picture": "MenuPanel", "color": "#2b3d52ff"}}}}
    for names, colour in ((confirm, GREEN), (others, BLUE)):
        for name in names:
            overrides[panel_path + "/" + name] = {"fields": {"Image": {"picture": "MenuButtonSmall", "color": colour}}}
            overrides.update(field_overrides("Text", panel_path + "/" + name + "/Label", color=WHITE))
    return prefab_instance(prefab, overrides=overrides)


def host_panels():
    """The host-driven panels (e-mail, more games, policy, account) in the options dialog."""
    out = []
    for name, x, y in (("EmailPanel", 0, -76), ("MoreGamePanel", -205, -138), ("PolicyPanel", 0, -138),
                       ("ZhuxiaoPanel", 205, -138)):
        size = [700, 56] if name == "EmailPanel" else [190, 56]
        # Tiles like the dialog's own buttons; the mail line is a plate, not a button.
        look = {"picture": "MenuButtonWide" if name == "EmailPanel" else "MenuButtonSmall",
                "color": "#1e2a38cc" if name == "EmailPanel" else ORANGE}
        overrides = {".": {"fields": {"RectTransform": {"anchoredPosition": [x, y], "sizeDelta": size}, "Image": look}}}
        label = "EmailNum" if name == "EmailPanel" else "Label"
        overrides.update(field_overrides("Text", label, fontSize=24 if name == "EmailPanel" else 26, color=WHITE))
        out.append(prefab_instance(name, overrides=overrides))
    return out


# --- world menus ----------------------------------------------------------------------------

def world_badge(world):
    """A white disc with the world's number in the tile's colour."""
    return image("Badge", "MenuRound", rect([0, 0.5], [62, 4], [84, 84]), WHITE,
                 children=[text("Number", str(world), 50, WORLD_COLOURS[world - 1], at=stretch(0))])


def world_label(world):
    return text("Label", "模式 " + str(world), 36, WHITE, "MiddleLeft", at=stretch((124, 0), shift=(58, 0)))


def video_lock(tile_path, overlay):
    """A world tile's cover until a reward video opens the world."""
    return game_object(overlay, [
        stretch(), image_component("MenuWorldTile", "#3b4a5cff"), button_component(),
        component("ADVideoLock", ADVedioLockBtn=tile_path + "/" + overlay, WorldObj=tile_path)], [
        image("Lock", "LockIcon", rect([0, 0.5], [40, 4], [44, 44]), WHITE),
        image("Video", "VideoIcon", rect([0, 0.5], [90, 4], [48, 40]), WHITE),
        text("Label", "看视频解锁", 26, YELLOW, "MiddleLeft", at=stretch((140, 0), shift=(56, 2)))])


def world_tile(world, handler, at, locked=False):
    name = "BtnWorld" + str(world)
    children = [world_badge(world), world_label(world)]
    if locked:
        children.append(video_lock("Canvas/Worlds/" + name, "LockWorld" + str(world)))
    return menu_button(name, [bind(MANAGER, handler, world)], at, colour=WORLD_COLOURS[world - 1],
                       picture="MenuWorldTile", children=children)


def worlds_menu():
    tiles = []
    for w in range(1, 10):
        col, row = (w - 1) % 3, (w - 1) // 3
        at = rect([0.5, 0.5], [(col - 1) * WORLD_STEP, 110 - row * 150], WORLD_TILE)
        tiles.append(world_tile(w, "BtnWorld", at, locked=w in VIDEO_LOCKED_WORLDS))
    ui = canvas("Canvas", [title("选择模式", -60), back_button("BtnBack"),
                           game_object("Worlds", [stretch()], tiles)])
    return [camera(), menu_manager("UIManagerWorldsC"), ui] + loading_screens()


def level_tile(level, handler, with_time=True):
    col, row = (level - 1) % 6, (level - 1) // 6
    at = rect([0.5, 0.5], [(col - 2.5) * LEVEL_STEP, 85 - row * 165], [LEVEL_TILE, LEVEL_TILE])
    # Child 0 is the open-level badge (it covers the lock of the tile picture), child 1 the time.
    # Without times, the open-level mark is a small play sign instead of an empty time plate.
    badge = (image("Badge", "MenuButtonSmall", rect([0.5, 0.5], [0, -33], [112, 46]), "#2f7d32ff") if with_time else
             image("Badge", "PlayIcon", rect([0.5, 0.5], [0, -33], [40, 40]), WHITE))
    children = [badge,
                text("TxtTime", "0:00:0" if with_time else "", 24, WHITE, at=rect([0.5, 0.5], [0, -31], [112, 40])),
                text("TxtLevel", str(level), 50, WHITE, at=rect([0.5, 0.5], [0, 26], [112, 62])),
                # Last, so that it covers the rest; the menu shows it on a locked level.
                image("Locked", "MenuLevelTileLocked", stretch(), WHITE, active=False)]
    return menu_button("BtnLevel" + str(level), [bind(MANAGER, handler, level)], at, colour=ORANGE,
                       picture="MenuLevelTile", children=children, disabledTint=[1, 1, 1, 1])


def levels_panel(handler, count=12, with_time=True):
    return game_object("Levels", [stretch()], [level_tile(l, handler, with_time) for l in range(1, count + 1)])


def level_button_paths(count):
    return ["Canvas/Levels/BtnLevel" + str(l) for l in range(1, count + 1)]


# Labels whose text the menu's code writes in the player's language.
CODE_WRITTEN = ("总时间: 0:00:0",)


def levels_menu():
    ui = canvas("Canvas", [
        text("TxtWorldNumber", "模式 1", 56, INK, at=rect([0.5, 1], [0, -60], [600, 80])),
        back_button("BtnBack"),
        levels_panel("BtnLevel"),
        panel("TotalPlate", rect([0.5, 0], [0, 70], [520, 80]), "#1e2a38cc", picture="MenuButtonWide", children=[
            image("Star", "StarIcon", rect([0, 0.5], [50, 2], [52, 52]), YELLOW),
            text("TxtTotalTime", "总时间: 0:00:0", 36, WHITE, at=stretch((70, 0), shift=(25, 0)))])])
    manager = menu_manager("UIManagerLevelsC", ListOfLevelBtns=level_button_paths(12),
                           TxtWorldNumber="Canvas/TxtWorldNumber", TxtTotalTime="Canvas/TotalPlate/TxtTotalTime")
    return [camera(), manager, ui] + loading_screens()


def world_chooser():
    """The earlier chooser of the per-world menus: worlds 1 to 5."""
    tiles = []
    for w in range(1, 6):
        col, row = (w - 1) % 3, (w - 1) // 3
        at = rect([0.5, 0.5], [(col - 1) * WORLD_STEP + (WORLD_STEP // 2 if row else 0), 90 - row * 160], WORLD_TILE)
        tiles.append(world_tile(w, "BtnSelectWorld", at))
    ui = canvas("Canvas", [title("选择模式", -60), back_button("BtnBackPressed"),
                           game_object("Worlds", [stretch()], tiles)])
    return [camera(), menu_manager("UIManager_002DWorlds"), ui] + loading_screens()


def per_world_menu(world):
    count = LEVELS_PER_WORLD[world - 1]
    ui = canvas("Canvas", [title("模式 " + str(world), -60), back_button("BtnBackPressed"),
                           levels_panel("BtnSelectLevel", count, with_time=False)])
    manager = menu_manager("UIManager_002DWorld" + str(world), ListOfLevelBtns=level_button_paths(count))
    return [camera(), manager, ui] + loading_screens()


def menu_for_ad():
    # Levels carry no loading screen, so the one the HUD shows before "again" and "next" would
    # cover the next level for good; the copies here hide it on the way through.
    return [camera("#1e2a38"), game_object("MenuForAd", [component("MenuForAd")])] + loading_screens()


def generate(content):
    make_pictures(content)
    content.scene("MenuMain", localized(main_menu(), keep=LANGUAGE_NAMES))
    content.scene("MenuWorlds", localized(worlds_menu()))
    content.scene("MenuLevels", localized(levels_menu(), keep=CODE_WRITTEN))
    content.scene("MenuWorldSelect", localized(world_chooser()))
    for w in range(1, 6):
        content.scene("MenuWorld" + str(w), localized(per_world_menu(w)))
    content.scene("MenuForAd", localized(menu_for_ad()))
    content.prefab("ScreenNotice", screen_notice())
    content.build_list(["MenuMain", "MenuWorlds", "MenuLevels", "MenuForAd", "MenuWorldSelect"] +
                       ["MenuWorld" + str(w) for w in range(1, 6)])
