"""Miri's head, hair, arms and legs. The head's parts lie about its centre, the body's about the neck."""

from dataclasses import dataclass

from ..kit import CREAM, INK, clipped, ellipse, light, mix, path, place
from ..props import oval
from .pen import FINE, LINE, along, both_sides, ribbon, scallops, shadow, solid, stroke, symmetric

SKIN = "#FFE8D2"
CHIN = 69
SKULL = symmetric(f"M0,-70 C44,-70 70,-44 70,-6 C71,6 73,18 70,30 C64,56 34,{CHIN} 0,{CHIN}")
EAR = "M66,14 C78,8 90,5 99,5 C97,24 84,38 64,38Z"
OPEN_HAND = ("M-6,3 C-8,-1 -14,-4 -16,-9 C-16,-14 -11,-13 -7.5,-9 L-9,-18 C-9,-23 -4,-23 -3,-19 C-3,-25 3,-25 3,-19 "
             "C5,-23 10,-22 8.5,-16 C12,-17 14,-14 12,-10 C10,-5 8,-1 6,3")
CLOSED_HAND = "M-6,3 C-12,-1 -13,-8 -9,-10 C-10,-17 -3,-19 1,-18 C8,-18 12,-14 11,-7 C11,-3 8,0 6,3"


@dataclass(frozen=True)
class Hair:
    """A head of hair that runs from `colour` at the crown into `tip`."""

    colour: str
    tip: str

    def strands(self, data):
        return stroke(data, shadow(mix(self.colour, self.tip, 0.8)), 1.8)

    def mass(self, data, strands=""):
        """Hair behind the head, a tone darker than the rest."""
        depths = mix(self.tip, shadow(self.tip), 0.6)
        return solid(data, mix(self.colour, depths, 0.6), stroke(strands, shadow(depths), 1.8), tip=depths)

    def lock(self, spine, width):
        shine = path(ribbon(spine, (0, width * 0.3, 0), 0.6), light(self.colour, 0.7))
        data = ribbon(spine, (width * 0.5, width * 1.7, width, 0))
        return solid(data, self.colour, shine, tip=self.tip, depth=4, line=2.6)

    def braid(self, spine, links, width):
        link = both_sides(solid("M-3,-13 C6,-16 16,-8 15,2 C14,9 6,14 -3,16 C2,6 2,-4 -3,-13Z", self.colour,
                                tip=self.tip, depth=3, line=2.4))
        spots = [along(spine, index / (links - 1)) for index in range(links)]
        sized = [place(ellipse(0, 0, 6, 14, shadow(self.tip)) + link, x, y, width / 30 * (1 - 0.03 * index),
                       heading + 180) for index, (x, y, heading) in enumerate(spots)]
        return "".join(reversed(sized))

    def head(self, fringe, sweep=0, ears=True):
        """The head under a fringe: (x, y) of lock tips and the partings between them in turn, from left to right."""
        dome, edge = _dome(fringe[0], fringe[-1]), _fringe_edge(fringe, sweep)
        outline = f"{dome} L{edge[1:]}Z"
        partings = "".join(f"M{x},{y} Q{x * 0.95 - sweep * 0.4:g},{y - 16} {x * 0.62 - sweep:g},{y * 0.3 - 52:g}"
                           for x, y in fringe[1::2])
        ear = solid(EAR, SKIN, stroke("M80,26 Q86,17 91,14", shadow(SKIN), 2.5), depth=2)
        cast = place(path(outline, shadow(SKIN), opacity=0.75), 1, 6)
        nose = ellipse(0, 35, 2, 1.4, "#E9A790")
        skin = path(SKULL, SKIN) + clipped(path(SKULL), cast, nose) + path(SKULL, line=LINE)
        hair = solid(outline, self.colour, self.strands(partings), self._shine(), tip=self.tip, depth=3, line=0)
        # A full ink line along the fringe would tangle with the brows and lashes.
        lines = stroke(edge, mix(shadow(shadow(self.tip)), INK, 0.35), 1.9) + path(dome, line=LINE)
        return (both_sides(ear) if ears else "") + skin + hair + lines

    def _shine(self):
        arc = ((-66, -34), (-40, -64), (40, -64), (66, -34))
        glints = ((0.04, 3, 7), (0.14, 5, 9), (0.25, 6, 7), (0.34, 3, 9), (0.44, 5, 5), (0.62, 4, 6), (0.72, 3, 8),
                  (0.83, 4, 5))
        shine = ""
        for share, across, down in glints:
            x, y, _ = along(arc, share)
            shine += place(ellipse(0, 0, across, down, light(self.colour, 0.8)), x, y, turn=-x * 0.45)
        return shine


def _dome(left, right):
    return (f"M{right[0]},{right[1]} C82,{right[1] - 14} 85,10 84,-8 C83,-56 48,-83 0,-83 "
            f"C-48,-83 -83,-56 -84,-8 C-85,10 -82,{left[1] - 14} {left[0]},{left[1]}")


def _fringe_edge(fringe, sweep):
    data = f"M{fringe[0][0]},{fringe[0][1]}"
    for index, (start, end) in enumerate(zip(fringe, fringe[1:])):
        (tip_x, tip_y), (parting_x, parting_y) = (end, start) if index % 2 else (start, end)
        bend_x = parting_x * 1.1 + (tip_x - parting_x) * 0.12 + sweep * 0.3
        data += f" Q{bend_x:.1f},{parting_y + (tip_y - parting_y) * 0.68:.1f} {end[0]},{end[1]}"
    return data


def open_hand():
    fingers = stroke("M-3,-19 l0.5,5 M3,-19 l-0.5,5 M8.5,-16 l-1.5,4", width=1.5)
    return path(OPEN_HAND, SKIN, 2.4) + fingers + ellipse(1, -6, 4, 3.5, "#FFCDBD")


def closed_hand():
    return path(CLOSED_HAND, SKIN, 2.4) + stroke("M-9,-10 q3,0 5,3 M-1,-18 v6 M5,-17 l-1,6", width=1.5)


def arm(spine, hand, sleeve, length=0.9, cuff=20, holding=""):
    """An arm through (shoulder, elbow, wrist), sleeved for `length` of the way, its hand over what it is holding."""
    x, y, heading = along(spine, 1)
    bare = solid(ribbon(spine, (13, 17, 12)), SKIN, depth=3, line=2.6)
    trim = path(ribbon(spine[::-1], (50, 50), 1.1 - length), light(sleeve, 0.65))
    cloth = solid(ribbon(spine, (15, 30, cuff), length), sleeve, trim, depth=4, line=2.4)
    return bare + holding + place(hand(), x, y, turn=heading, flip=spine[0][0] < 0) + cloth


def leg(spine, colour=SKIN, *details):
    return solid(ribbon(spine, (24, 22, 16)), colour, *details, depth=4, line=2.8)


def neck():
    return path("M-10,-12 V8 Q0,16 10,8 V-12Z", shadow(SKIN), FINE)


def bare_foot():
    """Like the other feet, a foot that points to the right, with its sole on the origin."""
    return (path("M-8,-16 C-13,-6 -10,0 -2,0 H13 C21,0 20,-10 8,-15", SKIN, 2.8)
            + stroke("M8,0 l-1,-4 M13,0 l-1,-5", width=1.5))


def shoe(colour):
    outline = "M-9,-16 Q0,-10 9,-16 C22,-12 23,0 13,0 H-5 C-13,0 -12,-10 -9,-16Z"
    return solid(outline, colour, ellipse(11, -9, 4, 2, light(colour, 0.7)), depth=3, line=2.6)


def boot(colour, height):
    outline = f"M-12,{-height} H12 L10,-18 C25,-16 26,0 16,0 H-7 C-14,0 -11,-14 -12,{-height}Z"
    details = stroke("M-12,-2 H26", shadow(shadow(colour)), 5) + ellipse(12, -12, 4, 2, light(colour, 0.8))
    top = solid(f"M-14,{-height - 4} Q0,{-height - 1} 14,{-height - 4} V{5 - height} Q0,{8 - height} -14,{5 - height}Z",
                light(colour, 0.45), depth=2, line=2.4)
    return solid(outline, colour, details, depth=3, line=2.8) + top


def bodice(colour, waist, *details):
    return solid(symmetric(f"M0,9 Q9,8 12,0 C22,2 28,8 28,20 L24,{waist} L0,{waist}"), colour, *details)


def frill(top, half_width, hem, count, colour=CREAM, sag=16):
    """A scalloped petticoat."""
    edge = scallops(((half_width, hem), (0, hem + sag), (-half_width, hem)), count, 9)
    return solid(f"M0,{top} L{half_width},{hem}{edge}Z", colour, depth=2, line=2.4)


def collar(colour=CREAM):
    return both_sides(solid("M0,7 Q10,4 14,-2 C28,0 30,14 20,19 C12,23 2,18 0,7Z", colour, depth=2, line=2.2))


def bow(colour):
    loop = solid("M0,0 C6,-12 20,-14 19,0 C20,12 6,10 0,0Z", colour, stroke("M3,0 h8", shadow(colour)), depth=2, line=2)
    tail = solid("M0,0 L14,17 L8,16 L5,22Z", colour, depth=1, line=FINE)
    return both_sides(tail + loop) + solid(oval(0, 0, 4.5, 5), colour, depth=1, line=FINE)
