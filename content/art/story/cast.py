"""Those who appear only in the endings. Each stands on the origin."""

from ..heroine import face, flora
from ..heroine.anatomy import Hair, arm, boot, closed_hand, leg
from ..heroine.figure import ground_shadow
from ..heroine.pen import both_sides, dots, solid, stroke, symmetric
from ..kit import ACCENTS, CREAM, GOLD, circle, glow, path, place, rect
from ..props import oval


def new_seed():
    """The little sister, asleep in a shell that is still whole."""
    gleam = stroke("M-30,-66 Q-22,-84 -10,-92", CREAM, 5)
    shell = solid(symmetric("M0,-112 C22,-96 52,-76 52,-40 C52,-10 28,2 0,2"), "#EDBB78", gleam, tip="#F9DBA6")
    return glow(0, -50, 120, flora.LAMPLIGHT) + shell + place(face.content(), 0, -56, 0.62)


def lost_girl():
    red, hair = "#D9534A", Hair("#B07A52", "#8A5638")
    fringe = ((-64, 46), (-58, -12), (-44, -6), (-32, -24), (-16, -6), (-2, -26), (12, -6), (28, -24), (44, -6),
              (58, -12), (64, 46))
    bunches = both_sides(hair.lock(((60, 30), (100, 40), (96, 70), (84, 92)), 26))
    knit = stroke("M-70,-66 l14,-10 14,10 14,-10 14,10 14,-10 14,10 14,-10 14,10 14,-10 14,10", CREAM, 4)
    hat = (solid(oval(0, -112, 20, 19), CREAM) + solid(symmetric("M0,-102 C50,-102 80,-72 84,-30 L0,-40"), red, knit)
           + solid(symmetric("M0,-56 Q54,-54 86,-38 Q92,-26 86,-14 Q54,-30 0,-32"), CREAM))
    head = bunches + hair.head(fringe, ears=False) + hat + face.laughing()
    coat = solid(symmetric("M0,0 L20,0 C34,20 42,50 46,78 Q24,88 0,88"), red, stroke("M-46,74 Q0,92 46,74", CREAM, 9),
                 dots(GOLD, 3.5, (0, 36), (0, 54), line=1.5))
    arms = (arm(((-24, 16), (-36, 40), (-46, 54)), closed_hand, red)
            + arm(((24, 16), (40, 38), (58, 44)), closed_hand, red))
    legs = both_sides(leg(((16, 70), (16, 90), (16, 104)), "#5A5470") + place(boot("#8A5638", 22), 17, 120))
    return ground_shadow(76) + place(legs + coat + arms + place(head, 0, -62, 0.92, 6), 0, -120)


def letter():
    """Granny's letter, about its centre."""
    return (rect(-34, -23, 68, 46, CREAM, 3, 4) + path("M-33,-21 L0,6 L33,-21", line=2.2)
            + circle(0, 5, 8, ACCENTS[6], 2))
