"""Gathers the pictures from the art modules and renders each to a PNG."""

import io
import re
import traceback
from dataclasses import dataclass
from pathlib import Path

import numpy
from PIL import Image

from . import tools
from .errors import SourceError
from .oven import Job

NAME = re.compile(r"(Vrkres/)?[\w-]+\.png")
OPAQUE = 255
BLEED_PIXELS = 2


@dataclass(frozen=True)
class Drawing:
    """A picture as finished SVG, with the (file, line) that yielded it."""

    name: str
    svg: str
    atlas: str | None
    origin: tuple


def collect(pictures, art_folder):
    """Runs the generator `pictures`, whose code lies in `art_folder`, and returns its `Drawing`s."""
    drawings = {}
    try:
        for picture in pictures:
            origin = _suspended_at(pictures)
            _check_name(picture.name, origin, drawings)
            drawings[picture.name] = Drawing(picture.name, picture.svg(), picture.atlas, origin)
    except SourceError:
        raise
    except SyntaxError as error:
        raise SourceError(error.filename, error.lineno, error.msg) from error
    except Exception as error:
        raise _blame(error, pictures, art_folder) from error
    return list(drawings.values())


def job(drawing):
    return Job(drawing.name, _render, (drawing.name, drawing.svg), origin=drawing.origin)


def _suspended_at(generator):
    while hasattr(generator.gi_yieldfrom, "gi_frame"):
        generator = generator.gi_yieldfrom
    return generator.gi_frame.f_code.co_filename, generator.gi_frame.f_lineno


def _check_name(name, origin, drawings):
    if not NAME.fullmatch(name):
        raise SourceError(*origin, f'"{name}" is not a picture name such as "leaf.png" or "Vrkres/leaf.png"')
    if name in drawings:
        path, line = drawings[name].origin
        raise SourceError(*origin, f"{name} is already drawn at {path}:{line}")


def _blame(error, pictures, art_folder):
    """Points at the innermost line of the art, and lists its callers, as the fault is often an argument."""
    message = f"{type(error).__name__}: {error}"
    calls = [call for call in traceback.extract_tb(error.__traceback__) if art_folder in Path(call.filename).parents]
    if not calls:
        return SourceError(*_suspended_at(pictures), message)
    callers = "".join(f"\n{call.filename}:{call.lineno}: called from here" for call in reversed(calls[:-1]))
    return SourceError(calls[-1].filename, calls[-1].lineno, message + callers)


def _render(name, svg):
    image = Image.open(io.BytesIO(tools.run("rsvg-convert", "--unlimited", feed=svg.encode())))
    pixels = numpy.array(image.convert("RGBA"))
    # The engine skips whatever lies behind a picture without an alpha channel.
    pixels = pixels[..., :3] if (pixels[..., 3] == OPAQUE).all() else _bleed(pixels)
    png = io.BytesIO()
    Image.fromarray(pixels).save(png, "PNG")
    return {name: png.getvalue()}


def _bleed(pixels):
    """Gives transparent pixels the colour of their visible neighbours, or filtering would darken every edge."""
    coloured = pixels[..., 3] > 0
    for quarter_turns in range(4 * BLEED_PIXELS):
        colours, known = numpy.rot90(pixels[..., :3], quarter_turns), numpy.rot90(coloured, quarter_turns)
        fringe = known[:-1] & ~known[1:]
        colours[1:][fringe] = colours[:-1][fringe]
        known[1:] |= fringe
    return pixels
