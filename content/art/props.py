"""Outlines, small ornaments and finishes shared by the interface, the food, the visitors and Miri."""

import math

from .kit import (GOLD, INK, LEAF, WHITE, circle, define, element, ellipse, form, group, light, path, place, shade)

HEART = "M0 40C-22 24-44 6-44-14C-44-40-10-44 0-20C10-44 44-40 44-14C44 6 22 24 0 40Z"
LEAF_BLADE = "M0 0C12-30 58-34 100 0C62 30 14 28 0 0Z"
TWINKLE = "M0-50Q7-7 50 0Q7 7 0 50Q-7 7-50 0Q-7-7 0-50Z"


def polar(radius, degrees):
    """The point at that distance from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def oval(x, y, radius_x, radius_y=None):
    arc = f"a{radius_x} {radius_y or radius_x} 0 1 0"
    return f"M{x - radius_x} {y}{arc} {2 * radius_x} 0{arc} {-2 * radius_x} 0Z"


def box(x, y, width, height, corner):
    across, down, arc = width - 2 * corner, height - 2 * corner, f"a{corner} {corner} 0 0 1"
    return (f"M{x + corner} {y}h{across}{arc} {corner} {corner}v{down}{arc} {-corner} {corner}"
            f"h{-across}{arc} {-corner} {-corner}v{-down}{arc} {corner} {-corner}Z")


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star(outer, inner, points=5):
    return polygon(polar(inner if step % 2 else outer, step * 180 / points) for step in range(2 * points))


def scallops(radius_x, radius_y, count, bulge=0.56):
    """A ring of outward bumps round the origin: a cloud, a pie's crust, a flower."""
    ring = [(x * radius_x, y * radius_y) for x, y in (polar(1, step * 360 / count) for step in range(count + 1))]
    arcs = "".join(f"A{math.dist(a, b) * bulge:.1f} {math.dist(a, b) * bulge:.1f} 0 0 1 {b[0]:.1f} {b[1]:.1f}"
                   for a, b in zip(ring, ring[1:]))
    return f"M0 {-radius_y}{arcs}Z"


def around(drawing, count, start=0):
    return "".join(place(drawing, turn=start + step * 360 / count) for step in range(count))


def stroke(data, colour, width, **attributes):
    return path(data, stroke=colour, stroke_width=width, **attributes)


def cord(data, colour, width, line=3):
    """A thick coloured line with the ink outline on both sides."""
    return stroke(data, INK, width + 2 * line) + stroke(data, colour, width)


def shine(x, y, radius_x, radius_y, turn=30, opacity=0.8):
    return place(ellipse(0, 0, radius_x, radius_y, WHITE, opacity=opacity), x, y, turn=turn)


def leaf(x, y, length, turn, colour=LEAF, line=3):
    """A leaf that grows from (x, y), pointing right before it is turned."""
    scale = length / 100
    vein = stroke("M8 0Q40-5 72 0", shade(colour, 0.35), line * 0.6 / scale)
    return place(form(LEAF_BLADE, colour, line / scale, 9) + vein, x, y, scale, turn)


def blossom(x, y, radius, colour=WHITE, line=2.5):
    petals = form(scallops(radius * 0.62, radius * 0.62, 5, 0.5), colour, line, radius * 0.1)
    return place(petals + circle(0, 0, radius * 0.28, GOLD, line * 0.7), x, y)


def twinkle(x, y, radius, colour=WHITE, line=0):
    return place(path(TWINKLE, colour, line * 50 / radius), x, y, radius / 50)


def heart(x, y, radius, colour, line=3, turn=0):
    return place(form(HEART, colour, line * 44 / radius) + shine(-24, -16, 6, 10), x, y, radius / 44, turn)


def ball(x, y, radius, colour, line=4):
    gleam = shine(x - radius * 0.38, y - radius * 0.42, radius * 0.15, radius * 0.26, 40)
    return form(oval(x, y, radius), colour, line, radius * 0.2) + gleam


def ground_shadow(x, y, radius):
    return ellipse(x, y, radius, radius * 0.16, INK, opacity=0.2)


def rays(radius, colour, count=12):
    """A sunburst that fades towards its rim."""
    fading = define("radialGradient", element("stop", offset=0.4, stop_color=light(colour, 0.5))
                    + element("stop", offset=1, stop_color=colour, stop_opacity=0),
                    gradientUnits="userSpaceOnUse", cx=0, cy=0, r=radius)
    return around(path(polygon([(0, 0), polar(radius, -100 / count), polar(radius, 100 / count)]), fading), count)


def filtered(drawing, *steps):
    effect = define("filter", "".join(steps), x=-0.2, y=-0.2, width=1.4, height=1.4,
                    color_interpolation_filters="sRGB")
    return group(drawing, filter=effect)


def silhouette(drawing, colour):
    return filtered(drawing, element("feFlood", flood_color=colour),
                    element("feComposite", in2="SourceAlpha", operator="in"))


def sticker(drawing, colour=WHITE, spread=4):
    """The drawing on a pale border that follows its shape, so that it reads on any background."""
    swollen = filtered(drawing, element("feGaussianBlur", stdDeviation=spread),
                       element("feComponentTransfer", element("feFuncA", type="linear", slope=14, intercept=-0.6)))
    return silhouette(swollen, colour) + drawing
