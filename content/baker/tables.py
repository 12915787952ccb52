"""Bakes content/text/ and content/stages.toml into the game's "db_" tables.

content/text/README.md describes the text sources.
"""

import re
import tomllib
from dataclasses import dataclass, field
from pathlib import Path

from .errors import SourceError

LANGUAGES = {"ja": "_jp", "en": "_en", "zh-Hans": "_zh-Hans", "zh-Hant": "_zh-Hant", "ko": "_kr"}

STAGES = range(1, 12)
STAGE_BLOCK_LINES = 15
PARTS = ("body", "head", "hair", "front")
STAGE_NUMBERS = ("faces", "experience", "food_gain", "special_gain")
# For each name in a stage's block, the endings that turn it into the files the game loads.
STAGE_FILES = {
    "background": (".png",),
    "music": (".mp3",),
    "food": ("3.png", "4.png", "5.png"),
    "eating_sound": (".mp3",),
    "feast_sound": (".mp3",),
    "outing_background": (".png",),
    "outing_music": (".mp3",),
    "pickup": ("1.png", "2.png", "3.png"),
    "bonus_background": (".png",),
    "bonus_music": (".mp3",),
    "bonus_pickup": ("1.png", "2.png", "3.png"),
}
STAGE_TYPES = {"heroine": str} | dict.fromkeys(STAGE_FILES, str) | dict.fromkeys(STAGE_NUMBERS, int)
OUTING_KEYS = ("outing_background", "bonus_background", "pickup", "bonus_pickup", "outing_music", "bonus_music")

INTERFACE_LINES = range(71)
UNUSED_LINES = {1, 2, 29, 65, 66, 68}
COMPLETION_LINE = 38
SPARE_HELP_PICTURES = 2

STORY_SECTIONS = [f"story {stage}" for stage in STAGES]
SPEECH_SECTIONS = [f"speech {stage}" for stage in STAGES]
FORK_SECTIONS = ["questions", "answers", "branch"]
PAGED_TABLES = {
    "db_op": "opening",
    "db_eda1": "sun ending",
    "db_eda2": "wind ending",
    "db_eda3": "moon ending",
    "db_ed_real": "final ending",
    "db_help": "help",
    "db_esa_text": "food descriptions",
}
NAME_TABLES = {"db_evolution_name_a": "stage names", "db_esa_name": "food names"}
NUMBERED_SECTIONS = ["interface", *SPEECH_SECTIONS]
SECTIONS = [*NUMBERED_SECTIONS, *STORY_SECTIONS, *FORK_SECTIONS, *PAGED_TABLES.values(), *NAME_TABLES.values()]
FIXED_ROW_COUNTS = {"questions": 2, "answers": 4} | dict.fromkeys(
    ("stage names", "food names", "food descriptions"), len(STAGES))


@dataclass
class Row:
    """One page, name or line. `number` is an interface text's line or a spoken line's face."""

    path: Path
    line: int
    text: str
    number: int | None = None

    def error(self, message):
        return SourceError(self.path, self.line, message)


@dataclass
class Section:
    heading: Row
    rows: list[Row] = field(default_factory=list)


@dataclass
class Stage:
    path: Path
    number: int
    values: dict

    @property
    def walks(self):
        return self.values["faces"] == 1

    def error(self, key, message):
        """Points at the key's line in this stage's block, or at the block's heading when the key is missing."""
        found, inside = 1, False
        for line, text in enumerate(_source_lines(self.path), 1):
            if text.startswith("["):
                inside = text.startswith(f"[stage.{self.number}]")
            if inside and (text.startswith("[") or text.partition("=")[0].strip() == key):
                found = line
        return SourceError(self.path, found, message)


def bake_tables(content_dir: Path, available: set[str]) -> dict[str, str]:
    """Returns every table's text by file name. `available` names every picture and sound, with its extension."""
    stages = _read_stages(content_dir / "stages.toml", available)
    texts = {language: _read_language(content_dir, language) for language in LANGUAGES}
    _check_row_counts(texts)
    tables = {
        "db_stage_main_a": _stage_blocks([_main_values(stage) for stage in stages]),
        "db_stage_out": _stage_blocks([[stage.values[key] for key in OUTING_KEYS] for stage in stages]),
    }
    for language, sections in texts.items():
        _check_faces(sections, stages)
        for name, lines in _language_tables(language, sections, available).items():
            tables[name + LANGUAGES[language]] = lines
    return {name: "".join(f"{line}\n" for line in lines) for name, lines in tables.items()}


def characters(content_dir: Path, language: str) -> dict[str, str]:
    """Maps each character that the language shows to the first "file:line" that uses it."""
    places = {}
    for section in _read_language(content_dir, language).values():
        for row in section.rows:
            for character in row.text.replace("\\n", ""):
                places.setdefault(character, f"{row.path}:{row.line}")
    return places


def _source_lines(path):
    data = path.read_bytes()
    try:
        return [line.rstrip() for line in data.decode("utf-8-sig").split("\n")]
    except UnicodeDecodeError as error:
        raise SourceError(path, error.object.count(b"\n", 0, error.start) + 1, "not UTF-8") from error


def _read_stages(path, available):
    try:
        blocks = tomllib.loads("\n".join(_source_lines(path))).get("stage", {})
    except tomllib.TOMLDecodeError as error:
        place = re.search(r"at line (\d+)", str(error))
        raise SourceError(path, int(place[1]) if place else 1, str(error)) from error
    if list(blocks) != [str(number) for number in STAGES]:
        raise SourceError(path, 1, f"expected the blocks [stage.1] to [stage.{STAGES[-1]}], in order")
    stages = [Stage(path, number, blocks[str(number)]) for number in STAGES]
    for stage in stages:
        _check_stage_values(stage)
        _check_stage_files(stage, available)
    return stages


def _check_stage_values(stage):
    for key in stage.values:
        if key not in STAGE_TYPES:
            raise stage.error(key, f"unknown key {key}")
    for key, kind in STAGE_TYPES.items():
        value = stage.values.get(key)
        if type(value) is not kind or (kind is int and value < 1):
            wanted = "a whole number above 0" if kind is int else "a name in quotes"
            raise stage.error(key, f"stage {stage.number} needs {key}, {wanted}")


def _check_stage_files(stage, available):
    if stage.walks:
        heroine = [f"_{frame}.png" for frame in (1, 2, 3, 4)]
    else:
        faces = [f"face_{face}" for face in range(1, stage.values["faces"] + 1)]
        heroine = [f"_{part}.png" for part in (*PARTS, *faces)]
    for key, endings in (STAGE_FILES | {"heroine": heroine}).items():
        for name in (stage.values[key] + ending for ending in endings):
            if name not in available:
                raise stage.error(key, f"there is no {name}")


def _main_values(stage):
    """The stage's values in the order of the main stage table's keys."""
    values = stage.values

    def part(name):
        return "" if stage.walks else f"{values['heroine']}_{name}"

    return [
        values["background"], values["heroine"] if stage.walks else "",
        part("body"), part("head"), part("hair"), part("face"), values["faces"], part("front"),
        values["food"], values["eating_sound"], values["feast_sound"], values["music"],
        values["experience"], values["food_gain"], values["special_gain"], int(stage.walks),
    ]


def _stage_blocks(values_by_stage):
    """Lays the values out key by key, each key's block padded to the length the game steps by."""
    padding = [""] * (STAGE_BLOCK_LINES - len(values_by_stage))
    return [value for block in zip(*values_by_stage) for value in (*block, *padding)]


def _read_language(content_dir, language):
    folder = content_dir / "text" / language
    sections = {}
    for path in sorted(folder.glob("*.txt")):
        _read_sections(path, sections)
    for name in SECTIONS:
        if name not in sections:
            raise SourceError(folder, 1, f"no file here has the section [{name}]")
    return sections


def _read_sections(path, sections):
    name = None
    for line, text in enumerate(_source_lines(path), 1):
        if not text or text.startswith("#"):
            continue
        row = Row(path, line, text)
        if text.startswith("["):
            name = text[1:].removesuffix("]")
            if name not in SECTIONS or name in sections:
                raise row.error(f"unknown or repeated section {text}")
            sections[name] = Section(row)
        elif name is None:
            raise row.error("text before the first [section]")
        else:
            sections[name].rows.append(_parse_row(row, numbered=name in NUMBERED_SECTIONS))


def _parse_row(row, numbered):
    if re.search(r"\t|\\(?!n)", row.text):
        raise row.error("a text may hold no tab, and no backslash but that of \\n")
    if not numbered:
        return row
    match = re.fullmatch(r" *([0-9]+) \| (.+)", row.text)
    if not match:
        raise row.error('expected "number | text"')
    return Row(row.path, row.line, match[2], int(match[1]))


def _check_row_counts(texts):
    """The interface is left out: its rows are numbered, so a missing one can be named exactly."""
    for name in SECTIONS:
        if name == "interface":
            continue
        counts = {language: len(sections[name].rows) for language, sections in texts.items()}
        fullest = max(counts, key=counts.get)
        for language, count in counts.items():
            heading = texts[language][name].heading
            if count != FIXED_ROW_COUNTS.get(name, count):
                raise heading.error(f"[{name}] has {count} rows, but needs {FIXED_ROW_COUNTS[name]}")
            if count == 0:
                raise heading.error(f"[{name}] is empty")
            if name not in FIXED_ROW_COUNTS and count < counts[fullest]:
                raise heading.error(f"[{name}] has {count} rows, but {counts[fullest]} in {fullest}")


def _check_faces(sections, stages):
    for name, stage in zip(SPEECH_SECTIONS, stages):
        for row in sections[name].rows:
            if not 1 <= row.number <= stage.values["faces"]:
                raise row.error(f"stage {stage.number} has no picture for face {row.number}")


def _language_tables(language, sections, available):
    help_pictures = _page_pictures(sections["help"], "help", available)
    tables = {
        "db_text": _interface_lines(sections["interface"]),
        "db_font": [language, f"font_{language}.otf"],
        "db_op_image": _indexed(_page_pictures(sections["opening"], "op", available)),
        "db_help_image": _indexed(help_pictures + help_pictures[-1:] * SPARE_HELP_PICTURES),
        "db_story_a": _grouped(_texts(sections[name]) for name in STORY_SECTIONS),
        "db_fork_a": _grouped(_texts(sections[name]) for name in FORK_SECTIONS),
        "db_serif_a": _grouped(
            [f"{row.number}\t{row.text}" for row in sections[name].rows] for name in SPEECH_SECTIONS),
    }
    tables |= {table: _indexed(_texts(sections[name])) for table, name in PAGED_TABLES.items()}
    tables |= {table: _texts(sections[name]) for table, name in NAME_TABLES.items()}
    return tables


def _interface_lines(section):
    rows = {}
    for row in section.rows:
        if row.number not in INTERFACE_LINES or row.number in rows:
            raise row.error(f"unknown or repeated line {row.number}")
        rows[row.number] = row
    for number in INTERFACE_LINES:
        if number not in rows and number not in UNUSED_LINES:
            raise section.heading.error(f"line {number} is missing")
    # The game formats this line with one integer, so any other placeholder would read past its arguments.
    completion = rows[COMPLETION_LINE]
    if [mark for mark in re.findall(r"%.?", completion.text) if mark != "%%"] != ["%d"]:
        raise completion.error("this line needs exactly one %d, and %% for a percent sign")
    return [rows[number].text if number in rows else "" for number in INTERFACE_LINES]


def _page_pictures(section, prefix, available):
    names = [f"{prefix}_{page:02}" for page in range(1, len(section.rows) + 1)]
    for name, row in zip(names, section.rows):
        if f"{name}.png" not in available:
            raise row.error(f"there is no {name}.png for this page")
    return names


def _texts(section):
    return [row.text for row in section.rows]


def _indexed(entries):
    return [f"{index}\t{entry}" for index, entry in enumerate(entries, 1)]


def _grouped(groups):
    return [f"{group}\t{row}" for group, entries in enumerate(groups, 1) for row in _indexed(entries)]
