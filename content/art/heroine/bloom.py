"""Stages 8 to 11: Camellia, and the three sisters she may become."""

from ..kit import ACCENTS, CREAM, GOLD, LEAF, WHITE, WOOD, glow, light, path, place, shade
from ..props import around, cord, oval
from . import flora, props
from .anatomy import Hair, arm, bodice, boot, bow, closed_hand, frill, leg, neck, open_hand, shoe
from .figure import Figure
from .pen import both_sides, dots, ribbon, scatter, shadow, solid, stretched, stroke, symmetric

GROWN_STATURE, GROWN_HEAD = 184, 0.9


def camellia():
    pink, hair = ACCENTS[8], Hair("#FFF6DA", "#FAD3AE")
    fringe = ((-64, 52), (-61, -10), (-50, 0), (-38, -28), (-26, -8), (-16, -38), (4, -4), (14, -36), (36, -8),
              (42, -26), (54, 0), (61, -10), (64, 52))
    waves = hair.mass(symmetric("M0,-74 C70,-74 90,-20 90,20 C90,50 114,66 108,96 C104,116 122,128 118,150 "
                                "C114,172 90,180 70,170 L0,160"),
                      "M70,70 C96,110 70,130 92,160 M-70,70 C-96,110 -70,130 -92,160")
    curl = hair.lock(((70, 30), (84, 80), (132, 84), (102, 138)), 20)
    flowers = (scatter(flora.leaf("#4E9A5E"), (58, -56, 1.15, 40), (62, -50, 1.15, 135), (-50, -62, 0.8, -100))
               + scatter(flora.camellia(WHITE, 3), (-26, -76, 0.48), (26, -76, 0.52, 20))
               + scatter(flora.camellia(pink), (60, -54, 1.05), (-52, -62, 0.66, 20)))
    return Figure(stature=180, head_scale=GROWN_HEAD, hair=waves + both_sides(curl), body=_camellia_body(pink),
                  head=hair.head(fringe, sweep=3) + flowers,
                  front=scatter(flora.camellia(pink, 3), (-108, -10, 0.55), (110, -8, 0.45, 20)))


def _petal_tier(colour, reach, spread, count):
    """A fan of petals that hangs from the waist, the outer ones behind."""
    data = symmetric(f"M0,0 L8,0 C16,{reach * 0.35:g} 34,{reach * 0.62:g} 28,{reach * 0.86:g} "
                     f"C24,{reach + 1} 8,{reach + 3} 0,{reach - 2}")
    vein = stroke(f"M0,{reach * 0.6:g} V{reach - 12}", light(colour, 0.7), 1.8)
    petal = solid(data, colour, vein, tip=light(colour, 0.5), depth=4, line=2.6)
    turns = sorted((spread * (2 * index / (count - 1) - 1) for index in range(count)), key=abs, reverse=True)
    return "".join(place(petal, -turn * 0.3, 52, 1 + abs(turn) / 330, turn) for turn in turns)


def _camellia_body(pink):
    gown = (frill(70, 84, 166, 11, sag=14) + _petal_tier("#E23F76", 116, 33, 5)
            + _petal_tier(pink, 84, 36, 4) + _petal_tier(light(pink, 0.55), 50, 42, 3))
    sash = scatter(flora.leaf("#4E9A5E"), (0, 55, 0.85, 105), (0, 55, 0.85, -105))
    lacing = stroke("M-6,22 L6,30 L-6,38 L6,46 M6,22 L-6,30 L6,38 L-6,46", CREAM, 1.6)
    blossom = place(flora.camellia("#F0506E", 2.6), -80, 12, 0.62) + place(flora.sparkle(), -108, -2, 0.7)
    arms = arm(((25, 15), (40, 48), (64, 60)), open_hand, light(pink, 0.6), 0.33, 27)
    arms += arm(((-25, 15), (-40, 60), (-62, 44)), open_hand, light(pink, 0.6), 0.28, 27) + blossom
    pearls = dots(WHITE, 3, (-11, 6), (11, 6), (-6, 10), (6, 10), (0, 12), line=1.2)
    return neck() + gown + bodice(pink, 54, lacing) + sash + place(flora.camellia(WHITE, 4), 0, 55, 0.4) + arms + pearls


def sun():
    hair = Hair("#F7C27A", "#DE8F4A")
    fringe = ((-66, 50), (-60, -12), (-52, -2), (-44, -26), (-26, -6), (-20, -32), (0, -8), (22, -44), (40, -10),
              (46, -26), (55, -2), (61, -12), (66, 50))
    curls = hair.mass(symmetric("M0,-70 C70,-70 88,-20 86,14 C104,26 102,50 92,58 C104,78 88,98 70,92 "
                                "C60,106 38,100 34,86 L0,80"),
                      "M84,36 q8,14 -4,22 q8,20 -12,22 M-84,36 q-8,14 4,22 q-8,20 12,22")
    halo = (around(place(flora.petal(58, 19, "#F5A623", line=2.8), 0, -76), 18, 10)
            + around(place(flora.petal(56, 20, "#FFD93F", "#FBB829", 2.8), 0, -72), 18))
    brim = place(stretched(halo + solid(oval(0, 0, 90, 90), "#9A6236"), 1, 0.7), 0, -40, turn=-4)
    seeds = dots("#E2A857", 2, *((x + row * 7, -96 + row * 9) for x in range(-70, 60, 14) for row in range(5)))
    crown = solid("M-68,-46 C-62,-112 62,-116 68,-52 Q0,-76 -68,-46Z", "#9A6236", seeds)
    band = cord("M-68,-47 Q0,-77 68,-53", LEAF, 7, 2.5) + place(flora.daisy(), 56, -58, 1.1)
    return Figure(stature=GROWN_STATURE, head_scale=GROWN_HEAD, hair=brim + curls, body=_sun_body(ACCENTS[9]),
                  head=hair.head(fringe, sweep=-5) + crown + band, crown=(0, -99),
                  front=scatter(flora.sunflower(3), (-96, -14, 0.6), (94, -10, 0.48, 15)))


def _sun_body(yellow):
    legs = both_sides(leg(((16, 120), (17, 146), (17, 168))) + place(boot(props.LEATHER, 25), 18, 184))
    checks = stroke(" ".join(f"M{x * 0.4:g},50 L{x},150" for x in range(-72, 73, 24))
                    + " M-70,76 Q0,92 70,76 M-70,98 Q0,114 70,98 M-70,120 Q0,138 70,120", WHITE, 7, opacity=0.3)
    skirt = solid(symmetric("M0,52 L24,52 C50,68 62,104 66,130 Q36,146 0,146"), yellow, checks, tip="#F59E2B")
    hem_stitch = stroke("M-36,114 Q0,132 36,114", LEAF, 2, stroke_dasharray="4 5")
    apron = solid(symmetric("M0,22 L15,22 L18,56 C32,74 40,98 40,116 Q28,131 0,131"), "#FFFBEF", hem_stitch, depth=4,
                  line=2.6)
    pocket = (scatter(flora.leaf(line=3.5), (-3, 88, 0.5, -25), (3, 88, 0.55, 20))
              + path("M-16,84 H16 V98 Q0,114 -16,98Z", "#A5D67E", 2) + place(flora.sunflower(4), 0, 95, 0.26))
    ties = both_sides(cord("M18,4 L12,24", CREAM, 4, 1.8)) + cord("M-24,56 H24", LEAF, 6, 2.2)
    arms = arm(((25, 15), (48, 62), (76, 36)), closed_hand, yellow, 0.34, 27, place(props.keys(), 88, 28, 1.05, -6))
    arms += arm(((-25, 15), (-42, 44), (-66, 58)), closed_hand, yellow, 0.4, 27, place(props.apricot_basket(), -76, 64))
    return (legs + frill(90, 65, 135, 10, sag=26) + neck() + bodice(yellow, 56) + skirt + apron + pocket + ties + arms
            + place(bow(LEAF), 0, 11, 0.75))


def wind():
    teal, hair = ACCENTS[10], Hair("#F6FFF4", "#9FE0D8")
    fringe = ((-76, 44), (-60, -14), (-58, -2), (-36, -30), (-36, -8), (-8, -36), (-8, -4), (24, -44), (26, -12),
              (46, -30), (50, -4), (61, -14), (62, 52))
    nape = hair.mass("M0,-72 C70,-72 86,-10 80,34 C76,62 50,76 20,72 L-50,76 C-90,60 -96,-72 0,-72Z")
    gusts = "".join(hair.lock(spine, width) for spine, width in (
        (((-40, 40), (-60, 84), (-100, 86), (-122, 66)), 28), (((-56, 10), (-76, 66), (-116, 60), (-140, 30)), 32),
        (((-60, -30), (-84, 24), (-116, 26), (-136, -8)), 30),
        (((-50, -56), (-84, -30), (-104, -22), (-120, -48)), 22)))
    feather = place(flora.leaf(teal), 62, -40, 0.9, 30) + place(flora.daisy("#FFE067"), 60, -38, 1.05)
    return Figure(stature=GROWN_STATURE, head_scale=GROWN_HEAD, hair=nape + gusts, body=_wind_body(teal),
                  head=hair.head(fringe, sweep=-12) + feather, crown=(-10, -81),
                  front=scatter(flora.dandelion_seed(), (-96, -40, 1, -30), (92, -30, 0.8, -20)))


def _wind_body(teal):
    coral, tights = "#F58C6C", "#4F7385"
    parasol = cord("M62,72 Q84,0 72,-140", LEAF, 4, 2.2) + place(props.dandelion_clock(62), 70, -132)
    stripes = stroke("M-88,10 l8,50 M-100,10 l8,50", CREAM, 5)
    scarf = (solid(ribbon(((-10, 10), (-50, 70), (-70, 40), (-104, 78)), (14, 18, 22)), shadow(coral), depth=3)
             + solid(ribbon(((-10, 6), (-60, 56), (-80, 16), (-126, 40)), (14, 20, 24)), coral, stripes, depth=3))
    legs = (leg(((-14, 104), (-12, 150), (-40, 146)), tights) + place(boot(props.LEATHER, 26), -58, 152, turn=72)
            + leg(((14, 104), (13, 140), (10, 166)), tights) + place(boot(props.LEATHER, 30), 10, 184))
    tunic = place(frill(50, 46, 118, 8), -6, 0, turn=3)
    trim = stroke("M-76,92 C-50,118 10,120 48,108", CREAM, 4) + stroke("M2,14 Q4,70 -6,122", shadow(shadow(teal)))
    coat = solid("M-12,0 H12 C26,4 28,20 26,52 C36,72 44,96 44,116 C10,128 -52,126 -76,98 C-52,90 -34,74 -26,52 "
                 "C-28,20 -26,4 -12,0Z", teal, trim, dots(GOLD, 3.2, (11, 40), (11, 58), (9, 76), line=1.5))
    bag = cord("M20,6 Q0,50 -32,74", props.LEATHER, 4.5, 2) + place(props.satchel(), -36, 86, 1, 14)
    arms = arm(((24, 16), (40, 62), (60, 50)), closed_hand, teal, 0.88, 21)
    arms += arm(((-24, 16), (-42, 48), (-64, 62)), open_hand, teal, 0.88, 21)
    wrap = solid("M-24,-4 Q0,4 24,-4 C32,8 22,21 0,21 C-22,21 -32,8 -24,-4Z", coral,
                 stroke("M-20,8 Q0,17 18,8", shadow(coral)), depth=3)
    seeds = scatter(flora.dandelion_seed(), (-70, -176, 0.9, -35), (-112, -150, 0.7, -50), (-108, 116, 0.8, -40))
    return parasol + scarf + legs + tunic + coat + bag + arms + wrap + seeds


def moon():
    indigo, hair = ACCENTS[11], Hair("#F7F5FF", "#BFC3F0")
    fringe = ((-60, 58), (-58, -10), (-48, 0), (-38, -22), (-26, -4), (-14, -30), (0, 2), (14, -30), (26, -4),
              (38, -22), (48, 0), (58, -10), (60, 58))
    lining = solid(symmetric("M0,-90 C70,-90 100,-30 98,24 C96,64 56,82 0,82"), shade(indigo, 0.6))
    tresses = both_sides(hair.lock(((66, 10), (76, 70), (24, 90), (36, 150)), 20))
    return Figure(stature=GROWN_STATURE, head_scale=GROWN_HEAD, hair=lining, body=_moon_body(indigo),
                  head=tresses + hair.head(fringe, ears=False) + _starry_hood(indigo), crown=(4, -107),
                  front=scatter(flora.firefly(), (-100, -30, 1), (88, -16, 0.8), (112, -52, 1.1)))


def _starry_hood(indigo):
    opening = "C88,40 84,-52 0,-56 C-84,-52 -88,40 -66,68"
    stars = scatter(flora.star(flora.LAMPLIGHT), (-48, -78, 0.75, 10), (52, -72, 0.6, 30), (-82, -30, 0.5),
                    (86, -22, 0.5), (-86, -98, 0.5, 20))
    stars += dots(WHITE, 1.6, (-24, -94), (30, -92), (70, -52), (-68, -60), (-62, -102))
    hood = solid(f"M66,68 {opening} C-104,52 -106,-10 -88,-54 C-86,-68 -100,-76 -120,-60 C-122,-104 -76,-122 -20,-113 "
                 "C50,-104 96,-70 100,0 C102,34 92,58 66,68Z", indigo, stars, tip=shade(indigo, 0.3))
    crescent = path("M4,-15 A15,15 0 1 0 15,6 A12,12 0 0 1 4,-15Z", flora.LAMPLIGHT, 2.2)
    return (hood + cord(f"M66,68 {opening}", "#E9E6FF", 6, 2.2) + place(crescent, 0, -72)
            + place(flora.star(GOLD, 1.8), -120, -50, 1.25, 10))


def _moon_body(indigo):
    night, sleeve = shade(indigo, 0.45), "#8C92E0"
    cloak_back = solid(symmetric("M0,0 L24,0 C56,40 66,120 84,166 Q44,180 0,174"), night)
    gown = solid(symmetric("M0,4 L20,4 C24,60 42,120 46,164 Q24,174 0,174"), "#F4F1FF",
                 both_sides(stroke("M8,70 L16,170", "#CFCBF0")), cord("M-30,56 Q0,64 30,56", GOLD, 4, 1.8),
                 tip="#C3C6F5")
    stars = scatter(flora.star(flora.LAMPLIGHT), (56, 146, 0.75, 10), (46, 112, 0.5, 40))
    stars += dots(WHITE, 1.5, (70, 158), (58, 126), (42, 92), (44, 158))
    panel = solid("M2,4 L22,0 C56,30 62,116 86,164 Q62,178 36,172 C34,110 26,50 2,4Z", indigo, stars,
                  stroke("M84,160 Q62,172 36,167", GOLD, 3), tip=shade(indigo, 0.25))
    staff = cord("M80,182 L84,40 C84,10 90,-8 104,-6 C112,-4 112,6 108,12", WOOD, 4, 2.2)
    lamp = glow(106, 48, 33, flora.LAMPLIGHT, 0.95) + place(flora.moonflower_lamp(), 107, 10, 0.88)
    arms = arm(((26, 18), (46, 74), (72, 80)), closed_hand, sleeve, 0.9, 32, staff)
    arms += arm(((-26, 18), (-48, 70), (-76, 62)), open_hand, sleeve, 0.88, 32)
    fireflies = scatter(flora.firefly(), (-98, 32, 1.5), (-116, 76, 0.9), (-106, 128, 1.1))
    return (cloak_back + both_sides(place(shoe("#D8D6F7"), 12, 184, 0.9)) + gown + both_sides(panel) + arms + lamp
            + place(flora.star(GOLD, 1.8), 0, 15, 1.1) + fireflies)
