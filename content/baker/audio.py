"""Turns ABC scores into MP3: tunes that loop without a seam, and effects that start at once.

A sound lasts exactly as long as its score. Samples are floats, in arrays of shape (frames, 2).
"""

import re
import tempfile
from pathlib import Path

import mido
import numpy

from . import tools
from .oven import Job, RecipeError

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
SYNTH_SETTINGS = {
    "dynamic-sample-loading": 1, "gain": 0.5, "chorus.active": 0,
    "reverb.room-size": 0.7, "reverb.damp": 0.4, "reverb.width": 0.9, "reverb.level": 0.7,
}
RATE = 44100
TAIL_QUARTER_NOTES = 12
TICKS_AFTER_LAST_BAR = 26  # What abc2midi adds to every track.

MUSIC_LUFS = -14
EFFECT_LUFS = -22  # Music plays at a fifth of its level, -28 LUFS, and effects stand above that.
EFFECT_WINDOW = RATE // 10
CEILING = 10 ** (-2 / 20)  # Leaves room for the encoder's overshoot.
LIMITER_BLOCK = 128
LIMITER_REACH = 8
ONSET_SHARE_OF_PEAK = 0.02
FADE_IN_FRAMES = 32
FADE_OUT_SHARE = 0.35

LOOP_OVERLAP = 2048
LAME_TAG_SKIPS = 21  # Twelve bits each for the frames that a player drops at the start and at the end.
LAME_TAG_CHECKSUM = 34


def jobs(folder):
    return [Job(f"{path.stem}.mp3", recipe, (f"{path.stem}.mp3", path.read_text(encoding="utf-8")), origin=(path, 1))
            for kind, recipe in (("music", _tune), ("effects", _effect))
            for path in sorted(folder.glob(f"{kind}/*.abc"))]


def _tune(name, score):
    loop = _fold(*_perform(score))
    loop = _limit(loop * _gain_to(MUSIC_LUFS, _weighted_power(loop).mean()))
    return {name: _encode_loop(loop)}


def _effect(name, score):
    samples, length = _perform(score)
    level = abs(samples).max(axis=1)
    onset = int(numpy.argmax(level > level.max() * ONSET_SHARE_OF_PEAK))
    effect = _fade(samples[onset:onset + length])
    asked = re.search(r"^%%loudness (-\d+)", score, re.M)
    gain = _gain_to(int(asked.group(1)) if asked else EFFECT_LUFS, _loudest_power(effect))
    return {name: _encode(effect * min(gain, CEILING / abs(effect).max()))}


def _perform(score):
    """Returns the samples, which ring on past the last bar, and the number of frames up to that bar's end."""
    with tempfile.TemporaryDirectory() as scratch:
        midi_path, raw_path = Path(scratch, "score.mid"), Path(scratch, "score.raw")
        midi = _compile(score, midi_path)
        seconds = _end_with_tail(midi)
        midi.save(midi_path)
        settings = [word for key, value in SYNTH_SETTINGS.items() for word in ("-o", f"synth.{key}={value}")]
        tools.run("fluidsynth", "-niq", *settings, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw_path,
                  SOUND_FONT, midi_path)
        samples = numpy.fromfile(raw_path, numpy.float32).reshape(-1, 2)
    if abs(samples).max() < 1e-5:
        raise RecipeError(f"the score is silent, or {SOUND_FONT} is missing")
    return samples, round(seconds * RATE)


def _compile(score, midi_path):
    """abc2midi plays on through mistakes, even bars of the wrong length, so its warnings count as errors."""
    score_path = midi_path.with_suffix(".abc")
    score_path.write_text(score, encoding="utf-8")
    report = tools.run("abc2midi", score_path, "-o", midi_path).decode(errors="replace")
    if complaint := re.search(r"^(?:Error|Warning)(?: in line-char (\d+)-\d+)? *: (.*)", report, re.M):
        raise RecipeError(complaint.group(2), int(complaint.group(1) or 1))
    if not midi_path.exists():
        raise RecipeError("there is no tune here: a score starts with X:1")
    return mido.MidiFile(midi_path)


def _end_with_tail(midi):
    """Returns the seconds to the end of the last bar, and lengthens the file so that the last notes can die away."""
    for track in midi.tracks:
        track[-1].time = max(track[-1].time - TICKS_AFTER_LAST_BAR, 0)
    seconds = midi.length
    midi.tracks[-1].append(mido.Message("control_change", time=TAIL_QUARTER_NOTES * midi.ticks_per_beat))
    return seconds


def _fold(samples, length):
    """Lays what rings on after the end over the start, as it would sound were the tune played again."""
    return numpy.pad(samples, ((0, -len(samples) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def _fade(samples):
    frames = numpy.arange(len(samples))
    rise = numpy.minimum(frames / FADE_IN_FRAMES, 1)
    fall = numpy.minimum(frames[::-1] / (len(samples) * FADE_OUT_SHARE), 1) ** 2
    return samples * (rise * fall)[:, None]


def _weighted_power(samples):
    """The power of each frame as the ear weighs it: close to the K curve of ITU-R BS.1770."""
    size = 1 << (len(samples) - 1).bit_length()
    squared_hertz = numpy.fft.rfftfreq(size, 1 / RATE) ** 2
    low_cut = squared_hertz / (squared_hertz + 38 ** 2)
    high_shelf = numpy.sqrt(1 + (10 ** 0.4 - 1) * squared_hertz ** 2 / (squared_hertz ** 2 + 1682 ** 4))
    spectrum = numpy.fft.rfft(samples, size, axis=0) * (low_cut * high_shelf)[:, None]
    return (numpy.fft.irfft(spectrum, axis=0)[:len(samples)] ** 2).sum(axis=1)


def _loudest_power(samples):
    energy = numpy.cumsum(numpy.pad(_weighted_power(samples), EFFECT_WINDOW))
    return (energy[EFFECT_WINDOW:] - energy[:-EFFECT_WINDOW]).max() / EFFECT_WINDOW


def _gain_to(lufs, power):
    return numpy.sqrt(10 ** ((lufs + 0.691) / 10) / power)


def _limit(loop):
    """Eases the level down around each peak above the ceiling. It looks across the seam, so the loop stays whole."""
    starts = numpy.arange(0, len(loop), LIMITER_BLOCK)
    allowed = CEILING / numpy.maximum(numpy.maximum.reduceat(abs(loop).max(axis=1), starts), CEILING)
    held = numpy.min([numpy.roll(allowed, shift) for shift in range(-LIMITER_REACH - 1, LIMITER_REACH + 2)], axis=0)
    eased = numpy.mean([numpy.roll(held, shift) for shift in range(-LIMITER_REACH, LIMITER_REACH + 1)], axis=0)
    return loop * numpy.interp(numpy.arange(len(loop)), starts, eased, period=len(loop))[:, None]


def _encode_loop(loop):
    """The encoder blurs the two ends of a sound, which would tick at the seam.

    So it is given some of the loop's other end on each side, and the header tells the player to drop that again.
    """
    mp3 = bytearray(_encode(numpy.pad(loop, ((LOOP_OVERLAP, LOOP_OVERLAP), (0, 0)), mode="wrap")))
    tag = mp3.index(b"LAME")
    skips, checksum = tag + LAME_TAG_SKIPS, tag + LAME_TAG_CHECKSUM
    widened = int.from_bytes(mp3[skips:skips + 3], "big") + (LOOP_OVERLAP << 12) + LOOP_OVERLAP
    mp3[skips:skips + 3] = widened.to_bytes(3, "big")
    mp3[checksum:checksum + 2] = _crc16(mp3[:checksum]).to_bytes(2, "big")
    return bytes(mp3)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc


def _encode(samples):
    """LAME writes to a file, not a pipe: only then can it add the header that tells a player the exact length."""
    with tempfile.TemporaryDirectory() as scratch:
        mp3_path = Path(scratch, "sound.mp3")
        tools.run("lame", "--quiet", "-r", "-s", RATE / 1000, "--little-endian", "--noreplaygain", "-V", 3, "-",
                  mp3_path, feed=numpy.round(samples * 32767).astype("<i2").tobytes())
        return mp3_path.read_bytes()
