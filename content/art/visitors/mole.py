"""The mole who pops out of a hanging flowerpot to wave a flag, in a picture of 150 x 180."""

from ..kit import BLUSH, CREAM, GOLD, INK, WHITE, WOOD, circle, clipped, ellipse, form, path, place, rect
from ..props import ball, blossom, box, cord, oval, stroke

LINE = 3.2
FUR = "#7C7490"
PAW = "#FBC4B8"
CLAY = "#D9794A"
# For each frame: how far he is sunk in the pot, and the flag's lean, or None while it is put away.
POSES = {1: (62, None), 2: (26, None), 3: (0, 4), 4: (-3, -14), 5: (0, 8), 6: (-3, -14), 7: (30, None)}


def _flag(lean):
    cloth = form("M0-92Q12-98 22-92T42-92V-60Q32-54 22-60T0-60Z", GOLD, LINE, 3) + path("M14-85L30-76L14-67Z", WHITE, 2)
    return place(cord("M0 6V-94", WOOD, 3.5, 2.2) + cloth + form(oval(0, -12, 9), PAW, 2.6, 2), 94, 114, 0.98, lean)


def _mole():
    spectacles = "".join(circle(x, 76, 10, "#EAF8FF", 2.4) + circle(x, 77, 3.6, INK) + circle(x - 1, 75.5, 1.2, WHITE)
                         for x in (46, 72))
    return (form("M26 140V86C26 40 92 40 92 86V140Z", FUR, LINE, 6) + ellipse(59, 126, 21, 20, "#B9B2C9")
            + ellipse(35, 93, 6, 4, BLUSH) + ellipse(83, 93, 6, 4, BLUSH) + spectacles
            + ellipse(59, 95, 14, 10, "#E5DFEC") + rect(55, 98, 8, 8, WHITE, 1.6, 2)
            + stroke("M50 96q9 6 18 0", INK, 2) + ball(59, 88, 6.5, "#F7879B", 2.2)
            + cord("M58 52Q56 46 52 42", "#6DB85C", 2.5, 1.8) + blossom(50, 38, 12, line=2))


def _hanger():
    return (cord("M20 120Q24 60 62 24Q100 60 104 120", "#E3C08A", 2.5, 1.6)
            + cord("M62 24V18C74 16 70 2 59 6", GOLD, 3, 2))


def mole(frame):
    sunk, lean = POSES[frame]
    pot = (form("M24 132H100L91 170Q62 177 33 170Z", CLAY, LINE, 6) + form(box(16, 118, 92, 20, 6), CLAY, LINE, 4)
           + stroke("M36 153l9-6 8 8 9-8 9 8 8-8 9 6", CREAM, 3))
    paw = form(oval(34, 118, 10, 7), PAW, 2.6, 2) if sunk < 40 else ""
    flag = "" if lean is None else _flag(lean)
    return _hanger() + clipped(rect(0, 0, 150, 130), place(_mole(), 3, sunk)) + pot + paw + flag
