"""The title picture: the logo above, Miri below, and between them a clear band for the blinking prompt."""

from dataclasses import dataclass

from ..heroine import childhood, face, flora, walkers
from ..heroine.figure import standing
from ..heroine.pen import along, both_sides, ribbon, scatter, solid, symmetric
from ..kit import ACCENTS, CREAM, INK, LEAF, PAPER_SHADE, SCREEN_WIDTH, circle, element, glow, path, place
from ..scenery import glasshouse
from . import lettering

MIDDLE = SCREEN_WIDTH / 2
NAME_BASELINE = 384


@dataclass(frozen=True)
class Wording:
    """`region` picks the face of Noto CJK; a name in Latin letters is drawn by hand instead.

    `fullness` is the size of a character against the room that it gets: airy kana can be set tighter.
    """

    name: str
    subtitle: str
    region: str
    fullness: float = 1.04


WORDINGS = {
    "jp": Wording("ヴェロミリア", "温室のちいさな種", "JP", 1.24),
    "en": Wording("Vellomiria", "The Glasshouse Seed", "JP"),
    "zhs": Wording("薇洛米莉亚", "温室里的小种子", "SC"),
    "zht": Wording("薇洛米莉亞", "溫室裡的小種子", "TC"),
    "kr": Wording("벨로미리아", "온실의 작은 씨앗", "KR"),
}


def _branch(spine, count, size):
    """A stem along a cubic curve, with leaves on alternate sides."""
    leaves = ""
    for index in range(count):
        x, y, heading = along(spine, (index + 1) / count)
        side = 0 if index == count - 1 else 48 * (-1) ** index
        leaves += place(flora.leaf(flora.SPRING_GREEN if index % 3 else LEAF, 2.6), x, y, size, heading + side)
    return path(ribbon(spine, (7, 4)), LEAF, 2.5) + leaves


def _crest():
    """The glasshouse's rose window between two flowering branches."""
    window = circle(0, 0, 70, "#3E8A68", 8) + place(glasshouse.rose_window(len(ACCENTS)), scale=0.9)
    blooms = (scatter(flora.camellia(ACCENTS[8]), (-92, 30, 0.95)) + scatter(flora.sunflower(), (92, 30, 0.95))
              + scatter(flora.daisy(), (-146, 22, 1.1), (146, 22, 1.1), (-204, 40, 0.8), (204, 40, 0.8)))
    branches = both_sides(_branch(((50, 30), (120, -14), (180, 30), (244, 52)), 9, 1.05))
    return branches + place(flora.sprout(), 0, -70, 1.7) + window + blooms


def _banner(wording):
    tail = solid("M150,-8 L236,-2 L218,22 L234,48 L150,40Z", PAPER_SHADE, line=3.5)
    cloth = solid(symmetric("M0,-32 Q100,-32 186,-24 L182,32 Q100,24 0,24"), CREAM, line=3.5)
    words = element("text", wording.subtitle, y=9, font_family=f"Noto Sans CJK {wording.region}", font_weight="bold",
                    font_size=31, text_anchor="middle", fill=INK)
    return both_sides(tail) + cloth + words


def _logo(wording):
    name = (lettering.latin_name(wording.name) if wording.name.isascii()
            else lettering.typeset_name(wording.name, wording.region, wording.fullness))
    sparkles = scatter(flora.sparkle(flora.LAMPLIGHT), (-226, -206, 1.6), (-168, -256, 1), (210, -218, 1.3),
                       (262, -168, 0.9), (-268, 112, 1), (270, 104, 1.2))
    return (glow(0, -70, 298, flora.LAMPLIGHT, 0.45) + place(_crest(), 0, -180) + name
            + place(_banner(wording), 0, 80) + sparkles)


def _flower_bed():
    leaves = both_sides(_branch(((0, 10), (80, 24), (180, 24), (250, -14)), 12, 1.15))
    return (leaves + scatter(flora.clover(ACCENTS[4], 4), (-206, 14, 0.55, 10), (100, 26, 0.5, 30))
            + scatter(flora.poppy(ACCENTS[6]), (-110, 24, 0.85)) + scatter(flora.camellia(ACCENTS[8]), (196, 14, 0.85))
            + scatter(flora.daisy(), (-160, 24, 1.1), (-44, 26, 1), (36, 28, 1.2), (148, 28, 0.9)))


def _cast():
    """Only her early selves, so that the title gives nothing away."""
    pip = standing(walkers.walker(1, walkers.Pose(face.laughing, arms=70)), -204, -26, 0.86, flip=True)
    sprout = standing(walkers.walker(2, walkers.Pose(face.munching, arms=50)), 198, -26, 0.8)
    clover = standing(childhood.clover().stacked(face.calm(), tilt=-4), 0, -10, 1.5)
    return glow(0, -200, 270, flora.LAMPLIGHT, 0.6) + clover + pip + sprout + _flower_bed()


def title(wording):
    return place(_logo(wording), MIDDLE, NAME_BASELINE) + place(_cast(), MIDDLE, 1290)
