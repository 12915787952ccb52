"""Granny Vello's things: pots, tools, furniture and lamps."""

from ..kit import (ACCENTS, CREAM, GOLD, WHITE, WOOD, circle, clipped, element, ellipse, glow, light, path, place,
                   radial, rect)
from ..props import stroke
from .brush import LAMPLIGHT, arrange, bezier, dark, mirrored, rod, shadow, solid, toned
from .flowers import daisy, flowering_bush
from .foliage import vine

TERRACOTTA = "#D4825A"
SOIL = "#5F4536"
STONE = "#C9C8BC"
WATER = "#8FD3EC"
IRON = "#4A5560"


def pot(plant="", colour=TERRACOTTA):
    """A pot 64 wide and 58 tall, with the plant standing in its soil."""
    return (solid("M-27-44L-20-2Q0 5 20-2L27-44Z", colour, 1.5)
            + path("M-26-40H26L25-32Q0-26-25-32Z", dark(colour), opacity=0.4)
            + ellipse(0, -55, 32, 7, SOIL, stroke=dark(colour, 0.2), stroke_width=2) + place(plant, 0, -53)
            + solid("M-32-55Q0-43 32-55L31-42Q0-30-31-42Z", light(colour, 0.1), 1.5))


def standing_pot(plant="", colour=TERRACOTTA):
    return shadow(30) + pot(plant, colour)


def fallen_pot():
    spill = path("M30-4Q60-22 96 2Q70 14 30 6Z", SOIL) + solid("M84 14L100 2 116 16Z", TERRACOTTA, 1.2)
    return shadow(50) + spill + place(pot(), -22, -20, turn=97)


def cracked_pot(occupant="", label="…miri…"):
    """Miri's pot, 220 wide and 170 tall, with its label tied on; the occupant stands in its soil."""
    rim = "M-110-152Q-40-126 30-134L44-116 60-138Q90-142 110-152L106-114Q0-78-106-114Z"
    words = element("text", label, y=8, font_family="Noto Sans CJK JP", font_weight="bold", text_anchor="middle",
                    font_size=min(26, 205 / len(label)), fill="#7A5638")
    tag = solid("M-58-22H62V22H-58L-72 0Z", "#F8EACA") + circle(-61, 0, 3.5, SOIL) + place(words, 3)
    return (shadow(105) + solid("M-96-120L-70-8Q0 16 70-8L96-120Z", TERRACOTTA, 2.5)
            + path("M-94-112H94L89-92Q0-64-89-92Z", dark(TERRACOTTA), opacity=0.4) + rect(20, -140, 50, 30, SOIL)
            + ellipse(0, -152, 110, 24, **toned(dark(TERRACOTTA, 0.12), 2.5)) + ellipse(0, -142, 98, 20, SOIL)
            + place(occupant, 0, -138) + solid(rim, light(TERRACOTTA, 0.1), 2.5)
            + stroke("M44-116L54-94 46-80 66-58 60-34M66-58L78-52", "#6E3F2E", 3.5) + place(tag, -10, -48, 0.92, 9)
            + stroke("M-66-57Q-84-76-80-102", "#E5CE9A", 3))


def bench(*things):
    """A potting bench 170 wide with the things in a row on its top."""
    row = "".join(place(thing, 150 * ((index + 0.5) / len(things) - 0.5), -88, 0.72)
                  for index, thing in enumerate(things))
    return (shadow(90) + rod("M-68-78V0M68-78V0M-68-26H68", dark(WOOD, 0.08), 9)
            + solid("M-76-96H76L88-82V-72H-88V-82Z", WOOD) + stroke("M-86-82H86", light(WOOD), 2) + row)


def broom():
    return (rod("M0-60V-250", WOOD, 6) + solid("M-9-76H9Q30-40 34 0Q0 8-34 0Q-30-40-9-76Z", "#E3C070")
            + stroke("M-6-56L-18-2M0-56V0M7-56L18-2", "#B08A42", 1.6) + stroke("M-13-64H13", "#C4553F", 6))


def cobweb():
    """A web for a corner at its upper left."""
    rings = "".join(place(stroke("M100 0Q80 18 88 46Q60 52 50 86Q22 78 0 100", WHITE, 1.6 / size), scale=size)
                    for size in (0.35, 0.62, 0.9))
    return rings + stroke("M0 0H112M0 0L100 52M0 0L57 98M0 0V112", WHITE, 1.6)


def fountain():
    jets = mirrored(stroke("M0-176C6-236 44-222 42-142M50-128Q72-116 72-48", light(WATER, 0.5), 5, opacity=0.9)
                    + circle(56, -176, 3.5, WHITE) + circle(84, -70, 3, WHITE) + circle(24, -228, 3, WHITE))
    return (shadow(115) + solid("M-104-44L-96-6Q0 24 96-6L104-44Z", STONE)
            + ellipse(0, -44, 106, 23, **toned(light(STONE))) + ellipse(0, -43, 92, 16, radial(light(WATER), WATER))
            + solid("M-20-42Q-6-62-16-78Q-6-92-10-112H10Q6-92 16-78Q6-62 20-42Q0-34-20-42Z", STONE)
            + solid("M-56-132Q-44-102 0-102T56-132Z", STONE)
            + ellipse(0, -132, 56, 11, WATER, stroke=light(STONE), stroke_width=5)
            + solid("M-7-132C-22-156-6-166 0-182C6-166 22-156 7-132Z", STONE) + jets)


def puddle():
    rings = "".join(ellipse(8, 0, size, size * 0.25, stroke=WHITE, stroke_width=1.8, opacity=0.8) for size in (12, 30))
    return path("M-70 0C-76-18-20-14 0-18C50-22 90-6 66 8C40 22-60 20-70 0Z", "#B5DCF2", opacity=0.85) + rings


def ladder(height=480):
    rungs = "".join(f"M-28 {-y}H28" for y in range(44, height - 10, 52))
    return rod(rungs, WOOD, 7) + rod(f"M-31 0L-27 {-height}M31 0L27 {-height}", light(WOOD, 0.1), 9)


def spare_panes():
    pane = rect(-36, -104, 72, 104, "#CDEFF3", stroke=WHITE, stroke_width=3, fill_opacity=0.65)
    return (shadow(52)
            + arrange(pane + stroke("M-20-52L8-88M-14-34L20-78", WHITE, 4), (-12, -2, 1, 7), (10, 4, 0.85, 11)))


def beehive():
    coils = "".join(rect(-half, -22 - index * 17, half * 2, 22, corner=11, **toned("#E6B85C", 1.5))
                    for index, half in enumerate((48, 48, 43, 33, 18)))
    return coils + path("M-11 0C-12-26 12-26 11 0Z", SOIL)


def teacup():
    return (ellipse(0, -1, 17, 4, **toned(WHITE, 1)) + stroke("M10-15c12-2 10 10-2 9", WHITE, 3)
            + solid("M-12-19H12Q12-2 0-2T-12-19Z", WHITE, 1) + stroke("M-10-14H10", ACCENTS[5], 2.5))


def teapot(colour="#8CC5D8"):
    return (rod("M18-30C44-38 40-6 18-10M-18-12Q-32-14-36-32", colour, 4) + circle(0, -42, 4.5, **toned(colour, 1))
            + ellipse(0, -20, 24, 20, **toned(colour, 1.5)) + stroke("M-15-33Q0-28 15-33", WHITE, 2.5))


def books():
    return "".join(rect(x, -13 - index * 13, 56, 13, corner=3, **toned(colour, 1.2))
                   + rect(x + 9, -10 - index * 13, 46, 7, CREAM)
                   for index, (x, colour) in enumerate(((-30, "#B5564A"), (-25, "#4F8A9A"), (-31, "#D9A441"))))


def desk():
    wood = "#9A6540"
    notebook = (solid("M-36-2L-30-20Q-14-26 0-18Q14-26 30-20L36-2Q16-8 0-1Q-16-8-36-2Z", CREAM, 1.2)
                + stroke("M0-18V-2", WOOD, 1.2))
    return (shadow(105) + rod("M-78-80L-82 0M78-80L82 0", wood, 10) + rect(-86, -104, 172, 36, corner=4, **toned(wood))
            + mirrored(rect(8, -96, 66, 21, corner=3, **toned(light(wood, 0.12), 1.2)) + circle(41, -85, 3.5, GOLD))
            + solid("M-84-122H84L98-106V-99H-98V-106Z", light(wood, 0.15)) + place(books(), 56, -112)
            + place(notebook, -10, -106))


def chair():
    """Granny's rocking chair, her shawl still over its back."""
    wood, shawl = "#A8734A", "#D9788A"
    return (shadow(62) + rod("M-62-12Q0 16 62-12M-36-64L-42-4M36-64L42-4", wood, 7)
            + rod("M-18-70V-176M0-70V-180M18-70V-176", wood, 4) + rod("M-36-66L-40-164Q0-200 40-164L36-66", wood, 8)
            + rect(-48, -78, 96, 22, corner=11, **toned("#E9CF94"))
            + solid("M-6-188Q30-188 47-164L50-112 26-96Q0-130-6-188Z", shawl)
            + stroke("M7-172Q12-134 29-110M22-174Q26-140 40-118", CREAM, 2.2, opacity=0.8))


def tea_table():
    cloth = "M-98-104C-98-132 98-132 98-104L104-52Q84-34 62-46Q42-28 20-42Q0-26-20-42Q-42-28-62-46Q-84-34-104-52Z"
    checks = stroke("".join(f"M{x} -135L{x * 1.15} -20" for x in range(-84, 100, 28))
                    + "M-110-78Q0-52 110-78M-110-56Q0-30 110-56",
                    "#F29B62", 11, opacity=0.4)
    cake = (rect(-24, -26, 48, 26, corner=6, **toned("#F5C778", 1.2)) + stroke("M-21-24H21", WHITE, 8)
            + circle(0, -33, 6, ACCENTS[6]))
    return (shadow(96) + rod("M0-50V-20M-44 2Q0-40 44 2", dark(WOOD, 0.1), 9) + solid(cloth, CREAM)
            + clipped(path(cloth), checks) + ellipse(0, -105, 97, 20, light(CREAM, 0.6))
            + place(pot(mirrored(place(daisy(), turn=14)), WHITE), 4, -112, 0.5) + place(teapot(), 48, -104)
            + place(cake, -42, -102) + arrange(teacup(), (6, -90), (-80, -98, 0.8), (78, -93, 0.9)))


def stool():
    return (shadow(36) + rod("M-18-48L-28 0M18-48L28 0M-23-20H23", WOOD, 6)
            + rect(-32, -62, 64, 17, corner=8, **toned("#F29B62")))


def lantern():
    """A lit storm lantern, 80 tall, standing."""
    return (glow(0, -34, 120, LAMPLIGHT, 0.6) + circle(0, -74, 9, stroke=IRON, stroke_width=3)
            + path("M-14-56C-26-38-22-18-14-9H14C22-18 26-38 14-56Z", radial("#FFFDEB", LAMPLIGHT), stroke=IRON,
                   stroke_width=2)
            + path("M0-42Q12-22 0-18Q-12-22 0-42Z", "#FFA63D") + solid("M-18-55Q0-78 18-55ZM-16-10H16L20 0H-20Z", IRON))


def paper_lantern(drop=60, colour="#FFB65C"):
    ribs = "".join(ellipse(0, 0, half, 26, stroke=dark(colour, 0.1), stroke_width=1.2, opacity=0.6) for half in (9, 20))
    globe = (glow(0, 0, 105, colour, 0.6) + ellipse(0, 0, 29, 26, radial("#FFFBE0", light(colour), colour)) + ribs
             + stroke("M-9-26H9M-8 26H8", "#7A4A35", 5) + stroke("M0 28V42", colour, 3))
    return stroke(f"M0 0V{drop}", IRON, 2) + place(globe, 0, drop + 26)


def hanging_basket(rng, head, drop=120):
    basket = (arrange(vine(rng, 90, leaf_size=18), (-36, 0), (34, -14))
              + place(flowering_bush(rng, head, 78, count=6), 0, -12, 0.62)
              + solid("M-42 4Q0 14 42 4C38 50-38 50-42 4Z", "#C79A5E")
              + stroke("M-36 20Q0 30 36 20M-14 11L-10 37M14 11L10 37", "#96703F", 1.8))
    return stroke(f"M0 0V{drop - 80}L-38 {drop}M0 {drop - 80}L38 {drop}", IRON, 1.8) + place(basket, 0, drop)


def garland(start, end, sag, ornaments, turn=0):
    """A string sagging between two points, with the ornaments hung evenly along it."""
    curve = [start, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2 + sag * 2), end]
    string = stroke("M{} {}Q{} {} {} {}".format(*(value for point in curve for value in point)), "#8A7A66", 2)
    return string + "".join(place(ornament, *bezier(curve, (index + 0.5) / len(ornaments)), turn=turn)
                            for index, ornament in enumerate(ornaments))


def pennants(count):
    return [solid("M-16 0H16L0 40Z", light(ACCENTS[(6, 9, 10, 8, 2)[index % 5]], 0.15), 1.2) for index in range(count)]


def fairy_lights(count, colour=LAMPLIGHT):
    return [glow(0, 7, 28, colour) + circle(0, 7, 5.5, light(colour, 0.6))] * count


def pinwheel(colour):
    sails = "".join(place(solid("M0 0V-36Q26-26 0 0Z", tone, 1.2), turn=index * 60)
                    for index, tone in enumerate((colour, CREAM) * 3))
    return rod("M0 0V-130", WOOD, 3) + place(sails + circle(0, 0, 4, GOLD), 0, -130)


def signpost():
    board = (solid("M-44-15H34L52 0 34 15H-44Z", light(WOOD, 0.25))
             + stroke("M-30-3H22M-30 5H4", dark(WOOD), 2.5, opacity=0.6))
    return shadow(28) + rod("M0 0V-140", WOOD, 10) + arrange(board, (6, -116, 1, -6), (-6, -78, 0.9, 5, True))


def fence(length):
    posts = "".join(f"M{x} 0V-62" for x in range(0, length + 1, 52))
    return rod(f"M-12-46H{length + 12}M-12-20H{length + 12}", "#E8D5AE", 6) + rod(posts, "#F6E8C8", 9)


def crystals(colour):
    prism = (path("M-12 0L-17-56 0-80 17-56 12 0Z", light(colour, 0.15), stroke=light(colour, 0.7), stroke_width=2)
             + path("M0-80L17-56 12 0H2L3-54Z", dark(colour, 0.14)) + path("M0-80L-17-56 3-54Z", light(colour, 0.7)))
    return glow(0, -36, 105, colour, 0.7) + arrange(prism, (-12, 0, 0.68, -32), (14, 0, 0.78, 28), (0, 3))
