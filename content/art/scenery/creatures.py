"""The small animals that come back to the garden. All face left."""

from ..kit import CREAM, GOLD, INK, WHITE, circle, clipped, ellipse, path
from ..props import stroke
from .brush import mirrored, solid, toned


def robin():
    body = "M-20-44C-14-62 12-58 14-40Q24-30 44-38L38-24C24 2-32 2-20-44Z"
    breast = ellipse(-4, -8, 22, 12, CREAM) + ellipse(-15, -32, 17, 20, "#F2803F")
    return (stroke("M-4-10V0M5-10V0", "#6B4A35", 2.2) + path("M-19-47L-31-42-19-39Z", "#6B4A35")
            + solid(body, "#A67C55") + clipped(path(body), breast)
            + solid("M3-34Q20-34 28-24Q8-12 3-34Z", "#86603F", 1.2) + circle(-10, -46, 2.8, INK)
            + circle(-11, -47, 0.9, WHITE))


def bee():
    wings = "".join(ellipse(x, -14, 6.5, 10, WHITE, stroke="#A9C9D6", stroke_width=1, opacity=0.9) for x in (-2, 7))
    return (stroke("M22 2C50 16 60-20 44-16S64 18 96-4", WHITE, 2, opacity=0.6) + wings
            + ellipse(0, 0, 16, 11.5, **toned(GOLD)) + stroke("M-1-9Q2 0-1 9M8-7Q10 0 8 7", "#5A4030", 4)
            + circle(-9, -2, 1.9, INK))


def butterfly(colour):
    wings = solid("M0 0C6-26 32-24 24-4Q20 2 10 2C28 10 10 28 0 4Z", colour, 1.2) + circle(16, -10, 3.5, CREAM)
    return mirrored(wings + stroke("M0-6Q1-14 5-17", "#5A4030", 1.2)) + stroke("M0-6V10", "#5A4030", 3.5)


def snail():
    return (stroke("M-24-22L-30-35M-20-22L-19-36", "#B9A582", 2.2)
            + solid("M28 0H-20C-34-2-30-28-18-24L-10-8Z", "#EBD9B4", 1.4) + circle(4, -19, 17, **toned("#D99A5B", 1.5))
            + stroke("M4-19c6 0 4 9-3 8-12-3-7-20 5-18", "#96602F", 2) + circle(-24, -17, 1.6, INK))
