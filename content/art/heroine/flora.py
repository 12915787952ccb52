"""Leaves, flowers and small shining things. Each grows upwards from, or is centred on, the origin."""

from ..kit import CREAM, GOLD, LEAF, WHITE, circle, ellipse, glow, light, linear, path, place, radial, shade
from ..props import around, cord, oval
from .pen import FINE, LINE, both_sides, dots, shadow, solid, stroke, symmetric

SPRING_GREEN = "#9BD865"
LAMPLIGHT = "#FFE9A0"


def leaf(colour=LEAF, line=FINE):
    veins = stroke("M0,-2 V-30 M0,-11 L-6,-18 M0,-17 L6,-24", light(colour, 0.55), 1.5)
    return solid(symmetric("M0,0 C17,-6 16,-28 0,-42"), colour, veins, depth=3, line=line)


def sprout():
    """The curl that Miri wears at every stage."""
    curl = cord("M0,2 C-5,-14 -6,-32 8,-36 C22,-39 25,-21 14,-20 C9,-20 8,-25 11,-27", SPRING_GREEN, 4.5, 2.6)
    return place(leaf(SPRING_GREEN, 4), -3, -12, 0.62, -58) + curl


def petal(length, width, colour, root=None, line=FINE):
    """A pointed petal."""
    data = symmetric(f"M0,0 C{width},{-length * 0.2:g} {width},{-length * 0.75:g} 0,{-length}")
    crease = stroke(f"M0,{-length * 0.2:g} V{-length * 0.62:g}", shadow(colour), 1.5)
    return solid(data, colour, crease, tip=root, depth=2.5, line=line)


def round_petal(colour, root, line=FINE):
    """A broad, notched petal, 30 long."""
    return path(symmetric("M0,0 C14,-4 24,-20 14,-28 C9,-32 3,-31 0,-29"), linear(light(colour), colour, root), line)


def clover_leaf(colour, line=FINE):
    mark = stroke("M-14,-24 Q-6,-25 0,-18 Q6,-25 14,-24", light(colour, 0.6), 3.5)
    rib = stroke("M0,-3 V-35", shade(colour), 1.2)
    return solid(symmetric("M0,0 C10,-8 27,-22 23,-36 C20,-47 5,-48 0,-39"), colour, mark, rib, depth=3, line=line)


def clover(colour, line=FINE):
    return around(clover_leaf(colour, line), 4, 45)


def clover_blossom():
    rows = ((24, "#FFFFFF", 13), (17, "#FFEFF2", 10), (10, "#FBD3DC", 6))
    return "".join(around(petal(length, 7, colour, line=1.5), count, length) for length, colour, count in rows)


def daisy(colour=WHITE, line=FINE):
    return around(ellipse(0, -9, 5.5, 7.5, colour, line), 5) + circle(0, 0, 4.5, GOLD, line)


def poppy(colour):
    stamens = around(stroke("M0,0 V-11", width=1.3) + circle(0, -12, 1.7, GOLD), 10)
    petals = around(round_petal(colour, shade(colour, 0.4)), 5, 10)
    return petals + stamens + circle(0, 0, 6.5, "#43364E") + circle(-2, -2, 2, "#8FA98A")


def camellia(colour, line=FINE):
    inner = place(around(round_petal(light(colour, 0.3), colour, line * 1.3), 5, 36), scale=0.66)
    heart = circle(0, 0, 7, GOLD, line * 0.8) + around(circle(0, -3.8, 1.3, CREAM), 6)
    return around(round_petal(colour, shadow(colour), line), 5) + inner + heart


def sunflower(line=FINE):
    petals = around(petal(34, 9, "#F5A623", line=line), 11, 16) + around(petal(32, 9, "#FFD23F", line=line), 11)
    seeds = around(circle(0, -9, 1.3, "#E2A857"), 10) + around(circle(0, -4, 1.3, "#E2A857"), 5)
    return petals + solid(oval(0, 0, 14, 14), "#8A5630", seeds, depth=3, line=line)


def wisteria(colour):
    """A raceme that hangs down from the origin."""
    rows = ((56, 0.4, (0,)), (46, 0.5, (-28, 28)), (36, 0.62, (-44, 44, 0)), (24, 0.76, (-36, 36)),
            (12, 0.88, (-52, 52, 0)), (0, 1, (-62, 62, -20, 20)))
    return "".join(place(petal(20, 10, light(colour, 0.8 - y / 70), colour, 1.4 / size), 0, y, size, 180 + turn)
                   for y, size, turns in rows for turn in turns)


def dandelion_seed(colour=WHITE):
    tuft = "".join(place(stroke("M0,0 V-13", colour, 1.5) + circle(0, -13, 1.4, colour), turn=turn)
                   for turn in range(-75, 76, 25))
    return stroke("M0,0 V17", colour, 1.5) + ellipse(0, 20, 2.2, 4.5, "#B9834F") + tuft


def moonflower_lamp():
    """A glowing trumpet that hangs from the origin."""
    bell = symmetric("M0,4 C15,4 17,20 18,30 C19,39 25,44 31,44 C27,54 16,54 11,49 Q7,57 0,59")
    ribs = both_sides(stroke("M5,10 Q11,30 11,49", "#EBC66A", 1.5))
    calyx = "".join(place(leaf("#6FB79A", 4), 0, 1, 0.45, turn) for turn in (130, 230, 180))
    shell = path(bell, radial(WHITE, "#FFF8D2", "#FFDF86", centre=(0.5, 0.7), radius=0.7), 2.5)
    return circle(0, 58, 8, WHITE, FINE) + shell + ribs + calyx


def sparkle(colour=WHITE):
    return path("M0,-10 Q1.5,-1.5 10,0 Q1.5,1.5 0,10 Q-1.5,1.5 -10,0 Q-1.5,-1.5 0,-10Z", colour)


def star(colour=GOLD, line=0):
    return path(symmetric("M0,-10 L3.2,-3.8 L10,-2.8 L5,2 L6.2,9 L0,5.6"), colour, line)


def firefly():
    return glow(0, 0, 14, LAMPLIGHT) + dots("#FFFDE8", 2.6, (0, 0))


def dewdrop():
    gleam = ellipse(-3.5, 2, 2, 3.5, WHITE)
    return path(symmetric("M0,-15 C3,-8 10,-3 10,4 C10,10 5,13 0,13"), linear("#E6FAFF", "#7CC8F0"), FINE) + gleam


def heart(colour="#F7809B"):
    return solid(symmetric("M0,-5 C4,-14 15,-11 14,-2 C13,5 5,10 0,14"), colour, depth=2, line=LINE * 0.7)
