"""What all the drawings share: the palette, colour arithmetic, and shapes as SVG text.

A drawing is a string of SVG elements, in points, with y pointing down. Gradients, clips and blurs are referred
to by an id derived from their content and `Picture.svg` gathers the definitions it needs, so any drawing can be
placed inside any other.
"""

import hashlib
import re
from dataclasses import dataclass

INK = "#224235"
CREAM = "#FFF6E0"
PAPER_SHADE = "#EFDDB8"
WHITE = "#FFFFFF"
LEAF = "#6DB85C"
WOOD = "#B9834F"
GOLD = "#F7C548"
BLUSH = "#F79A9A"
ACCENTS = {
    1: "#C98A4B", 2: "#8BCB5A", 3: "#F2A7B8", 4: "#4FB98A", 5: "#6F8FE8", 6: "#E8604C",
    7: "#A583D9", 8: "#F06C9B", 9: "#F7B928", 10: "#63C7CF", 11: "#5B62B5",
}
STAGES = range(1, 12)
SCREEN_WIDTH, SCREEN_HEIGHT = 852, 1386

_definitions = {}


@dataclass(frozen=True)
class Picture:
    """One picture of the game. With an `atlas` ("tex_ui_main") it is a frame of that atlas, else a file."""

    name: str
    width: int
    height: int
    drawing: str
    atlas: str | None = None

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'stroke-linecap="round" stroke-linejoin="round">'
                f'<defs>{"".join(_definitions_used_by(self.drawing, {}).values())}</defs>{self.drawing}</svg>')


def _definitions_used_by(drawing, found):
    for name in re.findall(r"url\(#(\w+)\)", drawing):
        if name not in found:
            found[name] = _definitions[name]
            _definitions_used_by(found[name], found)
    return found


def element(tag, content="", **attributes):
    """An SVG element. Underscores in attribute names become hyphens, and attributes of None are left out."""
    written = "".join(f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{content}</{tag}>"


def define(tag, content="", **attributes):
    """Registers a gradient, clip, mask or filter, and returns the `url(...)` that refers to it."""
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def mix(first, second, amount):
    """The colour that lies `amount` (0 to 1) of the way from the first to the second."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def light(colour, amount=0.35):
    return mix(colour, "#FFFDF2", amount)


def shade(colour, amount=0.22):
    return mix(colour, "#3A3358", amount)


def _stops(stops):
    written = ""
    for index, stop in enumerate(stops):
        offset, colour, opacity = (index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        written += element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    return written


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A gradient across a shape's box. A stop is a colour (evenly spaced) or (offset, colour[, opacity])."""
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def _shape(tag, fill, line, attributes):
    outline = {"stroke": INK, "stroke_width": line} if line else {}
    return element(tag, fill=fill, **(outline | attributes))


def path(data, fill="none", line=0, **attributes):
    """Like every shape, outlined in ink when `line`, the outline's width, is given."""
    return _shape("path", fill, line, {"d": data} | attributes)


def ellipse(x, y, radius_x, radius_y, fill="none", line=0, **attributes):
    return _shape("ellipse", fill, line, {"cx": x, "cy": y, "rx": radius_x, "ry": radius_y} | attributes)


def circle(x, y, radius, fill="none", line=0, **attributes):
    return ellipse(x, y, radius, radius, fill, line, **attributes)


def rect(x, y, width, height, fill="none", line=0, corner=0, **attributes):
    return _shape("rect", fill, line, {"x": x, "y": y, "width": width, "height": height, "rx": corner} | attributes)


def group(*drawings, **attributes):
    return element("g", "".join(drawings), **attributes)


def place(drawing, x=0, y=0, scale=1, turn=0, flip=False, **attributes):
    """Moves a drawing's origin to (x, y), scaled, turned clockwise in degrees and perhaps mirrored."""
    transform = f"translate({x:g} {y:g}) rotate({turn:g}) scale({-scale if flip else scale:g} {scale:g})"
    return group(drawing, transform=transform, **attributes)


def clipped(outline, *drawings):
    """The drawings, cut to the shapes of `outline`."""
    return group(*drawings, clip_path=define("clipPath", outline))


def glow(x, y, radius, colour, opacity=0.8):
    return circle(x, y, radius, radial((0, colour, opacity), (0.45, colour, opacity * 0.4), (1, colour, 0)))


def form(data, colour, line=4, depth=7):
    """The house style for a solid thing: lit from the upper left, a shadow tone at the lower right, an ink line."""
    lit = place(path(data, linear(light(colour), colour, end=(0.4, 0.9))), -depth * 0.7, -depth)
    return path(data, shade(colour)) + clipped(path(data), lit) + (path(data, line=line) if line else "")
