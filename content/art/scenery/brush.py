"""The scenery's way of painting: outlines in a darker tone of the fill, so that the inked characters stand out.

Throughout the package a thing that stands has its origin at its foot, a thing that hangs at its hook, and `rng` is
a seeded random.Random. Angles are in degrees, clockwise from straight up.
"""

import math

from ..kit import (SCREEN_HEIGHT, SCREEN_WIDTH, define, element, ellipse, group, light, linear, mix, path, place,
                   radial, rect)
from ..props import polar, stroke

WIDTH, HEIGHT = SCREEN_WIDTH, SCREEN_HEIGHT
MIDDLE = WIDTH // 2
GREEN = "#5FAE62"
DEEP_GREEN = "#2F7558"
WITHERED = "#A8A068"
LAMPLIGHT = "#FFD97A"


def dark(colour, amount=0.3):
    """A shadow tone. Red falls off fastest and blue slowest, so that shadows turn cool and never grey."""
    channels = (int(colour[i:i + 2], 16) * (1 - amount * fall) for i, fall in ((1, 0.98), (3, 0.86), (5, 0.62)))
    return "#" + "".join(f"{round(channel):02X}" for channel in channels)


def sunlit(colour, amount=0.3):
    return mix(colour, "#F6F7A8", amount)


def toned(colour, line=2):
    """The fill and outline of a solid thing lit from the upper left, as keywords for any shape."""
    return {"fill": linear(light(colour, 0.28), colour, dark(colour, 0.16), start=(0.1, 0), end=(0.8, 1)),
            "stroke": dark(colour, 0.4), "stroke_width": line}


def solid(data, colour, line=2):
    return path(data, **toned(colour, line))


def rod(data, colour, width):
    """A thick line with a tonal edge and a highlight: a rung, a handle, a rib."""
    return (stroke(data, dark(colour, 0.35), width + 3) + stroke(data, colour, width)
            + place(stroke(data, light(colour, 0.4), width * 0.3), -width * 0.18, -width * 0.18))


def polyline(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def towards(x, y, length, angle):
    across, down = polar(length, angle)
    return x + across, y + down


def bezier(points, t):
    while len(points) > 1:
        points = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(points, points[1:])]
    return points[0]


def leaf_outline(x, y, length, angle, plump=0.36):
    """Path data for a leaf growing from (x, y). Many are joined in one path, which renders quickly."""
    belly = towards(x, y, length * 0.42, angle)
    corners = (*towards(*belly, length * plump * 1.5, angle - 90), *towards(x, y, length, angle),
               *towards(*belly, length * plump * 1.5, angle + 90), x, y)
    return f"M{x:.1f} {y:.1f}Q" + " ".join(f"{value:.1f}" for value in corners) + "Z"


def scallop(rng, radius_x, radius_y, bumps):
    """Path data for a cloud-like oval about the origin."""
    points = []
    for index in range(bumps):
        x, y = polar(rng.uniform(0.88, 1.04), (index + rng.uniform(-0.25, 0.25)) * 360 / bumps)
        points.append((x * radius_x, y * radius_y))
    arcs = ""
    for start, end in zip(points, points[1:] + points[:1]):
        radius = math.dist(start, end) * 0.6
        arcs += f"A{radius:.1f} {radius:.1f} 0 0 1 {end[0]:.1f} {end[1]:.1f}"
    return polyline(points[:1]) + arcs + "Z"


def mirrored(drawing, axis=0):
    """The drawing together with its reflection in the upright line x = axis."""
    return drawing + place(drawing, 2 * axis, flip=True)


def both_sides(draw):
    """What `draw()` puts on the left of the screen, and a second, different result of it on the right."""
    return draw() + place(draw(), WIDTH, flip=True)


def scatter(rng, draw, count, box, scale=(0.8, 1.2), turn=10):
    """`count` results of `draw()` spread over box = (left, top, right, bottom), the lower ones in front."""
    left, top, right, bottom = box
    spots = [(rng.uniform(top, bottom), left + (right - left) * (index + rng.random()) / count)
             for index in range(count)]
    return "".join(place(draw(), x, y, rng.uniform(*scale), rng.uniform(-turn, turn), rng.random() < 0.5)
                   for y, x in sorted(spots))


def arrange(drawing, *spots):
    """One drawing at several spots, each the arguments of `place`."""
    return "".join(place(drawing, *spot) for spot in spots)


def pool(x, y, radius_x, radius_y, colour, opacity):
    """A soft-edged oval of light, mist or shadow."""
    return ellipse(x, y, radius_x, radius_y,
                   radial((0, colour, opacity), (0.55, colour, opacity * 0.65), (1, colour, 0)))


def shadow(radius):
    return pool(radius * 0.1, 0, radius * 1.25, radius * 0.3, "#23303C", 0.42)


def wash(*stops):
    """A top-to-bottom gradient over the whole screen."""
    return rect(0, 0, WIDTH, HEIGHT, linear(*stops))


def vignette(colour, opacity):
    return rect(0, 0, WIDTH, HEIGHT, radial((0.5, colour, 0), (1, colour, opacity), radius=0.72))


def tinted(colour, *drawings, saturation=1):
    """The drawings as they look in light of the given colour."""
    red, green, blue = (f"{int(colour[i:i + 2], 16) / 255:.3f}" for i in (1, 3, 5))
    steps = (element("feColorMatrix", type="saturate", values=saturation)
             + element("feColorMatrix", values=f"{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"))
    return group(*drawings, filter=define("filter", steps, color_interpolation_filters="sRGB"))
