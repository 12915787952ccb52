"""Bakes the real texts and stages, whole and with one fault at a time."""

import re
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
sys.path.insert(0, str(CONTENT))

from baker import tables
from baker.errors import SourceError


class EveryFileBut:
    def __init__(self, *missing):
        self.missing = missing

    def __contains__(self, name):
        return name not in self.missing


class TablesTest(unittest.TestCase):
    def copy_sources(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(CONTENT / "text", folder / "text")
        shutil.copy(CONTENT / "stages.toml", folder)
        return folder

    def edit(self, path, pattern, replacement):
        path.write_text(re.sub(pattern, replacement, path.read_text("utf-8"), count=1, flags=re.M), "utf-8")

    def assert_blames(self, folder, available, file, line_start):
        with self.assertRaises(SourceError) as raised:
            tables.bake_tables(folder, available)
        self.assertEqual(raised.exception.path, folder / file)
        blamed = (folder / file).read_text("utf-8").split("\n")[raised.exception.line - 1]
        self.assertEqual(blamed[:len(line_start)], line_start)

    def test_values_lie_where_the_game_looks(self):
        baked = tables.bake_tables(CONTENT, EveryFileBut())
        for table, line, pattern in [
            ("db_stage_main_a", 1 * 15 + 2, "miri03"),
            ("db_stage_main_a", 5 * 15 + 2, ""),
            ("db_stage_main_a", 5 * 15 + 3, "miri04_face"),
            ("db_stage_main_a", 8 * 15 + 10, "food11_"),
            ("db_stage_main_a", 15 * 15 + 2, "1"),
            ("db_stage_main_a", 15 * 15 + 3, "0"),
            ("db_stage_out", 3 * 15, "bonus01_"),
            ("db_font_kr", 1, "font_ko.otf"),
            ("db_text_jp", 38, ".*%d.*"),
            ("db_help_image_en", 5, "6\thelp_04"),
            ("db_fork_a_zh-Hans", 5, "2\t4\t.+"),
            ("db_serif_a_zh-Hant", 1, "1\t2\t1\t.+"),
        ]:
            with self.subTest(table=table, line=line):
                self.assertRegex(baked[table].split("\n")[line], f"^{pattern}$")

    def test_a_broken_source_is_blamed_by_line(self):
        for fault, file, pattern, replacement, blamed in [
            ("no face", "text/ja/speech.txt", r"^1 \| .*", "oops", "oops"),
            ("a tab", "text/en/story.txt", r"^\[opening]\n", "[opening]\na\tb", "a\tb"),
            ("face without a picture", "text/ko/speech.txt", r"^6 \|", "7 |", "7 |"),
            ("page missing", "text/zh-Hant/story.txt", r"^(\[story 5]\n).*", r"\1", "[story 5]"),
            ("name missing", "text/en/catalogue.txt", r"^(\[food names]\n).*", r"\1", "[food names]"),
            ("line missing", "text/ja/interface.txt", r"^42 \|.*", "", "[interface]"),
            ("stray placeholder", "text/en/interface.txt", r"%d%%", "%d%s", "38 |"),
            ("not TOML", "stages.toml", r"^faces = 6", "faces six", "faces six"),
            ("not a number", "stages.toml", r"^faces = 6", 'faces = "6"', 'faces = "6"'),
            ("key missing", "stages.toml", r'^heroine = "miri10"', "", "[stage.10]"),
        ]:
            with self.subTest(fault):
                folder = self.copy_sources()
                self.edit(folder / file, pattern, replacement)
                self.assert_blames(folder, EveryFileBut(), file, blamed)

    def test_a_missing_file_is_blamed_on_the_line_that_names_it(self):
        for missing, file, blamed in [
            ("miri07_face_6.png", "stages.toml", 'heroine = "miri07"'),
            ("se_feast02.mp3", "stages.toml", 'feast_sound = "se_feast02"'),
            ("help_02.png", "text/ja/interface.txt", "【ミリに"),
        ]:
            with self.subTest(missing):
                self.assert_blames(CONTENT, EveryFileBut(missing), file, blamed)

    def test_characters_come_from_texts_and_not_from_comments(self):
        folder = self.copy_sources()
        path = folder / "text/en/catalogue.txt"
        self.edit(path, r"^\[stage names]\n", "[stage names]\n# Ω\nЖ")
        used = tables.characters(folder, "en")
        self.assertEqual(used["Ж"], f"{path}:3")
        self.assertFalse(used.keys() & {"Ω", "\\"})
