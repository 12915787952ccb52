"""The special dishes. The origin is the middle of the plate, and each is about 280 wide and 220 tall."""

from dataclasses import dataclass

from ..kit import (CREAM, GOLD, INK, WHITE, WOOD, circle, clipped, define, ellipse, form, glow, group, light, path,
                   place, rect)
from ..props import (around, ball, blossom, box, cord, ground_shadow, leaf, oval, scallops, shine, silhouette, stroke,
                     twinkle)
from . import fruits
from .fruits import HONEY

LINE = 4.5
SPONGE = "#FBD983"
CRUST = "#E5A552"
WHIPPED = "#FFFBF0"


@dataclass(frozen=True)
class Dish:
    """`food` stands on `under` and behind `over`; the first bite goes at `bite` and shows the colour `inside`."""

    under: str
    food: str
    inside: str
    bite: tuple
    over: str = ""

    def whole(self):
        return self.under + self.food + self.over

    def bitten(self):
        def teeth(margin, colour):
            marks = [(-30, -22), (-22, 14), (12, 28), (50, 34), (0, -4), (40, 0), (-2, -46), (32, -36)]
            return place("".join(circle(x, y, 27 + margin, colour) for x, y in marks), *self.bite)

        wound = group(teeth(12, self.inside), teeth(LINE, INK), mask=define("mask", silhouette(self.food, WHITE)))
        left = group(self.food, wound, mask=define("mask", rect(-200, -300, 400, 400, WHITE) + teeth(0, "#000000")))
        crumbs = "".join(circle(self.bite[0] + x, self.bite[1] + y, size, self.inside, 2.5)
                         for x, y, size in [(4, -14, 7), (32, -32, 5), (36, 6, 6), (-16, -42, 4.5)])
        return self.under + left + self.over + crumbs


def plate(colour):
    return (ground_shadow(0, 24, 140) + form(oval(0, 0, 144, 38), WHITE, LINE, 6)
            + ellipse(0, -2, 128, 29, stroke=colour, stroke_width=6))


def drum(radius, top, bottom):
    """The outline of a round cake seen from a little above."""
    arc = f"A{radius} {radius * 0.27} 0 0 0"
    return f"M{-radius} {top}V{bottom}{arc} {radius} {bottom}V{top}{arc} {-radius} {top}Z"


def icing(radius, y, colour):
    drips = "c0 26-16 30-20 16c-4 34-28 36-32 10c-6 18-26 20-32 4c-4 36-30 36-34 0c-6 14-24 12-30-4" \
            "c-4 28-28 24-32-10c-4 14-20 10-20-16"
    return place(form(f"M-100 0A100 27 0 0 1 100 0q0 14 0 6{drips}Z", colour, LINE * 100 / radius, 5)
                 + shine(-56, 2, 20, 5, 8), 0, y, radius / 100)


def cream(x, y, scale):
    swirl = "M-26 0C-36-14-22-24-14-26C-12-38 2-36 4-48C16-40 20-32 17-25C30-20 34-8 26 0Q0 12-26 0Z"
    return place(form(swirl, WHIPPED, 3.5 / scale, 4) + stroke("M-14-25Q0-16 16-24", "#D9C7AE", 3), x, y, scale)


def steam(y):
    return "".join(stroke(f"M{x} {y + lift}c-16-16 16-26 0-46", WHITE, 8, opacity=0.75)
                   for x, lift in [(-56, 8), (-8, -6)])


def dew_jelly():
    mould = "M-104-6C-100-60-88-110-70-134Q-56-152-34-146Q0-162 34-146Q56-152 70-134C88-110 100-60 104-6" \
            "Q90 16 58 10Q30 28 0 18Q-30 28-58 10Q-90 16-104-6Z"
    flutes = stroke("M-36-128Q-54-60-57 4M0-124V12M36-128Q54-60 57 4M-68-132Q0-108 68-132", "#DDF8FF", 4, opacity=0.8)
    food = (form(mould, "#6FD0F2", LINE, 12) + blossom(-26, -52, 22, "#FFE3F0", 0) + blossom(34, -80, 15, WHITE, 0)
            + blossom(42, -28, 17, "#FFF6C8", 0) + flutes + shine(-73, -76, 7, 34, 13)
            + leaf(0, -142, 56, -160) + place(fruits.dewdrop(), 4, -172, 0.46))
    return Dish(plate("#9AD9F0"), food, "#CFF3FF", (74, -116))


def shortcake():
    body = drum(104, -112, -12)
    berries = "".join(ellipse(x, -40 - x * x / 420, 13, 11, "#F2453D") for x in range(-84, 85, 42))
    filling = stroke("M-108-66A108 28 0 0 0 108-66", WHIPPED, 28) + berries
    food = (form(body, SPONGE, 0, 9) + clipped(path(body), filling) + path(body, line=LINE) + icing(106, -116, WHIPPED)
            + cream(-66, -114, 0.8) + cream(66, -114, 0.8) + place(fruits.strawberry(), 0, -156, 0.6, 8))
    return Dish(plate("#F7A8B0"), food, "#FFEDB8", (84, -104))


def pancakes():
    stack = "".join(form(box(-106 + lean, y, 212, 52, 26), "#FAD88E", LINE, 6)
                    + form(oval(lean, y + 12, 96, 19), "#D98E3F", 0, 3)
                    for lean, y in [(0, -34), (-5, -66), (4, -98), (-2, -130)])
    butter = place(form(box(-24, -16, 48, 28, 7), "#FFF0A0", 4, 5), -26, -134, 1, -8)
    food = stack + icing(78, -122, "#B8611F") + butter + place(fruits.acorn(), 30, -160, 0.5, 18)
    return Dish(plate("#B5D68A"), food, "#FFF0C4", (88, -92))


def honey_toast():
    loaf = form("M-90-122L30-104L92-132V-20L30 20L-90 0Z", CRUST, LINE, 8) + path("M30-104L92-132V-20L30 20Z",
                                                                                "#BF7C3A", LINE)
    top = form("M-90-122L-24-150L92-132L30-104Z", "#FFE9B0", LINE, 3)
    honey = form("M-74-124Q-10-150 66-130L54-112V-78C54-62 36-62 36-78V-94Q20-100 14-88V-38C14-18-10-18-10-38V-84"
                 "Q-24-100-34-88V-70C-34-52-56-54-56-72V-104Z", HONEY, 3.5, 4) + shine(-2, -52, 3, 14, 0)
    food = loaf + top + honey + ball(-18, -154, 36, "#FFF6DC", LINE) + place(fruits.honeycomb(), 36, -160, 0.48, 14)
    return Dish(plate("#8FD3B0"), food, "#FFF0C4", (82, -84), blossom(-98, 2, 22))


def pastry_case(colour):
    flutes = "".join(stroke(f"M{x} -50L{x * 0.86} {14 - x * x / 520}", "#B9772F", 3.5) for x in range(-100, 101, 25))
    return (form("M-126-66L-104-4Q0 44 104-4L126-66Z", colour, LINE) + flutes
            + place(form(scallops(120, 42, 20), light(colour, 0.25), LINE, 5), 0, -68))


def blueberry_tart():
    rows = [(-96, (-54, -18, 18, 54)), (-76, (-82, 82)), (-64, (-52, -17, 18, 53)), (-122, (-34, 34)), (-102, (0,))]
    heap = "".join(fruits.blueberry(x, y, 22, 3.5) for y, row in rows for x in row)
    food = (pastry_case(CRUST) + ellipse(0, -68, 104, 32, "#6B4BB0", 3) + heap + leaf(4, -150, 54, -36)
            + cream(0, -128, 1.15))
    return Dish(plate("#A9B8F5"), food, "#B79BE8", (96, -76))


def stew():
    pot = "M-118-98C-122-20-80 24 0 24S122-20 118-98A118 34 0 0 1-118-98Z"
    under = (ground_shadow(0, 22, 120) + cord("M-112-74C-152-84-150-36-106-40M112-74C152-84 150-36 106-40",
                                             "#4E9C94", 11, 4)
             + ellipse(0, -98, 118, 38, CREAM, LINE) + ellipse(0, -92, 104, 28, "#EBB765", 3) + steam(-160))
    carrots = "".join(form(oval(x, y, 15, 10), "#F58634", 3, 3) for x, y in [(-78, -88), (6, -74)])
    food = (cord("M56-96L104-184", WOOD, 13, 4) + place(fruits.mushroom(), -36, -112, 0.52, -14)
            + place(fruits.mushroom(), 44, -104, 0.44, 16) + carrots + ball(-40, -72, 8, "#8BCB5A", 2.5)
            + ball(80, -84, 8, "#8BCB5A", 2.5))
    trim = "".join(blossom(x, -18 - x * x / 340, 15, CREAM, 0) for x in (-72, -25, 25, 72))
    return Dish(under, food, "#FBEBC8", (74, -146), form(pot, "#4E9C94", LINE, 11) + trim)


def chestnut_cake():
    mound = "M-88-48C-90-110-44-160 0-160S90-110 88-48Q0-14-88-48Z"
    piping = "".join(cord(f"M-100 {y + 12}Q0 {y + 38} 100 {y - 14}", "#D9A873", 10, 1.2) for y in range(-176, -40, 14))
    food = (form(drum(96, -48, -8), CRUST, LINE) + form(oval(0, -48, 102, 28), WHIPPED, LINE, 4)
            + path(mound, "#A9713F") + clipped(path(mound), piping, glow(-30, -140, 60, WHITE, 0.7),
                                               glow(84, -50, 80, "#6E3520", 0.45))
            + path(mound, line=LINE) + place(fruits.chestnut(), 0, -178, 0.48, 8))
    return Dish(plate("#C3A8EA"), food, WHIPPED, (72, -104))


def apple_pie():
    dome = "M-106-66C-90-150 90-150 106-66C70-26-70-26-106-66Z"
    strips = "".join(cord(f"M{x - 50 * side} -150Q{x + 10 * side} -110 {x + 36 * side} -26", "#F7CC7E", 15, 2.5)
                     for side in (1, -1) for x in range(-96, 97, 48))
    food = (pastry_case("#DB9645") + path(dome, "#C9502F")
            + clipped(path(dome), strips, glow(-40, -110, 60, WHITE, 0.4))
            + path(dome, line=LINE) + place(fruits.apple(), 14, -152, 0.46, 8))
    return Dish(plate("#F5A3C0") + place(steam(-140), -30), food, "#FFDD85", (94, -80))


def sun_cake():
    sun = around(form("M-13-34Q-10-54 0-64Q10-54 13-34Z", GOLD, 3.5, 3), 10) + ball(0, 0, 38, "#FF9F2E", LINE)
    smile = stroke("M-20-2q6-9 12 0M8-2q6-9 12 0M-10 12q10 11 20 0", INK, 3.5)
    pearls = "".join(ball(x, 14 - x * x / 440, 10, WHIPPED, 3) for x in range(-100, 101, 20))
    food = (form(drum(108, -86, -12), "#FFF0C8", LINE, 9) + pearls + icing(110, -90, "#FFB43A")
            + place(sun + smile, 0, -150) + place(fruits.apricot(), -70, -104, 0.34, -12)
            + place(fruits.apricot(), 70, -104, 0.34, 12))
    return Dish(plate(GOLD), food, SPONGE, (96, -92))


def cloud_floss():
    puffs = [(-58, -104, 52, 36, "#BDEBF2"), (58, -108, 52, 38, "#FFD9BF"), (0, -152, 62, 42, "#FFC9DD"),
             (0, -92, 60, 32, "#FFF4F6")]
    floss = "".join(place(form(scallops(wide, tall, 8), colour, 4, 7)
                          + stroke("M-24 0c-2-20 30-22 30-4c0 10-14 10-14 2", WHITE, 4), x, y)
                    for x, y, wide, tall, colour in puffs)
    cup = (form("M-12-14Q-12 6-46 14Q0 32 46 14Q12 6 12-14Z", "#7FD3DA", LINE, 4)
           + form("M-92-74Q0-50 92-74C82-22 40-8 0-8S-82-22-92-74Z", "#7FD3DA", LINE, 8) + shine(-54, -44, 5, 15, -50))
    food = floss + place(fruits.cloudberry(), -44, -178, 0.38, -16) + twinkle(40, -166, 13)
    return Dish(ground_shadow(0, 22, 80), food, WHITE, (80, -152), cup)


def moon_dumplings():
    stand = (ground_shadow(0, 24, 110) + form("M-72-20H72L86 24H-86Z", "#4A509E", LINE) + twinkle(0, 6, 13, GOLD)
             + form(box(-128, -38, 256, 26, 10), "#6B72C9", LINE, 5))
    moon = form("M14-46A46 46 0 1 0 46 16A37 37 0 0 1 14-46Z", "#FFE07A", 4, 5)
    colours = ["#FFFAF0", "#E3DBFA", "#FFFAF0", "#FFD9E2", "#FFFAF0", "#FFE58F"]
    spots = [(-70, -68), (70, -68), (0, -66), (-36, -122), (36, -122), (0, -174)]
    food = "".join(ball(x, y, 36, colour, LINE) for (x, y), colour in reversed(list(zip(spots, colours))))
    return Dish(glow(-66, -184, 46, GOLD, 0.6) + place(moon, -66, -186, 0.62) + stand, food, "#C98A9A", (62, -122),
                place(fruits.lantern_cherry(), 112, -10, 0.4, -14))


BY_STAGE = dict(enumerate([dew_jelly, shortcake, pancakes, honey_toast, blueberry_tart, stew, chestnut_cake, apple_pie,
                           sun_cake, cloud_floss, moon_dumplings], 1))
