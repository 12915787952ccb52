"""Checks the particle effects and rewrites them from TOML as property lists."""

import plistlib
import re
import tomllib

from .errors import SourceError, first_line_with
from .oven import verbatim

NUMBERS = {
    "burst", "rate", "duration", "life", "lifeVariance", "angle", "angleVariance", "speed", "speedVariance",
    "spreadX", "spreadY", "offsetY", "gravityX", "gravityY", "drag", "startSize", "endSize", "sizeVariance",
    "spin", "spinVariance", "fadeIn", "opacity",
}
REQUIRED = ("texture", "colors", "life")


def jobs(folder, available):
    return [verbatim(f"{path.stem}.plist", plistlib.dumps(_read(path, available)))
            for path in sorted(folder.glob("*.toml"))]


def _read(path, available):
    text = path.read_text(encoding="utf-8")
    try:
        effect = tomllib.loads(text)
    except tomllib.TOMLDecodeError as error:
        line = re.search(r"at line (\d+)", str(error))
        raise SourceError(path, int(line.group(1)) if line else len(text.splitlines()), str(error)) from error
    for key, value in effect.items():
        if fault := _fault(key, value, available):
            raise SourceError(path, first_line_with(text, f"{key} "), f"{key} {fault}")
    for key in REQUIRED:
        if key not in effect:
            raise SourceError(path, 1, f"{key} is missing")
    return effect


def _fault(key, value, available):
    if key in NUMBERS:
        return type(value) not in (int, float) and "must be a number"
    if key == "additive":
        return not isinstance(value, bool) and "must be true or false"
    if key == "texture":
        return str(value) not in available and f'"{value}" is not among the pictures'
    if key == "colors":
        sound = isinstance(value, list) and value and all(re.fullmatch("#[0-9A-Fa-f]{6}", str(c)) for c in value)
        return not sound and 'must be a list of colours such as "#F7C548"'
    return "is not a setting of a particle effect"
