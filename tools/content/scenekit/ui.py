"""Widgets: rect transforms, pictures, labels and buttons with their bindings.

Sizes and positions are reference pixels of the 1280 x 720 canvas.
"""
from .scene import component, game_object

WHITE = "#ffffffff"
# How much smaller than its parent a label is by default: its text keeps off the edges.
TEXT_INSET = 20


def rect(anchor, pos, size, pivot=None):
    """A rect of `size` at `pos` from the point `anchor` of its parent (0..1 each way)."""
    r = {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


def stretch(inset=0, shift=None):
    """A rect that fills its parent, `inset` pixels smaller (one number, or per axis), moved by `shift`."""
    inset_x, inset_y = (inset, inset) if isinstance(inset, (int, float)) else inset
    r = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}
    if shift:
        r["anchoredPosition"] = list(shift)
    r["sizeDelta"] = [-inset_x, -inset_y]
    return r


def bind(target, handler, *args):
    """A button binding: `handler` of the object named `target`, with its arguments."""
    return ":".join([target, handler] + [str(a) for a in args])


def image_component(picture=None, colour=None, catches_taps=True):
    image = {"type": "Image"}
    if picture:
        image["picture"] = picture
    if colour:
        image["color"] = colour
    if not catches_taps:
        image["raycastTarget"] = False
    return image


def button_component(on_click=(), on_down=(), on_up=(), **fields):
    """A Button with its bindings (see bind) and any further Button fields."""
    button = {"type": "Button"}
    for key, bindings in (("onClick", on_click), ("onDown", on_down), ("onUp", on_up)):
        if bindings:
            button[key] = list(bindings)
    button.update(fields)
    return button


def text(name, value, size, colour=WHITE, align="MiddleCenter", at=None):
    """A label. It never takes fingers: a label drawn over a button must leave it its taps."""
    return game_object(name, [at or stretch(TEXT_INSET),
                              component("Text", text=value, fontSize=size, color=colour, alignment=align,
                                        raycastTarget=False)])


def image(name, picture, at, colour=None, children=(), active=True):
    """A decorative picture (an icon, a badge): fingers pass through it to what lies below."""
    return game_object(name, [at, image_component(picture, colour, catches_taps=False)], children, active)


def panel(name, at, colour=None, picture=None, children=(), active=True):
    """A backdrop that stops fingers reaching what lies below it (a dialog, a pause screen)."""
    return game_object(name, [at, image_component(picture, colour)], children, active)


def button(name, at, on_click=(), on_down=(), on_up=(), picture=None, colour=None, children=(), active=True,
           **fields):
    handler = button_component(on_click, on_down, on_up, **fields)
    return game_object(name, [at, image_component(picture, colour), handler], children, active)


def _has_chinese(value):
    return any("\u4e00" <= ch <= "\u9fff" for ch in value)


def localized(objects, keep=()):
    """Gives every label showing Chinese text a LocalText2, so that it shows the text table's
    entry in the player's language; labels whose text is in `keep` stay as written."""
    for obj in objects:
        comps = obj.get("components", [])
        texts = [c for c in comps if c.get("type") == "Text"]
        if texts and _has_chinese(texts[0].get("text", "")) and texts[0]["text"] not in keep:
            comps.append(component("LocalText2"))
        localized(obj.get("children", []), keep)
    return objects
