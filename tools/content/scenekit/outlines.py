"""Target outlines: the drawn place where one item belongs, for the levels whose goal is every
item in its place (a trigger the item's four corner triggers must all lie in).
"""
from dataclasses import dataclass

from .content import GeneratorError
from .scene import component, game_object

# Room around the item on every side: a player sets a load down within a hand's breadth of
# the drawing, not to the centimetre.
SLACK = 0.2
LINE = "#ffffffff"
GREEN = "#43a047ff"


def _item_size(content, prefab):
    root = content.read_prefab(prefab)
    box = None if root is None else next((c for c in root["components"] if c["type"] == "BoxCollider2D"), None)
    if box is None:
        raise GeneratorError(f"outline: \"{prefab}\" is no prefab with a box collider")
    return box["size"]


def _picture(w, h, colour):
    corners = [[-w / 2, h / 2], [w / 2, h / 2], [w / 2, -h / 2], [-w / 2, -h / 2]]
    return [{"type": "rect", "center": [0, 0], "size": [w, h], "color": colour[:7] + "60"},
            {"type": "stroke", "points": corners, "width": 0.12, "color": colour, "closed": True}]


@dataclass
class Outline:
    """The outline of the item named `item` (an instance of `prefab`), centred at `pos`.

    `script` is the outline kind: BaseOutlineScript, or a level-bound kind such as
    ContainerBlue1OutlineScript. `slack` widens the target around the item's own size.
    `colour` draws the waiting outline in the item's colour where two items of one size could
    take each other's place.
    """
    item: str
    prefab: str
    pos: tuple
    rotation: float = 0.0
    script: str = "BaseOutlineScript"
    slack: float = SLACK
    colour: str = LINE

    def build(self, content, level_tag):
        w, h = (round(v + 2 * self.slack, 3) for v in _item_size(content, self.prefab))
        tint = "" if self.colour == LINE else self.colour.lstrip("#")[:6]
        waiting, in_place = f"Outline{w}x{h}{tint}", f"Outline{w}x{h}Green"
        content.picture(waiting, _picture(w, h, self.colour))
        content.picture(in_place, _picture(w, h, GREEN))
        return game_object(f"{self.item}Outline", [
            component("BoxCollider2D", size=[w, h], isTrigger=True),
            component(self.script, CorrespondingItemScript=self.item, SpriteGreen=in_place, SpriteOriginal=waiting),
            component("SpriteRenderer", sprite=waiting, sortingOrder=-10)],
            position=self.pos, rotation=self.rotation or None)
