"""The pictures in which the story begins and ends: the title in five languages, and the four endings."""

from ..kit import SCREEN_HEIGHT, SCREEN_WIDTH, Picture
from .endings import ENDINGS
from .title import WORDINGS, title


def pictures():
    for language, wording in WORDINGS.items():
        yield Picture(f"title-tall_{language}.png", SCREEN_WIDTH, SCREEN_HEIGHT, title(wording))
    for number, ending in enumerate(ENDINGS, 1):
        yield Picture(f"end_{number:02}_A.png", SCREEN_WIDTH, SCREEN_HEIGHT, ending())
