"""Stages 1 to 3: Pip, Sprout and Bud, who walk about facing left. They are drawn about the point between their feet."""

from dataclasses import dataclass
from typing import Callable

from ..kit import ACCENTS, LEAF, WHITE, light, place
from . import face, flora
from .figure import ground_shadow, on_ground
from .pen import both_sides, scatter, shadow, solid, stretched, stroke, symmetric


@dataclass(frozen=True)
class Pose:
    """`stride` parts the feet, `arms` raises the arms in degrees, and `flutter` (-1 to 1) moves cap, ears or petals."""

    expression: Callable = face.calm
    stride: int = 0
    lean: int = 0
    hop: int = 0
    squash: float = 1
    arms: int = 0
    flutter: float = 0
    delight: Callable | None = None


STAND = Pose()
STEP = Pose(stride=1, lean=-4, hop=4, arms=22, flutter=0.3)
CROUCH = Pose(face.content, squash=0.9, arms=-12, flutter=-0.7)
LEAP = Pose(face.laughing, stride=1, lean=3, hop=30, squash=1.04, arms=85, flutter=1, delight=flora.sparkle)
NIBBLE = Pose(face.munching, lean=-5, squash=0.96, arms=40)
GAPE = Pose(face.surprised, lean=3, squash=1.04, arms=70, flutter=0.6)
SAVOUR = Pose(face.munching, squash=0.92, arms=55, flutter=-0.4, delight=flora.heart)


def _arms(colour, x, y, pose):
    nub = solid("M-8,-9 C6,-13 26,-8 26,1 C26,10 6,12 -8,9", colour, depth=3, line=3.4)
    return both_sides(place(nub, x, y, turn=42 - pose.arms))


def _feet(colour, pose):
    foot = solid("M-8,-28 V-17 C-24,-16 -25,0 -12,0 H6 C16,0 14,-16 12,-28Z", colour, depth=3, line=3.4)
    step = pose.stride
    return place(foot, -24 - 10 * step, -5 * step, turn=26 * step) + place(foot, 26 + 6 * step, 0, turn=-16 * step)


def pip(pose):
    kernel, husk = "#FFE3B0", ACCENTS[1]
    body = solid(symmetric("M0,-160 C44,-160 76,-112 76,-72 C76,-32 44,-15 0,-15"), kernel, tip="#FAD08F", depth=8,
                 line=3.6)
    grain = stroke("M-14,-50 Q-44,-30 -52,4 M2,-50 Q-8,-26 -10,0 M16,-50 Q36,-28 40,2", shadow(husk), 2.4)
    gleam = stroke("M-50,-18 Q-42,-34 -28,-42", light(husk, 0.7), 5)
    cap = solid("M-76,14 C-72,-30 -34,-54 0,-62 C34,-54 74,-28 79,20 L62,8 L50,20 L34,2 L16,13 L0,-2 L-18,11 L-34,-1 "
                "L-50,13 L-62,2Z", husk, grain, gleam, depth=7, line=3.6)
    headgear = place(cap + place(flora.sprout(), 0, -60, 1.1), 1, -122 - 18 * pose.flutter, turn=3 + 9 * pose.flutter)
    features = place(pose.expression(), -11, -87, 0.86)
    return _feet(husk, pose) + _arms(kernel, 71, -58, pose) + body + features + headgear


def sprout(pose):
    flesh, green = "#F6FAD6", ACCENTS[2]
    ear = place(stretched(flora.leaf(green, 1.7), 1.25, 1), 10, -164, 2.15, 80 - 28 * pose.flutter)
    tuft = solid("M-34,-148 C-22,-166 -8,-178 0,-194 C8,-178 24,-166 36,-146 Q22,-140 14,-152 Q4,-134 -8,-152 "
                 "Q-20,-138 -34,-148Z", light(green, 0.25), depth=4, line=3.2)
    body = solid(symmetric("M0,-188 C16,-156 80,-134 80,-72 C80,-32 46,-15 0,-15"), flesh,
                 stroke("M-58,-112 Q-52,-124 -42,-131", WHITE, 5), tip="#D9EFA6", depth=8, line=3.6)
    features = place(pose.expression(), -12, -94, 0.9)
    return (_feet(light(green, 0.2), pose) + _arms("#E8F5BE", 75, -60, pose) + both_sides(ear) + body + tuft
            + place(flora.sprout(), 0, -190, 1.1) + features)


def bud(pose):
    bulb, pink = "#FFF1E2", ACCENTS[3]
    tail = scatter(flora.leaf(LEAF, 2), (66, -34, 1.3, 88), (68, -42, 1.85, 44 - 10 * pose.flutter))
    ribs = stroke("M40,-140 C78,-110 80,-60 52,-24 M-50,-134 Q-72,-116 -78,-96", "#F0C9B8", 2.2)
    body = solid(symmetric("M0,-168 C30,-150 90,-138 90,-76 C90,-32 50,-15 0,-15"), bulb, ribs, tip="#FDD9CF", depth=8,
                 line=3.6)
    spread = 15 + 24 * max(pose.flutter, -0.2)
    petals = (both_sides(place(flora.petal(72, 34, "#F08FAB", line=3.2), 8, 0, turn=spread * 1.7))
              + place(flora.sprout(), 0, -68, 1.05) + flora.petal(78, 40, "#F58FAE", line=3.2)
              + both_sides(place(flora.petal(72, 33, pink, "#FFE3E6", 3.2), 4, 4, turn=spread)))
    sepals = scatter(flora.leaf(LEAF, 2.6), *((0, -8, size, turn) for size, turn in
                                              ((1.5, 108), (1.5, -108), (1.05, 148), (1.05, -150))))
    features = place(pose.expression(), -13, -90, 0.95)
    return (tail + _feet(pink, pose) + _arms(bulb, 88, -62, pose) + body + features
            + place(petals + sepals, 0, -156, turn=4))


CREATURES = {1: pip, 2: sprout, 3: bud}
SCALES = {1: 0.92, 2: 0.98, 3: 0.95}
DELIGHT_SPOTS = ((-112, -138, 1.3, -12), (116, -128, 1, 14), (-104, -246, 0.8))


def walker(stage, pose):
    """The whole 280 x 400 drawing of a walker in a pose."""
    squashed = stretched(CREATURES[stage](pose), pose.squash ** -0.5, pose.squash)
    creature = place(squashed, 0, -pose.hop, SCALES[stage], pose.lean)
    delight = scatter(pose.delight(), *DELIGHT_SPOTS) if pose.delight else ""
    return on_ground(ground_shadow(84 - pose.hop * 0.6) + creature + delight)
