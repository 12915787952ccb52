"""Leaves, shrubs, trees and the land they grow on."""

import math

from ..kit import ellipse, light, linear, mix, path, place
from ..props import polygon, stroke
from .brush import (DEEP_GREEN, GREEN, HEIGHT, WIDTH, bezier, both_sides, dark, leaf_outline, polyline, scallop,
                    scatter, shadow, solid, sunlit, towards)

BARK = "#8A6548"


def leaf(length, colour=GREEN, plump=0.36):
    veins = "".join(f"M{-length * plump * 0.45:.1f} {-length * (at + 0.13):.1f}L0 {-length * at:.1f}"
                    f"l{length * plump * 0.45:.1f} {-length * 0.13:.1f}" for at in (0.2, 0.38, 0.56))
    return (solid(leaf_outline(0, 0, length, 0, plump), colour, 1.5)
            + stroke(f"M0 0V{-length * 0.85:.1f}" + veins * (length > 60), sunlit(colour, 0.45), 1 + length / 130,
                     opacity=0.7))


def leaf_fan(rng, length=170, colour=DEEP_GREEN, count=7):
    """A rosette of broad leaves, for the near plane."""
    angles = sorted((150 * (index / (count - 1) - 0.5) for index in range(count)), key=abs)
    return "".join(place(leaf(length * rng.uniform(0.85, 1.1) * (1 - abs(angle) / 400),
                              sunlit(colour, rng.uniform(0, 0.16)), 0.3), turn=angle + rng.uniform(-6, 6))
                   for angle in angles)


def _dabs(rng, radius_x, radius_y, count, size, rim=0):
    """Leaves pointing outwards over an oval, or with `rim` near 1 only along its edge."""
    data = ""
    for _ in range(count):
        angle = rng.uniform(0, 360)
        x, y = towards(0, 0, math.sqrt(rng.uniform(rim, 1)), angle)
        data += leaf_outline(x * radius_x, y * radius_y, size * rng.uniform(0.75, 1.2), angle + rng.uniform(-40, 40))
    return data


def bush(rng, radius_x, radius_y, colour=GREEN, leaf_size=22):
    """A mass of leaves about its centre, dark below and sunlit on top."""
    count = round((radius_x + radius_y) * 5 / leaf_size)
    layers = ""
    for size, lift, tone in ((1, 0, dark(colour, 0.24)), (0.8, 0.17, colour), (0.46, 0.42, sunlit(colour, 0.2))):
        x, y = radius_x * size * 0.9, radius_y * size * 0.9
        mass = (path(scallop(rng, x, y, 11), tone)
                + path(_dabs(rng, x, y, round(count * size * 1.5), leaf_size, 0.8), tone))
        layers += place(mass, -radius_x * lift * 0.4, -radius_y * lift)
    glints = path(_dabs(rng, radius_x * 0.65, radius_y * 0.55, count // 3, leaf_size * 0.8), sunlit(colour, 0.42))
    return layers + place(glints, -radius_x * 0.1, -radius_y * 0.2)


def hedge(rng, y, colour=GREEN, size=80, span=(0, WIDTH), leaf_size=22):
    """A row of bushes whose centres lie about the height y."""
    spots = [(y + rng.uniform(-0.25, 0.25) * size, x) for x in range(span[0], span[1] + size, round(size * 1.25))]
    return "".join(place(bush(rng, size * rng.uniform(0.9, 1.2), size * 0.72, dark(colour, rng.uniform(0, 0.14)),
                              leaf_size), x, at) for at, x in sorted(spots))


def frond(length, bend, colour):
    spine = [bezier([(0, 0), (bend * 0.1, -length * 0.9), (bend, -length + abs(bend) * 0.45)], step / 14)
             for step in range(15)]
    leaflets = ""
    for step, ((x, y), (next_x, next_y)) in enumerate(zip(spine[2:], spine[3:])):
        heading = math.degrees(math.atan2(next_x - x, y - next_y))
        leaflets += "".join(leaf_outline(x, y, length * (0.23 - step * 0.015), heading + side, 0.22)
                            for side in (-66, 66))
    return path(leaflets, linear(sunlit(colour, 0.25), colour)) + stroke(polyline(spine), dark(colour, 0.2), 2)


def fern(length=150, colour=GREEN):
    return "".join(frond(length * size, length * bend, dark(colour, depth)) for size, bend, depth in
                   ((1, 0.12, 0.2), (0.95, -0.42, 0.12), (0.9, 0.55, 0.1), (0.72, -0.8, 0), (0.68, 0.85, 0)))


def grass(rng, colour=GREEN, height=30):
    return path("".join(leaf_outline(angle / 7, 0, height * rng.uniform(0.65, 1.1), angle, 0.11)
                        for angle in (-42, -20, 0, 18, 40)), colour)


def moss(rng, radius=40, colour="#86B961"):
    patch = path(scallop(rng, radius, radius * 0.8, 12), linear(sunlit(colour, 0.3), dark(colour, 0.1)))
    return f'<g transform="scale(1 0.36)">{patch}</g>'


def creeper(rng, points, colour=GREEN, leaf_size=26):
    """A leafy stem through the given points."""
    tones = ["", "", ""]
    for index, (x, y) in enumerate(points):
        angle = 180 + (-1) ** index * rng.uniform(35, 100)
        tones[rng.randrange(3)] += leaf_outline(x, y, leaf_size * rng.uniform(0.7, 1.15), angle, 0.42)
    return stroke(polyline(points), dark(colour, 0.3), 2.5) + "".join(
        path(data, tone, stroke=dark(colour, 0.3), stroke_width=1)
        for data, tone in zip(tones, (dark(colour, 0.16), colour, sunlit(colour, 0.25))))


def vine(rng, length, colour=GREEN, leaf_size=26):
    """A creeper hanging from its origin."""
    phase = rng.uniform(0, math.tau)
    return creeper(rng, [(8 * (math.sin(y / 42 + phase) - math.sin(phase)), y)
                         for y in range(0, round(length), leaf_size // 2)], colour, leaf_size)


def near_plane(rng, plant, colour=DEEP_GREEN, count=6):
    """Leaves, and `count` results of `plant()` on each side, along the bottom of the screen below the buttons."""
    def corner():
        return (place(fern(260, colour), 30, 1335, turn=14)
                + scatter(rng, plant, count, (40, 1315, 350, 1380), (1.05, 1.5), 14)
                + place(leaf_fan(rng, 205, dark(colour, 0.15)), 46, 1420, turn=18))
    return hedge(rng, 1368, colour, 95, leaf_size=32) + both_sides(corner)


def trunk(rng, height, width, colour=BARK):
    """A trunk with flared roots and two boughs, whose top is meant to be hidden in leaves."""
    half, lean = width / 2, rng.uniform(-0.3, 0.3) * width
    boughs = "".join(stroke(f"M0 {-height * at}Q{side * width * 1.3} {-height * (at + 0.08)} {side * width * 1.7} "
                            f"{-height * (at + 0.3)}", dark(colour, 0.15), width * 0.26)
                     for side, at in ((-1, 0.62), (1, 0.7)))
    body = (f"M{-width} 4C{-half * 0.8} {-half} {-half} {-height * 0.3} {lean - half * 0.7} {-height}h{width * 0.7}"
            f"C{half} {-height * 0.3} {half * 0.8} {-half} {width} 4Q{half} 12 {half * 0.5} 0Q0 20 {-half * 0.5} 2"
            f"Q{-half} 12 {-width} 4Z")
    marks = "".join(f"M{rng.uniform(-0.24, 0.24) * width:.1f} {-rng.uniform(0.03, 0.6) * height:.1f}"
                    f"q{width * 0.05:.1f} {-half * 0.5} 0 {-half * rng.uniform(0.7, 1.5):.1f}" for _ in range(9))
    return (boughs + path(body, linear((0.2, light(colour, 0.22)), (0.5, colour), (0.8, dark(colour)), end=(1, 0)))
            + stroke(marks, dark(colour, 0.45), 1 + width / 45, opacity=0.4))


def tree(rng, height=420, colour=GREEN, bark=BARK):
    crown = "".join(place(bush(rng, height * size, height * size * 0.75, dark(colour, depth), height / 21),
                          height * x, -height * y) for x, y, size, depth in
                    ((0.2, 0.62, 0.21, 0.14), (-0.2, 0.6, 0.21, 0.08), (0, 0.79, 0.27, 0)))
    return shadow(height * 0.22) + trunk(rng, height * 0.68, height * 0.09, bark) + crown


def pine(height=300, colour=DEEP_GREEN):
    tiers = "".join(place(path("M0-100Q22-38 62-4Q46 8 31 0Q16 13 0 3Q-16 13-31 0Q-46 8-62-4Q-22-38 0-100Z",
                               linear(light(colour, 0.16), dark(colour, 0.14), end=(0.7, 1))), 0, -y, size)
                    for y, size in ((26, 1.3), (92, 1.06), (152, 0.84), (204, 0.62)))
    return place(stroke("M0 0V-40", dark(colour), 14) + tiers, scale=height / 266)


def treeline(rng, y, colour, mist, size=70):
    """A far wood in silhouette, standing on the height y and fading into the mist at its foot."""
    fill = linear(colour, mix(colour, mist, 0.6))
    crowns = ""
    for x in range(-size // 2, WIDTH + size, size):
        radius = size * rng.uniform(0.9, 1.5) * (0.75 + abs(x / WIDTH - 0.5) * 1.5)
        crowns += place(path(scallop(rng, size * 0.8, radius, 13), fill), x, y - radius * 0.7)
    return crowns


def far_trunks(rng, y, colour, count=9, width=22):
    """Slim trunks in the haze, from the height y up out of the picture."""
    data = ""
    for index in range(count):
        x, half = WIDTH * (index + rng.uniform(0.15, 0.85)) / count, width * rng.uniform(0.35, 0.65)
        top, fork, side = x + rng.uniform(-22, 22), y * rng.uniform(0.45, 0.7), rng.choice((-1, 1))
        data += (path(polygon([(x - half * 1.2, y), (top - half * 0.7, 0), (top + half * 0.7, 0), (x + half * 1.2, y)]),
                      colour)
                 + stroke(f"M{(x + top) / 2:.0f} {fork:.0f}q{side * 50} -40 {side * 62} -170", colour, half * 0.6))
    return data


def land(y, far, near, swell=30):
    """Rolling ground from about the height y to the bottom of the screen."""
    return path(f"M0 {y}C200 {y - swell * 2} 380 {y + swell} 560 {y}S780 {y - swell} {WIDTH} {y - swell * 0.6}"
                f"V{HEIGHT}H0Z", linear(far, near))


def sward(rng, y, colour, sag):
    """A bank of lawn whose grassy edge crosses the screen about the height y, fading away below."""
    phase = rng.uniform(0, math.tau)
    edge = [(x, y + sag * math.sin(x / 190 + phase)) for x in range(-12, WIDTH + 24, 12)]
    blades = [point for x, at in edge
              for point in ((x, at), (x + rng.uniform(0, 12), at - rng.choice((1, 2, 4, 8, 15))))]
    return path(polygon(blades + [(WIDTH, y + 190), (0, y + 190)]), linear((0.1, colour, 0.42), (1, colour, 0)))


def rock(colour="#A5ABA6"):
    return (shadow(46) + solid("M-48 0C-54-24-30-50-4-48C26-52 52-26 48 0Q0 12-48 0Z", colour)
            + ellipse(-14, -33, 17, 7, light(colour), transform="rotate(-14 -14 -33)", opacity=0.8))
