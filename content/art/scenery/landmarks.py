"""The things by which each place in the forest is known."""

from ..kit import CREAM, GOLD, WHITE, WOOD, circle, ellipse, glow, light, linear, path, place, rect
from ..props import around, stroke
from . import flowers, foliage
from .brush import LAMPLIGHT, MIDDLE, dark, mirrored, pool, rod, scatter, shadow, solid, toned
from .props import SOIL, STONE


def birch(rng, height=560, width=34):
    marks = "".join(f"M{rng.choice((-0.4, 0.02)) * width:.0f} {-y}h{width * rng.uniform(0.15, 0.36):.0f}"
                    for y in range(30, height, 38))
    return (shadow(width * 1.4) + foliage.trunk(rng, height, width, "#EFEBDD")
            + stroke(marks, "#6A6A66", 4, opacity=0.75))


def stump():
    rings = "".join(ellipse(0, -58, size, size * 0.3, stroke=WOOD, stroke_width=1.5) for size in (12, 26))
    return (shadow(60) + solid("M-42-58Q-40-16-62 2Q-36 10-24 2Q0 18 22 3Q42 10 62 2Q40-16 42-58Z", foliage.BARK)
            + stroke("M-22-40V-12M4-36V-6M26-42V-18", dark(foliage.BARK), 2, opacity=0.6)
            + ellipse(0, -58, 42, 14, **toned("#EBCB96")) + rings)


def waterfall(rng, water):
    """A fall 230 tall between mossy boulders."""
    boulders = "".join(place(foliage.rock("#93A6AE") + place(foliage.moss(rng, 30), -4, -43), x, y, size)
                       for x, y,
                       size in ((-96, -160, 1.15), (-150, -104, 1.3), (-98, -96, 1), (-190, -40, 1.2),
                                (-126, -40, 1.35), (-104, 2, 0.9), (-176, 6, 1.1)))
    streaks = "".join(f"M{x} {-rng.uniform(120, 190):.0f}v{rng.uniform(50, 110):.0f}" for x in range(-42, 46, 12))
    foam = scatter(rng, lambda: circle(0, 0, 14, WHITE, opacity=0.85), 14, (-66, -8, 66, 8), (0.6, 1.3))
    cliff = path("M-220 0L-170-130-110-196H110L170-130 220 0Z", "#5F7C8A")
    return (cliff + path("M-54-200Q0-216 54-200L70 0H-70Z", linear(water, light(water, 0.7)))
            + stroke(streaks, WHITE, 3.5, opacity=0.75) + mirrored(boulders) + pool(0, -6, 120, 50, WHITE, 0.7) + foam)


def ripples(rng, box, count, colour=WHITE):
    return scatter(rng, lambda: stroke("M-22 0H22M-4 7H34", colour, 2.4, opacity=0.55), count, box, (0.5, 1.2), 0)


def hollow_oak(rng):
    """A great trunk in which somebody small has made a home."""
    door = (path("M-40 4V-62C-40-116 40-116 40-62V4Z", "#4F8F8A", stroke=SOIL, stroke_width=8)
            + stroke("M-14 0V-96M14 0V-96", "#3A6F70", 2.5) + circle(25, -44, 5, GOLD))
    window = (glow(0, 0, 64, LAMPLIGHT) + circle(0, 0, 21, LAMPLIGHT, stroke=SOIL, stroke_width=6)
              + stroke("M-20 0H20M0-20V20", SOIL, 3))
    return (shadow(200) + foliage.trunk(rng, 520, 200, "#96684A") + door + place(window, 22, -160)
            + ellipse(0, 14, 54, 11, **toned(STONE)))


def fruit_tree(rng, height, colour, fruit, bark=foliage.BARK):
    box = (-height * 0.33, -height * 0.88, height * 0.33, -height * 0.54)
    return foliage.tree(rng, height, colour, bark) + scatter(rng, lambda: place(fruit, scale=height / 400), 13, box)


def fruit_basket(rng, fruit):
    return (shadow(52) + rod("M-40-40C-40-112 40-112 40-40", WOOD, 5)
            + scatter(rng, lambda: fruit, 8, (-36, -58, 36, -44), (1, 1.2))
            + solid("M-48-44H48L38-2Q0 8-38-2Z", "#D9AC68")
            + stroke("M-44-30H44M-40-15H40M-20-42V0M0-42V2M20-42V0", WOOD, 2))


def windmill():
    sail = (rect(2, -128, 30, 98, CREAM, stroke=WOOD, stroke_width=2.5)
            + stroke("M2-104H32M2-79H32M2-54H32", WOOD, 1.5) + rod("M0 0V-132", WOOD, 4))
    return (shadow(70) + solid("M-54 0L-34-160H34L54 0Q0 10-54 0Z", "#F6EBD5")
            + solid("M-44-156Q-34-206 0-214Q34-206 44-156Z", "#D9705A") + path("M-14 4V-28C-14-48 14-48 14-28V4Z", SOIL)
            + circle(0, -86, 9, "#7FB4BE", stroke=WOOD, stroke_width=3)
            + place(around(sail, 4, 28) + circle(0, 0, 9, **toned(WOOD)), 0, -168))


def rowing_boat():
    return (pool(0, 2, 100, 16, "#141A4A", 0.5) + rod("M-58-30V-112Q-58-128-36-124", WOOD, 4)
            + solid("M-84-40Q0-18 80-34Q68 4 0 4T-84-40Z", "#96705A") + stroke("M-70-22Q0-4 68-19", dark(WOOD), 2))


def fairy_ring(rng, colour):
    """Small glowing toadstools round the ground where the pickups lie."""
    toadstool = glow(0, -34, 80, colour, 0.6) + flowers.mushroom(colour)
    spots = ((100, 610), (84, 740), (96, 880), (140, 1000))
    return mirrored("".join(place(toadstool, x, y, rng.uniform(0.5, 0.7), rng.uniform(-12, 12)) for x, y in spots),
                    MIDDLE)
