"""Backgrounds, and the library of plants, props and light that they are painted with."""

from ..kit import SCREEN_HEIGHT, SCREEN_WIDTH, STAGES, Picture
from . import backdrops, opening
from .outings import OUTINGS, bonus_background, outing_background
from .stages import main_background


def _screen(name, drawing):
    return Picture(f"{name}.png", SCREEN_WIDTH, SCREEN_HEIGHT, drawing)


def pictures():
    for stage in STAGES:
        yield _screen(f"bg_main{stage:02}", main_background(stage))
    for number in OUTINGS:
        yield _screen(f"bg_out{number:02}", outing_background(number))
        yield _screen(f"bg_bonus{number:02}", bonus_background(number))
    yield _screen("bg_main_front", backdrops.main_front())
    yield _screen("bg_back_x", backdrops.backdrop())
    yield _screen("loading00", backdrops.loading())
    yield _screen("bg_op_en00", backdrops.title())
    yield _screen("bg_op_en01", backdrops.ending())
    yield _screen("bg_op_en02", backdrops.final_ending())
    for number, plate in enumerate(opening.plates(), 1):
        yield Picture(f"op_{number:02}.png", opening.PLATE_WIDTH, opening.PLATE_HEIGHT, plate)
