"""The numerals: single pictures for the countdowns, and rows of 0 to 9 for the character maps and the bitmap font."""

from ..kit import GOLD, WHITE, Picture, place
from ..props import cord, oval
from .atlases import BONUS
from .symbols import CORAL, SKY

WIDTH, HEIGHT = 28, 44
STROKES = [oval(14, 22, 7.5, 14.5), "M9 13L16 8V36", "M7 14C7 5 21 5 21 14C21 22 10 26 7 36H21",
           "M7 11C12 4 21 8 20 14Q19 20 13 21C25 22 23 37 13 36Q9 36 7 33", "M18 36V8L6 28H22",
           "M20 8H9L8 20C24 15 25 37 12 36Q9 36 7 33", "M19 8C10 7 7 17 7 28C7 39 21 39 21 28C21 18 8 19 7 27",
           "M7 8H21Q13 20 12 36", "M14 20C4 16 8 7.5 14 7.5S24 16 14 20C2 25 7 36.5 14 36.5S26 25 14 20Z",
           "M9 36C18 37 21 27 21 16C21 5 7 5 7 16C7 26 20 25 21 17"]
ROWS = {"number01": WHITE, "slot_number": GOLD, "slot_number_B": SKY, "win_number": CORAL, "lose_number": "#A9B4C9"}


def digit(value, colour=GOLD):
    return cord(STROKES[value], colour, 5.5, 2.4)


def pictures():
    for value in range(10):
        yield Picture(f"bonus_count_{value}.png", WIDTH, HEIGHT, digit(value), BONUS)
    for name, colour in ROWS.items():
        yield Picture(f"{name}.png", 10 * WIDTH, HEIGHT,
                      "".join(place(digit(value, colour), value * WIDTH) for value in range(10)))
