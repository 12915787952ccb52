#!/usr/bin/python3
"""Draws pictures side by side in one PNG, to look at while working on them."""

import argparse
import fnmatch
import subprocess

import art
from art import kit

GAP = 12
SHEET_WIDTH = 1900


def sheet(pictures, scale, paper):
    x, y, row_height, cells = GAP, GAP, 0, []
    for picture in pictures:
        width, height = picture.width * scale, picture.height * scale
        if x + width > SHEET_WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        cell = kit.clipped(kit.rect(0, 0, picture.width, picture.height), picture.drawing)
        cells.append(kit.place(cell, x, y, scale))
        x, row_height = x + width + GAP, max(row_height, height)
    height = round(y + row_height + GAP)
    return kit.Picture("sheet", SHEET_WIDTH, height, kit.rect(0, 0, SHEET_WIDTH, height, paper) + "".join(cells))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="the PNG to write")
    parser.add_argument("patterns", nargs="*", default=["*"], help="picture names, with wildcards")
    parser.add_argument("--module", action="append", help="look only in this module of art/")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--paper", default="#9DB8A4")
    options = parser.parse_args()
    chosen = [picture for picture in art.all_pictures(options.module)
              if any(fnmatch.fnmatch(picture.name, pattern) for pattern in options.patterns)]
    svg = sheet(chosen, options.scale, options.paper).svg()
    subprocess.run(["rsvg-convert", "--unlimited", "-o", options.output], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
