"""Burr the postman and his two cousins, facing right in a picture of 150 x 180."""

from dataclasses import dataclass

from ..kit import BLUSH, CREAM, GOLD, INK, WHITE, circle, ellipse, form, light, path, place, rect, shade
from ..props import ball, box, cord, ground_shadow, oval, polar, shine, stroke, twinkle

LINE = 3.2
STANDING, STRIDING, WAVING = 1, 2, 3


@dataclass(frozen=True)
class Look:
    spines: str
    fur: str
    uniform: str
    sparkles: bool = False


LOOKS = {1: Look("#96603A", "#FCE3BC", "#3F7FC4"), 2: Look("#DDEBF7", "#FFFAF2", "#D9534A"),
         3: Look("#F7BC2F", "#FFF1CC", "#7B5CC4", sparkles=True)}


def _spines(reach, colour, line):
    def point(radius, degrees):
        x, y = polar(radius, degrees)
        return f"{x * 0.9:.1f} {y * 1.08:.1f}"

    tufts = "".join(f"Q{point(reach * 0.96, turn - 3)} {point(reach, turn - 17)}"
                    f"Q{point(reach * 0.86, turn - 17)} {point(reach * 0.79, turn - 21)}"
                    for turn in range(42, -130, -21))
    return place(form(f"M{point(reach * 0.79, 42)}{tufts}L24 30Z", colour, line, 5), 66, 100)


def _satchel():
    letter = place(rect(-12, -9, 24, 18, WHITE, 2.2, 2) + path("M-11-8L0 1L11-8", line=1.8), 50, 121, turn=-14)
    return (cord("M54 128L92 104", "#C4583A", 4, 2) + letter + form(box(33, 124, 38, 30, 8), "#D9703F", LINE, 4)
            + path("M34 131Q52 148 70 131", line=2.4) + circle(52, 140, 3.6, GOLD, 1.8))


def _head(look, laughing):
    face = "M56 78C54 52 74 42 92 44C110 46 116 62 122 70Q130 74 137 74C138 94 116 110 90 110C70 110 57 98 56 78Z"
    if laughing:
        eyes = stroke("M82 76q6-9 12 0M106 71q4-7 8 0", INK, 3)
        mouth = path("M101 90Q110 93 119 89Q116 101 109 101Q103 100 101 90Z", "#E0606A", 2.2)
    else:
        eyes = "".join(ellipse(x, y, size, 7, INK) + circle(x - 1, y - 2.8, 2.2, WHITE)
                       for x, y, size in [(88, 74, 5.4), (110, 70, 4.2)])
        mouth = stroke("M103 91q7 7 15 0", INK, 2.4)
    cap = (form("M16-2Q36-2 42 8Q24 12 2 6Z", shade(look.uniform, 0.4), LINE, 2)
           + form("M-24 4L-28-16Q-2-32 26-19L23 3Q0 10-24 4Z", look.uniform, LINE, 4)
           + stroke("M-22-2Q0 3 21-3", CREAM, 3) + circle(6, -13, 4.6, GOLD, 1.8))
    return (form(face, look.fur, LINE, 4) + form(oval(59, 66, 10), look.fur, LINE, 2) + circle(60, 67, 4.5, BLUSH)
            + ellipse(80, 89, 8.5, 5.5, BLUSH, opacity=0.85) + eyes + mouth + ball(136, 75, 6.5, "#4A3A3A", 2)
            + place(cap, 88, 43, turn=-6))


def burr(look_number, pose):
    look = LOOKS[look_number]
    paw = shade(look.fur, 0.1)
    steps = [(60, 162, 24), (98, 161, -22)] if pose == STRIDING else [(68, 166, 0), (92, 166, 0)]
    feet = "".join(place(form(oval(2, 0, 13, 7), "#B9805A", LINE, 2), x, y, turn=turn) for x, y, turn in steps)
    far_arm = {STANDING: "M102 120L113 132", STRIDING: "M102 120L120 122", WAVING: "M102 122Q124 122 133 106"}[pose]
    greeting = stroke("M141 97q5 6 4 14", INK, 2) if pose == WAVING else ""
    body = (_spines(66, look.spines, LINE) + _spines(50, light(look.spines, 0.15), 1.4)
            + cord(far_arm, paw, 10) + form(oval(80, 128, 31, 35), look.fur, LINE, 5)
            + shine(88, 136, 15, 19, 0, 0.55) + _satchel() + cord("M72 118L79 131", look.fur, 10, 2.6)
            + _head(look, pose == WAVING) + greeting)
    glints = [(20, 30 + pose * 4, 10), (134, 150 - pose * 3, 7)] if look.sparkles else []
    return (ground_shadow(76, 171, 48) + feet + place(body, 0, -4 if pose == STRIDING else 0)
            + "".join(twinkle(x, y, size, "#FFF6C0", 1.6) for x, y, size in glints))
