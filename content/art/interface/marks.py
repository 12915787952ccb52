"""What informs without being pressed: the gauge, counters, badges, hints, sliders and the bonus stage's banners."""

from ..kit import (ACCENTS, CREAM, GOLD, INK, LEAF, WHITE, WOOD, Picture, circle, clipped, form, linear, path,
                   place, rect, shade)
from ..props import around, blossom, box, cord, heart, leaf, rays, scallops, silhouette, sticker, stroke, twinkle
from . import symbols
from .atlases import BONUS, MAIN, OTHER
from .buttons import LILAC, MINT, STONE
from .digits import digit
from .frames import hint_balloon
from .symbols import CORAL

GAUGE_WIDTH, GAUGE_HEIGHT = 140, 144
GAUGE_FOOT = GAUGE_HEIGHT - 34
BELL_JAR = f"M18 {GAUGE_FOOT}V56C18-12 122-12 122 56V{GAUGE_FOOT}Z"
MAX_STOCK = 3
DUSK_GREEN = "#35644F"


def _jar_flower():
    return (cord("M70 110Q66 84 70 56", LEAF, 4, 2.5) + leaf(69, 98, 38, -28) + leaf(68, 92, 36, -152)
            + blossom(70, 46, 28, ACCENTS[8], 3))


def _jar_glass():
    return stroke("M29 84V58Q30 34 44 24", WHITE, 5, opacity=0.85) + path(BELL_JAR, line=4)


def gauge():
    """A bell jar with the ghost of a flower in it, on a stand that carries the count."""
    return (path(BELL_JAR, linear("#F4FCF8", "#CFE6E2"), opacity=0.92) + silhouette(_jar_flower(), "#B0CFC6")
            + _jar_glass() + rect(2, GAUGE_FOOT, 136, 32, WOOD, 3.5, 10)
            + rect(6, GAUGE_FOOT + 4, 128, 24, CREAM, 0, 7))


def gauge_fill():
    """The same jar full of sunlight with its flower in colour; the game uncovers it from the bottom up."""
    bubbles = "".join(circle(x, y, size, WHITE, opacity=0.7)
                      for x, y, size in [(106, 66, 4), (100, 100, 3), (42, 100, 3)])
    return clipped(rect(0, 0, GAUGE_WIDTH, GAUGE_FOOT - 1), path(BELL_JAR, linear("#FFEE94", "#FFB92E")), bubbles,
                   _jar_flower(), _jar_glass())


def stock(count):
    """As wide as the special-food button, along whose bottom it lies."""
    hearts = "".join(heart(33 + 24 * slot, 16, 10, "#F2557E" if slot < count else STONE, 2)
                     for slot in range(MAX_STOCK))
    return rect(15, 2, 84, 28, WHITE, 3, 14) + hearts


def new_badge():
    letters = "M10 18V8L17 18V8M29 8H22.5V18H29M22.5 13H28M33 8L36 18L39.5 10L43 18L46 8"
    return form(box(1.5, 1.5, 53, 23, 11), "#E8443C", 2.5, 2) + stroke(letters, WHITE, 2.8)


def stamp():
    red = "#E0504A"
    return place(path(scallops(33, 33, 12), WHITE, stroke=red, stroke_width=4) + circle(0, 0, 27, red)
                 + place(silhouette(symbols.tick(), WHITE), scale=0.46), 44, 44, turn=-10)


def slider_gauge(notches):
    wedge = "M5 4L295 30V37H5Z"
    marks = "".join(stroke(f"M{5 + 290 * notch / (notches - 1)} 0V40", INK, 2.5) for notch in range(1, notches - 1))
    return path(wedge, linear(LEAF, MINT, CREAM, end=(1, 0))) + clipped(path(wedge), marks) + path(wedge, line=3)


def slider_arrow():
    return form("M15 34C8 26 2 21 2 14A13 12 0 0 1 28 14C28 21 22 26 15 34Z", CORAL, 3, 3) + circle(15, 14, 4.5, WHITE)


def counter_plate(width, height):
    return (form(box(2, 2, width - 4, height - 4, 26), WOOD, 3.5, 3)
            + rect(9, 9, width - 18, height - 18, linear(shade(DUSK_GREEN), DUSK_GREEN), 2.5, 19))


def bonus_banner(colour, left, middle, right):
    tail = form("M90 112H8L36 156L8 200H90Z", shade(colour, 0.15), 4, 5)
    ribbon = (tail + place(tail, 620, 0, flip=True) + form("M58 92Q310 56 562 92V190Q310 154 58 190Z", colour, 4)
              + stroke("M72 102Q310 68 548 102M72 176Q310 142 548 176", WHITE, 3, stroke_dasharray="9 9"))
    medal = (rays(130, GOLD, 16) + form(scallops(88, 88, 16), GOLD, 4, 5) + circle(0, 0, 76, CREAM, 3.5)
             + place(middle, 0, 3, 1.2))
    glints = "".join(twinkle(x, y, size, "#FFF6C0", 3) for x, y, size in
                     [(186, 44, 22), (440, 38, 17), (426, 218, 21), (200, 214, 14)])
    return ribbon + place(medal, 310, 130) + place(left, 140, 131, turn=-5) + place(right, 480, 131, turn=5) + glints


def seconds(count):
    figures = "".join(place(digit(int(figure), WHITE), index * 29 - 6, -27, 1.25)
                      for index, figure in enumerate(str(count)))
    return place(symbols.stopwatch(), -38, 0, 0.64) + figures


def _bonus_pictures():
    tapping = place(around(cord("M0-20V-30", GOLD, 4, 2.5), 5) + symbols.hand(), -6, -24, 0.78, -18)
    yield Picture("bonus_start.png", 620, 260, bonus_banner(LILAC, seconds(10), symbols.gem(), tapping), BONUS)
    yield Picture("bonus_end.png", 620, 260,
                  bonus_banner(MINT, seconds(0), symbols.basket(), place(symbols.glasshouse(), scale=0.75)), BONUS)
    yield Picture("bonus_count_frame.png", 180, 64,
                  counter_plate(180, 64) + place(symbols.stopwatch(), 54, 33, 0.46), BONUS)
    yield Picture("main_ui_get.png", 230, 90, counter_plate(230, 90) + place(symbols.basket(), 49, 48, 0.64), BONUS)


def outing_hint():
    """The lower half is empty, because the picture's centre lies on the button that it points at."""
    return sticker(place(symbols.arrow(CORAL), 45, 46, 0.8, 90), spread=2.5)


def talk_hint():
    return hint_balloon(68, 66) + heart(34, 31, 18, "#F2557E")


def pictures():
    yield Picture("main_ui_EXP.png", GAUGE_WIDTH, GAUGE_HEIGHT, gauge(), MAIN)
    # A file, as the game shows a part of it by its own texture coordinates.
    yield Picture("main_ui_EXP_2.png", GAUGE_WIDTH, GAUGE_HEIGHT, gauge_fill())
    for count in range(MAX_STOCK + 1):
        yield Picture(f"main_ui_EXP_up_{count}.png", 114, 32, stock(count), MAIN)
    yield Picture("main_ui_new.png", 56, 26, new_badge(), MAIN)
    yield Picture("main_ui_attention.png", 90, 160, outing_hint(), MAIN)
    yield Picture("main_ui_attention_2.png", 68, 66, talk_hint(), MAIN)
    yield Picture("story_stamp.png", 88, 88, stamp(), OTHER)
    yield Picture("item.png", 130, 130, place(rays(65, GOLD) + symbols.gem(), 65, 65), OTHER)
    yield Picture("btn_info_item.png", 96, 90, place(symbols.gem(), 48, 42, 0.88), OTHER)
    yield Picture("on.png", 18, 18, circle(9, 9, 7.5, CORAL, 2.5), OTHER)
    yield Picture("off.png", 18, 18, circle(9, 9, 5.5, WHITE, 2), OTHER)
    yield Picture("setting01.png", 300, 40, slider_gauge(3), OTHER)
    yield Picture("setting02.png", 300, 40, slider_gauge(2), OTHER)
    yield Picture("setting03.png", 30, 36, slider_arrow(), OTHER)
    yield from _bonus_pictures()
