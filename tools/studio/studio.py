#!/usr/bin/env python3
"""Renders the game's tunes, effects and spoken lines from the tables beside this file, and checks them."""

import argparse
import fnmatch
import functools
import itertools
import math
import operator
import random
import re
import shlex
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

STUDIO = Path(__file__).resolve().parent
CONTENT = STUDIO.parents[1] / "content"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100

SPEECH_LUFS = -18
REACTION_LUFS = -21
CEILING_DB = -2.5  # leaves room for the overshoot of Vorbis
SILENCE_DB = -45  # against the clip's own peak
SIZE_LIMIT = 12_000_000

ENGLISH_VOICE = """(voice_cmu_us_slt_arctic_hts)
                   (set! hts_engine_params (append hts_engine_params '(("-r" {speed}))))"""
RUSSIAN_VOICE = "(voice_msu_ru_nsh_clunits)"
# The English voice is dull and boomy as it comes.
ENGLISH_TONE = "highpass 140 equalizer 190 1o -4 treble 7 2500"
RUSSIAN_TONE = "highpass 90"
EVEN_SPEECH = "highpass 110 lowpass 8000 norm -3 compand 0.004,0.09 6:-70,-70,-26,-22,0,-10 0 -90 0.004"

scratch = tempfile.TemporaryDirectory(prefix="studio-")
serial = itertools.count()


class StudioError(Exception):
    pass


@dataclass
class Clip:
    name: str
    path: Path
    make: Callable[[], array]
    loudness: float
    loop: bool = False
    channels: int = 1
    longest: float = math.inf


# ---- Samples: arrays of floats at RATE, interleaved when stereo.


def run(*command, data=None):
    done = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    if done.returncode:
        raise StudioError(f"{command[0]}: {(done.stderr + done.stdout[:500]).decode(errors='replace')}")
    return done.stdout


def temporary(suffix):
    return Path(scratch.name) / f"{next(serial)}{suffix}"


def raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def sox(source, effects="", channels=1):
    """Passes a file, samples or nothing (for synth) through a chain of sox effects."""
    with tempfile.NamedTemporaryFile() as file:
        if isinstance(source, array):  # a file, not a pipe: a fade-out has to know the length
            source.tofile(file)
            file.flush()
            given = [*raw(channels), file.name]
        else:
            given = [source] if source else ["-r", RATE, "-c", channels, "-n"]
        return array("f", run("sox", "-R", "-D", *given, *raw(channels), "-", *shlex.split(effects)))


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def peak(samples):
    return max(max(samples), -min(samples))


def scaled(samples, gain_db):
    gain = 10 ** (gain_db / 20)
    return array("f", [sample * gain for sample in samples])


def with_peak(samples, peak_db):
    return scaled(samples, peak_db - decibels(peak(samples)))


def silence(seconds, channels=1):
    return array("f", [0]) * (round(seconds * RATE) * channels)


def add(mix, samples, start):
    end = start + len(samples)
    mix.extend([0] * (end - len(mix)))
    mix[start:end] = array("f", map(operator.add, mix[start:end], samples))


def folded(samples, length):
    loop = array("f", [0]) * length
    for start in range(0, len(samples), length):
        add(loop, samples[start : start + length], 0)
    return loop


def audible_span(samples):
    floor = peak(samples) * 10 ** (SILENCE_DB / 20)
    first = next(i for i in range(len(samples)) if abs(samples[i]) > floor)
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > floor)
    return first, last


def trimmed(samples, keep_start=False):
    first, last = audible_span(samples)
    start = 0 if keep_start else max(0, first - RATE // 100)
    ending = samples[start : last + RATE // 50]
    return sox(ending, f"fade h {0 if keep_start else 0.005} -0 0.012")


def loudness(samples, channels):
    """LUFS: K-weighted, in gated blocks of 0.4 s. A shorter clip counts as one block."""
    weighted = sox(scaled(samples, -6), "highpass 38 0.5q treble 4 1500 0.707q", channels)
    step = RATE // 10 * channels
    pieces = (weighted[i : i + step] for i in range(0, len(weighted), step))
    energy = [sum(map(operator.mul, piece, piece)) for piece in pieces]
    blocks = [sum(energy[i : i + 4]) / (0.4 * RATE) for i in range(max(1, len(energy) - 3))]
    loud = [block for block in blocks if block >= sum(blocks) / len(blocks) / 10]
    return 10 * math.log10(sum(loud) / len(loud)) - 0.691 + 6


# ---- Sources: scores, speech and wordless syllables.


@functools.cache
def score_midi(name):
    midi = temporary(".mid")
    report = run("abc2midi", STUDIO / "scores" / f"{name}.abc", "-o", midi).decode()
    if re.search("Error|Warning", report):
        raise StudioError(f"{name}.abc: {report}")
    return midi


def score_seconds(name):
    """The length of a score's whole bars."""
    text = (STUDIO / "scores" / f"{name}.abc").read_text()
    beats, unit = map(int, re.search(r"^M:(\d+)/(\d+)", text, re.M).groups())
    top, bottom, tempo = map(int, re.search(r"^Q:(\d+)/(\d+)=(\d+)", text, re.M).groups())
    notes = [row.split() for row in run("midi2abc", score_midi(name), "-midigram").decode().splitlines()]
    ticks_per_bar = 480 * 4 * beats / unit
    bars = max(int(note[0]) for note in notes if len(note) == 6) // ticks_per_bar + 1
    return bars * beats / unit / (top / bottom) * 60 / tempo


def score(name, channels):
    wave = temporary(".wav")
    room = ["-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.width=0.9"]
    output = ["-r", RATE, "-O", "float", "-F", wave]
    run("fluidsynth", "-niq", "-C0", "-g", 0.3, *room, *output, SOUND_FONT, score_midi(name))
    return sox(wave, "", channels)


def festival(setup, text):
    """Speaks a text. Gives the recording, and the second at which each of its phones ends."""
    wave, script = temporary(".wav"), temporary(".scm")
    quoted = text.replace("\\", "\\\\").replace('"', '\\"')
    script.write_text(
        f"""{setup}
            (set! said (utt.synth (Utterance Text "{quoted}")))
            (utt.save.wave said "{wave}" 'riff)
            (mapcar (lambda (phone) (print (item.feat phone 'end))) (utt.relation.items said 'Segment))""",
        encoding="utf-8",
    )
    return wave, [float(end) for end in run("festival", "-b", script).split()]


def praat(script, wave, preparation, *arguments):
    source, target = temporary(".wav"), temporary(".wav")
    run("sox", "-R", "-D", wave, source, "gain", -6, *shlex.split(preparation), "norm", -6)
    run("praat_nogui", "--no-pref-files", "--run", STUDIO / script, source, target, *arguments)
    return target


def say(language, text, pitch, size, lilt):
    # Both voices are slowed a little: the listeners are three years old.
    setup, tone, slower, lowest, highest = {
        "English": (ENGLISH_VOICE.format(speed=0.9), ENGLISH_TONE, 1.06, 120, 320),
        "Russian": (RUSSIAN_VOICE, RUSSIAN_TONE, 1.04, 65, 260),
    }[language]
    wave, ends = festival(setup, text)
    cut = f"{tone} trim {max(0, ends[0] - 0.04):.3f} fade h 0.02"  # the opening pause may hold a breath
    reshaped = praat("speech.praat", wave, cut, pitch, size, lilt, slower, lowest, highest)
    return trimmed(sox(reshaped, EVEN_SPEECH))


@functools.cache
def spoken_syllable(phones):
    """A slow recording of the phones, and where they lie in it. The word after them keeps them from creaking."""
    entry = f"""(lex.add.entry '("syllable" nil ((({" ".join(phones)}) 1))))"""
    wave, ends = festival(ENGLISH_VOICE.format(speed=0.45) + entry, "syllable top")
    # Most of an opening breath or stop is silence.
    start = ends[1] - 0.015 if phones[0] in ("hh", "b", "d") else ends[0] + 0.025
    return wave, start, ends[len(phones)]


def coo(phrase, pitch, size, pace=1.0):
    samples = array("f")
    for word in phrase.split():
        if word.isdigit():
            samples += silence(int(word) / 1000 * pace)
            continue
        phones, milliseconds, melody = word.split(":")
        seconds = int(milliseconds) / 1000 * pace
        wave, start, end = spoken_syllable(tuple(phones.split("-")))
        cut = f"{ENGLISH_TONE} trim {start} ={end}"
        sung = praat("syllable.praat", wave, cut, pitch, size, seconds, melody.replace(",", " "))
        samples += sox(sung, f"bass -7 300 lowpass 6000 fade h {0.012 + seconds * 0.04} -0 {seconds * 0.3} norm -6")
    return trimmed(samples)


# ---- Recipes.


def moments(when, chance):
    scattered = re.fullmatch(r"(\d+) in (\S+)\.\.(\S+)", when)
    if not scattered:
        return [float(second) for second in when.split()]
    # One moment in each equal slot: plain chance leaves clumps and holes, which give a loop away.
    count, first, last = int(scattered[1]), float(scattered[2]), float(scattered[3])
    return [first + (last - first) * (slot + chance.random()) / count for slot in range(count)]


def filled(text, turn, chance):
    def choose(braces):
        if ";" in braces[1]:
            options = braces[1].split(";")
            return options[turn % len(options)]
        return f"{chance.uniform(*map(float, braces[1].split('..'))):.3f}"

    return re.sub(r"\{(.*?)\}", choose, text)


def ring(seconds):
    """Dies away by 60 dB. The logarithmic fade of sox falls by 100 dB, so only its beginning is kept."""
    whole = seconds * 100 / 60
    return f"pad 0 {seconds} fade l 0 {whole + 0.001:.4f} {whole:.4f} trim 0 {seconds} fade h 0.003"


def layer(source, channels):
    kind, rest = source.split(maxsplit=1)
    if kind == "score":
        return score(rest, channels)
    if kind in ("coo", "say"):
        pitch, size, words = rest.split(maxsplit=2)
        return coo(words, pitch, size) if kind == "coo" else say("English", words, pitch, size, 2)
    return sox(None, re.sub(r"ring (\S+)", lambda found: ring(float(found[1])), source), channels)


def cook(name, form, finish, layers, channels):
    chance = random.Random(name)
    mix = array("f")
    for when, level, source in layers:
        for turn, second in enumerate(moments(when, chance)):
            samples = with_peak(layer(filled(source, turn, chance), channels), float(filled(level, turn, chance)))
            add(mix, samples, round(second * RATE) * channels)
    mix = with_peak(mix, -12)
    if form == "once":
        room_to_ring = silence(1.5) if "reverb" in finish else silence(0)
        return trimmed(sox(mix + room_to_ring, finish), keep_start=True)
    seconds = score_seconds(layers[0][2].split()[1]) if form == "loop" else float(form.split()[1])
    return folded(sox(mix + silence(2, channels), finish, channels), round(seconds * RATE) * channels)


# ---- The catalogue of clips.


def table(name):
    rows = (STUDIO / name).read_text(encoding="utf-8").splitlines()
    return [[cell.strip() for cell in row.split("|")] for row in rows if row.strip() and not row.startswith("#")]


def wordless_path(name):
    return CONTENT / "sounds" / "NonLanguage" / f"{name}.ogg"


def recipe_clips():
    recipes = []
    for row in table("recipes.txt"):
        if row[0].startswith("="):
            recipes.append((row, []))
        else:
            recipes[-1][1].append(row)
    for (title, level, form, finish), layers in recipes:
        name = title.removeprefix("=").strip()
        channels = 2 if form == "loop" else 1  # only the tunes take their length from a score
        make = functools.partial(cook, name, form, finish, layers, channels)
        yield Clip(name, wordless_path(name), make, float(level), form != "once", channels)


def reaction_clips():
    for client, pitch, size, pace, call in table("clients.txt"):
        for reaction, phrase in table("reactions.txt"):
            name = f"{client}_{reaction}"
            make = functools.partial(coo, phrase.replace("CALL", call), pitch, size, float(pace))
            yield Clip(name, wordless_path(name), make, REACTION_LUFS, longest=2)


def line_clips():
    speakers = {row[0]: {"English": row[1:4], "Russian": row[4:7]} for row in table("speakers.txt")}
    for name, speaker, longest, *texts in table("lines.txt"):
        for language, text in zip(("English", "Russian"), texts, strict=True):
            if name == "rateme":
                path = CONTENT / "resources" / "RateMeModuleRes" / f"rateme_{language}.ogg"
            else:
                path = CONTENT / "sounds" / "MultiLanguage" / language / f"{name}.ogg"
            make = functools.partial(say, language, text, *speakers[speaker][language])
            yield Clip(f"{language}/{name}", path, make, SPEECH_LUFS, longest=float(longest))


def catalogue():
    return [*recipe_clips(), *reaction_clips(), *line_clips()]


def chosen(clips, patterns):
    def matches(clip, pattern):
        return any(fnmatch.fnmatchcase(name, pattern) for name in (clip.name, clip.name.split("/")[-1]))

    for pattern in patterns:
        if not any(matches(clip, pattern) for clip in clips):
            raise StudioError(f"no clip is called {pattern}")
    return [clip for clip in clips if not patterns or any(matches(clip, pattern) for pattern in patterns)]


# ---- Rendering and checking.


def limited(samples):
    """Rounds off the rare peaks that come near the ceiling, and leaves the rest as it is."""
    ceiling = 10 ** (CEILING_DB / 20)
    knee = ceiling * 0.7
    room = ceiling - knee

    def rounded(sample):
        return math.copysign(knee + room * math.tanh((abs(sample) - knee) / room), sample)

    return array("f", [sample if -knee < sample < knee else rounded(sample) for sample in samples])


def render(clip):
    samples = with_peak(clip.make(), -6)
    samples = limited(scaled(samples, clip.loudness - loudness(samples, clip.channels)))
    wave = temporary(".wav")
    run("sox", "-R", *raw(clip.channels), "-", "-b", 24, wave, data=samples.tobytes())
    clip.path.parent.mkdir(parents=True, exist_ok=True)
    # In a steady loop no beat hides what the encoder gets wrong at the two ends.
    quality = 9 if clip.loop and clip.channels == 1 else 5 if clip.loop else 4
    run("oggenc", "--quiet", "--serial", 1, "--quality", quality, "-o", clip.path, wave)
    return clip.name


def seam(samples, channels):
    """The kink at a loop's join, against the sharpest in the 50 ms around it. Well above 1 is a click."""
    reach = RATE // 40
    worst = 0
    for channel in range(channels):
        one = samples[channel::channels]
        around = one[-reach:] + one[:reach]
        kinks = [abs(a - 2 * b + c) for a, b, c in zip(around, around[1:], around[2:])]
        worst = max(worst, max(kinks[reach - 2 : reach]) / max(kinks[: reach - 2] + kinks[reach:] + [1e-4]))
    return worst


def measure(clip):
    """Gives the clip's line of the report, and whether it is sound."""
    if not clip.path.exists():
        return f"{clip.name:26} FAULT: missing", False
    samples = sox(clip.path, "", clip.channels)
    per_second = RATE * clip.channels
    seconds, top, level = len(samples) / per_second, decibels(peak(samples)), loudness(samples, clip.channels)
    first, last = audible_span(samples)
    lead, tail = first / per_second, seconds - last / per_second
    join = seam(samples, clip.channels) if clip.loop else 0
    faults = {
        "too long for its scene": seconds > clip.longest,
        "too short for a tune": clip.channels == 2 and seconds < 30,
        "close to clipping": top > -1,
        "off its loudness": abs(level - clip.loudness) > 1,
        "starts late": lead > 0.08,
        "ends in silence": tail > 0.12,
        "clicks at the join": join > 1.5,
        "clicks at an end": not clip.loop and max(abs(samples[0]), abs(samples[-1])) > 0.02,
    }
    found = "".join(f"  FAULT: {fault}" for fault, present in faults.items() if present)
    figures = f"{seconds:6.2f} s  peak {top:5.1f} dB  {level:5.1f} LUFS  silence {lead:.2f} {tail:.2f}"
    return f"{clip.name:26}{figures}{f'  join {join:.2f}' if clip.loop else ''}{found}", not found


def check(clips, pool):
    sound = True
    for line, passed in pool.map(measure, clips):
        print(line)
        sound &= passed
    size = sum(clip.path.stat().st_size for clip in clips if clip.path.exists())
    print(f"{len(clips)} clips, {size / 1e6:.2f} MB{'  FAULT: too large' if size > SIZE_LIMIT else ''}")
    return sound and size <= SIZE_LIMIT


def contact_sheet(clips, target):
    pictures = [temporary(".png") for _ in clips]
    for clip, picture in zip(clips, pictures):
        run("sox", clip.path, "-n", "remix", "-", "rate", "16k", "spectrogram", "-x", 300, "-y", 129, "-z", 70,
            "-Z", -10, "-t", clip.name, "-c", "", "-o", picture)
    run("montage", *pictures, "-tile", "4x", "-geometry", "+0+0", "-background", "black", target)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("action", choices=("render", "check", "sheet"))
    parser.add_argument("clips", nargs="*", help="names or patterns, such as fen or 'Russian/*' (default: all)")
    parser.add_argument("--jobs", type=int, default=2, help="clips to work on at once")
    parser.add_argument("--output", default="sheet.png", help="where the sheet of spectrograms goes")
    options = parser.parse_args()
    clips = chosen(catalogue(), options.clips)
    if options.action == "sheet":
        contact_sheet(clips, options.output)
        return 0
    with ThreadPoolExecutor(options.jobs) as pool:
        if options.action == "check":
            return 0 if check(clips, pool) else 1
        for name in pool.map(render, clips):
            print(name, flush=True)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (StudioError, FileNotFoundError) as error:
        sys.exit(f"studio: {error}")
