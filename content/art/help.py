"""The four help pages: a scene made of the game's own pictures, a row of steps, and plain paper for the text."""

import functools

from . import food, heroine, interface, scenery, visitors
from .interface import symbols
from .interface.frames import PAINT
from .kit import CREAM, GOLD, INK, SCREEN_WIDTH, WHITE, Picture, circle, clipped, element, path, place, rect
from .props import cord, heart, silhouette, sticker, stroke, twinkle

WIDTH, HEIGHT = 600, 920
SCENE_BOTTOM, STEPS_BOTTOM = 510, 648
STEPS_Y = (SCENE_BOTTOM + STEPS_BOTTOM) / 2
SCENERY_SCALE = 0.8


@functools.cache
def _catalogue():
    return {picture.name: picture for module in (interface, food, visitors) for picture in module.pictures()}


def show(name, x=0, y=0, scale=1):
    """One of the game's pictures, with its centre at (x, y)."""
    picture = _catalogue()[f"{name}.png"]
    return place(picture.drawing, x - picture.width * scale / 2, y - picture.height * scale / 2, scale)


def miri(stage, x, feet, scale, face=1):
    return place(heroine.portrait(stage, face), x - 140 * scale, feet - 400 * scale, scale)


def view(background, top=-250):
    return place(background, (WIDTH - SCREEN_WIDTH * SCENERY_SCALE) / 2, top, SCENERY_SCALE)


def tap(x, y, turn=-30):
    ripples = circle(0, 4, 19, WHITE, opacity=0.55) + circle(0, 4, 27, stroke=WHITE, stroke_width=4)
    return place(ripples + sticker(symbols.hand(), spread=2), x, y, 0.95, turn)


def trail(data):
    return stroke(data, INK, 14, stroke_dasharray="0.1 22") + stroke(data, WHITE, 9, stroke_dasharray="0.1 22")


def gauge(x, y, filled, scale=1):
    level = clipped(rect(-70, 38 - 110 * filled, 140, 144), show("main_ui_EXP_2"))
    return place(show("main_ui_EXP") + level + figures(f"{filled * 20:.0f}/20", 0, 54, 20), x, y, scale)


def figures(text, x, y, size, colour=INK):
    return element("text", text, x=x, y=y + size * 0.36, fill=colour, font_size=size, text_anchor="middle",
                   font_family="Noto Sans CJK JP", font_weight="bold")


def food_button(x, y, scale=1):
    return place(show("main_ui_EXP_small") + figures("20", 14, -39, 26), x, y, scale)


def row(items):
    """The x of each item's centre, with the item, spread evenly across the page."""
    return [(WIDTH * (index + 0.5) / len(items), item) for index, item in enumerate(items)]


def steps(*items):
    arrows = "".join(place(symbols.arrow(), WIDTH * index / len(items), STEPS_Y, 0.36)
                     for index in range(1, len(items)))
    return arrows + "".join(place(item, x, STEPS_Y) for x, item in row(items))


def gathering():
    spots = [(90, 130), (220, 96), (380, 104), (510, 140), (120, 270), (270, 230), (520, 270)]
    drops = "".join(show(f"pickup01_{1 + index % 2}", x, y, 0.42) for index, (x, y) in enumerate(spots))
    scene = (view(scenery.outing_background(1), -230) + trail("M120 270Q190 190 270 230T390 260") + drops
             + show("pickup01_3", 390, 250, 0.46) + tap(392, 288, -20) + show("main_ui_get", 150, 446)
             + figures("12", 214, 446, 50, WHITE) + show("main_ui_homeA", 496, 438))
    return scene, steps(show("main_ui_out", scale=0.85), show("pickup01_1", scale=0.42),
                        show("main_ui_homeA", scale=0.85), food_button(0, 0, 0.85))


def feeding():
    scene = (view(scenery.main_background(1), -280) + gauge(104, 112, 0.6) + miri(1, 370, 420, 1.05, 2)
             + trail("M120 350Q170 200 280 290") + show("pickup01_1", 146, 290, 0.3) + show("pickup01_2", 214, 256, 0.3)
             + food_button(104, 408) + tap(146, 432, -65)
             + place(sticker(symbols.arrow(symbols.CORAL), spread=2.5), 204, 110, 0.62, -90))
    grown = miri(2, 0, 58, 0.46, 2) + twinkle(-62, -26, 13, GOLD, 2) + twinkle(62, 20, 10, GOLD, 2)
    return scene, steps(miri(1, 0, 58, 0.46), gauge(0, 0, 1, 0.78), grown)


def treats():
    half = WIDTH / 2
    feast = (place(view(scenery.main_background(2), -280), -140) + gauge(70, 72, 0.9, 0.72) + miri(2, 176, 296, 0.74, 2)
             + show("food02_4", 176, 280, 0.74) + show("main_ui_EXP_upA", 100, 444, 0.9)
             + show("main_ui_EXP_up_3", 100, 481, 0.9) + tap(142, 446, -75))
    spots = [(380, 170), (510, 196), (400, 306), (516, 336), (380, 436)]
    bonus = (place(view(scenery.bonus_background(1), -200), 140)
             + "".join(show(f"bonus02_{1 + index % 2}", x, y, 0.52) for index, (x, y) in enumerate(spots))
             + show("bonus_count_frame", 440, 66) + show("bonus_count_1", 463, 66) + show("bonus_count_0", 492, 66))
    scene = feast + clipped(rect(half, 0, half, SCENE_BOTTOM), bonus) + cord(f"M{half} 0V{SCENE_BOTTOM}", CREAM, 6, 2.5)
    gems = "".join(place(symbols.gem(), x, y, 0.37) for x, y in [(-20, -19), (20, -19), (-37, 17), (0, 19), (37, 17)])
    return scene, steps(show("info_chara_A_01_3", scale=0.68), gems, show("main_ui_shop", scale=0.85),
                        show("bonus02_1", scale=0.5))


def collecting():
    menu = "".join(show(f"main_ui_menu_{name}", 130 + 85 * index, 62) for index, name in
                   enumerate(("data1", "data2", "data3", "help", "set")))
    words = (heart(210, 178, 24, "#F2557E") + show("pickup02_1", 300, 180, 0.34)
             + place(symbols.question(), 384, 180, 0.6))
    scene = (view(scenery.main_background(2), -240) + menu + show("main_ui_new", 146, 90) + miri(2, 290, 486, 0.98, 2)
             + show("main_chara_fukidashi", 300, 188, 0.9) + words + tap(356, 408, -50))
    unknown = silhouette(miri(4, 0, 44, 0.27), "#7E9C86") + place(symbols.question(), 0, -4, 0.34)
    contents = [unknown, show("pickup03_1", scale=0.38), place(symbols.gold_star(), scale=0.7)]
    cards = "".join(show(f"main_ui_menu_data{index}", x - 46, STEPS_Y) + place(item, x + 42, STEPS_Y)
                    for index, (x, item) in enumerate(row(contents), 1))
    return scene, cards + stroke(f"M200 {STEPS_Y - 44}v88m200 0v-88", PAINT, 3, stroke_dasharray="2 9")


def page(scene, strip):
    """The frame is thin, because the text runs to within 13 points of the edge."""
    sheet = (2, 2, WIDTH - 4, HEIGHT - 4)
    band = rect(0, SCENE_BOTTOM, WIDTH, STEPS_BOTTOM - SCENE_BOTTOM, "#DDEFCB")
    rules = path(f"M0 {SCENE_BOTTOM}H{WIDTH}", line=3.5) + stroke(f"M0 {STEPS_BOTTOM}H{WIDTH}", PAINT, 3)
    return (clipped(rect(*sheet, corner=26), rect(*sheet, CREAM), clipped(rect(0, 0, WIDTH, SCENE_BOTTOM), scene),
                    band, strip, rules) + rect(*sheet, line=4, corner=26))


def pictures():
    for index, lesson in enumerate((gathering, feeding, treats, collecting), 1):
        yield Picture(f"help_{index:02}.png", WIDTH, HEIGHT, page(*lesson()))
