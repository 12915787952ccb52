"""The signs on the buttons, each drawn round the origin and about 100 across."""

from ..food import dishes, fruits
from ..kit import (ACCENTS, BLUSH, CREAM, GOLD, INK, LEAF, WHITE, WOOD, circle, clipped, ellipse, form, light, linear,
                   path, place, rect, shade)
from ..props import around, blossom, box, cord, heart, leaf, oval, shine, star, sticker, stroke, twinkle

LINE = 5.5
CORAL = "#F0705C"
SKY = "#7CC8EC"
GLASS = "#CDEFF0"
JEWEL = "#E85FB0"
CLAY = "#D9794A"


def gem():
    outline = "M-26-36H26L48-10L0 44L-48-10Z"
    facets = [("M-26-36H0L-18-10H-48Z", 0.5), ("M0-36L18-10H-18Z", 0.75), ("M0-36H26L48-10H18Z", 0.3),
              ("M-18-10H18L0 44Z", 0.25)]
    return (path(outline, JEWEL) + path("M18-10H48L0 44Z", shade(JEWEL, 0.3))
            + "".join(path(facet, light(JEWEL, amount)) for facet, amount in facets)
            + path(outline, line=LINE) + twinkle(-22, -22, 13))


def seedling():
    return cord("M0 30V-6", LEAF, 6, 4) + leaf(0, -4, 50, -32, line=LINE) + leaf(0, -4, 42, -152, line=LINE)


def miri():
    """Miri as a seed: half her shell for a cap, and the curled sprout."""
    eyes = "".join(ellipse(x, 20, 8, 10, "#256B45") + circle(x - 2, 16, 3.2, WHITE) for x in (-17, 17))
    cap = "M-46 10C-46-42 46-42 46 10L32-1L21 6L10-3L0 4L-10-3L-21 6L-32-1Z"
    return (cord("M0-24C-6-48 22-56 22-42Q20-35 13-39", LEAF, 5, 4) + form(oval(0, 14, 43, 35), "#FFDFA6", LINE, 4)
            + form(cap, ACCENTS[1], 5, 4) + eyes + ellipse(-29, 31, 6, 4, BLUSH) + ellipse(29, 31, 6, 4, BLUSH)
            + stroke("M-5 34q5 6 10 0", INK, 3.5))


def apple():
    return place(fruits.apple(), 0, 0, 0.57)


def album():
    view = box(-32, -28, 64, 54, 3)
    return place(form(box(-46, -41, 92, 80, 9), WOOD, LINE, 5) + path(view, SKY)
                 + clipped(path(view), circle(15, -11, 10, "#FFE98A"), path(oval(-18, 32, 38, 32), LEAF, 3.5),
                           path(oval(28, 36, 32, 24), light(LEAF), 3.5)) + path(view, line=4), turn=-7)


def question():
    return cord("M-22-18C-22-48 24-48 24-20C24-4 0-4 0 12", CORAL, 15, LINE) + circle(0, 39, 11, CORAL, LINE)


def gear():
    def wheel(colour, line):
        return around(rect(-8, -44, 16, 22, colour, line, 3), 8) + circle(0, 0, 32, colour, line)

    return wheel(INK, 2 * LINE) + wheel("#7FA8C9", 0) + circle(0, 0, 23, "#B4D0E6") + circle(0, 0, 13, CREAM, LINE)


def globe():
    return (form(oval(0, 0, 43), SKY, 0) + stroke(oval(0, 0, 19, 43) + "M-39-15H39M-39 15H39", WHITE, 5)
            + circle(0, 0, 43, line=LINE))


def seed_packets():
    def packet(x, turn, colour):
        return place(form(box(-25, -35, 50, 70, 5), colour, LINE, 4) + blossom(0, 2, 19, line=3), x, 0, turn=turn)

    return packet(-17, -16, SKY) + packet(17, 12, ACCENTS[8])


def paper_plane():
    return (path("M-12 12L-8 42L10 22Z", shade(SKY), LINE) + path("M46-40L-46-2L-12 12L28 34Z", WHITE, LINE)
            + path("M46-40L-12 12", line=4))


def letter():
    return place(form(box(-45, -31, 90, 62, 7), WHITE, LINE, 4) + path("M-42-27L0 8L42-27", line=4.5)
                 + heart(0, 8, 14, CORAL, 4), turn=-8)


def megaphone():
    return place(form(box(-26, 8, 16, 32, 6), WOOD, LINE, 3)
                 + form("M-42-12L-14-14L24-38V38L-14 14L-42 12Z", GOLD, LINE, 5) + ellipse(24, 0, 9, 38, CREAM, LINE)
                 + stroke("M43-16l8-6M44 0h9M43 16l8 6", INK, 5), -2, 0, 0.92, -14)


def gift():
    return (form(box(-36, -8, 72, 52, 5), ACCENTS[7], LINE, 5) + form(box(-43, -22, 86, 22, 5), ACCENTS[7], LINE, 3)
            + rect(-8, -22, 16, 66, GOLD, 4) + path("M0-24C-40-22-28-60 0-24C28-60 40-22 0-24Z", GOLD, LINE))


def gold_star():
    return form(star(47, 24), GOLD, LINE, 5)


def speech():
    bubble = "M0-38C60-38 62 28 4 28Q-10 42-28 44Q-20 34-22 25C-58 14-54-38 0-38Z"
    return form(bubble, WHITE, LINE, 4) + "".join(circle(x, -5, 6, INK) for x in (-19, 1, 21))


def play():
    return form("M-20-30L32 0L-20 30Z", WHITE, LINE, 4)


def film():
    holes = "".join(rect(x, y, 9, 7, CREAM, corner=2) for x in range(-37, 30, 16) for y in (-31, 24))
    return form(box(-46, -38, 92, 76, 9), "#5B62B5", LINE, 4) + holes + place(play(), -1, 0, 0.58)


def menu():
    return cord("M-30-26H30M-30 0H30M-30 26H30", LEAF, 10, 4.5)


def stall():
    awning = "".join(form(f"M{x} -34h22v26a11 11 0 0 1-22 0Z", colour, 4.5, 3)
                     for x, colour in zip(range(-44, 44, 22), (CORAL, WHITE) * 2))
    return form(box(-36, -10, 72, 52, 4), WOOD, LINE, 4) + rect(-24, 10, 48, 18, CREAM, 4, 3) + awning


def cross(colour=WHITE):
    return cord("M-26-26L26 26M26-26L-26 26", colour, 16, LINE)


def tick(colour=WHITE):
    return cord("M-32 2L-10 25L33-25", colour, 17, LINE)


def arrow(colour=GOLD):
    """Points right."""
    return form("M-44-15H4V-36L46 0L4 36V15H-44Z", colour, LINE, 5)


def shield():
    return form("M0-46Q18-32 38-32C40 8 28 34 0 47C-28 34-40 8-38-32Q-18-32 0-46Z", SKY, LINE, 5) \
        + path("M-5 2A11 11 0 1 1 5 2L8 22H-8Z", INK)


def stopwatch():
    return (cord("M0-34V-46M-9-47H9", GOLD, 6, 4) + form(oval(0, 6, 41), GOLD, LINE, 4) + circle(0, 6, 30, WHITE, 4)
            + path("M0 6V-18A24 24 0 0 1 21-6Z", CORAL) + stroke("M0-16V6L17-4", INK, 5))


def hand():
    """Points up, with its fingertip at the origin."""
    glove = "M-9 8A9 9 0 0 1 9 8V30C12 22 25 24 25 33C29 27 40 29 40 39C45 35 53 38 53 46C53 66 48 76 42 84H2" \
            "C-8 74-22 62-28 50C-30 40-18 38-9 52Z"
    return (form(glove, WHITE, 4.5, 4) + stroke("M9 30V44M25 33V46M40 39V49", INK, 3)
            + form(box(-3, 81, 50, 15, 6), CORAL, 4.5, 3))


def basket():
    body = "M-46-8H46L38 36Q36 44 26 44H-26Q-36 44-38 36Z"
    weave = stroke("M-46 12H46M-46 28H46M-24-8L-20 44M0-8V44M24-8L20 44", "#B07A3E", 2.5)
    heap = (place(fruits.apple(), -19, -22, 0.26, -12) + place(fruits.acorn(), 23, -22, 0.24, 22)
            + fruits.blueberry(3, -16, 10, 2))
    return (cord("M-38-8C-40-66 40-66 38-8", "#DDA863", 5, 3) + heap + form(body, "#E3B06A", 0, 4)
            + clipped(path(body), weave) + path(body, line=3.5) + form(box(-50, -13, 100, 12, 6), "#EFC583", 3.5, 2))


def chest():
    lid = (form("M-44-2L-50-26Q-48-40-34-40H34Q48-40 50-26L44-2Z", WOOD, 3.5, 3)
           + path("M-37-2L-41-30H41L37-2Z", "#6B3F52"))
    gems = place(gem(), -26, -13, 0.36, -22) + place(gem(), 26, -13, 0.36, 22) + place(gem(), 0, -26, 0.56)
    bands = "".join(rect(x, -4, 9, 46, GOLD, 2.5) for x in (-37, 28))
    return (lid + gems + form(box(-47, -4, 94, 46, 6), WOOD, 3.5, 4) + bands + rect(-49, -6, 98, 9, GOLD, 3, 4)
            + rect(-8, 22, 16, 14, GOLD, 2.5, 4) + circle(0, 29, 2.5, INK))


def glasshouse():
    walls = "M-44 42V-12L0-44L44-12V42Z"
    bars = stroke("M-44-12H44M-22 42V-28M22 42V-28M0-44V14M-44 12H44", WHITE, 3.5)
    return (circle(0, -51, 4.5, GOLD, 3) + path(walls, linear(GLASS, "#5FB8C2")) + bars
            + rect(-44, 32, 88, 10, CLAY, 3) + path(walls, line=3.5) + cord("M-51-8L0-45L51-8", CORAL, 6, 3)
            + form("M-11 42V28A11 11 0 0 1 11 28V42Z", GOLD, 3, 2) + blossom(-38, 34, 13, ACCENTS[3])
            + blossom(38, 34, 13, ACCENTS[3]))


def berry_bowl():
    return (place(fruits.strawberry(), -19, -10, 0.3, -18) + place(fruits.acorn(), 22, -10, 0.27, 22)
            + fruits.blueberry(3, 0, 12, 2)
            + form("M-44 4H44C44 28 28 38 16 40V44H-16V40C-28 38-44 28-44 4Z", WHITE, 3.5, 4)
            + stroke("M-33 19Q0 27 33 19", SKY, 5))


def cake():
    return sticker(place(dishes.shortcake().whole(), 0, 30, 0.35), INK, 1)


def door():
    """Stands ajar on the way out."""
    arch = "M-32 48V-18A32 32 0 0 1 32-18V48Z"
    outside = path(arch, linear(SKY, "#FFF3C4")) + clipped(path(arch), ellipse(14, 52, 50, 28, LEAF, 2))
    leaf_of_door = form("M-32 48V-18Q-32-42-8-40V58Z", CLAY, 3, 3) + circle(-14, 12, 3, GOLD, 1.6)
    return (form("M-40 48V-18A40 40 0 0 1 40-18V48Z", WOOD, 3, 3) + outside + path(arch, line=3) + leaf_of_door
            + shine(-26, -8, 1.5, 10, 4, 0.5))
