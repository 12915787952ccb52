"""What the forest gives, each drawn round the origin and about 170 across."""

from ..kit import (CREAM, GOLD, LEAF, WHITE, circle, clipped, ellipse, form, glow, linear, path, place, shade)
from ..props import around, ball, cord, leaf, oval, polar, polygon, shine, star, stroke, twinkle

LINE = 6
STALK = "#8A5A36"
HONEY = "#FFB627"


def dewdrop():
    drop = "M4-86C18-50 64-18 64 26C64 62 34 84 0 84S-64 62-64 26C-64-18-14-44 4-86Z"
    return (form(drop, "#62C6F2", LINE, 11) + path("M-40 44Q0 86 44 36Q36 72 0 72Q-30 70-40 44Z", "#D8F8FF")
            + shine(-28, 0, 10, 23, 28, 0.95) + circle(-41, 32, 5, WHITE) + twinkle(26, 14, 15))


def strawberry():
    berry = "M0-50C34-66 70-48 68-10C66 30 28 84 0 84S-66 30-68-10C-70-48-34-66 0-50Z"
    seeds = [(-42, 2), (-14, -2), (16, -2), (44, 0), (-28, 28), (2, 26), (30, 28), (-12, 54), (14, 54)]
    crown = "M0-64Q-30-74-54-50Q-40-44-28-46Q-40-34-36-20Q-18-24-8-38Q-6-24 4-16Q14-26 12-38Q24-24 40-24Q40-38 30-46" \
            "Q44-44 54-52Q30-74 0-64Z"
    return (form(berry, "#F2453D", LINE, 11) + "".join(ellipse(x, y, 3.6, 6, "#FFE9A0") for x, y in seeds)
            + shine(-51, -20, 5, 12, 15) + cord("M0-60Q0-76 12-84", LEAF, 7, 5) + form(crown, LEAF, 5, 5))


def acorn():
    cap = "M-66-10C-72-48-36-66 0-66S72-48 66-10Q62 2 44-2Q0-10-44-2Q-62 2-66-10Z"
    scales = "".join(stroke(f"M{x + row % 2 * 12} {-58 + row * 16}q12 18 24 0", "#55341F", 3)
                     for row in range(3) for x in range(-72, 72, 24))
    return (form("M-54-14C-62 40-34 70-9 76L0 87L9 76C34 70 62 40 54-14Z", "#E3993F", LINE, 11)
            + shine(-31, 26, 7, 19, -14) + cord("M0-62Q0-78 14-82", STALK, 10, 5)
            + form(cap, "#94602F", 0) + clipped(path(cap), scales) + path(cap, line=LINE))


def honeycomb():
    def hexagon(radius):
        return polygon(polar(radius, step * 60) for step in range(6))

    centres = [(0, 0)] + [polar(50, 30 + step * 60) for step in range(6)]
    rim = "".join(place(path(hexagon(31), line=2 * LINE), x, y) for x, y in centres)
    cell = (path(hexagon(31), "#FFDF7E") + path(hexagon(21), linear("#D97B0C", "#FFC533"))
            + shine(-7, -4, 3, 7, 30))
    drip = form("M8 58Q22 46 38 58Q30 68 34 82C38 102 8 102 12 82Q16 68 8 58Z", HONEY, 5, 4) + shine(19, 86, 2.5, 5, 0)
    return place(rim + "".join(place(cell, x, y) for x, y in centres) + drip, 0, -10)


def blueberry(x, y, radius, line=LINE):
    eye = place(path(star(10, 5.5), "#2C3576", stroke="#A6B6F7", stroke_width=2), x + radius * 0.2, y - radius * 0.2,
                radius / 34, 15)
    return ball(x, y, radius, "#5468DB", line) + eye


def blueberries():
    return (leaf(4, -38, 78, -32, line=5) + leaf(-6, -40, 66, -142, line=5)
            + blueberry(0, -16, 42) + blueberry(-40, 38, 42) + blueberry(40, 40, 42))


def mushroom():
    cap = "M-82 10C-84-40-44-78 0-78S84-40 82 10C80 28 40 24 0 24S-80 28-82 10Z"
    score = place(path(star(27, 7, 4), CREAM, stroke=CREAM, stroke_width=4), 10, -36, turn=38)
    return (form("M-24 14C-28 40-42 62-32 76Q0 90 32 76C42 62 28 40 24 14Z", "#FBEBC8", LINE, 9)
            + path("M-22 24H22L25 38Q0 44-25 38Z", "#D9BE94")
            + form(cap, "#CF6A32", LINE, 11) + score + shine(-52, -26, 7, 20, 34))


def chestnut():
    nut = "M0-78C14-48 78-36 78 24C78 62 40 76 0 76S-78 62-78 24C-78-36-14-48 0-78Z"
    foot = form("M-84 30Q-56 20-42 34Q-20 22 0 36Q20 22 42 34Q56 20 84 30V90H-84Z", "#F0CF94", 4)
    specks = "".join(circle(x, y, 2.6, "#B98A50") for x, y in [(-44, 52), (-22, 60), (-6, 50), (18, 60), (38, 50)])
    grain = stroke("M12-42Q42-18 42 16M2-36Q14-10 12 18", "#6E3520", 3, opacity=0.6)
    return (form(nut, "#9E4E28", 0, 11) + clipped(path(nut), foot, specks) + grain + path(nut, line=LINE)
            + shine(-40, -10, 8, 22, 42))


def apple():
    fruit = "M0-40C30-64 78-48 76 8C74 52 44 88 18 82Q0 76-18 82C-44 88-74 52-76 8C-78-48-30-64 0-40Z"
    return (form(fruit, "#DE3448", LINE, 12) + clipped(path(fruit), glow(-16, -26, 62, "#FFD45E", 0.85))
            + stroke("M-18-36Q0-24 18-36", "#8E2438", 4) + cord("M0-34Q0-62-12-78", STALK, 7, 5)
            + leaf(2, -58, 62, -24, line=5) + shine(-48, -10, 8, 20, 18) + circle(-52, 22, 4.5, WHITE, opacity=0.8))


def apricot():
    fruit = "M0-50C36-68 72-36 72 10C72 52 34 76 0 82C-34 76-72 52-72 10C-72-36-36-68 0-50Z"
    sun = around(path("M-5-17L0-29L5-17Z", "#FFF3B0"), 8) + circle(0, 0, 13, "#FFF3B0")
    return (leaf(0, -52, 66, -28, line=5) + leaf(0, -52, 52, -150, line=5) + form(fruit, "#FFA928", LINE, 10)
            + clipped(path(oval(0, 12, 68, 64)), glow(40, 36, 58, "#FF5E45", 0.75))
            + stroke("M0-48C28-20 30 36 8 68", "#D9701C", 4.5) + place(sun, -28, 2))


def cloudberry():
    sepals = "".join(leaf(0, 44, 82, turn, "#58B8A0", 5) for turn in (-8, 188, 32, 148))
    beads = [(-22, -48), (22, -48), (-50, -14), (50, -14), (-38, 26), (38, 26), (0, 40), (0, -10)]
    return sepals + "".join(ball(x, y, 29, "#FFB98A" if y < 0 else "#FF9A70", 5) for x, y in beads)


def lantern_cherry():
    husk = "M0-58C40-74 78-40 70 0C62 40 20 58 0 88C-20 58-62 40-70 0C-78-40-40-74 0-58Z"
    side = form("M0-58C-40-74-78-40-70 0C-62 40-20 58 0 88C-14 52-44 28-44-6Q-42-44 0-58Z", "#F4703A", 5, 6) \
        + stroke("M-26-56C-66-40-66 6-36 40", "#FFC27A", 3)
    return (cord("M0-56Q-2-84 30-84", LEAF, 7, 5) + path(husk, "#B8412E") + glow(0, 2, 70, GOLD, 1)
            + ball(0, 2, 31, "#FFE45C", 0) + ellipse(0, 2, 31, 31, stroke=shade(HONEY, 0.1), stroke_width=3)
            + side + place(side, flip=True) + path(husk, line=LINE) + twinkle(10, -6, 13))


BY_STAGE = dict(enumerate([dewdrop, strawberry, acorn, honeycomb, blueberries, mushroom, chestnut, apple, apricot,
                           cloudberry, lantern_cherry], 1))
