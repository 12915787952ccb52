"""The glasshouse, from the inside in one-point perspective and from the outside.

Inside, `depth` is how many times larger than on the far wall a thing appears: 1 there, growing towards the viewer.
"""

from ..kit import (ACCENTS, CREAM, GOLD, STAGES, WHITE, circle, clipped, ellipse, group, light, linear, mix, path,
                   place, rect)
from ..props import around, polygon, stroke
from .brush import (HEIGHT, MIDDLE, WIDTH, bezier, dark, leaf_outline, mirrored, polyline, pool, rod, shadow, solid,
                    toned)
from .foliage import creeper

EYE_LEVEL = 590
FLOOR_LINE = 738
SILL = 672
HALF_WIDTH = 218
FAR_RIB, NEAR_RIB = 1.28, 1.66
RIB_DEPTHS = (1, FAR_RIB, NEAR_RIB, 2.2, 3)
STANDING_SPOT = (MIDDLE, 842)
ROSE_WINDOW = (MIDDLE, 362)
PAINT = "#E2EFE2"
BRICK = "#C98F6E"
FLAGSTONE = "#E3CFA8"
_VAULT = [(-HALF_WIDTH, 480), (-HALF_WIDTH, 290), (-70, 290), (0, 212)]
_PROFILE = [(-HALF_WIDTH, y) for y in range(SILL, 480, -16)] + [bezier(_VAULT, step / 24) for step in range(25)]
_PURLINS = range(0, len(_PROFILE), 6)


def _project(x, y, depth):
    return MIDDLE + x * depth, EYE_LEVEL + (y - EYE_LEVEL) * depth


def rib_points(depth, side=1):
    """Points up one half of an arch, from the sill to the ridge; `side` is 1 for the left and -1 for the right."""
    return [_project(x * side, y, depth) for x, y in _PROFILE]


def _pane(rng, outline, broken, glass):
    """A pane of glass, which has a jagged hole with the chance `broken`."""
    centre_x, centre_y = (sum(values) / len(outline) for values in zip(*outline))
    if rng.random() >= broken:
        return path(polygon(outline), glass, opacity=rng.uniform(0.08, 0.3) + broken * 0.7)
    corners = [outline[0], outline[len(outline) // 2 - 1], outline[len(outline) // 2], outline[-1]]
    hole = []
    for edge in zip(corners, corners[1:] + corners[:1]):
        for along in (0, rng.uniform(0.25, 0.4), rng.uniform(0.5, 0.8)):
            hole.append(bezier([(centre_x, centre_y), bezier(edge, along)], rng.choice((0.3, 0.6, 0.8, 1, 1))))
    return (path(polygon(outline) + polygon(hole), glass, fill_rule="evenodd", opacity=0.3 + broken * 0.7)
            + stroke(polygon(hole), WHITE, 1.8, opacity=0.85))


def _glazing(rng, broken, glass):
    panes = ""
    for side in (1, -1):
        for far, near in zip(RIB_DEPTHS, RIB_DEPTHS[1:]):
            for low, high in zip(_PURLINS, _PURLINS[1:]):
                outline = rib_points(far, side)[low:high + 1] + rib_points(near, side)[low:high + 1][::-1]
                panes += _pane(rng, outline, broken, glass)
        for x in (MIDDLE + side * 80, MIDDLE + side * 149):
            for y in (480, 576):
                panes += _pane(rng, [(x, y), (x + side * 69, y), (x + side * 69, y + 96), (x, y + 96)], broken, glass)
    return panes


def rose_window(petals_lit, paint=PAINT):
    """The round window has a petal for each stage, which takes that stage's colour when Miri reaches it."""
    petals = "".join(place(path("M0-16C-22-42-20-72 0-76C20-72 22-42 0-16Z",
                                linear(ACCENTS[stage], light(ACCENTS[stage], 0.6)) if stage <= petals_lit else WHITE,
                                fill_opacity=0.9 if stage <= petals_lit else 0.15, stroke=paint, stroke_width=3.5),
                           turn=(stage - 1) * 360 / len(STAGES)) for stage in STAGES)
    return (circle(0, 0, 80, WHITE, fill_opacity=0.25, stroke=dark(paint, 0.3), stroke_width=10)
            + circle(0, 0, 80, stroke=paint, stroke_width=7) + petals
            + circle(0, 0, 15, light(GOLD), stroke=paint, stroke_width=4))


def _doors(paint, opened):
    top = FLOOR_LINE - 200
    if opened:
        door = path(f"M-80 {top}L-128 {top - 14}V{FLOOR_LINE + 30}L-80 {FLOOR_LINE}Z", WHITE, fill_opacity=0.45)
        door += rod(f"M-80 {top}L-128 {top - 14}V{FLOOR_LINE + 30}L-80 {FLOOR_LINE}M-80 {SILL}L-128 {SILL + 16}", paint,
                    5)
    else:
        door = (rect(-80, top, 80, 200, WHITE, opacity=0.25) + rect(-80, SILL, 80, FLOOR_LINE - SILL, dark(paint, 0.08))
                + rect(-66, SILL + 13, 52, 40, corner=4, stroke=dark(paint, 0.2), stroke_width=2)
                + stroke(f"M0 {top}V{FLOOR_LINE - 2}M-80 {SILL}H0", paint, 5) + circle(-10, SILL - 18, 4, GOLD))
    fanlight = stroke(f"M-80 {top}H0V{top - 70}M0 {top}L-55 {top - 50}", paint, 4)
    return place(mirrored(fanlight + rod(f"M-80 {FLOOR_LINE}V{top}A80 72 0 0 1 0 {top - 72}", paint, 7) + door), MIDDLE)


def _far_wall(paint):
    bars = stroke("M208 480H372M208 576H346M277 320V672M346 290V330M346 396V540M220 400H352", paint, 4)
    scroll = stroke("M284 474C284 420 340 410 338 446C336 466 310 462 316 446"
                    "M284 394C284 350 322 340 326 366C326 382 306 382 308 370",
                    paint, 3)
    gable = path(polygon(rib_points(1) + rib_points(1, -1)[::-1]))
    return clipped(gable, mirrored(bars + scroll, MIDDLE), stroke(f"M{MIDDLE} 212V282M{MIDDLE} 442V466", paint, 4))


def _ironwork(paint):
    purlins = "".join(polyline([rib_points(1)[index], rib_points(RIB_DEPTHS[-1])[index]]) for index in _PURLINS)
    ribs = "".join(rod(polyline([_project(-HALF_WIDTH, FLOOR_LINE, depth)] + rib_points(depth)), paint, 8 * depth)
                   for depth in RIB_DEPTHS[:-1])
    return mirrored(rod(purlins, paint, 3.5) + ribs, MIDDLE)


def _plinth(rng):
    """The low brick wall that the frame stands on."""
    courses = [(SILL + row * 16.5, SILL + (row + 1) * 16.5) for row in range(4)]
    bricks = ""
    for row, (top, bottom) in enumerate(courses):
        corners = [(-80 - min(138, max(0, step * 34.5 - row % 2 * 17)), 1) for step in range(6)]
        corners += [(-HALF_WIDTH, 1.1 ** (step - row % 2 * 0.5)) for step in range(1, 10)]
        for (x, depth), (next_x, next_depth) in zip(corners, corners[1:]):
            outline = [_project(x, top, depth), _project(next_x, top, next_depth),
                       _project(next_x, bottom, next_depth), _project(x, bottom, depth)]
            bricks += path(polygon(outline), dark(light(BRICK, rng.uniform(0, 0.25)), 0.12 * (next_depth > 1)),
                           stroke="#DCC5A8", stroke_width=1.5)
    coping = polyline([_project(-84, SILL, 1), _project(-HALF_WIDTH, SILL, 1), _project(-HALF_WIDTH, SILL, 2.2)])
    return mirrored(bricks + rod(coping, "#E5DCC6", 8), MIDDLE)


def _floor_outline():
    return polygon([_project(-HALF_WIDTH, FLOOR_LINE, 1), _project(HALF_WIDTH, FLOOR_LINE, 1),
                    _project(HALF_WIDTH, FLOOR_LINE, 6), _project(-HALF_WIDTH, FLOOR_LINE, 6)])


def floor(rng, colour=FLAGSTONE):
    joint, stones = dark(colour, 0.17), ""
    for row in range(12):
        far, near = 1.16 ** row, 1.16 ** (row + 1)
        for x in range(-252 - row % 2 * 21, 252, 42):
            corners = [_project(x + 1.6, FLOOR_LINE + 1.4, far), _project(x + 40.4, FLOOR_LINE + 1.4, far),
                       _project(x + 40.4, FLOOR_LINE - 1.4, near), _project(x + 1.6, FLOOR_LINE - 1.4, near)]
            tone = mix(colour, rng.choice((CREAM, BRICK, "#A9B79A")), rng.uniform(0, 0.24))
            stones += path(polygon(corners), tone, stroke=tone, stroke_width=2.2 * far)
    dusk = linear((0, "#3A3358", 0.2), (0.12, "#3A3358", 0), (0.4, "#3A3358", 0), (1, "#3A3358", 0.25))
    return clipped(path(_floor_outline()), rect(0, FLOOR_LINE, WIDTH, HEIGHT, joint), stones,
                   rect(0, FLOOR_LINE, WIDTH, HEIGHT - FLOOR_LINE, dusk))


def mosaic(accent):
    """The round flower mosaic on which Miri stands."""
    disc = (circle(0, 0, 250, "#F3E6C8", stroke="#BFA983", stroke_width=7)
            + circle(0, 0, 222, stroke=light(accent, 0.35), stroke_width=26)
            + around(circle(0, -222, 8, CREAM), 28)
            + around(path(leaf_outline(0, -40, 158, 0, 0.2), light(accent, 0.62)), 12) + circle(0, 0, 46, "#F6DFA2"))
    return place(group(disc, transform="scale(1 0.3)"), *STANDING_SPOT)


def frame(rng, petals_lit=len(STAGES), broken=0, paint=PAINT, glass=WHITE, opened=False):
    """Glass, ironwork and brickwork, to be laid over a view of the outdoors."""
    return (_glazing(rng, broken, glass) + _far_wall(paint) + place(rose_window(petals_lit, paint), *ROSE_WINDOW)
            + _plinth(rng) + _ironwork(paint) + _doors(paint, opened))


def climbers(rng, depth, colour, reach=1, leaf_size=28):
    """Creepers up both sides of the arch at `depth`, to the fraction `reach` of its height."""
    stems = ""
    for side in (1, -1, 1, -1):
        points = rib_points(depth, side)[:round(len(_PROFILE) * reach * rng.uniform(0.8, 1))]
        stems += creeper(rng, [(x + rng.uniform(-9, 9), y + rng.uniform(-6, 6)) for x, y in points], colour, leaf_size)
    return stems


def open_vents():
    vent = "M0 0L84-44 40-112-50-78Z"
    sash = path(vent, WHITE, fill_opacity=0.5) + rod(vent + "M42-22L-5-95", PAINT, 4)
    return mirrored(place(sash, 196, 420, 0.85, -34) + place(sash, 286, 318, 0.7, -4), MIDDLE)


def exterior(glass="#BFE5E0", paint=PAINT, petals_lit=len(STAGES), broken=False):
    """The whole building, 560 wide and 400 tall; a warm `glass` lights it from within."""
    wing = "M-110-40H-270V-130Q-266-206-180-210H-110Z"
    nave = "M-112-40V-200C-112-310-36-310 0-356C36-310 112-310 112-200V-40Z"
    glazing = linear(light(glass, 0.45), glass, dark(glass, 0.12))
    plants = "".join(circle(x, -48, radius, dark(glass, 0.45), opacity=0.35)
                     for x, radius in ((-236, 30), (-190, 46), (-140, 34), (-80, 28)))
    side = (path(wing, glazing) + clipped(path(wing), plants)
            + stroke("M-230-40V-130Q-228-190-190-208M-190-40V-130Q-188-190-160-208M-150-40V-130Q-148-190-130-208"
                     "M-270-130H-110M-270-86H-110M-254-176H-110", paint, 3) + rod(wing, paint, 6))
    bars = stroke("M-76-40V-282M-40-120V-208M-112-200H0M-112-130H-40M-112-86H-40M-102-250H-42", paint, 3)
    base = (rect(-276, -42, 552, 42, corner=3, **toned(BRICK))
            + stroke("M-274-28H274M-274-14H274"
                     + "".join(f"M{x} -42v14m14 0v14m-14 0v13" for x in range(-260, 260, 30)),
                     "#E5CFB2", 1.3))
    door = (path("M-40 0V-120A40 40 0 0 1 40-120V0Z", glazing) + rect(-40, -42, 80, 42, dark(paint, 0.1))
            + rod("M-40 0V-120A40 40 0 0 1 40-120V0M0 0V-160M-40-116H40", paint, 4)
            + solid("M-52 0H52L60 12H-60Z", "#D8D2C0"))
    holes = path("M-226-126l20 10 13-9-4 34-14-8-16 9 6-18ZM154-126l14 12 18-12-6 20 8 16-18-6-14 7 4-18Z"
                 "M80-196l12 14 16-10-5 30 4 26-14-14-13 8 5-26ZM-180-174l26 2-6 16 4 22-14-12-14 8Z"
                 "M196-172l24 2 6 34-14-10-16 8 4-18Z", dark(glass, 0.7), stroke=WHITE, stroke_width=1.2)
    return (shadow(270) + mirrored(side) + path(nave, glazing) + pool(-40, -240, 60, 70, WHITE, 0.4) + mirrored(bars)
            + holes * broken + rod(nave + "M0-356V-392", paint, 7) + ellipse(0, -380, 8, 8, **toned(GOLD))
            + place(rose_window(petals_lit, paint), 0, -250, 0.5) + base + door)
