"""Skies, weather and light."""

from ..kit import CREAM, WHITE, circle, glow, group, linear, mix, path, place, radial, rect
from ..props import around, polygon, stroke
from .brush import HEIGHT, WIDTH, pool, scatter

RAINBOW = ("#FF9C9C", "#FFCF8A", "#FFF5A0", "#A9EBA6", "#98CDFF", "#C3A8F5")


def sky(*colours, horizon=720):
    """Fills the screen: the colours from the top down to the horizon, and the last of them below it."""
    step = horizon / HEIGHT / (len(colours) - 1)
    return rect(0, 0, WIDTH, HEIGHT, linear(*((index * step, colour) for index, colour in enumerate(colours))))


def cloud(colour=WHITE, underside="#D5E6F5"):
    return path("M-110 0C-142 0-138-40-104-38C-104-72-62-80-46-60C-36-112 44-112 50-58C74-76 104-58 100-34"
                "C138-38 140 0 110 0Z", linear((0.35, colour), (1, underside)))


def sun(radius=60):
    ray = path(f"M0 0L{-radius} {-radius * 8}H{radius}Z", linear((0, CREAM, 0), (1, CREAM, 0.6)))
    return around(ray, 12, 8) + glow(0, 0, radius * 4, "#FFF3B8", 1) + circle(0, 0, radius, "#FFFDEB")


def moon(radius=70):
    craters = "".join(circle(*spot, "#F3E2AE") for spot in ((-24, -18, 15), (22, 22, 19), (26, -30, 8), (-26, 30, 8)))
    disc = circle(0, 0, 70, radial("#FFFDF0", "#FFEFB8", centre=(0.4, 0.35), radius=0.7))
    return place(glow(0, 0, 260, "#CFD6FF", 0.6) + glow(0, 0, 125, CREAM, 0.9) + disc + craters, scale=radius / 70)


def sparkle(colour=CREAM):
    return glow(0, 0, 22, colour, 0.55) + path("M0-15Q2-2 12 0Q2 2 0 15Q-2 2-12 0Q-2-2 0-15Z", mix(colour, WHITE, 0.6))


def stars(rng, box, count=90):
    return (scatter(rng, lambda: circle(0, 0, 1.8, CREAM, opacity=rng.uniform(0.4, 1)), count, box, (0.6, 1.4))
            + scatter(rng, sparkle, count // 8, box, (0.4, 0.8), 0))


def motes(rng, box, count=30, colour=CREAM):
    """Dust or pollen caught in the light; in a warm colour at night, fireflies."""
    mote = glow(0, 0, 15, colour, 0.7) + circle(0, 0, 2.8, mix(colour, WHITE, 0.5))
    return scatter(rng, lambda: mote, count, box, (0.45, 1.3))


def light_shaft(source, target, width, colour=CREAM, opacity=0.5):
    """A beam that widens to `width` and ends in a pool of light at the target."""
    (top_x, top_y), (x, y) = source, target
    fade = linear((0, colour, 0), (0.12, colour, opacity * 0.46), (0.7, colour, opacity * 0.26), (1, colour, 0))
    beams = "".join(path(polygon([(top_x - half * 0.3, top_y), (top_x + half * 0.3, top_y), (x + half, y),
                                  (x - half, y)]), fade) for half in (width * 0.5, width * 0.38, width * 0.2))
    return beams + pool(x, y, width * 0.62, width * 0.17, colour, opacity)


def rain(rng, box, count=160):
    return scatter(rng, lambda: stroke("M0 0V34", WHITE, 2.2, opacity=rng.uniform(0.3, 0.7)), count, box, (0.6, 1.3), 2)


def rainbow(radius, opacity=0.55):
    band = radius * 0.045
    return group(*(circle(0, 0, radius - index * band, stroke=colour, stroke_width=band + 1)
                   for index, colour in enumerate(RAINBOW)), opacity=opacity)


def gust():
    return (stroke("M-150 10C-80-24-20 26 50 2C100-16 92-62 62-56C40-50 46-24 64-28", WHITE, 4.5, opacity=0.75)
            + stroke("M-100 32C-40 18 20 50 120 18", WHITE, 3, opacity=0.55))
