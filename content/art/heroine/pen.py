"""The strokes that Miri is drawn with: mirrored outlines, tapering ribbons and softly shaded solids."""

import math
import re

from ..kit import INK, circle, clipped, light, linear, path, place

LINE = 3
FINE = 2
RIBBON_STEPS = 28
SHADOW_FILTER = (0.91, 0.82, 0.86)


def shadow(colour):
    """A rosy shadow tone, which keeps skin and pale petals from turning grey."""
    channels = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel * share):02X}" for channel, share in zip(channels, SHADOW_FILTER))


def solid(data, colour, *details, tip=None, depth=5, line=LINE):
    """A lit and outlined shape with `details` painted inside it. Its colour runs down into `tip`, if given."""
    tip = tip or colour
    lit = place(path(data, linear(light(colour, 0.25), colour, tip)), -depth, -depth * 0.8)
    base = path(data, linear(shadow(colour), shadow(colour), shadow(tip)))
    return base + clipped(path(data), lit, *details) + path(data, line=line)


def stroke(data, colour=INK, width=FINE, **attributes):
    return path(data, stroke=colour, stroke_width=width, **attributes)


def both_sides(drawing):
    return drawing + place(drawing, flip=True)


def stretched(drawing, across, down):
    return f'<g transform="scale({across:g} {down:g})">{drawing}</g>'


def symmetric(half):
    """Closes path data (absolute M, L, Q and C, from the axis x = 0 back to it) with its mirror image."""
    steps = [(command, re.findall(r"(-?[\d.]+),(-?[\d.]+)", points))
             for command, points in re.findall(r"([MLQC])([^MLQC]+)", half)]
    way_back = ""
    for (_, before), (command, points) in reversed(list(zip(steps, steps[1:]))):
        way_back += f" {command}" + " ".join(f"{-float(x):g},{y}" for x, y in [*reversed(points[:-1]), before[-1]])
    return f"{half}{way_back}Z"


def blend(values, share):
    """The Bezier blend of any number of values."""
    while len(values) > 1:
        values = [a + (b - a) * share for a, b in zip(values, values[1:])]
    return values[0]


def along(spine, share):
    """The x, y and heading (degrees clockwise from up) at a share of the Bezier curve with these control points."""
    xs, ys = zip(*spine)
    dx, dy = (blend(values[1:], share) - blend(values[:-1], share) for values in (xs, ys))
    return blend(xs, share), blend(ys, share), math.degrees(math.atan2(dx, -dy))


def ribbon(spine, widths, length=1):
    """Path data for a band along a Bezier spine, round at its start, whose width blends through `widths`."""
    left, right = [], []
    for step in range(RIBBON_STEPS + 1):
        x, y, heading = along(spine, length * step / RIBBON_STEPS)
        half = blend(widths, step / RIBBON_STEPS) / 2
        dx, dy = half * math.cos(math.radians(heading)), half * math.sin(math.radians(heading))
        left.append(f"{x - dx:.1f},{y - dy:.1f}")
        right.append(f"{x + dx:.1f},{y + dy:.1f}")
    return f"M{' '.join(left + right[::-1])} A1,1 0 0 1 {left[0]}Z"


def scallops(spine, count, depth):
    """Path data that goes on along a spine in round bites, bulging to the left of the way it travels."""
    data = ""
    for index in range(count):
        start, end = along(spine, index / count), along(spine, (index + 1) / count)
        heading = math.radians(along(spine, (index + 0.5) / count)[2])
        dx, dy = -depth * math.cos(heading), -depth * math.sin(heading)
        data += (f" C{start[0] + dx:.1f},{start[1] + dy:.1f} {end[0] + dx:.1f},{end[1] + dy:.1f}"
                 f" {end[0]:.1f},{end[1]:.1f}")
    return data


def dots(colour, radius, *points, line=0):
    return "".join(circle(x, y, radius, colour, line) for x, y in points)


def scatter(drawing, *places):
    """The drawing at each (x, y, scale[, turn])."""
    return "".join(place(drawing, *where) for where in places)
