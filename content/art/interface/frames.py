"""The papers that text is written on: popups, dialogs, plates and speech balloons."""

from ..kit import (ACCENTS, CREAM, GOLD, LEAF, PAPER_SHADE, SCREEN_HEIGHT, SCREEN_WIDTH, WHITE, Picture, form,
                   group, light, linear, path, place, radial, rect, shade)
from ..props import blossom, box, leaf, stroke
from ..visitors.burr import WAVING, burr
from . import symbols
from .atlases import MAIN, OTHER
from .buttons import BUTTER, MINT, PETAL, close_button, slab

LINE = 3.5
PAINT = "#6FAF7E"
# Carries a black caption in one dialog and a white one in another.
MIDDLE_GREEN = "#389A58"
BORDER = 14
# Popups this tall carry the title ribbon, which fills their top corners.
TITLED_HEIGHT = 952


def posy(colour):
    """A flower between leaves, for the top left corner of a frame."""
    return (leaf(30, 16, 44, 2) + leaf(16, 30, 44, 88) + leaf(24, 24, 36, 45, light(LEAF, 0.25))
            + blossom(23, 23, 21, colour) + blossom(80, 12, 10, line=2) + blossom(12, 80, 10, line=2))


def paper(width, height):
    """Cream paper in a frame of the glasshouse's green paint."""
    inner = (BORDER, BORDER, width - 2 * BORDER, height - 2 * BORDER)
    return (form(box(2, 2, width - 4, height - 4, 34), PAINT, 4, 4)
            + rect(*inner, radial((0.6, CREAM), (1, "#F7E8C4"), radius=0.72), 2.5, 23))


def popup(width, height, contents=""):
    stitches = rect(23, 23, width - 46, height - 46, corner=16, stroke="#DFC799", stroke_width=2,
                    stroke_dasharray="9 8")
    corners = [(1, -1, GOLD), (-1, -1, ACCENTS[3])]
    if height < TITLED_HEIGHT:
        corners.append((1, 1, ACCENTS[3]))
    posies = "".join(group(posy(colour), transform=f"translate({width * (across < 0)} {height * (down < 0)}) "
                                                   f"scale({across * 0.9} {down * 0.9})")
                     for across, down, colour in corners)
    return paper(width, height) + stitches + contents + posies


def title_ribbon():
    tail = form("M60 14H4L18 37L4 61H60Z", shade(BUTTER, 0.12), 3, 3) + path("M38 55L60 61V50Z", shade(BUTTER, 0.5), 3)
    return (tail + place(tail, 560, 0, flip=True) + form(box(38, 4, 484, 52, 8), light(BUTTER, 0.2), 3, 3)
            + stroke("M52 11H508M52 49H508", WHITE, 2, stroke_dasharray="7 7", opacity=0.8))


def balloon(body, tail, colour=WHITE, line=LINE):
    """One outline round a body and its tail."""
    return (path(body + tail, line=2 * line) + path(tail, shade(colour, 0.03))
            + path(body, linear(colour, colour, shade(colour, 0.03))))


def hint_balloon(width, height, colour=WHITE):
    """A small plate that points at the button below it."""
    tail = f"M{width / 2 - 7} {height - 12}l7 9l7-9Z"
    return balloon(box(3, 3, width - 6, height - 12, min(16, (height - 12) / 2)), tail, colour, 2.8)


def quit_question():
    """Leaves the lower left free for the two answers."""
    scene = (rect(40, 40, 480, 244, linear("#E4F4E0", "#CBE7BC"), corner=22)
             + place(symbols.miri(), 118, 180, 1.15) + place(symbols.arrow(), 232, 186, 0.72)
             + place(symbols.door(), 354, 160, 1.85) + place(symbols.question(), 476, 110, 0.9, 12))
    return popup(560, 480, scene) + place(burr(1, WAVING), 510, 288, 0.92, flip=True)


def answer(colour, sign, outcome):
    return slab(260, 70, colour) + place(sign, 92, 32, 0.52) + place(outcome, 168, 32, 0.45)


def wallpaper():
    sprigs = "".join(place(symbols.seedling(), x + row % 2 * 71, row * 126, 0.42, row % 3 * 14 - 14)
                     for row in range(12) for x in range(0, SCREEN_WIDTH + 1, 142))
    return rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, linear(CREAM, PAPER_SHADE)) + group(sprigs, opacity=0.14)


def _dialogs():
    yield Picture("Vrkres/VrkADLayer1.png", 600, 320, popup(600, 320))
    yield Picture("Vrkres/VrkADCloseoff.png", 64, 64, close_button())
    yield Picture("Vrkres/VrkESCLayerBG.png", 560, 480, quit_question())
    for state, press in (("off", 0), ("on", 0.22)):
        yield Picture(f"Vrkres/VrkShowAD{state}.png", 260, 76, slab(260, 76, shade(MIDDLE_GREEN, press), lit=0.08))
        yield Picture(f"Vrkres/VrkYESC{state}.png", 260, 70, answer(shade(MINT, press), symbols.tick(), symbols.door()))
        yield Picture(f"Vrkres/VrkNESC{state}.png", 260, 70,
                      answer(shade(PETAL, press), symbols.cross(), symbols.miri()))


def _balloons():
    yield Picture("main_chara_fukidashi.png", 360, 130,
                  balloon(box(4, 4, 352, 103, 26), "M196 100Q196 118 184 125Q212 122 224 100Z"), MAIN)
    yield Picture("menu_fukidashi.png", 410, 270,
                  balloon(box(22, 4, 384, 262, 26), "M30 104Q18 120 5 122Q14 138 30 140Z"), OTHER)
    yield Picture("sp_fukidashi.png", 150, 110, hint_balloon(150, 110) + place(symbols.letter(), 75, 52, 0.85), OTHER)
    yield Picture("main_ui_sale.png", 150, 56, hint_balloon(150, 56, PETAL), OTHER)
    yield Picture("main_ui_EXP_timer.png", 110, 36, hint_balloon(110, 36), MAIN)
    yield Picture("main_ui_shopitem.png", 96, 50, hint_balloon(96, 50) + place(symbols.gem(), 22, 22, 0.29), MAIN)


def pictures():
    for name, width, height in (("s", 600, 400), ("m", 628, 700), ("l", 632, TITLED_HEIGHT),
                                ("qb", 632, TITLED_HEIGHT), ("ad", 640, 620), ("ad2", 628, 700)):
        yield Picture(f"popup_{name}.png", width, height, popup(width, height))
    yield Picture("pop_JQMsgbox001.png", 540, 290,
                  rect(2, 2, 536, 286, PAINT, LINE, 17) + rect(7, 7, 526, 276, CREAM, corner=12), OTHER)
    yield Picture("pb_tittle.png", 560, 64, title_ribbon(), OTHER)
    yield Picture("btn_info_count.png", 300, 76, rect(3, 3, 294, 70, WHITE, LINE, 35), OTHER)
    yield Picture("bg_base.png", SCREEN_WIDTH, SCREEN_HEIGHT, wallpaper())
    yield from _dialogs()
    yield from _balloons()
