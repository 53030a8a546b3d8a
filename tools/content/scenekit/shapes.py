"""Vector shapes for UI pictures, drawn in pixels of the rect a picture is made for.

A UI picture is stretched over its rect, so shapes are written in pixels of that rect and scaled
into the 1 x 1 box here: corners and circles stay round.
"""
import math


def to_box(points, w, h):
    return [[round(x / w, 4), round(y / h, 4)] for x, y in points]


def rounded(w, h, r, cx=0.0, cy=0.0, steps=6):
    """Outline of a w x h rect with corner radius r, in pixels around (cx, cy)."""
    pts = []
    for qx, qy, a0 in ((1, 1, 0), (-1, 1, 90), (-1, -1, 180), (1, -1, 270)):
        ox, oy = cx + qx * (w / 2 - r), cy + qy * (h / 2 - r)
        for i in range(steps + 1):
            a = math.radians(a0 + 90 * i / steps)
            pts.append((ox + r * math.cos(a), oy + r * math.sin(a)))
    return pts


def disc(cx, cy, r, steps=28):
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps)) for i in range(steps)]


def poly(points, w, h, colour):
    return {"type": "polygon", "points": to_box(points, w, h), "color": colour}


def stroke(points, w, h, width, colour, closed=False):
    return {"type": "stroke", "points": to_box(points, w, h), "width": round(width / max(w, h), 4),
            "color": colour, "closed": closed}


def tile_picture(content, name, w, h, r):
    """A white rounded tile with a shadow and a light top: tinted per button by its Image colour."""
    content.picture(name, [
        poly(rounded(w - 4, h - 6, r, 0, -3), w, h, "#00000055"),
        poly(rounded(w - 4, h - 8, r, 0, 2), w, h, "#ffffffff"),
        poly(rounded(w - 16, (h - 8) * 0.42, r * 0.7, 0, h * 0.22), w, h, "#ffffff40"),
        stroke(rounded(w - 6, h - 10, r, 0, 2), w, h, 3, "#00000030", closed=True)])
