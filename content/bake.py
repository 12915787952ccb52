#!/usr/bin/python3
"""Bakes the sources under content/ into the game's Resources folder."""

import argparse
import os
import re
import sys
from pathlib import Path

import art
from baker import atlases, audio, fonts, oven, particles, pictures, tables
from baker.errors import SourceError

CONTENT = Path(__file__).resolve().parent
KEY_PART = "0x[0-9A-Fa-f]{1,8}"


def key_parts(text):
    if not re.fullmatch(",".join([KEY_PART] * 4), text):
        raise argparse.ArgumentTypeError("expected four 32-bit numbers such as 0x1234ABCD, joined by commas")
    return [int(part, 16) for part in text.split(",")]


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, required=True, help="the Resources folder to fill")
    parser.add_argument("--cache", type=Path, required=True, help="keeps finished work; several bakes may share it")
    parser.add_argument("--texture-key", type=key_parts, required=True, help="the four parts of the atlases' key")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="how much to do at once")
    return parser.parse_args()


def plan(texture_key):
    """Reads and checks the sources, and returns the jobs whose files make up Resources."""
    drawn = pictures.collect(art.all_pictures(), CONTENT / "art")
    sounds = audio.jobs(CONTENT / "audio")
    available = {drawing.name for drawing in drawn} | {sound.name for sound in sounds}
    texts = tables.bake_tables(CONTENT, available)
    return [
        *sounds,
        *(pictures.job(drawing) for drawing in drawn if drawing.atlas is None),
        *atlases.jobs(drawn, atlases.derive_key(texture_key)),
        *particles.jobs(CONTENT / "particles", available),
        *(oven.verbatim(name, text.encode()) for name, text in texts.items()),
        *(fonts.job(language, tables.characters(CONTENT, language)) for language in tables.LANGUAGES),
        fonts.licence_job(),
        *(oven.verbatim(path.name, path.read_bytes()) for path in sorted(CONTENT.glob("fonts/*.fnt"))),
    ]


def main():
    options = parse_options()
    try:
        oven.bake(plan(options.texture_key), options.output, options.cache, options.jobs)
    except SourceError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
