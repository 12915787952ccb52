"""The pictures that lie behind others or under text, and the one that floats in front."""

import random

from ..kit import ACCENTS, CREAM, circle, glow, group, light, place, rect
from . import flowers, foliage, glasshouse, props, sky
from .brush import (HEIGHT, LAMPLIGHT, MIDDLE, WIDTH, arrange, both_sides, dark, pool, scatter, tinted, towards,
                    vignette, wash)
from .opening import sleeping_seed

BACKDROP = "#274A40"
NIGHT_LEAVES = "#265A70"
PATTERN_STEP = (142, 126)


def backdrop():
    sprigs = (flowers.seedling(), place(flowers.blossom_head(), 0, -16), place(flowers.clover(), 0, -16, 0.8))
    step_x, step_y = PATTERN_STEP
    pattern = "".join(place(sprigs[(column + row * 2) % len(sprigs)], (column + row % 2 / 2) * step_x,
                            row * step_y + 16, turn=(-1) ** column * 14)
                      for row in range(HEIGHT // step_y + 1) for column in range(WIDTH // step_x + 1))
    return rect(0, 0, WIDTH, HEIGHT, BACKDROP) + group(pattern, opacity=0.09)


def loading():
    """The backdrop's pattern is left out: it would not line up once this picture is scaled."""
    rng = random.Random(0)
    centre = (MIDDLE, HEIGHT // 2)
    wreath = foliage.creeper(rng, [towards(*centre, 250 + rng.uniform(-6, 6), angle) for angle in range(0, 361, 3)],
                             leaf_size=36)
    blossoms = "".join(place(flowers.blossom_head(light(colour, 0.3)),
                             *towards(*centre, 250, stage * 360 / len(ACCENTS)), 1.6)
                       for stage, colour in ACCENTS.items())
    return (rect(0, 0, WIDTH, HEIGHT, BACKDROP) + glow(*centre, 420, "#9CCB86", 0.55) + glow(*centre, 240, CREAM, 0.6)
            + wreath + blossoms + place(props.cracked_pot(sleeping_seed()), MIDDLE, 868, 0.95)
            + sky.motes(rng, (150, 380, 702, 1000), 16))


def _night_garden(rng, tint):
    """Dim leaves and flowers along the bottom, below the text and the buttons."""
    def flower():
        return rng.choice((flowers.bluebell("#9CB4FF"), flowers.daisy(), flowers.dandelion(), flowers.bud()))
    return tinted(tint, foliage.near_plane(rng, flower, "#2F7078"))


def _overhang(rng):
    vines = both_sides(lambda: "".join(place(foliage.vine(rng, length, NIGHT_LEAVES, 32), x, 0)
                                       for x, length in ((26, 560), (78, 380), (130, 240), (200, 150))))
    return vines + foliage.hedge(rng, -10, NIGHT_LEAVES, 90, leaf_size=30)


def title():
    """The glasshouse lit from within at nightfall, above a lawn dark enough for white text."""
    rng = random.Random(1)
    house = tinted("#F0DCD0", glasshouse.exterior("#FFD98A", "#5F7A78"))
    trees = both_sides(lambda: place(foliage.tree(rng, 520, NIGHT_LEAVES, "#2C3C58"), 20, 740)
                       + place(foliage.bush(rng, 80, 48, NIGHT_LEAVES), 190, 690))
    return (sky.sky("#1B2A5A", "#34508A", "#7F7FB0", "#F2B89A", horizon=640) + sky.stars(rng, (0, 0, WIDTH, 430))
            + foliage.treeline(rng, 650, "#55649A", "#8A84AE", 70)
            + foliage.treeline(rng, 700, "#33557A", "#3F6080", 50) + foliage.land(680, "#27585A", "#122E36", 6)
            + glow(MIDDLE, 600, 260, LAMPLIGHT, 0.55) + place(house, MIDDLE, 692, 0.48)
            + pool(MIDDLE, 706, 180, 22, LAMPLIGHT, 0.3) + trees
            + scatter(rng, lambda: foliage.grass(rng, "#255556", 24), 50, (0, 760, WIDTH, 1280)) + _overhang(rng)
            + _night_garden(rng, "#A5B8DC") + both_sides(lambda: sky.motes(rng, (20, 560, 130, 1150), 9, LAMPLIGHT))
            + sky.motes(rng, (100, 1160, 752, 1330), 14, LAMPLIGHT))


def ending():
    """A hush under the glass roof, framed in leaves."""
    rng = random.Random(2)
    roof = group(glasshouse.frame(rng, 0, glass="#27405A"), opacity=0.07)
    return (wash("#1C2650", "#243E5C", "#1B3F44") + sky.stars(rng, (0, 40, WIDTH, 320), 70) + roof + _overhang(rng)
            + props.garland((-10, 130), (WIDTH + 10, 130), 110, props.fairy_lights(15)) + vignette("#0C1428", 0.4)
            + _night_garden(rng, "#A5B8DC")
            + place(props.cracked_pot(place(flowers.seedling(), scale=2.4)), MIDDLE, 1310, 0.6)
            + sky.motes(rng, (60, 1140, 792, 1330), 16, LAMPLIGHT))


def final_ending():
    """Sun, wind and moon together above the pot whose label is whole again."""
    rng = random.Random(3)
    emblems = (place(glow(0, 0, 150, ACCENTS[9], 0.6) + flowers.sunflower_head(), 236, 236, 1.05)
               + place(glow(0, 0, 110, ACCENTS[10], 0.7) + flowers.dandelion_head(), MIDDLE, 180, 1.7)
               + place(sky.moon(48), 616, 236))
    chain = "".join(circle(*towards(MIDDLE, 530, 350, angle), 2.5, CREAM, opacity=0.7) for angle in range(-54, 55, 3))
    dawn = pool(MIDDLE, HEIGHT - 40, 620, 290, "#FFB08A", 0.9)
    return (wash("#1C1648", "#33266A", "#4A2C6E", "#6A3A72") + sky.stars(rng, (0, 0, WIDTH, 330))
            + both_sides(lambda: sky.stars(rng, (0, 330, 120, 1050), 24)) + chain + emblems + dawn
            + both_sides(lambda: "".join(place(flowers.wisteria(rng, length), x, -10)
                                         for x, length in ((20, 380), (62, 280), (108, 200), (156, 130))))
            + _night_garden(rng, "#E8D0E8")
            + place(props.cracked_pot(place(flowers.seedling(), scale=2.4), "Vellomiria"), MIDDLE, 1316, 0.7)
            + sky.motes(rng, (60, 1140, 792, 1330), 18))


def main_front():
    rng = random.Random(4)
    vines = both_sides(lambda: "".join(place(foliage.vine(rng, length, dark(flowers.STEM, 0.05), 36), x, -10)
                                       for x, length in ((50, 460), (108, 150))))
    return (vines
            + arrange(flowers.petal(), (150, 470, 0.9, 40), (700, 380, 1, -60), (660, 640, 0.8, 150),
                      (190, 690, 0.7, -120), (600, 930, 0.9, 80)))
