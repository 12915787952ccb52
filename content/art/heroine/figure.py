"""How the parts of a standing Miri are laid on her canvas."""

from dataclasses import dataclass

from ..kit import INK, ellipse, group, place, radial
from .anatomy import CHIN
from .flora import sprout
from .pen import stretched

WIDTH, HEIGHT = 280, 400
MIDDLE, GROUND = 140, 386
CHIN_OVERLAP = 3


def ground_shadow(half_width):
    """Like all that stands on the ground, drawn about the point between her feet."""
    return ellipse(0, -1, half_width, 13, radial((0, INK, 0.42), (0.6, INK, 0.28), (1, INK, 0)))


def on_ground(drawing):
    return place(drawing, MIDDLE, GROUND)


def standing(drawing, x, y, scale, turn=0, flip=False):
    """Puts a drawing made for her canvas into a scene, with her feet at (x, y)."""
    return place(place(drawing, -MIDDLE, -GROUND), x, y, scale, turn, flip)


@dataclass(frozen=True)
class Figure:
    """One of stages 4 to 11. `stature` is the neck's height above the ground, and `crown` where her sprout roots.

    The layers are for the 280 x 400 canvas; `stirred` gives the second frame of a layer's idle animation.
    """

    stature: int
    head_scale: float
    hair: str
    body: str
    head: str
    front: str
    crown: tuple = (0, -82)

    def hair_layer(self, stirred=False):
        return self.on_head(stretched(self.hair, 1.025, 0.99) if stirred else self.hair)

    def body_layer(self, stirred=False, shadowed=True):
        body = stretched(place(self.body, 0, -self.stature), 1, 1.012 if stirred else 1)
        return on_ground((ground_shadow(88) if shadowed else "") + body)

    def head_layer(self, stirred=False):
        return self.on_head(self.head + place(sprout(), *self.crown, turn=14 if stirred else 0))

    def front_layer(self):
        return on_ground(self.front)

    def on_head(self, drawing):
        return place(drawing, MIDDLE, GROUND - self.stature + CHIN_OVERLAP - CHIN * self.head_scale, self.head_scale)

    def stacked(self, expression, tilt=0, shadowed=True):
        """All the layers as the game stacks them, the head tilted clockwise about the neck."""
        turned = f"rotate({tilt} {MIDDLE} {GROUND - self.stature})"
        return (group(self.hair_layer(), transform=turned) + self.body_layer(shadowed=shadowed)
                + group(self.head_layer(), self.on_head(expression), transform=turned))
