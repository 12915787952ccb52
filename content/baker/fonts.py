"""Cuts each language's face of Noto Sans CJK down to the characters in use."""

import re
import tempfile
from functools import cache
from pathlib import Path

from fontTools.ttLib import TTFont

from . import tools
from .errors import SourceError
from .oven import Job, verbatim

COLLECTION = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
COPYRIGHT = Path("/usr/share/doc/fonts-noto-cjk/copyright")
FACE_INDEX = {"ja": 0, "ko": 1, "zh-Hans": 2, "zh-Hant": 3}
FACE_INDEX["en"] = FACE_INDEX["ja"]
ASCII = "".join(map(chr, range(ord(" "), ord("~") + 1)))
# The game's code shows these whatever the language.
FIXED_TEXTS = "点击开始您修改了系统时间"


def job(language, characters):
    """`characters` maps each character of the language's texts to a "file:line" that uses it."""
    face = FACE_INDEX[language]
    wanted = characters.keys() - {"\n"}
    for character in sorted(wanted):
        if ord(character) not in _code_points(face):
            path, _, line = characters[character].rpartition(":")
            raise SourceError(path, int(line), f"the font has no glyph for {character!r} (U+{ord(character):04X})")
    name = f"font_{language}.otf"
    return Job(name, _subset, (name, face, "".join(sorted(wanted.union(ASCII, FIXED_TEXTS)))))


def licence_job():
    """Takes the font's copyright line and licence text out of the Debian package's copyright file."""
    text = COPYRIGHT.read_text(encoding="utf-8")
    holder, licence = re.search(r"^Files: \*\n(Copyright: .*?)\n(License: .*?)\n", text, re.M | re.S).groups()
    terms = re.search(rf"^{re.escape(licence)}\n((?: .*\n)+)", text, re.M).group(1)
    terms = re.sub(r"^ (\.$)?", "", terms, flags=re.M)
    return verbatim("font_LICENSE.txt", f"font_*.otf are subsets of Noto Sans CJK.\n{holder}\n\n{terms}".encode())


@cache
def _code_points(face):
    with TTFont(COLLECTION, fontNumber=face, lazy=True) as font:
        return set(font.getBestCmap())


def _subset(name, face, characters):
    with tempfile.TemporaryDirectory() as scratch:
        subset = Path(scratch, name)
        code_points = ",".join(f"{ord(character):X}" for character in characters)
        tools.run("hb-subset", f"--font-file={COLLECTION}", f"--face-index={face}", f"--unicodes={code_points}",
                  f"--output-file={subset}")
        return {name: subset.read_bytes()}
