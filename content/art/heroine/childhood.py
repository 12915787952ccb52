"""Stages 4 to 7: Clover, Bluebell, Poppy and Wisteria."""

from ..kit import ACCENTS, CREAM, GOLD, LEAF, WHITE, ellipse, light, path, place, rect, shade
from ..props import cord
from . import flora, props
from .anatomy import (Hair, arm, bare_foot, bodice, boot, bow, closed_hand, collar, frill, leg, neck, open_hand,
                      shoe)
from .figure import Figure
from .pen import both_sides, dots, scallops, scatter, shadow, solid, stretched, stroke, symmetric


def clover():
    green, hair = ACCENTS[4], Hair("#FBF0B4", "#C9E28A")
    fringe = ((-66, 44), (-60, -14), (-44, -8), (-34, -32), (-16, -10), (-6, -34), (10, -9), (24, -33), (42, -9),
              (59, -16), (66, 44))
    bunch = hair.lock(((66, 26), (104, 16), (112, 50), (96, 74)), 28) + hair.lock(
        ((66, 30), (90, 36), (92, 60), (76, 76)), 20)
    nape = hair.mass(symmetric("M0,-70 C70,-70 88,-10 80,36 C76,58 56,66 0,62"))
    leaves = scatter(stretched(flora.clover_leaf(shade(green, 0.12), 1.8), 0.9, 1), (0, 0, 1.7, -58), (0, 0, 1.7, 58))
    leaves += scatter(flora.clover_leaf(light(green, 0.15), 1.8), (0, 0, 1.65, -134), (0, 0, 1.65, 134))
    hat = place(stretched(leaves, 1.3, 0.68), 0, -80, turn=-5)
    return Figure(stature=112, head_scale=1, hair=nape + both_sides(bunch), body=_clover_body(green),
                  head=hair.head(fringe) + hat + place(flora.daisy(), 72, -14, 0.8), crown=(0, -84),
                  front=scatter(flora.clover(green, 5), (-84, -8, 0.34, 10), (78, -5, 0.26, 40)))


def _clover_body(green):
    legs = both_sides(leg(((17, 70), (19, 86), (19, 100))) + place(bare_foot(), 19, 112))
    bloomers = both_sides(solid("M0,60 H38 C42,74 38,84 33,87" + scallops(((33, 87), (4, 89)), 3, 6) + "Q0,80 0,60Z",
                                CREAM, depth=3, line=2.6))
    hem = scallops(((48, 64), (0, 80), (-48, 64)), 6, 10)
    spots = dots(light(green, 0.6), 2.6, (-32, 58), (-22, 42), (30, 58), (24, 40), (-16, 68), (16, 68))
    smock = solid(f"M-20,0 H20 C32,14 42,40 48,64{hem}C-42,40 -32,14 -20,0Z", green, spots)
    badge = place(flora.clover(CREAM, 5), 0, 46, 0.27)
    flower = cord("M-58,62 Q-64,40 -92,30", LEAF, 3, 2) + place(flora.clover_blossom(), -102, 28, 0.95)
    arms = arm(((-24, 16), (-36, 36), (-54, 44)), closed_hand, green, 0.5, 23, flower)
    arms += arm(((24, 16), (42, 36), (60, 30)), open_hand, green, 0.5, 23)
    bee = stroke("M78,78 q22,6 26,-18", CREAM, 2, stroke_dasharray="1 6") + place(props.bee(), 108, 46, 0.95, 12)
    return legs + bloomers + smock + badge + arms + collar() + bee


def bluebell():
    blue, hair = ACCENTS[5], Hair("#FFF3D0", "#C5D8F7")
    fringe = ((-58, 56), (-59, -12), (-46, -3), (-35, -24), (-22, -6), (-10, -26), (2, -3), (14, -26), (26, -6),
              (38, -24), (48, -3), (59, -12), (58, 56))
    lining = solid(symmetric("M0,-86 C66,-86 88,-30 92,20 C98,50 70,70 0,72"), shade(blue, 0.35))
    bob = hair.mass(symmetric("M0,-70 C70,-70 86,0 84,40 C82,62 66,74 48,70 L0,60"),
                    "M70,30 q0,24 -10,36 M-70,30 q0,24 10,36")
    return Figure(stature=130, head_scale=0.95, hair=lining + bob, body=_bluebell_body(blue),
                  head=hair.head(fringe, ears=False) + _bell_hood(blue), crown=(0, -104),
                  front=scatter(flora.dewdrop(), (-92, -16, 0.6, -20), (94, -22, 0.7, 20), (76, -8, 0.45, 10)))


def _bell_hood(blue):
    side = solid("M0,-100 C56,-102 90,-70 93,-14 C94,16 100,32 114,30 C122,28 124,20 121,12 C134,26 126,54 102,54 "
                 "C76,52 70,10 60,-24 L0,-60Z", blue, stroke("M40,-88 C80,-66 76,10 102,42", light(blue, 0.4), 2.5),
                 tip=light(blue, 0.3))
    shoulder = solid("M0,-100 C44,-98 72,-72 75,-42 Q77,-30 83,-20 C58,-22 34,-32 24,-50Z", light(blue, 0.1),
                     tip=light(blue, 0.45))
    middle = solid(symmetric("M0,-100 C26,-98 40,-76 34,-58 C28,-44 10,-43 0,-34"), light(blue, 0.18),
                   stroke("M0,-90 V-50", light(blue, 0.7), 2.5), tip=light(blue, 0.55))
    calyx = scatter(flora.leaf(line=3.4), (0, -104, 0.75, 112), (0, -104, 0.75, -112), (0, -105, 0.62, 180))
    return both_sides(side + shoulder) + middle + calyx + place(flora.dewdrop(), -52, -62, 0.7)


def _bluebell_body(blue):
    puddle = ellipse(0, 128, 84, 11, "#A9DAF5", opacity=0.75) + stroke("M-70,128 q8,5 26,6 M48,134 q16,-2 22,-6", WHITE)
    legs = both_sides(leg(((16, 80), (17, 100), (17, 118))) + place(boot("#FFD84D", 24), 18, 130))
    tips = solid(symmetric("M0,0 L20,0 C40,16 44,50 58,68 Q66,76 76,70 C74,90 50,92 38,78 C34,88 26,90 22,92 L0,70"),
                 blue, both_sides(stroke("M20,20 Q32,48 38,78", shadow(blue))), tip=light(blue, 0.35))
    placket = solid(symmetric("M0,0 L12,0 C24,30 30,60 22,76 Q14,86 0,93"), light(blue, 0.2), tip=light(blue, 0.55))
    arms = arm(((-24, 18), (-42, 50), (-64, 42)), open_hand, blue, 0.8, 27)
    arms += arm(((24, 18), (42, 52), (66, 46)), open_hand, blue, 0.8, 27)
    company = place(props.snail(), 92, 38, 0.85, -6) + place(flora.dewdrop(), -88, 14, 0.75)
    fastenings = dots(CREAM, 3.8, (0, 44), (0, 62), line=1.8) + place(bow("#FFD84D"), 0, 12, 0.95)
    return puddle + legs + frill(40, 44, 88, 7) + tips + placket + arms + fastenings + company


def poppy():
    red, hair = ACCENTS[6], Hair("#FFC27D", "#F2894F")
    fringe = ((-70, 40), (-61, -14), (-54, 0), (-42, -36), (-30, -10), (-22, -44), (4, -2), (4, -34), (34, -8),
              (34, -32), (56, 0), (60, -14), (70, 40))
    nape = hair.mass(symmetric("M0,-70 C70,-70 84,-10 80,26 Q82,44 92,50 Q78,58 68,52 Q68,64 72,70 Q54,70 44,58 L0,56"))
    tail = (hair.lock(((52, -64), (92, -124), (122, -80), (128, -62)), 22)
            + hair.lock(((54, -60), (108, -76), (90, -10), (104, 22)), 24)
            + hair.lock(((52, -62), (118, -112), (104, -30), (128, -8)), 32))
    freckles = both_sides(dots("#D9936A", 1.2, (17, 39), (23, 43), (15, 45)))
    flower = place(flora.leaf(), -66, -44, 0.95, -125) + place(flora.poppy(red), -58, -56, 1.2)
    tie = place(cord("M-11,0 H11", red, 7, 2.4), 60, -62, turn=48)
    return Figure(stature=152, head_scale=0.95, hair=nape + tail, body=_poppy_body(red),
                  head=hair.head(fringe, sweep=8) + freckles + flower + tie,
                  front=scatter(flora.poppy(red), (92, -12, 0.55), (68, -4, 0.4, 30)))


def _poppy_body(red):
    plaster = place(rect(-8, -4, 16, 8, "#F7CF94", 1.4, 3), 27, 117, turn=-20)
    legs = both_sides(leg(((19, 90), (25, 112), (29, 136))) + place(boot("#7A9E54", 22), 30, 152)) + plaster
    stripes = stroke("M-30,14 H30 M-30,26 H30 M-30,38 H30 M-30,50 H30", "#7FB3D5", 4)
    seams = stroke("M0,62 V84 M-32,68 q12,0 13,-11 M32,68 q-12,0 -13,-11", shadow(shadow(red)), 1.8)
    patch = place(rect(-7, -7, 14, 14, GOLD, 1.4, 2, stroke_dasharray="2 3"), -22, 84, turn=12)
    dungarees = solid(symmetric("M0,26 L18,26 Q18,48 28,52 C36,66 40,84 42,100 L8,104 L0,86"), red, seams, patch)
    turn_ups = both_sides(cord("M10,104 L40,99", light(red, 0.55), 6, 2.4))
    straps = both_sides(cord("M17,4 L13,28", red, 5, 2) + dots(GOLD, 3.6, (13, 30), line=1.6))
    pocket = path("M-9,38 H9 V47 Q0,56 -9,47Z", light(red, 0.3), 1.8)
    arms = arm(((25, 15), (80, 40), (44, 56)), closed_hand, CREAM, 0.3, 24)
    arms += arm(((-25, 15), (-44, 36), (-62, 44)), closed_hand, CREAM, 0.45, 24,
                place(props.watering_can(), -72, 50, 1, -8))
    drips = scatter(flora.dewdrop(), (-128, 96, 0.45), (-122, 116, 0.38))
    kerchief = solid("M-15,0 Q0,8 15,0 Q12,14 0,21 Q-12,14 -15,0Z", GOLD, depth=2, line=2.2)
    return legs + neck() + bodice(CREAM, 60, stripes) + dungarees + turn_ups + straps + pocket + arms + kerchief + drips


def wisteria():
    violet, hair = ACCENTS[7], Hair("#E6D4F7", "#B796E3")
    fringe = ((-68, 58), (-63, -6), (-56, -2), (-42, -26), (-34, -12), (-4, -52), (2, -14), (8, -50), (38, -12),
              (44, -26), (57, -2), (63, -6), (68, 58))
    braid = (hair.lock(((86, 158), (92, 176), (84, 192), (98, 206)), 22)
             + hair.braid(((62, 44), (74, 90), (90, 110), (86, 152)), 7, 34) + place(bow(LEAF), 86, 166, 0.8))
    nape = hair.mass(symmetric("M0,-70 C70,-70 86,-10 82,30 C78,56 56,68 0,66"))
    vine = "".join(place(flora.leaf(line=3.6), x, y, 0.5, turn) for x, y, turn in (
        (-62, -52, -70), (-44, -68, -40), (-44, -68, -120), (-22, -77, -100), (22, -77, 100), (44, -68, 40),
        (44, -68, 120), (62, -52, 70)))
    blossom = (scatter(flora.wisteria("#8E63D2"), (96, -26, 1.05, -8), (78, -46, 0.9, 0), (-84, -36, 1.1, 6))
               + scatter(flora.leaf(), (78, -44, 0.7, 60), (-82, -36, 0.6, -50)))
    return Figure(stature=168, head_scale=0.93, hair=nape + both_sides(braid), body=_wisteria_body(violet),
                  head=hair.head(fringe, ears=False) + props.spectacles() + vine + blossom,
                  front=scatter(flora.round_petal(violet, violet, 4), (-80, 2, 0.4, -50), (72, 4, 0.35, 70)))


def _wisteria_body(violet):
    plum = "#7A5BB5"
    legs = both_sides(leg(((13, 110), (13, 136), (12, 158)), CREAM) + place(shoe("#7B4F3A"), 13, 168))
    pleats = both_sides(stroke("M10,60 L18,136 M20,60 L40,130", shadow(plum)))
    border = stroke("M-58,114 Q0,134 58,114", light(violet, 0.5), 3)
    skirt = solid(symmetric("M0,50 L24,50 C40,70 50,100 55,124 Q30,136 0,136"), plum, pleats, border, tip=violet)
    shawl = solid("M-13,0 Q0,12 13,0 C28,2 38,12 42,26" + scallops(((42, 26), (0, 34), (-42, 26)), 7, 7)
                  + "C-38,12 -28,2 -13,0Z", light(violet, 0.35), depth=3, line=2.6)
    belt = cord("M-23,54 H23", "#7B4F3A", 5, 2)
    writing = arm(((26, 18), (44, 62), (58, 42)), closed_hand, CREAM, 0.9, 18, place(props.quill(), 64, 32, 0.8, 32))
    hugging = arm(((-26, 20), (-58, 68), (-30, 74)), closed_hand, CREAM, 0.9, 18,
                  place(props.notebook(), -14, 60, 1, -10))
    return (legs + frill(80, 54, 129, 9, sag=20) + neck() + bodice(CREAM, 56) + skirt + belt + writing + hugging
            + shawl + place(bow(plum), 0, 12, 0.7))
