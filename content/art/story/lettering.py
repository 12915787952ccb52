"""The game's name as a logo: plump cream letters on an arch. The baseline's middle is the origin."""

import math

from ..heroine import flora
from ..heroine.pen import stroke
from ..kit import CREAM, GOLD, INK, WHITE, define, element, place

ARCH_RADIUS = 1300
NAME_WIDTH = 540
PEN_WIDTH = 19
V_OVERHANG = 9
# Each Latin letter is one pen stroke, with the width that it takes up.
LATIN = {
    "V": ("M2,-104 C12,-122 30,-116 33,-96 C37,-66 44,-30 54,-2 C68,-34 84,-78 86,-120", 92),
    "e": ("M12,-30 C52,-26 56,-64 33,-64 C6,-64 0,-2 34,-2 Q46,-2 53,-10", 66),
    "l": ("M14,-112 C11,-80 10,-40 12,-16 Q13,-1 25,-3", 36),
    "o": ("M32,-64 C1,-64 1,-2 32,-2 C63,-2 63,-64 32,-64Z", 69),
    "m": ("M11,-63 V-2 M11,-40 C18,-70 43,-70 43,-42 V-2 M43,-40 C50,-70 75,-70 75,-42 V-14 Q75,-1 83,-3", 95),
    "i": ("M13,-62 V-16 Q13,-1 23,-3", 36),
    "r": ("M12,-63 V-2 M12,-36 C18,-62 32,-67 42,-61", 53),
    "a": ("M52,-52 C40,-74 9,-62 9,-28 C9,6 46,6 52,-36 M53,-63 V-16 Q53,-1 65,-4", 72),
}
# From the back to the front: colour, how far it spreads beyond the letter, and how far it is dropped.
COATS = ((INK, 27, 8), (CREAM, 21, 0), ("#2F6B47", 13, 0), ("#C98A3B", 0, 4))


def _gilding():
    stops = "".join(element("stop", offset=offset, stop_color=colour)
                    for offset, colour in ((0, WHITE), (0.5, "#FFF6CF"), (1, GOLD)))
    return define("linearGradient", stops, gradientUnits="userSpaceOnUse", x1=0, y1=-90, x2=0, y2=12)


def _on_arch(drawing, x, drop=0):
    angle = x / ARCH_RADIUS
    return place(drawing, x, ARCH_RADIUS * (1 - math.cos(angle)) + drop, turn=math.degrees(angle))


def _coated(letters):
    """`letters` are (x, paint) pairs, where paint(colour, spread) draws one letter about its own middle."""
    return "".join(_on_arch(paint(colour, spread), x, drop)
                   for colour, spread, drop in (*COATS, (_gilding(), 0, 0)) for x, paint in letters)


def latin_name(name):
    """The name in our own letters, with a leaf to dot each i."""
    def pen(data, width):
        return lambda colour, spread: place(stroke(data, colour, PEN_WIDTH + spread), -width / 2)

    total = sum(LATIN[letter][1] for letter in name)
    letters, leaves, left = [], "", -total / 2
    for letter in name:
        data, width = LATIN[letter]
        letters.append((left + width / 2, pen(data, width)))
        if letter == "i":
            leaves += _on_arch(place(flora.leaf(flora.SPRING_GREEN, 3.5), -6, -80, 1.15, 18), left + width / 2)
        left += width
    return place(_coated(letters) + leaves, V_OVERHANG, scale=NAME_WIDTH / total)


def typeset_name(name, region, fullness):
    """The name in square characters, rounded and fattened to match the Latin letters."""
    pitch = NAME_WIDTH / len(name)

    def glyph(character):
        return lambda colour, spread: element(
            "text", character, font_family=f"Noto Serif CJK {region}", font_weight="bold", font_size=pitch * fullness,
            text_anchor="middle", fill=colour, stroke=colour, stroke_width=3 + spread)

    return _coated([((index + 0.5) * pitch - NAME_WIDTH / 2, glyph(sign)) for index, sign in enumerate(name)])
