"""Six places in the forest, each in its everyday light for the outing and in an enchanted one for the bonus stage."""

import random
from dataclasses import dataclass

from ..kit import ACCENTS, CREAM, GOLD, WHITE, circle, glow, group, light, linear, mix, path, place
from ..props import around
from . import creatures, flowers, foliage, landmarks, props, sky
from .brush import HEIGHT, LAMPLIGHT, MIDDLE, WIDTH, arrange, both_sides, dark, mirrored, pool, scatter, vignette

HORIZON = 400
CLEARING = (MIDDLE, 730)
GROUND = (30, 470, WIDTH - 30, 1300)


@dataclass(frozen=True)
class Palette:
    sky: str
    mist: str
    leaves: str
    ground: str
    water: str = props.WATER
    magic: str | None = None

    @property
    def far(self):
        return mix(self.leaves, self.mist, 0.55)

    @property
    def near(self):
        return dark(mix(self.leaves, self.ground, 0.15), 0.28)


def _sky(colours):
    air = sky.sky(colours.sky, mix(colours.sky, colours.mist, 0.45), colours.mist, horizon=HORIZON - 40)
    return air + place(sky.rainbow(400), MIDDLE, 470) if colours.magic else air


def _deep_wood(rng, colours):
    return (foliage.far_trunks(rng, HORIZON + 20, mix(colours.far, colours.mist, 0.55), 13, 16)
            + foliage.treeline(rng, HORIZON - 20, mix(colours.far, colours.mist, 0.3), colours.mist, 56)
            + foliage.far_trunks(rng, HORIZON + 20, dark(colours.far, 0.08), 7, 30)
            + pool(MIDDLE, HORIZON - 70, 300, 170, colours.mist, 0.8))


def _meadow(rng, colours, y=HORIZON):
    ground = colours.ground
    banks = "".join(foliage.sward(rng, at, dark(ground, 0.1 + at / 9000), 26) for at in (520, 670, 840, 1010, 1170))
    specks = scatter(rng, lambda: around(circle(0, -3.4, 2.4, light(ground, 0.6)), 5), 46, GROUND)
    return (foliage.land(y, mix(ground, colours.mist, 0.3), dark(ground, 0.1), 14) + banks
            + pool(*CLEARING, 400, 330, light(ground, 0.35), 0.55) + specks
            + scatter(rng, lambda: foliage.grass(rng, dark(ground, 0.14), 20), 50, GROUND, (0.6, 1.2)))


def _canopy(rng, colours):
    return (foliage.hedge(rng, 60, mix(colours.leaves, colours.mist, 0.25), 100, leaf_size=24)
            + foliage.hedge(rng, -10, dark(colours.leaves, 0.08), 110, leaf_size=30)
            + both_sides(lambda: place(foliage.bush(rng, 160, 130, dark(colours.leaves, 0.1), 30), 30, 130)))


def _verges(rng, colours, plant):
    """Shrubs and flowers down both sides, and the near plane along the bottom."""
    def verge():
        shrubs = "".join(place(foliage.bush(rng, size, size * 0.72, dark(colours.leaves, y / 6000)), x, y)
                         for x, y, size in ((40, 520, 80), (0, 650, 88), (-10, 900, 100), (10, 1130, 110)))
        return (shrubs + place(foliage.fern(120, colours.near), 30, 810)
                + "".join(scatter(rng, plant, 3, (30, y - 24, 140, y + 24), (0.35 + y / 3000, 0.55 + y / 2400), 14)
                          for y in (rng.uniform(590, 640), rng.uniform(780, 830), rng.uniform(980, 1020))))
    return both_sides(verge) + foliage.near_plane(rng, plant, colours.near)


def _birch_glade(rng, colours):
    trail = path("M414 398C470 412 360 430 350 470C340 520 420 540 300 640"
                 "H600C640 540 470 520 470 470C470 436 520 410 440 398Z",
                 linear((0, CREAM, 0.95), (0.4, "#F3E6B0", 0.7), (1, "#F3E6B0", 0)))
    birches = "".join(place(landmarks.birch(rng, 520, width), x, y) for x, y, width in
                      ((268, 412, 22), (590, 416, 24), (160, 446, 36), (700, 452, 40), (50, 480, 48), (812, 490, 46)))
    return (_sky(colours) + _deep_wood(rng, colours) + foliage.hedge(rng, 385, colours.far, 46, (0, 300), 14)
            + foliage.hedge(rng, 385, colours.far, 46, (540, WIDTH), 14) + _meadow(rng, colours) + trail + birches
            + _canopy(rng, colours) + place(props.signpost(), 540, 440, 0.8) + place(landmarks.stump(), 226, 462, 0.7)
            + place(creatures.robin(), 228, 420, 0.85, 0, True)
            + _verges(rng, colours, lambda: flowers.daisy(rng.choice((WHITE, WHITE, "#FBD0E0", "#FFE27A"))))
            + place(creatures.snail(), 440, 1230, 1.2) + sky.light_shaft((640, 60), (400, 640), 420, opacity=0.36))


def _bluebell_falls(rng, colours):
    water = linear(light(colours.water, 0.4), colours.water)
    basin = path("M120 400Q150 352 426 350T740 400Q700 452 426 450T120 400Z", water, stroke="#D9DDC0", stroke_width=7)
    brook = path(f"M-10 1170C200 1110 420 1200 {WIDTH + 10} 1140V1270C500 1320 240 1230-10 1300Z", water,
                 stroke="#D9DDC0", stroke_width=9)
    return (_sky(colours) + _deep_wood(rng, colours) + foliage.hedge(rng, 310, colours.far, 70, leaf_size=16)
            + _meadow(rng, colours, 360) + basin + landmarks.ripples(rng, (200, 395, 650, 432), 9)
            + place(landmarks.waterfall(rng, colours.water), MIDDLE, 378)
            + arrange(flowers.water_lily(), (270, 418, 0.7), (590, 412, 0.6))
            + both_sides(lambda: place(foliage.trunk(rng, 520, 74), 84, 470)
                         + arrange(flowers.cattail(), (176, 446, 0.7), (154, 440, 0.85, -8)))
            + _canopy(rng, colours)
            + both_sides(lambda: arrange(foliage.vine(rng, 200, colours.leaves), (190, 90), (250, 40, 0.8))) + brook
            + landmarks.ripples(rng, (60, 1185, 800, 1240), 12) + place(flowers.water_lily(), 430, 1210, 1.2)
            + _verges(rng, colours, flowers.bluebell)
            + arrange(creatures.bee(), (640, 300, 0.9), (440, 1080, 1, 0, True)))


def _oak_hollow(rng, colours):
    def fallen_leaf():
        return foliage.leaf(26, rng.choice((colours.leaves, GOLD, dark(colours.leaves, 0.15))))
    return (_sky(colours) + _deep_wood(rng, colours) + foliage.hedge(rng, 380, colours.far, 56, leaf_size=15)
            + _meadow(rng, colours) + both_sides(lambda: place(foliage.trunk(rng, 520, 60, "#7A5644"), 76, 480))
            + place(landmarks.hollow_oak(rng), MIDDLE, 430) + _canopy(rng, colours)
            + mirrored(arrange(flowers.mushroom(), (236, 446, 0.95, -6), (282, 456, 0.55, 8)), MIDDLE)
            + group(scatter(rng, fallen_leaf, 30, GROUND, (0.6, 0.9), 180), opacity=0.45)
            + scatter(rng, fallen_leaf, 40, (60, 1020, 792, 1300), turn=180)
            + scatter(rng, fallen_leaf, 9, (90, 180, 762, 380), turn=180)
            + _verges(rng, colours, lambda: flowers.mushroom(rng.choice((ACCENTS[6], "#C98A4B"))))
            + sky.light_shaft((150, 80), (380, 660), 400, opacity=0.3))


def _apricot_orchard(rng, colours):
    apricot = flowers.fruit("#FFA23D")
    far_row = "".join(place(foliage.tree(rng, 100, colours.far, colours.far), x, 352) for x in range(190, 700, 95))
    trees = both_sides(lambda: place(landmarks.fruit_tree(rng, 250, light(colours.leaves, 0.14), apricot), 250, 420)
                       + place(landmarks.fruit_tree(rng, 440, colours.leaves, apricot), 90, 480))
    return (_sky(colours) + place(sky.sun(52), MIDDLE, 190)
            + arrange(sky.cloud(WHITE, colours.mist), (250, 110, 0.7), (640, 80, 0.9))
            + foliage.land(310, mix(colours.far, colours.mist, 0.4), colours.far, 26) + far_row
            + _meadow(rng, colours, 385) + mirrored(place(props.fence(416), 30, 404, 0.75), MIDDLE) + trees
            + place(props.ladder(250), 690, 470, 0.85, 12) + place(landmarks.fruit_basket(rng, apricot), 430, 1250, 1.1)
            + _verges(rng, colours, lambda: place(flowers.sunflower(rng.uniform(110, 170)), scale=0.6))
            + place(creatures.butterfly(WHITE), 500, 320, 0.8, 20))


def _windy_summit(rng, colours):
    peak = (path("M-190 0L-20-170Q0-186 20-170L190 0Z", linear(mix(colours.sky, "#7C8FC8", 0.6), colours.mist))
            + path("M-66-124L-20-170Q0-186 20-170L66-124 34-134 14-110-12-136-36-114Z", WHITE, opacity=0.9))
    cloud = sky.cloud(WHITE, mix(colours.sky, WHITE, 0.65))
    return (_sky(colours) + arrange(cloud, (170, 130, 0.9), (720, 100, 0.7))
            + arrange(peak, (110, 370, 0.9), (470, 370, 0.75), (290, 380, 1.15), (780, 370, 0.9))
            + scatter(rng, lambda: cloud, 12, (0, 410, WIDTH, 455), (0.7, 1), 0) + _meadow(rng, colours, 425)
            + place(landmarks.windmill(), 620, 440)
            + arrange(foliage.pine(200, dark(colours.leaves, 0.1)), (180, 450, 0.7), (100, 490, 1.1), (770, 480, 0.9))
            + arrange(foliage.rock(), (300, 452, 0.6), (420, 1190, 1.1), (490, 1206, 0.6))
            + _verges(rng, colours, lambda: place(flowers.dandelion(), scale=0.9))
            + arrange(sky.gust(), (340, 170, 1, -8), (400, 1040, 0.9, -4))
            + scatter(rng, flowers.dandelion_seed, 14, (80, 90, 780, 400), (0.6, 1.1), 40))


def _lantern_lake(rng, colours):
    cherry = glow(0, 0, 42, "#FF9C6A") + flowers.fruit("#FF8F66") + circle(0, 1, 6, "#FFF0B8")
    lake = (foliage.land(318, light(colours.water, 0.2), colours.water, 0) + pool(MIDDLE, 370, 110, 60, CREAM, 0.5)
            + landmarks.ripples(rng, (360, 330, 490, 420), 12, CREAM)
            + landmarks.ripples(rng, (120, 335, 740, 420), 10, colours.mist))
    pines = scatter(rng, lambda: foliage.pine(110, mix(colours.sky, colours.mist, 0.3)), 26, (0, 328, WIDTH, 334),
                    (0.45, 1), 2)
    return (_sky(colours) + sky.stars(rng, (0, 0, WIDTH, 280)) + place(sky.moon(64), MIDDLE, 160) + pines + lake
            + place(landmarks.rowing_boat() + place(props.lantern(), -36, -62, 0.75), 560, 392, 0.75)
            + foliage.land(434, light(colours.water, 0.4), colours.water, 14) + _meadow(rng, colours, 440)
            + both_sides(lambda: place(landmarks.fruit_tree(rng, 430, colours.leaves, cherry, "#4F4568"), 96, 490)
                         + arrange(flowers.cattail(), (226, 456, 0.6), (204, 452, 0.75, -6)))
            + _verges(rng, colours, lambda: flowers.stalk(flowers.moonflower_head("#DADCFF"), 70))
            + place(props.lantern(), MIDDLE, 1250, 1.2) + sky.motes(rng, GROUND, 26, LAMPLIGHT))


# Each place with its everyday palette and its enchanted one.
_PLACES = (
    (_birch_glade, Palette("#A5DEE6", "#F6FAD5", "#72BC5F", "#9BD070"),
     Palette("#C9A8F2", "#FFE9F2", "#F59CC4", "#8FDCC0", magic="#FF9CD8")),
    (_bluebell_falls, Palette("#8FC8E0", "#DDF3EC", "#459E7C", "#74BE8C"),
     Palette("#3B4FB0", "#A8F0F5", "#4F7FDC", "#4FA8C4", "#7CF0F0", magic="#7CF0FF")),
    (_oak_hollow, Palette("#F7CF94", "#FFEFC8", "#E58A3C", "#DDBE6A"),
     Palette("#5A3596", "#F5A8D8", "#A558CC", "#8A68C0", magic="#FFB0F0")),
    (_apricot_orchard, Palette("#6FC3EE", "#FFF3C0", "#6FAE45", "#C5D460"),
     Palette("#F57FA0", "#FFEBA8", "#F5AE3A", "#FFCF96", magic="#FF8FB0")),
    (_windy_summit, Palette("#45A8E0", "#E5F7F7", "#4FAE8C", "#96D6A0"),
     Palette("#7F78E6", "#FFDDEB", "#9FA8F2", "#C5B8F5", magic="#6CE8D8")),
    (_lantern_lake, Palette("#131A4A", "#6670B8", "#2F5F78", "#3C6A88", "#3A4A9A"),
     Palette("#1A1048", "#9A68D0", "#5548B0", "#4A4AA8", "#6A4FC0", magic="#8CFFD8")),
)
OUTINGS = range(1, len(_PLACES) + 1)


def outing_background(number):
    draw, everyday, _ = _PLACES[number - 1]
    return draw(random.Random(number), everyday) + vignette(dark(everyday.leaves, 0.6), 0.3)


def _enchantment(rng, magic):
    crystals = mirrored(arrange(props.crystals(magic), (166, 500, 0.7), (250, 1290, 1.35, 8)), MIDDLE)
    lights = mirrored(props.garland((-10, 250), (330, -10), 62, props.fairy_lights(11)), MIDDLE)
    return (pool(*CLEARING, 380, 330, light(magic, 0.6), 0.35)
            + landmarks.fairy_ring(rng, magic) + crystals + lights + sky.motes(rng, (0, 0, WIDTH, HEIGHT), 60, magic)
            + scatter(rng, sky.sparkle, 22, (60, 60, 792, 450), (0.6, 1.7), 0)
            + scatter(rng, sky.sparkle, 16, (60, 1000, 792, 1340), (0.6, 1.7), 0))


def bonus_background(number):
    draw, _, enchanted = _PLACES[number - 1]
    rng = random.Random(number)
    return draw(rng, enchanted) + vignette(dark(enchanted.sky, 0.4), 0.4) + _enchantment(rng, enchanted.magic)
