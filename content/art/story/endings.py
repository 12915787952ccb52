"""The four ending illustrations."""

import random

from ..heroine import bloom, face, flora
from ..heroine.figure import standing
from ..heroine.pen import along, ribbon, scatter, stroke
from ..kit import ACCENTS, CREAM, SCREEN_HEIGHT, SCREEN_WIDTH, WHITE, circle, glow, linear, path, place
from ..scenery import brush, creatures, flowers, foliage, glasshouse, props, sky
from ..visitors.burr import WAVING, burr
from . import cast

MIDDLE = SCREEN_WIDTH / 2
WHOLE_SCREEN = (0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)


def _burr(x, y, scale, flip=False):
    return place(place(burr(1, WAVING), -76, -171), x, y, scale, flip=flip)


def _near_border(rng, colour, plant, count):
    return (foliage.hedge(rng, 1400, colour, 90, leaf_size=32)
            + brush.scatter(rng, plant, count, (0, 1360, SCREEN_WIDTH, 1420), (1.1, 1.5)))


def sun():
    """The keeper welcomes her guests at the glasshouse door."""
    rng = random.Random(1)
    lane = "M370,704 C330,860 120,1000 90,1386 H760 C730,1000 530,860 482,704Z"
    garden = (sky.sky("#F8BE4E", "#FDE592", "#FFF8D8") + place(sky.sun(80), 640, 170)
              + scatter(sky.cloud(WHITE, "#FBE3A8"), (150, 190, 1.2), (770, 360, 0.8))
              + foliage.treeline(rng, 640, "#C5D072", "#FFF3B8", 90) + foliage.land(640, "#D5E487", "#7DB548", 10)
              + place(glasshouse.exterior("#BFE5D0", WHITE), MIDDLE, 690, 1.4)
              + path(lane, linear("#FFF3CF", "#F3D596")))
    bunting = (props.garland((-10, 60), (MIDDLE, 150), 70, props.pennants(7))
               + props.garland((MIDDLE, 150), (862, 60), 70, props.pennants(7)))

    def sunflowers():
        return (brush.scatter(rng, flowers.sunflower, 5, (0, 800, 250, 860), (0.7, 0.95))
                + foliage.hedge(rng, 860, "#7DB548", 60, (0, 200)) + place(flowers.sunflower(300), 70, 1130, 1.35, -4))
    beds = sunflowers() + place(sunflowers(), SCREEN_WIDTH, flip=True)
    guests = place(props.tea_table(), 660, 1030, 1.2) + _burr(656, 1280, 1.3, flip=True)
    miri = standing(bloom.sun().stacked(face.laughing(), tilt=5), 440, 1210, 1.95)
    return (garden + bunting + beds + guests + glow(440, 760, 340, WHITE, 0.6)
            + sky.motes(rng, WHOLE_SCREEN, 40) + miri
            + scatter(creatures.butterfly(ACCENTS[8]), (180, 520, 1.5, -20), (690, 480, 1.2, 24))
            + _near_border(rng, "#4C8F3F", lambda: flowers.daisy(CREAM), 12)
            + place(props.cracked_pot(cast.new_seed()), 216, 1310, 0.9) + brush.vignette("#B8641A", 0.25))


def _flower_trail(rng):
    """The wobbly line of flowers from the glasshouse door to the sea."""
    trail = ((610, 1030), (280, 1100), (1010, 1230), (270, 1272))
    blooms = ""
    for step in range(110):
        share = step / 109
        x, y, _ = along(trail, share)
        head = flowers.blossom_head(rng.choice((ACCENTS[6], ACCENTS[8], ACCENTS[9], WHITE)))
        blooms += place(head, x + rng.uniform(-26, 26) * share, y + rng.uniform(-16, 16) * share, 0.2 + 0.55 * share)
    return path(ribbon(trail, (6, 24, 52)), "#EFF5C4") + blooms


def wind():
    """The traveller sails over the hills, and a seed drifts home."""
    rng = random.Random(2)
    heights = (sky.sky("#2FA5D2", "#8FDCEA", "#F6FCEC", horizon=960) + place(sky.rainbow(560, 0.4), 330, 1010)
               + scatter(sky.cloud(), (110, 240, 1.5), (760, 620, 1.6), (90, 850, 1.4), (720, 110, 1), (610, 890, 0.8)))
    sea = (path("M0,960 H852 V1100 H0Z", linear("#6CC6DE", "#BDEDE8"))
           + stroke("M560,974 h60 M680,984 h90 M300,970 h70 M790,970 h40", WHITE, 3, opacity=0.8))
    hills = (path("M0,950 Q180,900 380,980 T852,1010 V1386 H0Z", linear("#BDE6B4", "#8FCB7A"))
             + foliage.land(1090, "#B0DE8C", "#6DB85C", -30) + foliage.land(1190, "#9AD37A", "#58A862", 26))
    trees = "".join(place(foliage.tree(rng), x, y, size) for x, y, size in (
        (330, 1040, 0.16), (380, 1050, 0.13), (760, 1100, 0.24), (700, 1084, 0.18), (60, 1240, 0.5), (810, 1270, 0.46)))
    home = place(glasshouse.exterior(), 260, 1250, 0.48)
    tuft = place(flora.dandelion_seed(), 0, -230, 6) + cast.new_seed()
    miri = standing(bloom.wind().stacked(face.proud(), tilt=-3, shadowed=False), 380, 930, 1.95, 10)
    return (heights + sea + hills + _flower_trail(rng) + trees + home + _burr(440, 1250, 0.5, flip=True)
            + scatter(sky.gust(), (200, 420, 1.5, -14), (660, 790, 1.3, -18), (250, 930, 1.2, -10))
            + brush.scatter(rng, flora.dandelion_seed, 34, (20, 60, 830, 960), (0.8, 1.8), 45)
            + glow(440, 520, 360, WHITE, 0.5) + miri + place(tuft, 180, 1020, 0.62, -10)
            + _near_border(rng, "#2F8F84", lambda: place(flowers.dandelion(), scale=0.5), 12)
            + brush.vignette("#1F6A80", 0.2))


def _snowy_pine():
    def tier(y, reach):
        bough = f"M0,{y - reach * 1.3:g} Q{reach / 2},{y - reach / 3:g} {reach},{y} Q0,{y + 24} {-reach},{y}"
        drift = (f"M0,{y - reach * 1.3:g} Q{reach / 2},{y - reach / 3:g} {reach * 0.86:g},{y - 12} q{-reach / 4},10 "
                 f"{-reach / 2},-12 q{-reach / 3:g},22 {-reach * 0.66:g},0 q{-reach / 4},22 {-reach * 0.56:g},12")
        closing = f" Q{-reach / 2},{y - reach / 3:g} 0,{y - reach * 1.3:g}Z"
        return path(bough + closing, "#22406B") + path(drift + closing, linear("#DDE3FF", "#96A2E2"))
    return stroke("M0,0 V-50", "#2B2B52", 22) + "".join(tier(-40 - 62 * row, 120 - 22 * row) for row in range(4))


def moon():
    """The lantern leads a lost girl home through the snow."""
    rng = random.Random(3)
    night = (sky.sky("#10153F", "#2A3380", "#6B6FBE", horizon=860) + sky.stars(rng, (0, 0, SCREEN_WIDTH, 700), 150)
             + place(sky.moon(150), 290, 270)
             + foliage.treeline(rng, 860, "#2F3A80", "#7278C4", 80) + foliage.land(850, "#A5AEEA", "#6F78C6", 24))
    home = place(glow(0, -160, 460, "#FFD9A0", 0.7) + glasshouse.exterior("#FFD98A", "#7C80BE"), 200, 876, 0.34)
    pines = scatter(_snowy_pine(), (730, 880, 0.9), (40, 900, 0.8), (850, 1080, 1.7), (-50, 1090, 1.6))
    snow = foliage.land(1060, "#CDD3FA", "#8890D8", -22) + brush.pool(520, 1210, 400, 130, "#FFEBD0", 0.95)
    miri = standing(bloom.moon().stacked(face.calm(), tilt=-5), 476, 1220, 1.95)
    flakes = brush.scatter(rng, lambda: circle(0, 0, 4, WHITE, opacity=0.85), 120, WHOLE_SCREEN, (0.4, 1.3))
    blooms = scatter(flowers.moonflower_head(), (120, 1330, 1.3), (200, 1356, 1), (720, 1336, 1.4), (640, 1362, 0.9))
    return (night + home + pines + snow + glow(470, 720, 400, "#C9CCFF", 0.85) + flakes
            + glow(684, 950, 220, "#FFD9A0", 1) + sky.motes(rng, (80, 480, 800, 1300), 30, flora.LAMPLIGHT)
            + place(cast.lost_girl(), 222, 1250, 1.15) + miri + glow(684, 950, 90, WHITE, 0.5)
            + foliage.hedge(rng, 1410, "#27406E", 90, leaf_size=30) + blooms + brush.vignette("#0C1033", 0.45))


def reunion():
    """The three sisters stand round the old pot, whose label is whole again."""
    rng = random.Random(4)
    dawn = (sky.sky("#7F86D6", "#F7B9CB", "#FFEFC0") + sky.stars(rng, (0, 0, SCREEN_WIDTH, 200), 40)
            + place(sky.moon(40), 640, 400) + place(sky.sun(), 170, 560)
            + foliage.treeline(rng, 700, "#B9C9A0", "#FFF0CF", 70) + foliage.land(690, "#FFF0CF", "#9CC77E", 6))
    room = (glasshouse.floor(rng) + glasshouse.frame(rng) + glasshouse.climbers(rng, 1.66, brush.GREEN, 1, 34)
            + "".join(place(flowers.wisteria(rng, rng.uniform(130, 260)), x, -10) for x in range(20, SCREEN_WIDTH, 58)
                      if abs(x - MIDDLE) > 110)
            + "".join(place(flowers.flowering_bush(rng, flowers.camellia_head(), 110), x, y)
                      for x, y in ((60, 830), (792, 830), (10, 980), (842, 980))))
    sisters = (standing(bloom.moon().stacked(face.content()), MIDDLE - 6, 925, 1.45)
               + standing(bloom.sun().stacked(face.laughing(), tilt=7), 250, 1250, 1.32)
               + standing(bloom.wind().stacked(face.calm(), tilt=-6), 606, 1250, 1.32))
    pot = place(glow(0, -160, 200, WHITE, 0.5) + props.cracked_pot(cast.new_seed(), "Vellomiria"), MIDDLE, 1326, 1.1)
    post = _burr(690, 1336, 0.85, flip=True) + place(cast.letter(), 628, 1272, 0.7, -14)
    return (dawn + room + sky.light_shaft((MIDDLE, 300), (MIDDLE, 1200), 700, opacity=0.45)
            + glow(575, 716, 130, WHITE, 0.9) + sisters
            + _near_border(rng, brush.DEEP_GREEN, flowers.daisy, 10) + pot + post
            + brush.scatter(rng, flowers.petal, 22, (40, 120, 812, 620), turn=180) + brush.vignette("#6B3F7A", 0.25))


ENDINGS = (sun, wind, moon, reunion)
