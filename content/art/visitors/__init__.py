"""Those who call at the glasshouse: Burr with the news, and the mole with a video."""

from ..kit import Picture
from .burr import LOOKS, STANDING, STRIDING, WAVING, burr
from .mole import POSES, mole

ATLAS = "tex_ui_info"
WIDTH, HEIGHT = 150, 180


def pictures():
    for heroine in "AB":
        for look in LOOKS:
            for pose in (STANDING, STRIDING, WAVING):
                yield Picture(f"info_chara_{heroine}_{look:02}_{pose}.png", WIDTH, HEIGHT, burr(look, pose), ATLAS)
        for frame in POSES:
            yield Picture(f"ad_chara_{heroine}_01_{frame}.png", WIDTH, HEIGHT, mole(frame), ATLAS)
