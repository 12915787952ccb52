"""The textures of the particle effects. They are white and pale grey, as the effects tint them."""

from .kit import WHITE, Picture, circle, glow, linear, path, place, radial
from .props import HEART, LEAF_BLADE, stroke, twinkle

SIZE = 64


def pictures():
    pale = linear(WHITE, WHITE, "#DCDCDC", end=(1, 1))
    petal = "M0 29C-26 10-24-18-9-28L0-20L9-28C24-18 26 10 0 29Z"
    blade = path(LEAF_BLADE, pale) + stroke("M4 0Q40-5 78 0", "#C4C4C4", 4)
    halo = radial((0.62, WHITE, 0), (0.8, WHITE, 1), (0.86, WHITE, 1), (1, WHITE, 0))
    sparks = {
        "star": glow(0, 0, 24, WHITE, 0.7) + twinkle(0, 0, 31) + place(twinkle(0, 0, 17), turn=45),
        "petal": path(petal, pale),
        "leaf": place(blade, -24, 24, 0.68, -45),
        "heart": place(path(HEART, pale), 0, -1, 0.66),
        "glow": glow(0, 0, 31, WHITE, 1),
        "ring": circle(0, 0, 31, halo),
    }
    for name, drawing in sparks.items():
        yield Picture(f"spark_{name}.png", SIZE, SIZE, place(drawing, SIZE / 2, SIZE / 2))
