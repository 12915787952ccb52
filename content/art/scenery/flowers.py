"""Flowers and small growing things. A `..._head` is centred on its origin; the rest stand on theirs or hang from it."""

from ..kit import CREAM, GOLD, WHITE, circle, ellipse, light, linear, mix, path, place
from ..props import around, stroke
from .brush import DEEP_GREEN, GREEN, arrange, dark, mirrored, scatter, solid, toned
from .foliage import bush, leaf

STEM = "#4C9553"


def _petal(length, width, colour):
    return path(f"M0 0C{-width} {-length * 0.4} {-width * 0.8} {-length} 0 {-length}S{width} {-length * 0.4} 0 0Z",
                linear(light(colour, 0.3), colour, dark(colour, 0.1)), stroke=dark(colour, 0.25), stroke_width=1.1)


def petal(colour="#F7A6C0"):
    return _petal(20, 11, colour)


def stalk(head, height, leaf_length=34):
    """A flower head on a gently bent stem with two leaves."""
    return (stroke(f"M0 0Q-7 {-height * 0.5} 3 {-height}", STEM, 2.6 + height / 70)
            + place(leaf(leaf_length), -2, -height * 0.22, turn=-58)
            + place(leaf(leaf_length * 0.9), -2, -height * 0.42, turn=56) + place(head, 3, -height))


def daisy_head(colour=WHITE):
    return around(_petal(18, 6.5, colour), 9) + circle(0, 0, 5.5, **toned(GOLD, 1))


def blossom_head(colour="#F9C3D2"):
    return around(_petal(14, 10, colour), 5) + circle(0, 0, 3.6, GOLD)


def daisy(colour=WHITE):
    return stalk(daisy_head(colour), 62, 24)


def seedling(colour="#8BCB5A"):
    return stroke("M0 0Q-3-12 0-24", STEM, 3) + arrange(leaf(27, colour, 0.46), (0, -22, 1, -62), (0, -23, 1.1, 52))


def bud(colour="#F2A7B8"):
    head = (solid("M0 4C-20 0-15-22 0-33C15-22 20 0 0 4Z", colour, 1.4)
            + stroke("M0-30Q8-12 0 2", dark(colour, 0.2), 1.3))
    return stalk(head + arrange(leaf(17), (0, 5, 1, -42), (0, 5, 1, 42)), 66, 30)


def clover(colour="#4FB98A", leaves=3):
    heart = path("M0 0C-20-12-13-28 0-20C13-28 20-12 0 0Z", linear(light(colour, 0.22), colour),
                 stroke=dark(colour, 0.25), stroke_width=1.1) + stroke("M-5-11L0-14 5-11", light(colour, 0.6), 1.6)
    return around(heart, leaves)


def clover_flower(colour="#F9D3E0"):
    tuft = "".join(place(_petal(length, 5.5, colour), turn=angle) for length, angles in
                   ((23, (-25, 0, 25)), (19, (-75, -50, 50, 75)), (14, (-30, 30, 0))) for angle in angles)
    return stalk(tuft, 48, 18)


def bluebell(colour="#6F8FE8"):
    bell = solid("M0 0C-11 0-9 14-15 22Q-8 23-5 19Q0 26 5 19Q8 23 15 22C9 14 11 0 0 0Z", colour, 1.2)
    return (arrange(leaf(70, GREEN, 0.1), (0, 0, 1, -22), (0, 0, 0.8, 26)) + stroke("M0 0C-6-70 0-122 42-108", STEM, 3)
            + arrange(bell, (42, -108, 0.75, -25), (20, -108, 0.9, -5), (3, -90, 1, 35), (0, -66, 1.05, -35)))


def poppy(colour="#E8604C"):
    head = (around(_petal(27, 26, colour), 3, 60) + around(_petal(23, 23, light(colour, 0.1)), 3)
            + around(circle(0, -9, 1.5, "#4A2F3A"), 9) + circle(0, 0, 6, "#4A2F3A") + circle(-1, -1, 2.8, "#B7CF7A"))
    return stalk(head, 105, 30)


def wisteria(rng, length=150, colour="#A583D9"):
    florets = ""
    for y in range(round(length), 0, -7):
        depth = y / length
        for side in (-1, 1):
            tone = light(dark(colour, rng.uniform(0, 0.14)), (1 - depth) * rng.uniform(0.15, 0.6))
            florets += ellipse(side * rng.uniform(2, 19) * (1.05 - depth), y + rng.uniform(-3, 3),
                               10 - depth * 5, 8 - depth * 3, tone)
    return florets + arrange(leaf(34, GREEN, 0.25), (0, 0, 1, 118), (0, 0, 1, -112))


def camellia_head(colour="#F06C9B"):
    return (around(_petal(29, 21, colour), 6) + around(_petal(20, 15, light(colour, 0.22)), 5, 20)
            + circle(0, 0, 6, GOLD) + around(circle(0, -6, 1.9, CREAM), 7))


def sunflower_head():
    return (around(_petal(52, 11, "#F0A21E"), 14, 13) + around(_petal(48, 11, "#FFCB33"), 14)
            + circle(0, 0, 23, **toned("#8A5630")) + around(circle(0, -15, 2, "#DDA255"), 12)
            + around(circle(0, -7, 1.8, "#5E3820"), 6))


def sunflower(height=220):
    return stalk(sunflower_head(), height, 68)


def dandelion_seed():
    return (stroke("M0 0V-24M-14-31L0-24 14-31M-9-37L0-24 9-37M0-24V-40", WHITE, 1.8)
            + ellipse(0, -32, 16, 10, WHITE, opacity=0.35) + ellipse(0, 2, 2.2, 5, "#B08A5A"))


def dandelion_head():
    spoke = stroke("M0-5V-22M-5-28L0-22 5-28", WHITE, 1.4)
    return circle(0, 0, 29, WHITE, opacity=0.55) + around(spoke, 14) + circle(0, 0, 5, "#CDBB86")


def dandelion():
    return stalk(dandelion_head(), 105, 30)


def seed_pod(colour):
    """Last year's flower, dry on its stem."""
    return (stroke("M0 0Q-8-50 6-88", dark(colour, 0.15), 3) + place(leaf(30, colour, 0.2), -3, -40, turn=-115)
            + place(solid("M0 0C-16-2-15-20-5-23L-9-29H9L5-23C15-20 16-2 0 0Z", light(colour, 0.2), 1.2), 6, -86,
                    turn=18))


def moonflower_head(colour="#F3F0FF"):
    return (around(_petal(28, 24, colour), 5) + around(path("M-4 0L0-25 4 0Z", "#FFEBA8"), 5)
            + circle(0, 0, 4.5, GOLD))


def mushroom(colour="#E8604C"):
    spots = "".join(ellipse(x, y, size, size * 0.7, CREAM) for x, y, size in ((-16, -44, 6), (6, -53, 5), (20, -39, 5)))
    return (solid("M-9-34Q-15 2 0 2T9-34Z", "#F6E9CE", 1.5)
            + solid("M-35-32C-34-72 34-72 35-32Q0-20-35-32Z", colour, 1.5) + spots)


def fruit(colour):
    return (circle(0, 0, 12, **toned(colour, 1.2)) + circle(-4, -4, 3, light(colour, 0.7))
            + place(leaf(14), 0, -10, 1, 50))


def cattail():
    return (mirrored(place(leaf(110, DEEP_GREEN, 0.06), turn=13)) + stroke("M0 0V-150", STEM, 3)
            + stroke("M0-104V-134", "#8A5630", 11))


def water_lily():
    pad = solid("M0 0L30 10C-60 34-62-20 0-16C40-16 52 0 40 6Z", mix(GREEN, DEEP_GREEN, 0.3), 1.2)
    return pad + "".join(place(_petal(26, 10, "#FBD0E0"), -6, -2, turn=angle) for angle in (-70, 70, -36, 36, 0))


def flowering_bush(rng, head, radius=90, colour=DEEP_GREEN, count=8):
    box = (-radius * 0.85, -radius * 0.62, radius * 0.85, radius * 0.3)
    return bush(rng, radius, radius * 0.78, colour) + scatter(rng, lambda: head, count, box, (0.7, 1.05), 30)
