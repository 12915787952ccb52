"""The eleven foods: as pickups, as Miri eats them, and cooked into special dishes."""

from ..kit import GOLD, STAGES, WHITE, Picture, group, place
from ..props import around, cord, ground_shadow, heart, leaf, rays, sticker, twinkle
from . import dishes, fruits

ATLAS = "tex_chara_esa"
PICKUP_SIZE, MEAL_SIZE, DISH_SIZE = 240, 160, 320
# While she is small, her food is served low enough to leave her face in sight.
WALKER_STAGES = range(1, 4)
PLUCKED = 3
# For each frame: lean in degrees, lift, and stretch across and down.
POSES = {1: (-7, 4, 1.1, 1.04), 2: (7, -4, 1.04, 1.1), PLUCKED: (0, 0, 0.8, 1.12)}
SPARKLES = {1: [(-84, -74, 27), (90, 56, 21), (78, -88, 13)], 2: [(84, -74, 27), (-90, 56, 21), (-76, -90, 13)],
            PLUCKED: [(-84, -70, 24), (84, -70, 24)]}


def pickup(stage, frame, border=WHITE):
    """Drawn round the origin."""
    lean, lift, across, down = POSES[frame]
    posed = group(fruits.BY_STAGE[stage](), transform=f"translate(0 {lift}) rotate({lean}) scale({across} {down})")
    pop = around(cord("M0-90V-108", GOLD, 7, 3), 6, 30) if frame == PLUCKED else ""
    return sticker(posed, border) + pop


def bonus_pickup(stage, frame):
    sparkles = "".join(twinkle(x, y, size, "#FFFBD6", 3.5) for x, y, size in SPARKLES[frame])
    return place(rays(120, GOLD), turn=frame * 15) + place(pickup(stage, frame, "#FFE46B"), scale=0.9) + sparkles


def meal(stage):
    fruit = fruits.BY_STAGE[stage]()
    size = 0.4 if stage in WALKER_STAGES else 0.56
    platter = group(leaf(5, 0, 150, 0, line=4), transform="translate(0 140) scale(1 0.56)")
    sides = "".join(place(fruit, 80 + 41 * side, 121, 0.3, 16 * side) for side in (-1, 1))
    return ground_shadow(80, 149, 66) + platter + sides + place(fruit, 80, 150 - 86 * size, size)


def feast(stage, bitten=False):
    dish = dishes.BY_STAGE[stage]()
    if bitten:
        delight = heart(-118, -168, 20, "#F77F9B", turn=-16) + heart(-134, -118, 12, "#F77F9B", turn=-24)
    else:
        delight = twinkle(-126, -140, 19, "#FFF3B0", 2.5) + twinkle(124, -184, 15, "#FFF3B0", 2.5)
    size = 0.74 if stage in WALKER_STAGES else 1
    return place((dish.bitten() if bitten else dish.whole()) + delight, DISH_SIZE / 2, DISH_SIZE - 48 * size, size)


def pictures():
    for stage in STAGES:
        for name, draw in (("pickup", pickup), ("bonus", bonus_pickup)):
            for frame in POSES:
                yield Picture(f"{name}{stage:02}_{frame}.png", PICKUP_SIZE, PICKUP_SIZE,
                              place(draw(stage, frame), PICKUP_SIZE / 2, PICKUP_SIZE / 2), ATLAS)
        yield Picture(f"food{stage:02}_3.png", MEAL_SIZE, MEAL_SIZE, meal(stage), ATLAS)
        yield Picture(f"food{stage:02}_4.png", DISH_SIZE, DISH_SIZE, feast(stage), ATLAS)
        yield Picture(f"food{stage:02}_5.png", DISH_SIZE, DISH_SIZE, feast(stage, bitten=True), ATLAS)
