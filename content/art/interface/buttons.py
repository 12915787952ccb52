"""Everything that can be pressed."""

from ..kit import (ACCENTS, CREAM, GOLD, INK, LEAF, WHITE, Picture, element, form, light, linear, place, rect,
                   shade)
from ..props import blossom, filtered, leaf, stroke
from . import symbols
from .atlases import BONUS, MAIN, OTHER
from .symbols import CORAL

LINE = 3.5
BIG, SMALL = 114, 70
MINT = "#BFE69A"
BUTTER = "#FFDD7E"
PALE_SKY = "#AEDFF5"
PETAL = "#FBC3D0"
LILAC = "#CDB6F2"
STONE = "#D5D8CC"


def muted(drawing):
    """How a button looks while it is pressed or disabled."""
    flatten = "".join(element(f"feFunc{channel}", type="linear", slope=0.58, intercept=0.3) for channel in "RGB")
    return filtered(drawing, element("feColorMatrix", type="saturate", values=0.3),
                    element("feComponentTransfer", flatten))


def slab(width, height, colour, corner=None, lit=0.5):
    """A button's body: a lit face on a darker lip, with a soft shadow, filling the given size."""
    lip = min(8, height / 11)
    wide, tall = width - 4, height - 7
    corner = corner or (tall - lip) / 2
    return (rect(1, 6, width - 2, height - 6, INK, corner=corner + 2, opacity=0.25)
            + rect(2, 2, wide, tall, shade(colour, 0.26), corner=corner)
            + rect(2, 2, wide, tall - lip, linear(light(colour, lit), colour), corner=corner)
            + rect(7, 7, wide - 10, tall - lip - 8, corner=corner - 5, stroke_width=2.2,
                   stroke=linear((0, WHITE, 0.95), (1, WHITE, 0.15)))
            + rect(2, 2, wide, tall, line=LINE, corner=corner))


def tile(size, colour, symbol, scale, corner=None):
    return slab(size, size, colour, corner) + place(symbol, size / 2, size * 0.46, scale)


def big_tile(colour, symbol, scale=0.9, drop=0):
    return slab(BIG, BIG, colour, 32) + place(symbol, BIG / 2, 54 + drop, scale)


def food_button():
    """The bowl sits low, because the count is written above it."""
    return big_tile(BUTTER, symbols.berry_bowl(), 0.82, 8)


def title_button(width, height, colour, symbol=None):
    """Its ornaments keep to the ends, clear of the title."""
    middle, size = height * 0.45, height / 100
    sprig = leaf(0, 14, 30, -62, line=2.2) + leaf(0, 14, 24, -128, line=2.2)
    left = place(symbol, 0, 0, 0.46) if symbol else sprig
    ends = place(left, 40 * size, middle, size) + place(sprig, width - 36 * size, middle, size, flip=True)
    return slab(width, height, colour) + (ends if width > 300 else "")


def page_arrow(flip):
    return place(form("M-18-31Q-18-38-11-33L22-5Q26 0 22 5L-11 33Q-18 38-18 31Z", GOLD, LINE, 5)
                 + stroke("M-11-22V-6", WHITE, 3.5, opacity=0.85), 28, 40, flip=flip)


def close_button():
    return tile(64, CORAL, symbols.cross(), 0.42)


def toggle(on):
    knob = place(slab(52, 52, WHITE), 62 if on else 2, 3)
    sign = place(symbols.tick() if on else symbols.cross(), 33 if on else 85, 28, 0.3)
    return rect(3, 4, 110, 48, LEAF if on else STONE, LINE, 24) + sign + knob


def banner(colour, drawings):
    row = "".join(place(drawing, 110 + index * 150, 60, 0.88) for index, drawing in enumerate(drawings))
    return slab(560, 130, colour, 24) + row + place(page_arrow(False), 490, 30, 0.75)


def _two_state(name, size, drawing, atlas):
    yield Picture(f"{name}.png", size, size, drawing, atlas)
    yield Picture(f"{name}_off.png", size, size, muted(drawing), atlas)


def _bottom_buttons():
    home = big_tile(MINT, symbols.glasshouse(), 0.86, 1)
    special = big_tile(PETAL, symbols.cake(), 0.92, -5)
    yield from _two_state("main_ui_EXP_upA", BIG, special, MAIN)
    yield from _two_state("main_ui_shop", BIG, big_tile(LILAC, symbols.chest(), 0.88, 3), MAIN)
    yield from _two_state("main_ui_out", BIG, big_tile(MINT, symbols.basket(), 0.88, 3), MAIN)
    yield from _two_state("main_ui_talk", BIG, big_tile(PALE_SKY, symbols.speech(), 0.8), MAIN)
    yield from _two_state("main_ui_homeA", BIG, home, BONUS)
    yield Picture("main_ui_EXP_small.png", BIG, BIG, food_button(), MAIN)
    yield Picture("main_ui_EXP_upB.png", BIG, BIG, big_tile(PALE_SKY, symbols.cake(), 0.92), MAIN)
    yield Picture("main_ui_homeB.png", BIG, BIG, big_tile(PALE_SKY, symbols.glasshouse(), 0.86), BONUS)
    yield Picture("main_ui_home.png", BIG, BIG, home, OTHER)
    yield Picture("main_ui_menu.png", BIG, BIG, big_tile(CREAM, symbols.menu(), 0.8), MAIN)


def _top_buttons():
    def top(symbol):
        return tile(SMALL, "#FFEFC6", symbol(), 0.46, 20)

    for name, symbol in {"data1": symbols.miri, "data2": symbols.apple, "data3": symbols.album,
                         "help": symbols.question, "set": symbols.gear, "app": symbols.seed_packets,
                         "share": symbols.paper_plane, "sc": symbols.gift, "language": symbols.globe}.items():
        yield from _two_state(f"main_ui_menu_{name}", SMALL, top(symbol), MAIN)
    for name, symbol in {"review": symbols.gold_star, "tw": symbols.letter, "weibo": symbols.megaphone}.items():
        yield Picture(f"main_ui_menu_{name}.png", SMALL, SMALL, top(symbol), MAIN)


def _round_buttons():
    for name, size, colour, symbol in [
            ("pb_l_movie", 160, BUTTER, symbols.film), ("pb_l_share", 160, MINT, symbols.paper_plane),
            ("pb_l_twitter", 160, PALE_SKY, symbols.letter), ("pb_l_weibo", 160, PETAL, symbols.megaphone),
            ("pb_s_twitter", 80, PALE_SKY, symbols.letter), ("pb_store", 160, BUTTER, symbols.stall),
            ("btn_movie_trigger_A", 100, BUTTER, symbols.film), ("btn_triggerA", 100, PETAL, symbols.gift),
            ("btn_triggerB", 100, PALE_SKY, symbols.gift)]:
        yield Picture(f"{name}.png", size, size, tile(size, colour, symbol(), size / 165), OTHER)


def _title_buttons():
    for size, width, height in (("s", 220, 70), ("l", 480, 100)):
        for kind, drawing in {"on": title_button(width, height, MINT),
                              "off": muted(title_button(width, height, shade(STONE, 0.05))),
                              "move": title_button(width, height, PALE_SKY, symbols.film()),
                              "buy": title_button(width, height, BUTTER, symbols.gem())}.items():
            yield Picture(f"btn_{size}_{kind}.png", width, height, drawing, OTHER)
    answer = slab(520, 120, "#FFE7A8", 34) + blossom(20, 19, 17, ACCENTS[3])
    yield Picture("btn_end.png", 520, 120, answer, OTHER)
    yield Picture("btn_end_off.png", 520, 120, muted(answer), OTHER)
    for number, colour in ((1, MINT), (2, BUTTER)):
        yield Picture(f"menu_btn_{number}.png", 480, 100, title_button(480, 100, colour), OTHER)


def _message_box_buttons():
    """The pair that stands side by side, then the lowest and the upper ones of a stack."""
    for number, width in enumerate((262, 262, 524, 524), 1):
        for state, colour in enumerate(("#FFFBEE", STONE), 1):
            yield Picture(f"btn_JQMsgbox{number:03}{state:02}.png", width, 80, slab(width, 80, colour, 16), OTHER)


def pictures():
    for family in (_bottom_buttons, _top_buttons, _round_buttons, _title_buttons, _message_box_buttons):
        yield from family()
    yield Picture("pb_close.png", 64, 64, close_button(), OTHER)
    yield Picture("pb_btn_left.png", 56, 80, page_arrow(True), OTHER)
    yield Picture("pb_btn_right.png", 56, 80, page_arrow(False), OTHER)
    yield Picture("btn_onoff01.png", 116, 56, toggle(True), OTHER)
    yield Picture("btn_onoff02.png", 116, 56, toggle(False), OTHER)
    for number, (colour, row) in enumerate([(MINT, (symbols.seedling(), symbols.arrow(), symbols.miri())),
                                            (BUTTER, (symbols.basket(), symbols.apple(), symbols.cake())),
                                            (LILAC, (symbols.gift(), symbols.gem(), symbols.gold_star()))], 1):
        yield Picture(f"banner{number:02}.png", 560, 130, banner(colour, row), OTHER)
    yield Picture("privacypolicy.png", SMALL, SMALL, tile(SMALL, CREAM, symbols.shield(), 0.46, 20))
    yield Picture("btn_debug001.png", 120, 56, slab(120, 56, STONE, 12))
    yield Picture("btn_debug_long.png", 560, 62, slab(560, 62, STONE, 12))
