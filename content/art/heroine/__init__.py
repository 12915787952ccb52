"""Miri at her eleven stages. Every picture is 280 x 400, so that the parts of a stage overlay exactly."""

from ..kit import Picture
from . import bloom, childhood, walkers
from .face import NUMBERED as FACES
from .figure import HEIGHT, WIDTH

FIGURES = {4: childhood.clover, 5: childhood.bluebell, 6: childhood.poppy, 7: childhood.wisteria,
           8: bloom.camellia, 9: bloom.sun, 10: bloom.wind, 11: bloom.moon}

# The names without an underscore are those of the single-picture heroine, `MainChara`.
WALKER_POSES = {"_1": walkers.STAND, "_2": walkers.STEP, "_3": walkers.CROUCH, "_4": walkers.LEAP,
                "1": walkers.STAND, "2": walkers.STEP, "3": walkers.NIBBLE, "4": walkers.GAPE, "5": walkers.SAVOUR}


def portrait(stage, face=1):
    """The whole of her, with one of the six numbered faces."""
    if stage in FIGURES:
        return FIGURES[stage]().stacked(FACES[face]())
    return walkers.walker(stage, walkers.Pose(FACES[face]))


def _parts(figure):
    for name, layer in (("body", figure.body_layer), ("head", figure.head_layer), ("hair", figure.hair_layer)):
        yield f"_{name}", layer()
        yield f"_{name}_1", layer()
        yield f"_{name}_2", layer(stirred=True)
    yield "_front", figure.front_layer()
    for number, expression in FACES.items():
        yield f"_face_{number}", figure.on_head(expression())


def _picture(stage, suffix, drawing):
    return Picture(f"miri{stage:02}{suffix}.png", WIDTH, HEIGHT, drawing, f"tex_chara_main01{stage:02}")


def pictures():
    for stage in walkers.CREATURES:
        for suffix, pose in WALKER_POSES.items():
            yield _picture(stage, suffix, walkers.walker(stage, pose))
    for stage, figure in FIGURES.items():
        for suffix, drawing in _parts(figure()):
            yield _picture(stage, suffix, drawing)
