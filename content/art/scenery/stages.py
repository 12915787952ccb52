"""The main screen: the glasshouse coming back to life, one picture for each of Miri's stages."""

import random

from ..kit import ACCENTS, CREAM, GOLD, WHITE, glow, group, path, place
from ..props import stroke
from . import creatures, flowers, foliage, glasshouse, props, sky
from .brush import (GREEN, HEIGHT, LAMPLIGHT, MIDDLE, WIDTH, WITHERED, arrange, both_sides, dark, mirrored, pool,
                    scatter, tinted, vignette)
from .glasshouse import FAR_RIB, NEAR_RIB

UPPER_AIR = (80, 260, 772, 800)
OPEN_FLOOR = (90, 930, 762, 1330)
ABOVE_BUTTONS, BELOW_BUTTONS = (230, 940, 610, 1005), (130, 1185, 722, 1250)
LEFT_BENCH, RIGHT_BENCH = (196, 792), (656, 792)


def _outdoors(rng, far, near, mist):
    """The forest's edge as it is seen through the glass."""
    trees = both_sides(lambda: place(foliage.tree(rng, 300, far, dark(far, 0.15)), 236, 690)
                       + place(foliage.tree(rng, 470, near, dark(near, 0.2)), 60, 740))
    return (foliage.treeline(rng, 640, far, mist, 84) + foliage.treeline(rng, 700, near, mist, 56)
            + foliage.land(690, mist, near, 6) + group(trees, opacity=0.8) + pool(MIDDLE, 610, 230, 190, mist, 0.7))


def _summer_outdoors(rng):
    return _outdoors(rng, "#97CFB4", "#6DB67F", "#EFF8D8")


def _clouds(*colours):
    return arrange(sky.cloud(*colours), (200, 340, 0.85), (680, 300, 0.8), (520, 128, 0.7), (280, 110, 0.45))


def _room(rng, stage, floor=glasshouse.FLAGSTONE, **frame):
    return glasshouse.floor(rng, floor) + glasshouse.frame(rng, stage, **frame) + glasshouse.mosaic(ACCENTS[stage])


def _borders(rng, plant, colour=GREEN, count=7):
    """Flower beds along both walls, clear of where Miri walks."""
    def border():
        shrubs = "".join(place(foliage.bush(rng, size, size * 0.7, colour), x, y)
                         for x, y, size in ((70, 820, 70), (20, 890, 90), (30, 985, 100)))
        return pool(50, 1040, 170, 44, "#23303C", 0.35) + shrubs + scatter(rng, plant, count, (10, 900, 140, 1040))
    return both_sides(border)


def _vines(rng, colour=GREEN, length=330):
    return both_sides(lambda: "".join(place(foliage.vine(rng, length * size, colour, 32), x, -10) for x, size in
                                       ((24, 1.5), (76, 1.1), (128, 0.55), (200, 0.3), (290, 0.22))))


def _potted(*plants):
    return props.bench(*(props.pot(plant) for plant in plants))


def _old_pot(occupant="", x=668, y=985):
    return place(props.cracked_pot(occupant), x, y, 0.48)


def _cracks(rng, growth=""):
    crack = stroke("M-44-6L-20 2-6-6 14 6 42 2M14 6L8 18", "#7D7462", 2.2, opacity=0.7)
    return "".join(scatter(rng, lambda: crack + growth, 4, band, turn=6) for band in (ABOVE_BUTTONS, BELOW_BUTTONS))


def _grey_dawn(rng):
    litter = scatter(rng, lambda: foliage.leaf(26, rng.choice(("#B58B55", "#96794F", "#C4A56A"))), 46,
                     (40, 780, 812, 1340), turn=180)
    ruin = (_room(rng, 1, "#C9C0AE", broken=0.45, paint="#7C9C96", glass="#D2DAD2") + _cracks(rng) + litter
            + glasshouse.climbers(rng, FAR_RIB, WITHERED, 0.8, 22) + place(props.bench(), *LEFT_BENCH, turn=-5)
            + place(props.pot(), 170, 706, 0.7, -8)
            + arrange(props.fallen_pot(), (640, 786, 0.9, 0, True), (150, 990, 1.1)) + _vines(rng, WITHERED)
            + foliage.near_plane(rng, lambda: flowers.seed_pod(WITHERED), "#5A7F72"))
    webs = group(arrange(props.cobweb(), (160, 440), (694, 470, 0.8, 0, True)), opacity=0.7)
    return (sky.sky("#7F97BF", "#C3C6D8", "#FFDDBE") + _outdoors(rng, "#9DB0BC", "#7A9CA0", "#F0E2D4")
            + tinted("#DFE3F2", ruin, saturation=0.85) + webs + _old_pot() + vignette("#2A3560", 0.42)
            + sky.light_shaft((690, -20), glasshouse.STANDING_SPOT, 420, "#FFF0C4", 0.62)
            + sky.motes(rng, (350, 250, 640, 830)))


def _swept(rng):
    growth = foliage.moss(rng) + flowers.seedling()
    return (sky.sky("#9CCBDD", "#D5EBE0", "#FBF3D2") + _outdoors(rng, "#A8CBC0", "#88B79C", "#F0F4DE")
            + _room(rng, 2, "#D6CFB6", broken=0.32, paint="#9DBDB0", glass="#E2EBDF")
            + scatter(rng, lambda: foliage.moss(rng, 62), 9, (130, 745, 722, 775), turn=2) + _cracks(rng, growth)
            + both_sides(lambda: scatter(rng, lambda: foliage.moss(rng, 70), 9, (0, 830, 130, 1250), turn=3))
            + glasshouse.climbers(rng, FAR_RIB, "#8BBB62", 0.4, 22) + place(props.broom(), 650, 790, turn=9)
            + place(props.bench(props.pot(), props.pot(flowers.seedling())), *LEFT_BENCH)
            + arrange(foliage.fern(110), (96, 850), (760, 856)) + _old_pot() + _vines(rng, "#8FB070", 240)
            + place(creatures.snail(), 170, 985, 1.1, 0, True)
            + foliage.near_plane(rng, lambda: place(flowers.seedling(), scale=1.7), "#4F8C66")
            + sky.light_shaft((700, -20), (400, 860), 460) + sky.motes(rng, UPPER_AIR, 16) + vignette("#2C5058", 0.3))


def _first_buds(rng):
    def bud():
        return flowers.bud(rng.choice((ACCENTS[3], "#F58FA8", "#FBD9A0")))
    blossom = arrange(foliage.tree(rng, 470, "#F7BFD0", "#B99A94"), (110, 730), (750, 720, 1.1))
    return (sky.sky("#B4CDF0", "#F8D9E0", "#FFF0D2") + _clouds("#FFF8F2", "#F6CFD8")
            + _outdoors(rng, "#CDD3C8", "#A5CBA0", "#FFF0DE") + group(blossom, opacity=0.85)
            + _room(rng, 3, "#E8CFB8", broken=0.2, paint="#BDD3C4")
            + glasshouse.climbers(rng, FAR_RIB, "#86C06A", 0.6, 24)
            + place(_potted(bud(), flowers.seedling(), bud()), *LEFT_BENCH)
            + place(props.bench(props.pot(bud()), "", props.pot(bud())), *RIGHT_BENCH)
            + place(creatures.robin(), 652, 702, 1.05)
            + arrange(props.standing_pot(bud()), (70, 900, 1.2), (790, 905, 1.2), (128, 975, 1.3), (196, 1000, 0.9))
            + _old_pot(place(bud(), scale=1.7)) + _vines(rng, "#86C06A", 260) + foliage.near_plane(rng, bud, "#4F9A6A")
            + scatter(rng, flowers.petal, 16, OPEN_FLOOR, (0.6, 0.9), 180)
            + sky.light_shaft((120, -20), (450, 860), 480, opacity=0.4) + vignette("#7A4A6A", 0.22))


def _clover_carpet(rng):
    def clover():
        return group(flowers.clover(rng.choice(("#62BE7E", "#7ACB82", "#55B27E"))), transform="scale(1 0.7)")
    carpet = (path(f"M0 850L190 764Q{MIDDLE} 738 662 764L{WIDTH} 850V{HEIGHT}H0Z", "#8DCF86")
              + scatter(rng, clover, 60, (110, 765, 742, 840), (0.45, 0.7)) + glasshouse.mosaic(ACCENTS[4])
              + scatter(rng, clover, 170, (0, 935, WIDTH, 1330), (0.7, 1.25))
              + scatter(rng, lambda: flowers.blossom_head(WHITE), 22, OPEN_FLOOR, (0.5, 0.75)))
    return (sky.sky("#7FCBE8", "#C9EEE6", "#F6FBD8") + _clouds() + _summer_outdoors(rng)
            + _room(rng, 4, broken=0.1, paint="#C2DED2") + carpet + glasshouse.climbers(rng, FAR_RIB, GREEN, 0.85)
            + _borders(rng, flowers.clover_flower, "#55B27E")
            + place(_potted(flowers.daisy(), flowers.clover_flower(), flowers.daisy(GOLD)), *LEFT_BENCH)
            + place(props.bench(place(props.beehive(), scale=1.6)), *RIGHT_BENCH)
            + _old_pot(place(flowers.stalk(flowers.clover(leaves=4), 50, 20), scale=2)) + _vines(rng)
            + foliage.near_plane(rng, flowers.clover_flower, "#2F8F6A", 8)
            + arrange(creatures.bee(), (620, 560), (690, 500, 0.8, -15), (210, 520, 1.1, 10, True),
                      (230, 1210, 1.3, 0, True))
            + sky.light_shaft((720, -20), (420, 860), 480, opacity=0.35) + vignette("#1F5A50", 0.25))


def _rain(rng):
    room = (_room(rng, 5, "#C5CBCB", broken=0.08) + glasshouse.climbers(rng, FAR_RIB, "#4FA07A")
            + arrange(props.puddle(), (250, 985, 1.2), (590, 1200, 1.5), (330, 1240, 0.9), (520, 975, 0.7))
            + place(_potted(flowers.bluebell(), foliage.fern(90), flowers.bluebell()), *LEFT_BENCH)
            + _borders(rng, flowers.bluebell, "#45967A") + _vines(rng, "#4FA07A", 380)
            + _old_pot(foliage.fern(170), 690, 1000) + foliage.near_plane(rng, flowers.bluebell, "#2C7468", 7))
    return (sky.sky("#5F7BAE", "#93AECF", "#D3E3EA") + _clouds("#A9BBD8", "#7C93BD")
            + _outdoors(rng, "#86A7BA", "#6497A0", "#CFE0E8") + sky.rain(rng, (0, -20, WIDTH, 690), 380)
            + tinted("#D2E0FA", room) + place(props.fountain(), 640, 812, 0.98)
            + place(creatures.snail(), 200, 1010, 1, 0, True) + pool(MIDDLE, 670, 250, 260, "#F4FAFF", 0.55)
            + vignette("#22335F", 0.42))


def _high_summer(rng):
    return (sky.sky("#2F9BE6", "#7CCDF5", "#E2F6F0") + _clouds() + _outdoors(rng, "#6FBF95", "#45A565", "#E2F5C8")
            + _room(rng, 6, "#EFCB9A", broken=0.05, paint="#FBFBF0")
            + glasshouse.climbers(rng, NEAR_RIB, "#4FA84F", 1, 34) + place(props.ladder(520), 628, 800, turn=6)
            + place(props.spare_panes(), 706, 822)
            + place(props.pot("", "#AEBCC4") + stroke("M8-52L24-96", "#B9834F", 7), 566, 778, 0.62)
            + place(_potted(flowers.poppy(), flowers.daisy(), flowers.poppy("#F5924A")), *LEFT_BENCH)
            + _borders(rng, flowers.poppy, "#58AC50", 8) + _old_pot(mirrored(place(flowers.poppy(), 12, 0, 1.5, 14)))
            + place(props.standing_pot(flowers.daisy()), 190, 1005, 1.1)
            + foliage.near_plane(rng, flowers.poppy, "#2F8A4F", 7)
            + arrange(creatures.butterfly(GOLD), (222, 500, 1, -20), (268, 440, 0.7, 25))
            + sky.light_shaft((100, -20), (440, 860), 520, opacity=0.42) + vignette("#8A4A2A", 0.18))


def _wisteria_dusk(rng):
    def racemes(depth, step, length):
        points = glasshouse.rib_points(depth)[15::step] + glasshouse.rib_points(depth, -1)[15::step]
        return "".join(place(flowers.wisteria(rng, length * rng.uniform(0.7, 1.2) * (0.45 + abs(x - MIDDLE) / 400),
                                              rng.choice((ACCENTS[7], "#C3A0EC"))), x, y) for x, y in points)
    room = (_room(rng, 7, "#DDC2AC") + glasshouse.climbers(rng, FAR_RIB, "#5C9A6A") + place(props.desk(), 640, 806)
            + place(props.chair(), 196, 806) + _borders(rng, lambda: flowers.daisy("#D5BDF5"), "#548F70")
            + _old_pot(place(flowers.bud(ACCENTS[7]), scale=1.7)) + place(props.books(), 200, 1000, 1.3)
            + foliage.near_plane(rng, lambda: flowers.bluebell(ACCENTS[7]), "#3A6668"))
    canopy = racemes(FAR_RIB, 2, 130) + glasshouse.climbers(rng, NEAR_RIB, "#4F8468", 1, 36) + racemes(NEAR_RIB, 1, 170)
    return (sky.sky("#54479A", "#B673B0", "#FF9F80", "#FFDC9A") + sky.stars(rng, (0, 0, WIDTH, 240), 30)
            + _outdoors(rng, "#B57A9E", "#87618F", "#FFC79A") + tinted("#EECDE0", room) + canopy
            + scatter(rng, lambda: flowers.petal("#C3A0EC"), 26, OPEN_FLOOR, (0.5, 0.8), 180)
            + place(props.lantern(), 578, 696, 0.95) + pool(MIDDLE, 860, 330, 110, "#FFCF94", 0.4)
            + vignette("#33205A", 0.45))


def _full_bloom(rng):
    def head():
        return flowers.camellia_head(rng.choice((ACCENTS[8], "#F9A8C4", "#FFF0F0", "#E8506E")))
    arch = "".join(place(head(), x + rng.uniform(-14, 14), y, rng.uniform(0.6, 0.95))
                   for side in (1, -1) for x, y in glasshouse.rib_points(FAR_RIB, side)[2::3])
    shrubs = both_sides(lambda: "".join(place(flowers.flowering_bush(rng, head(), size, "#3F9560"), x, y)
                                        for x, y, size in ((170, 725, 88), (70, 800, 100), (50, 950, 120))))
    return (sky.sky("#86C8F2", "#D8ECF8", "#FFEAEA") + place(sky.rainbow(470, 0.45), MIDDLE, 620)
            + _clouds(WHITE, "#F8DCE8") + _summer_outdoors(rng) + _room(rng, 8, "#F0D8C4", paint="#FFFDF5")
            + glasshouse.climbers(rng, FAR_RIB, "#4BA164", 1, 36) + arch + shrubs + _vines(rng)
            + arrange(props.hanging_basket(rng, head(), 130), (262, 344, 0.8), (590, 344, 0.8))
            + scatter(rng, flowers.petal, 44, OPEN_FLOOR, (0.6, 1), 180)
            + _old_pot(place(flowers.stalk(head(), 60), scale=1.8))
            + foliage.near_plane(rng, lambda: flowers.stalk(head(), 50), count=7)
            + scatter(rng, flowers.petal, 12, UPPER_AIR, (0.5, 0.8), 180)
            + place(creatures.butterfly("#8FC4F5"), 610, 570, 1, 20) + vignette("#A04A72", 0.2))


def _golden_noon(rng):
    def sunflower():
        return flowers.sunflower(rng.uniform(150, 230))
    room = (_outdoors(rng, "#CFD57E", "#A5C058", "#FFF3B8") + _room(rng, 9, "#F3D596", paint="#FFF9E4")
            + glasshouse.climbers(rng, NEAR_RIB, "#7DB548", 1, 34)
            + props.garland((150, 400), (MIDDLE, 120), 50, props.pennants(7), -30)
            + props.garland((MIDDLE, 120), (702, 400), 50, props.pennants(7), 30)
            + arrange(flowers.sunflower(250), (150, 780), (232, 764, 0.78, 5), (716, 770, 1.05), (84, 820, 1.25, -4),
                      (786, 830, 1.2, 4))
            + place(foliage.bush(rng, 90, 46, "#7DB548"), 186, 765) + place(props.tea_table(), 640, 818, 0.95)
            + place(props.stool(), 680, 985, 1.15) + _borders(rng, lambda: flowers.daisy(GOLD), "#74AE48")
            + _old_pot(place(flowers.sunflower(110), scale=1.2), 180, 1010)
            + foliage.near_plane(rng, lambda: place(sunflower(), 0, 10, 0.5), "#4C8F3F", 6))
    return (sky.sky("#F9C857", "#FDE592", "#FFF8D8") + place(sky.sun(), MIDDLE, 90) + room
            + sky.light_shaft((MIDDLE, 60), glasshouse.STANDING_SPOT, 560, opacity=0.4) + sky.motes(rng, UPPER_AIR)
            + vignette("#B8641A", 0.28))


def _open_to_the_wind(rng):
    def dandelion():
        return place(flowers.dandelion(), turn=12)
    hills = (foliage.land(560, "#B5DDE5", "#E2F5EC", 44) + foliage.land(625, "#A2DAB8", "#E2F5D8", -26)
             + foliage.land(684, "#BFE59A", "#8FCB7A", 12) + path("M396 740Q470 690 420 668Q456 680 470 740Z", CREAM))
    return (sky.sky("#45B8D6", "#A5E6EA", "#F2FCF2") + _clouds() + hills
            + _room(rng, 10, "#DDE0CC", paint=WHITE, opened=True) + glasshouse.open_vents()
            + glasshouse.climbers(rng, NEAR_RIB, "#6CC096", 0.9, 30)
            + "".join(place(foliage.vine(rng, length, "#6CC096", 30), x, -10, turn=-32)
                      for x, length in ((-60, 520), (30, 340), (130, 200), (620, 190), (720, 300)))
            + place(_potted(dandelion(), flowers.daisy(GOLD), dandelion()), *LEFT_BENCH)
            + place(props.standing_pot(props.pinwheel(ACCENTS[10])), 630, 786)
            + place(props.standing_pot(props.pinwheel(ACCENTS[6])), 700, 812, 0.8) + _borders(rng, dandelion, "#62B890")
            + _old_pot(place(dandelion(), scale=1.5)) + foliage.near_plane(rng, dandelion, "#2F8F84")
            + arrange(sky.gust(), (230, 480, 1, -12), (640, 380, 0.9, -18), (420, 1210, 1.1, -6))
            + scatter(rng, flowers.dandelion_seed, 30, (60, 120, 800, 700), (0.6, 1.25), 40)
            + vignette("#1F6A80", 0.22))


def _moonlit(rng):
    room = (_room(rng, 11) + glasshouse.climbers(rng, FAR_RIB, GREEN, 1, 32)
            + place(_potted(foliage.fern(90), "", foliage.fern(80)), *LEFT_BENCH) + place(props.bench(), *RIGHT_BENCH)
            + _borders(rng, lambda: foliage.fern(90)) + _vines(rng) + _old_pot()
            + foliage.near_plane(rng, flowers.bluebell))
    blooms = (both_sides(lambda: scatter(rng, flowers.moonflower_head, 4, (20, 810, 130, 1010), (0.6, 0.9), 40))
              + scatter(rng, flowers.moonflower_head, 7, (60, 1290, 792, 1350), (0.8, 1.2), 40)
              + "".join(place(flowers.moonflower_head(), x, y, 0.62) for side in (1, -1)
                        for x, y in glasshouse.rib_points(FAR_RIB, side)[4::7]))
    lamps = (place(props.paper_lantern(130), 250, 250) + place(props.paper_lantern(110), 676, 340, 0.9)
             + arrange(props.paper_lantern(110, "#FF9C8A"), (172, 390, 0.85), (612, 330, 0.75))
             + arrange(props.lantern(), (656, 704), (196, 704, 0.8), (190, 1005, 1.15)))
    return (sky.sky("#141A4A", "#2C3582", "#6468B5") + sky.stars(rng, (0, 0, WIDTH, 560), 140)
            + _outdoors(rng, "#343F85", "#252F68", "#6A70B8") + place(sky.moon(176), MIDDLE, 590)
            + tinted("#7A84CC", room)
            + place(glow(0, 0, 170, CREAM, 0.5) + glasshouse.rose_window(11, "#8C90C8"), *glasshouse.ROSE_WINDOW)
            + blooms + vignette("#0C1033", 0.5) + lamps + pool(*glasshouse.STANDING_SPOT, 340, 110, "#FFE9B8", 0.5)
            + sky.motes(rng, (60, 480, 792, 1320), 46, LAMPLIGHT))


_SCENES = (_grey_dawn, _swept, _first_buds, _clover_carpet, _rain, _high_summer, _wisteria_dusk, _full_bloom,
           _golden_noon, _open_to_the_wind, _moonlit)


def main_background(stage):
    return _SCENES[stage - 1](random.Random(stage))
