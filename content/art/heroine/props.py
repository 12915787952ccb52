"""What Miri carries, and the small creatures that keep her company. Things she holds have their grip at the origin."""

from ..kit import CREAM, GOLD, INK, WHITE, WOOD, circle, ellipse, light, path, place, radial, rect
from ..props import around, cord, oval
from . import flora
from .pen import FINE, both_sides, dots, shadow, solid, stroke, symmetric

TIN = "#A9C6CC"
LEATHER = "#A96B43"


def bee():
    wing = ellipse(0, -9, 5.5, 9, "#EAF8FF", 1.8)
    body = solid(oval(0, 0, 14, 11), "#FFD23F", stroke("M1,-12 q3,12 0,24 M9,-12 q3,12 0,24", "#6A4A2E", 4), depth=2,
                 line=2.2)
    face = circle(-7, -2, 1.8, INK) + stroke("M-11,3 q2,2 4,1", width=1.2)
    return place(wing, 4, -7, turn=28) + place(wing, -1, -8, turn=-12) + body + face


def snail():
    foot = solid("M18,0 H-14 C-22,0 -25,-10 -23,-18 C-20,-26 -10,-24 -10,-14 L10,-8Z", "#FFF0C2", depth=2, line=FINE)
    feelers = stroke("M-20,-23 l-3,-7 M-14,-23 l2,-7", width=1.6) + dots(INK, 1.8, (-23, -30), (-12, -30), (-18, -15))
    whorl = stroke("M3,-15 c4,0 3,-6 -1,-5 c-7,1 -6,11 1,11 c9,0 11,-13 3,-17", "#B5623A", 1.8)
    return foot + feelers + solid(oval(3, -16, 14, 14), "#F7AE6B", whorl, depth=3, line=FINE)


def watering_can():
    spout = solid("M-22,52 L-44,22 L-39,17 L-20,36Z", TIN, depth=2, line=2.4)
    rose = place(solid("M-4,4 L-11,-8 Q0,-14 11,-8 L4,4Z", GOLD, depth=2, line=2.4), -42, 19, turn=-38)
    bands = stroke("M-26,25 Q0,31 26,25 M-28,55 Q0,62 28,55", shadow(TIN), 2.5) + stroke("M-16,33 v17", WHITE, 3)
    can = solid(symmetric("M0,16 Q16,16 22,19 L26,60 Q16,66 0,66"), TIN, bands)
    return cord("M-17,20 C-18,-6 18,-6 17,20", TIN, 3.5, 2.4) + spout + rose + can + place(flora.daisy(), 2, 43, 0.7)


def notebook():
    pages = rect(-20, -25, 46, 56, CREAM, 2.2, 3) + path("M8,30 v13 l4,-4 l4,4 v-13Z", "#E8604C", 1.6)
    label = rect(-11, -18, 26, 28, CREAM, 1.5, 4) + place(flora.leaf(), 0, 7, 0.55, 14)
    return pages + solid("M-24,-28 H22 V27 H-24Z", "#5E8F6A", rect(-24, -28, 8, 56, LEATHER), depth=3, line=2.6) + label


def quill():
    barbs = stroke("M2,-24 l9,-8 M3,-34 l9,-8 M2,-28 l-6,-7", "#C9B8E6", 1.5)
    vane = solid("M0,-12 C-12,-28 -4,-52 14,-62 C20,-42 16,-22 0,-12Z", WHITE, barbs, depth=2, line=2.2)
    return vane + stroke("M-2,18 Q0,-24 9,-48")


def keys():
    key = cord("M0,13 V38 M0,30 h7 M0,37 h8", GOLD, 3, 1.8) + cord(oval(0, 7, 5.5, 5.5), GOLD, 2.6, 1.8)
    hanging = "".join(place(key, x, 22, size, turn) for x, size, turn in ((-8, 0.85, 24), (8, 0.85, -24), (0, 1.1, 0)))
    return cord(oval(0, 11, 14, 14), "#D9A441", 2.6, FINE) + hanging


def apricot_basket():
    apricot = solid(oval(0, 0, 10, 10), "#FFB347", stroke("M1,-9 q4,8 0,17", "#EE8A3C", 1.4), tip="#FF8F5A", depth=2,
                    line=FINE)
    fruit = "".join(place(apricot, x, y) for x, y in ((0, 24), (-15, 29), (15, 29)))
    weave = stroke("M-30,44 H30 M-30,52 H30 M-16,34 l3,30 M0,34 v30 M16,34 l-3,30", shadow(WOOD), 1.6)
    basket = solid(symmetric("M0,35 L28,34 C28,52 22,61 0,61"), light(WOOD, 0.25), weave)
    return cord("M-25,36 C-26,-12 26,-12 25,36", WOOD, 3, 2.2) + fruit + basket + cord("M-28,35 H28", WOOD, 4, 2.2)


def dandelion_clock(radius):
    rim = "".join(place(path(oval(0, -radius + 11, 11, 11), WHITE), turn=turn) for turn in range(0, 360, 18))
    edge = around(circle(0, -radius + 11, 11, WHITE, 5), 20)
    fluff = circle(0, 0, radius - 8, radial("#CDEBEA", "#EFFAF8", WHITE))
    seed = place(flora.dandelion_seed("#8FC4C6"), 0, -radius + 17, 0.85)
    spokes = around(stroke(f"M0,0 V{34 - radius}", "#8FC4C6", 1.2) + seed, 13)
    return edge + rim + fluff + spokes + solid(oval(0, 0, 7, 7), "#C8B27A", depth=2, line=FINE)


def satchel():
    letter = place(rect(-11, -24, 24, 18, CREAM, 1.8, 2), turn=-12)
    flap = solid(symmetric("M0,-14 L22,-14 C23,2 14,6 0,7"), light(LEATHER, 0.2), depth=2, line=2.2)
    bag = solid(symmetric("M0,-14 L21,-14 C26,14 22,20 0,20"), LEATHER, depth=3, line=2.6)
    return letter + bag + flap + circle(0, 6, 3.8, GOLD, 1.8)


def spectacles():
    lens = cord(oval(34, 19, 27, 26), "#D9A441", 2.2, 1.2) + cord("M61,14 L74,9", "#D9A441", 2, 1.2)
    return both_sides(circle(34, 19, 26, WHITE, opacity=0.25) + lens) + cord("M-7,15 Q0,10 7,15", "#D9A441", 2, 1.2)
