"""The opening's six picture-book plates."""

import random

from ..heroine import face, walkers
from ..heroine.figure import HEIGHT as MIRI_HEIGHT, WIDTH as MIRI_WIDTH
from ..kit import (CREAM, INK, PAPER_SHADE, WHITE, circle, clipped, ellipse, glow, group, linear, path, place, radial,
                   rect)
from ..props import stroke
from . import creatures, flowers, foliage, glasshouse, props, sky
from .brush import MIDDLE, WITHERED, arrange, mirrored, scatter, tinted

PLATE_WIDTH, PLATE_HEIGHT = 600, 500
MARGIN = 14
CENTRE = PLATE_WIDTH // 2
AIR = (120, 40, 500, 400)


def _seed(pose):
    """Miri at her first stage, sunk to the ankles so that she can sit in the soil of her pot."""
    return place(walkers.walker(1, pose), -MIRI_WIDTH / 2, 34 - MIRI_HEIGHT)


def sleeping_seed():
    snores = arrange(stroke("M-9-10H9L-9 10H9", CREAM, 4.5), (92, -140, 0.7, 10), (116, -174, 1, 14),
                     (146, -216, 1.3, 18))
    return _seed(walkers.Pose(face.content, squash=0.94, lean=5, arms=-12)) + snores


def _fill(paint, opacity=None):
    return rect(0, 0, PLATE_WIDTH, PLATE_HEIGHT, paint, opacity=opacity)


def _framed(scene):
    window = (MARGIN, MARGIN, PLATE_WIDTH - 2 * MARGIN, PLATE_HEIGHT - 2 * MARGIN)
    sprig = arrange(foliage.leaf(30), (0, 0, 1, 92), (0, 0, 1, -4)) + flowers.blossom_head()
    return (rect(2, 2, PLATE_WIDTH - 4, PLATE_HEIGHT - 4, linear(CREAM, PAPER_SHADE), 3, 34)
            + clipped(rect(*window, corner=23), scene, _fill(radial((0.55, INK, 0), (1, INK, 0.3), radius=0.72)))
            + rect(*window, line=2.5, corner=23)
            + mirrored(place(sprig, 25, PLATE_HEIGHT - 25) + place(sprig, 25, 25, turn=90), CENTRE))


def _near_leaves(rng, colour="#3C8062"):
    return mirrored(place(foliage.fern(170, colour), 24, 500, turn=14)
                    + place(foliage.leaf_fan(rng, 110), 30, 530, turn=20),
                    CENTRE)


def _forest_path(rng):
    trail = path("M338 286C400 310 270 330 250 380C230 430 190 460 150 500"
                 "H400C370 450 350 410 380 366C410 320 410 300 362 286Z",
                 linear(CREAM, "#E6C98E"))
    return (_fill(linear("#8FC8E8", "#FFEBC8", end=(0, 0.55))) + glow(350, 230, 220, WHITE)
            + arrange(sky.cloud(WHITE, "#F8E0D0"), (260, 110, 0.6), (440, 150, 0.42))
            + foliage.treeline(rng, 270, "#9CC6B4", "#F0F0D0", 44)
            + foliage.hedge(rng, 268, "#7FB98E", 36, leaf_size=11) + foliage.land(286, "#C5E08A", "#69AE62", 6)
            + place(glasshouse.exterior(petals_lit=0), 350, 288, 0.26) + trail + place(foliage.pine(190), 486, 316)
            + place(foliage.tree(rng, 220, "#74B968"), 176, 318) + place(foliage.tree(rng, 440), 48, 420)
            + place(foliage.tree(rng, 420, "#529F60"), 586, 410)
            + scatter(rng, lambda: foliage.grass(rng, "#5FA35A", 18), 9, (20, 340, 230, 400))
            + place(props.signpost(), 440, 420, 0.85) + place(creatures.robin(), 440, 301, 0.6)
            + scatter(rng, flowers.daisy, 5, (70, 420, 190, 480), (0.55, 0.8))
            + scatter(rng, flowers.poppy, 4, (420, 460, 540, 495), (0.5, 0.65)) + _near_leaves(rng))


def _abandoned_glasshouse(rng):
    ivy = "".join(place(foliage.vine(rng, length, "#6F9A62", 17), x, y)
                  for x, y,
                  length in ((78, 250, 130), (110, 222, 100), (150, 216, 60), (204, 200, 170), (226, 150, 80),
                             (398, 205, 110), (470, 218, 80), (520, 250, 140)))
    house = glasshouse.exterior("#A9C4C4", "#D5DED2", 0, broken=True)
    return (_fill(linear("#8499C2", "#FFDDBE", end=(0, 0.7)))
            + arrange(sky.cloud("#E8E2EA", "#C3C0D8"), (130, 110, 0.7), (480, 90, 0.55))
            + foliage.treeline(rng, 340, "#93A9B4", "#E0D8CC", 64)
            + arrange(foliage.pine(300, "#628C8A"), (50, 380), (556, 380, 1.1), (470, 370, 0.85))
            + foliage.land(384, "#A5B87E", "#628A62", 4) + place(house, CENTRE, 400, 0.88) + ivy
            + arrange(foliage.bush(rng, 56, 34, "#6F9A62", 15), (84, 388), (514, 390), (190, 398, 0.6))
            + arrange(ellipse(0, 0, 34, 8, "#D8D2C0"), (302, 428), (290, 452, 1.2), (306, 480, 1.45))
            + scatter(rng, lambda: foliage.grass(rng, "#7F9F62", 34), 20, (20, 405, 580, 424))
            + place(props.fallen_pot(), 400, 446, 0.55)
            + scatter(rng, lambda: flowers.seed_pod(WITHERED), 4, (120, 480, 230, 500), (0.5, 0.7)) + _near_leaves(rng))


def _indoors(rng, zoom, floor_y, tint):
    """The ruined interior, enlarged and with the foot of its far wall at the height `floor_y`."""
    room = (sky.sky("#7F97BF", "#C3C6D8", "#FFDDBE") + foliage.treeline(rng, 690, "#8FAAB0", "#E0D8D0", 64)
            + glasshouse.floor(rng, "#C9C0AE") + glasshouse.frame(rng, 0, 0.45, "#7C9C96", "#D2DAD2")
            + glasshouse.climbers(rng, 1, WITHERED, 0.7, 20))
    return tinted(tint, place(room, CENTRE - MIDDLE * zoom, floor_y - glasshouse.FLOOR_LINE * zoom, zoom))


def _pot_in_the_light(rng):
    peeping = clipped(rect(-100, -200, 200, 214), place(_seed(walkers.STAND), 0, 92, 0.8))
    litter = scatter(rng, lambda: foliage.leaf(22, "#A8865A"), 14, (30, 340, 570, 480), turn=180)
    return (_indoors(rng, 0.95, 300, "#9CA4C8")
            + tinted("#B0B4D0", litter, place(props.fallen_pot(), 96, 372, 0.8), place(props.bench(), 506, 350, 0.9))
            + sky.light_shaft((450, -10), (CENTRE, 440), 400, "#FFF0C4", 0.8)
            + place(props.cracked_pot(peeping), CENTRE, 442, 1.05) + sky.motes(rng, (230, 50, 470, 300), 18))


def _close_up(rng, tint, haze, occupant, scale=1.2):
    return (_indoors(rng, 1.5, 400, tint) + _fill(haze, 0.45) + glow(CENTRE, 230, 270, "#FFF0C4", 0.85)
            + sky.light_shaft((430, -10), (CENTRE, 490), 460, "#FFF0C4", 0.5)
            + sky.motes(rng, AIR, 16) + place(props.cracked_pot(occupant), CENTRE, 486 + 40 * (scale - 1), scale))


def _asleep(rng):
    return (_close_up(rng, "#8890C0", "#4A5088", sleeping_seed())
            + group(place(props.cobweb(), MARGIN, MARGIN, 1.3), opacity=0.6))


def _dewdrop():
    return (glow(0, 0, 60, WHITE)
            + path("M0-34C8-16 21-6 21 8A21 21 0 0 1-21 8C-21-6-8-16 0-34Z", linear("#E8FAFF", "#6FC5F0"), 3)
            + ellipse(-8, 6, 4, 7, WHITE))


def _waking(rng):
    splash = arrange(_dewdrop(), (186, 176, 0.34, -120), (160, 222, 0.26, -140), (412, 180, 0.34, 120),
                     (440, 226, 0.26, 140))
    bough = place(foliage.leaf(190), 60, -14, turn=106) + place(foliage.leaf(130, "#4C9A62"), 40, 0, turn=148)
    return (_close_up(rng, "#C8D4F0", "#A5CBE0", _seed(walkers.GAPE), 1.05) + bough + place(_dewdrop(), 246, 100, 0.95)
            + splash + arrange(sky.sparkle(), (140, 290, 1.2), (470, 130, 1.4), (480, 300, 0.9)))


def _hungry(rng):
    wish = (circle(420, 196, 7, WHITE, 2.5) + circle(440, 170, 11, WHITE, 2.5) + ellipse(496, 106, 62, 54, WHITE, 3)
            + place(_dewdrop(), 496, 110, 1.1))
    return (_close_up(rng, "#FFF4E0", "#FFE2A8", _seed(walkers.Pose(lean=-3, arms=60, flutter=0.2)), 1.25) + wish
            + _near_leaves(rng))


def plates():
    for index, draw in enumerate((_forest_path, _abandoned_glasshouse, _pot_in_the_light, _asleep, _waking, _hungry)):
        yield _framed(draw(random.Random(index)))
