"""Buttons, frames, marks and digits. Five languages share them, so they speak in symbols."""

from . import buttons, digits, frames, marks


def pictures():
    for module in (buttons, digits, frames, marks):
        yield from module.pictures()
