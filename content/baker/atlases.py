"""Packs pictures into the atlases: a property list of frames and an encrypted texture each."""

import hashlib
import io
import plistlib
import struct

import numpy
from nacl.secret import SecretBox
from PIL import Image

from . import pictures
from .errors import SourceError
from .oven import Job, RecipeError

ATLASES = ("tex_chara_esa", "tex_ui_main", "tex_ui_bonus", "tex_ui_other", "tex_ui_info",
           *(f"tex_chara_main01{stage:02}" for stage in range(1, 12)))
MAGIC = b"VTEX"
MAX_SIDE = 4096
WIDTH_STEP = 32
TRANSPARENT_RIM = 1
EXTRUSION = 2


def derive_key(parts):
    """The engine derives the same key from the same four 32-bit parts."""
    return hashlib.blake2b(struct.pack(">4I", *parts), digest_size=SecretBox.KEY_SIZE).digest()


def jobs(drawings, key):
    for drawing in drawings:
        if drawing.atlas not in (None, *ATLASES):
            raise SourceError(*drawing.origin, f'{drawing.name}: the game loads no atlas "{drawing.atlas}"')
    for atlas in ATLASES:
        frames = tuple(pictures.job(drawing) for drawing in drawings if drawing.atlas == atlas)
        yield Job(f"{atlas}.plist", _build, (atlas, key), frames, frames[-1].origin if frames else (__file__, 1))


def _build(atlas, key, *rendered):
    frames, tiles, tile_of_frame = {}, {}, {}
    for name, png in sorted(item for files in rendered for item in files.items()):
        tile, frames[name] = _trim(Image.open(io.BytesIO(png)).convert("RGBA"))
        tile_of_frame[name] = (tile.size, tile.tobytes())
        tiles[tile_of_frame[name]] = _extrude(tile)
    size, corners = _pack({identity: tile.size for identity, tile in tiles.items()})
    texture = Image.new("RGBA", size)
    for identity, tile in tiles.items():
        texture.paste(tile, corners[identity])
    for name, frame in frames.items():
        frame["x"], frame["y"] = (edge + EXTRUSION for edge in corners[tile_of_frame[name]])
    return {f"{atlas}.plist": plistlib.dumps({"texture": f"{atlas}.tex", "frames": frames}),
            f"{atlas}.tex": _encrypt(texture, key)}


def _trim(image):
    """Returns the part worth storing, and the frame's entries that say where it lay."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    left, top = max(left - TRANSPARENT_RIM, 0), max(top - TRANSPARENT_RIM, 0)
    right, bottom = min(right + TRANSPARENT_RIM, image.width), min(bottom + TRANSPARENT_RIM, image.height)
    frame = {"width": right - left, "height": bottom - top, "offsetX": left, "offsetY": top,
             "sourceWidth": image.width, "sourceHeight": image.height}
    return image.crop((left, top, right, bottom)), frame


def _extrude(tile):
    """Repeats the edge pixels outwards, so that filtering never reaches a neighbour."""
    margin = (EXTRUSION, EXTRUSION)
    return Image.fromarray(numpy.pad(numpy.array(tile), (margin, margin, (0, 0)), mode="edge"))


def _pack(sizes):
    """Tries every width, and returns the smallest texture's size and the top left corner of each tile in it."""
    if not sizes:
        return (1, 1), {}
    tallest_first = sorted(sizes.items(), key=lambda item: item[1][::-1], reverse=True)
    widest = max(width for width, _ in sizes.values())
    layouts = [_stack(tallest_first, width) for width in range(MAX_SIDE, widest - 1, -WIDTH_STEP)]
    fitting = [(size, corners) for size, corners in layouts if size[1] <= MAX_SIDE]
    if not fitting:
        raise RecipeError(f"the pictures do not fit in {MAX_SIDE} x {MAX_SIDE} pixels")
    return min(fitting, key=lambda layout: layout[0][0] * layout[0][1])


def _stack(tiles, texture_width):
    """Puts each tile as near to the top as the skyline of those before it allows."""
    skyline = numpy.zeros(texture_width, int)
    corners = {}
    for identity, (width, height) in tiles:
        steps = [0, *(numpy.flatnonzero(numpy.diff(skyline)) + 1).tolist()]
        y, x = min((int(skyline[x:x + width].max()), x) for x in steps if x + width <= texture_width)
        skyline[x:x + width] = y + height
        corners[identity] = (x, y)
    return (int(numpy.flatnonzero(skyline)[-1]) + 1, int(skyline.max())), corners


def _encrypt(texture, key):
    """The nonce comes from the content, so that the same sources always bake to the same bytes."""
    png = io.BytesIO()
    texture.save(png, "PNG")
    nonce = hashlib.blake2b(png.getvalue(), digest_size=SecretBox.NONCE_SIZE, key=key).digest()
    return MAGIC + nonce + SecretBox(key).encrypt(png.getvalue(), nonce).ciphertext
