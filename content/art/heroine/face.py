"""Miri's expressions, about the centre of a head that is 148 wide."""

from ..kit import INK, WHITE, circle, clipped, ellipse, linear, path, place, radial, rect
from .pen import both_sides, stroke

EYE_X, EYE_Y = 34, 18
EYE_WHITE = "M-17,4 C-18,-13 -9,-20 1,-20 C12,-20 20,-11 19,4 C18,15 11,20 1,20 C-9,20 -16,15 -17,4Z"
LASHES = ("M-18,-2 C-18,-17 -8,-23 2,-23 C9,-23 14,-20 17,-16 L24,-18 L21,-11 L27,-9 L21,-4 L20,3 "
          "C18,-11 11,-17.5 1,-17.5 C-8,-17.5 -15,-13 -18,-2Z")
IRIS = ((0, "#14402F"), (0.35, "#23804A"), (0.7, "#5CC257"), (1, "#C9F27C"))
MOUTH_LINE = "#7A3B3B"
BROW = "#5E5340"


def _eyeball(side, pupil=1.0):
    """The highlights stay at the upper left in both eyes, so only the white and the iris follow `side`."""
    x = -side * 0.5
    iris = (ellipse(x, 1, 15, 19.5, linear(*IRIS), 1.4) + ellipse(x, -1, 7.5 * pupil, 10 * pupil, "#123527")
            + path(f"M{x - 9},10 Q{x},17 {x + 9},10 Q{x},22 {x - 9},10Z", "#F0FFB8", opacity=0.85))
    gleams = ellipse(x - 6, -7.5, 6, 6.5, WHITE) + circle(x + 7, 7, 2.8, WHITE) + circle(x + 7, -8, 1.5, WHITE)
    white = path(EYE_WHITE, linear("#D5DEE6", WHITE, WHITE), transform=f"scale({side} 1)")
    return white + clipped(white, iris) + gleams


def _open_eye(side, pupil=1.0):
    lids = path(LASHES, INK, 0.8) + stroke("M-5,21 Q3,22.5 10,19", "#9A6A5A", 1.4)
    return _eyeball(side, pupil) + place(lids, flip=side < 0)


def _wide_eye(side):
    return place(_open_eye(side, 0.55), 0, -1, 1.07)


def _wistful_eye(side):
    brimming = stroke("M-10,17 Q0,22 10,17", "#DFF6FF", 4) + circle(-8, 5, 2, WHITE) + circle(1, 11, 1.6, WHITE)
    return place(_open_eye(side, 1.2) + brimming, 0, 1, 0.98, side * 7)


def _smiling_eye(side):
    return place(stroke("M-15,7 C-10,-10 11,-10 17,6", width=5) + stroke("M15,1 l8,-3", width=3), flip=side < 0)


def _sleeping_eye(side):
    lashes = stroke("M14,8 l6,4 M7,12 l3,6", width=2.5)
    return place(stroke("M-15,4 C-8,15 10,15 18,3", width=4.5) + lashes, flip=side < 0)


def _winking_eye(side):
    return _open_eye(side) if side < 0 else stroke("M17,-7 Q0,-5 -14,5 Q2,3 18,9", width=4.8)


def _open_mouth(data, tongue_y, teeth=""):
    inside = clipped(path(data), ellipse(0, tongue_y, 9, 7, "#FFA9AC"), teeth)
    return path(data, "#D9606C") + inside + stroke(data, MOUTH_LINE, 1.6)


def _face(eye, brow, mouth, flush=0.6):
    glow = radial((0, "#FF8794", flush), (0.55, "#FF8794", flush * 0.7), (1, "#FF8794", 0))
    cheek = ellipse(47, 43, 19, 12, glow) + stroke("M42,46 l2,-5 M48,46 l2,-5 M54,45 l2,-5", "#F0707F", 1.4)
    eyes = "".join(place(eye(side), side * EYE_X, EYE_Y) for side in (-1, 1))
    return both_sides(cheek + stroke(brow, BROW, 2.2, opacity=0.65)) + eyes + mouth


def calm():
    return _face(_open_eye, "M24,-16 Q35,-20 45,-14", _open_mouth("M-8,44 Q0,46 8,44 C7,55 -7,55 -8,44Z", 54))


def laughing():
    mouth = _open_mouth("M-12,40 Q0,43 12,40 C12,62 -12,62 -12,40Z", 56)
    return _face(_smiling_eye, "M23,-8 Q34,-16 46,-9", mouth, 0.8)


def surprised():
    mouth = _open_mouth("M0,42 C8,42 9,58 0,58 C-9,58 -8,42 0,42Z", 60)
    return _face(_wide_eye, "M23,-18 Q34,-27 46,-19", mouth)


def wistful():
    return _face(_wistful_eye, "M19,-20 Q30,-10 46,-10", stroke("M-5,48 Q0,50.5 5,48", MOUTH_LINE, 2.4), 0.5)


def sleepy():
    mouth = _open_mouth("M0,42 C11,42 10,58 0,58 C-10,58 -11,42 0,42Z", 59)
    tear = ellipse(59, 31, 3.5, 4.5, "#CDEFFF", 1)
    return _face(_sleeping_eye, "M22,-12 Q34,-12 46,-4", mouth + tear)


def proud():
    mouth = _open_mouth("M-10,44 Q2,45 12,40 C12,57 -7,59 -10,44Z", 58, rect(-12, 38, 26, 9, WHITE))
    return _face(_winking_eye, "M22,-11 Q34,-19 46,-17", mouth, 0.7)


def content():
    return _face(_sleeping_eye, "M23,-5 Q34,-10 46,-4", stroke("M-7,45 Q0,52 7,45", MOUTH_LINE, 2.4), 0.8)


def munching():
    mouth = stroke("M-10,44 Q-5,52 0,45 Q5,52 10,44", MOUTH_LINE, 2.6)
    return _face(_smiling_eye, "M23,-8 Q34,-16 46,-9", mouth, 0.95)


NUMBERED = {1: calm, 2: laughing, 3: surprised, 4: wistful, 5: sleepy, 6: proud}
