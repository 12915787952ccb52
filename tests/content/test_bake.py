"""Bakes small sources with the real tools, and reads the results as the game would."""

import contextlib
import io
import plistlib
import random
import runpy
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import nacl.encoding
import nacl.hash
import numpy
from fontTools.ttLib import TTFont
from nacl.secret import SecretBox
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from art import kit
from baker import atlases, audio, fonts, oven, particles, pictures
from baker.errors import SourceError

KEY_PARTS = [0x01020304, 0x05060708, 0x090A0B0C, 0x0D0E0F10]
RED = "#FF0000"
SCORE_HEADER = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 73\n"
ART_HEADER = "from art.kit import Picture\ndef pictures():\n    yield Picture('a.png', 4, 4, '')\n"
EFFECT_HEADER = 'colors = ["#FFFFFF"]\nlife = 1\n'


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "Resources"

    def bake(self, jobs):
        """Returns what the bake printed."""
        with contextlib.redirect_stdout(io.StringIO()) as printed:
            oven.bake(list(jobs), self.output, self.folder / "cache", workers=2)
        return printed.getvalue()

    def write(self, name, text):
        path = self.folder / name
        path.parent.mkdir(exist_ok=True)
        path.write_text(text, encoding="utf-8")
        return path

    def picture_jobs(self, drawn):
        drawings = pictures.collect((picture for picture in drawn), self.folder)
        return [*(pictures.job(drawing) for drawing in drawings if drawing.atlas is None),
                *atlases.jobs(drawings, atlases.derive_key(KEY_PARTS))]

    def open_atlas(self, name):
        atlas = plistlib.loads((self.output / f"{name}.plist").read_bytes())
        sealed = (self.output / atlas["texture"]).read_bytes()
        self.assertEqual(sealed[:4], b"VTEX")
        key = nacl.hash.blake2b(bytes(range(1, 17)), digest_size=32, encoder=nacl.encoding.RawEncoder)
        return atlas["frames"], Image.open(io.BytesIO(SecretBox(key).decrypt(sealed[28:], sealed[4:28])))

    def decode(self, name):
        """The left channel of a baked sound, without what its header says to drop."""
        subprocess.run(["lame", "--quiet", "--decode", self.output / name, self.folder / "sound.wav"], check=True)
        with wave.open(str(self.folder / "sound.wav")) as sound:
            return numpy.frombuffer(sound.readframes(sound.getnframes()), "<i2")[::2] / 32768

    def test_only_changes_are_redone_and_only_stale_files_of_our_own_are_removed(self):
        def square(name, colour, atlas=None):
            return kit.Picture(name, 4, 4, kit.rect(0, 0, 4, 4, colour), atlas)

        kept = square("kept.png", RED, "tex_ui_main")
        self.bake(self.picture_jobs([kept, square("b.png", RED, "tex_ui_main"), square("Vrkres/old.png", RED)]))
        self.write("Resources/notes.txt", "mine")
        (self.output / "tex_ui_info.tex").unlink()
        printed = self.bake(self.picture_jobs([kept, square("b.png", "#0000FF", "tex_ui_main")]))
        self.assertIn(" 2 jobs run", printed)
        frames, texture = self.open_atlas("tex_ui_main")
        self.assertEqual(texture.getpixel((frames["b.png"]["x"], frames["b.png"]["y"])), (0, 0, 255, 255))
        self.assertFalse((self.output / "Vrkres/old.png").exists())
        self.assertTrue((self.output / "notes.txt").exists())
        self.assertTrue((self.output / "tex_ui_info.tex").exists())

    def test_frames_come_back_from_their_atlas_trimmed_and_clear_of_their_neighbours(self):
        chance = random.Random(1)
        boxes = {f"{n}.png": (chance.randint(1, 9), chance.randint(1, 9), chance.randint(1, 40), chance.randint(1, 40),
                              f"#{n * 12:02X}8040") for n in range(20)}
        boxes["twin.png"] = (20, 20, *boxes["0.png"][2:])
        drawn = [kit.Picture(name, 64, 72, kit.rect(*box), "tex_ui_main") for name, box in boxes.items()]
        drawn.append(kit.Picture("full.png", 8, 8, kit.rect(0, 0, 8, 8, RED), "tex_ui_main"))
        drawn.append(kit.Picture("blank.png", 8, 8, "", "tex_ui_main"))
        self.bake(self.picture_jobs(drawn))
        frames, texture = self.open_atlas("tex_ui_main")

        def with_margin(frame):
            x, y = frame["x"], frame["y"]
            return texture.crop((x - 1, y - 1, x + frame["width"] + 1, y + frame["height"] + 1))

        for name, (x, y, width, height, colour) in boxes.items():
            expected = Image.new("RGBA", (width + 4, height + 4), f"{colour}00")
            expected.paste(colour, (2, 2, width + 2, height + 2))
            self.assertEqual(with_margin(frames[name]).tobytes(), expected.tobytes(), name)
            self.assertEqual([frames[name][key] for key in ("offsetX", "offsetY", "sourceWidth", "sourceHeight")],
                             [x - 1, y - 1, 64, 72])
        self.assertEqual(with_margin(frames["full.png"]).getcolors(), [(100, (255, 0, 0, 255))])
        self.assertIsNone(with_margin(frames["blank.png"]).getchannel("A").getbbox())
        self.assertEqual(*((frames[name]["x"], frames[name]["y"]) for name in ("0.png", "twin.png")))

    def test_only_an_opaque_picture_loses_its_alpha_channel(self):
        self.bake(self.picture_jobs([kit.Picture("wall.png", 4, 4, kit.rect(0, 0, 4, 4, RED)),
                                     kit.Picture("veil.png", 4, 4, kit.rect(0, 0, 4, 4, RED, opacity=0.2))]))
        for name, pixel in (("wall.png", (255, 0, 0)), ("veil.png", (255, 0, 0, 51))):
            with Image.open(self.output / name) as image:
                self.assertEqual(image.getpixel((1, 1)), pixel)

    def test_a_tune_loops_on_the_bar_without_a_click_and_an_effect_starts_at_once(self):
        self.write("music/tune.abc", SCORE_HEADER + "z c e g | c4 |]\n")
        self.write("effects/late.abc", SCORE_HEADER + "z c z2 |]\n")
        self.bake(audio.jobs(self.folder))
        tune, effect = self.decode("tune.mp3"), self.decode("late.mp3")
        self.assertEqual(len(tune), 4 * audio.RATE)
        self.assertGreater(abs(tune[:1000]).max(), 0.05, "the last note rings on over the opening rest")
        bends = abs(numpy.diff(numpy.concatenate([tune[-1000:], tune[:1000]]), 2))
        self.assertLess(bends[990:1010].max(), 1.5 * bends[:900].max())
        self.assertLess(abs(tune).max(), 0.9)
        self.assertGreater(abs(effect[:audio.RATE // 50]).max(), 0.05 * abs(effect).max())

    def test_a_font_holds_the_characters_in_use_and_a_missing_glyph_is_reported(self):
        self.bake([fonts.job("ko", {"미": "ko.txt:1"})])
        with TTFont(self.output / "font_ko.otf") as font:
            held = [character for character in "미A点리" if ord(character) in font.getBestCmap()]
        self.assertEqual(held, list("미A点"))
        with self.assertRaisesRegex(SourceError, r"^ko\.txt:7: .*U\+1F994"):
            fonts.job("ko", {"\N{HEDGEHOG}": "ko.txt:7"})

    def test_a_broken_source_stops_the_bake_with_its_file_and_line(self):
        def art_jobs(path):
            def drawn():
                yield from runpy.run_path(str(path))["pictures"]()

            drawings = pictures.collect(drawn(), self.folder)
            return [*atlases.jobs(drawings, bytes(32)), *map(pictures.job, drawings)]

        readers = {".py": art_jobs,
                   ".abc": lambda path: audio.jobs(self.folder),
                   ".toml": lambda path: particles.jobs(self.folder, {"spark.png"})}
        cases = [
            ("art.py", ART_HEADER + "    yield Picture('a.png', 4, 4, '')", 4, "already drawn at .*art.py:3"),
            ("art.py", ART_HEADER + "    yield Picture('../b.png', 4, 4, '')", 4, "not a picture name"),
            ("art.py", ART_HEADER + "    yield Picture('b.png', 4, 4, '', 'tex_typo')", 4, "no atlas"),
            ("art.py", ART_HEADER + "    yield Picture('b.png', 4, 4, '<g>')", 4, "rsvg-convert"),
            ("art.py", ART_HEADER + "    yield petal()", 4, "NameError"),
            ("art.py", ART_HEADER + "    yield )", 4, "unmatched"),
            ("music/tune.abc", SCORE_HEADER + "c4 | c4 |\nc3 | c4 | c4 |]\n", 8, "time units"),
            ("music/tune.abc", SCORE_HEADER + "c ? c3 |]\n", 7, "Unrecognized"),
            ("par.toml", EFFECT_HEADER + "sped = 3\n", 3, "sped"),
            ("par.toml", EFFECT_HEADER + "speed = = 3\n", 3, "Invalid"),
            ("par.toml", EFFECT_HEADER + 'texture = "gone.png"\n', 3, "gone.png"),
        ]
        for name, text, line, complaint in cases:
            with self.subTest(complaint), self.assertRaisesRegex(SourceError, f"{name}:{line}: .*{complaint}"):
                path = self.write(name, text)
                self.bake(readers[path.suffix](path))
        self.assertFalse(self.output.exists())


if __name__ == "__main__":
    unittest.main()
