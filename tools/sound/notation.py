"""What a score is made of, and how its text becomes notes.

A line is bars parted by `|`; a bar is steps parted by spaces. A step is `WHAT` or `WHAT:BEATS`,
and without BEATS lasts as long as the step before it; a bar begins with one beat. WHAT is one of

    C5       a pitch; C4 is middle C. There are no sharps or flats, so everything is in one key.
    1 2 3 4  the tones of the current chord, counted upwards from the voice's `floor`
    R F      the root of the current chord, or its fifth, next above the `floor`
    x        a stroke of a drum
    -        a rest

or several of them joined by `+`. Harmony is one chord a bar, or two joined by a comma.
"""

from dataclasses import dataclass
from enum import Enum
from itertools import count, cycle, islice

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# The root, and the tones that an accompaniment plays. Seventh chords leave the root to the bass.
CHORDS = {
    "C": ("C", "CEG"),
    "Cmaj7": ("C", "EGB"),
    "Dm": ("D", "DFA"),
    "Dm7": ("D", "FAC"),
    "Em": ("E", "EGB"),
    "Em7": ("E", "GBD"),
    "F": ("F", "FAC"),
    "Fmaj7": ("F", "ACE"),
    "G": ("G", "GBD"),
    "G7": ("G", "BDF"),
    "Gsus": ("G", "GCD"),
    "Am": ("A", "ACE"),
    "Am7": ("A", "CEG"),
}


class Instrument(Enum):
    """General MIDI programs."""

    PIANO = 0
    ELECTRIC_PIANO = 4
    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    MARIMBA = 12
    GUITAR = 24
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    TIMPANI = 47
    STRINGS = 49
    HORN = 60
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    KALIMBA = 108


class Drum(Enum):
    """Keys of the General MIDI drum kit."""

    KICK = 36
    RIM = 37
    WOODBLOCK = 77
    SHAKER = 82
    SLEIGH_BELLS = 83


@dataclass(frozen=True)
class Voice:
    """One player of a piece."""

    instrument: Instrument | Drum
    level: float = 0  # Loudness in dB against the other voices, however loud the samples are.
    pan: float = 0  # From -1, left, to 1, right.
    floor: str = "G3"  # The lowest pitch that a chord tone may take.
    hold: float = 1  # How long a note sounds, as a multiple of its step.
    octave: int = 0


@dataclass(frozen=True)
class Note:
    """A MIDI key that is held from `start` to `end`, both in beats."""

    start: float
    end: float
    key: int


@dataclass(frozen=True)
class Track:
    """A loop. Each section of its form is a harmony, and a line for each voice that plays in it."""

    tempo: int
    beats_per_bar: int
    voices: dict[str, Voice]
    form: list[tuple[str, dict[str, str]]]
    swing: float = 0  # The part of a beat by which off-beat quavers come late.
    reverb: float = 1.8  # Seconds.

    @property
    def beats(self):
        return self.beats_per_bar * sum(len(harmony.split()) for harmony, _ in self.form)

    def notes(self, name):
        """All that one voice plays. A line that is shorter than its section repeats."""
        notes, start = [], 0
        for harmony, lines in self.form:
            bars = lines.get(name, f"-:{self.beats_per_bar}").split("|")
            if len(harmony.split()) % len(bars):
                raise ValueError(f"{len(bars)} bars of {name} do not fit '{harmony}'")
            for chords, bar in zip(harmony.split(), cycle(bars)):
                if sum(beats for _, _, beats in steps(bar)) != self.beats_per_bar:
                    raise ValueError(f"'{bar.strip()}' is not {self.beats_per_bar} beats long")
                notes += read_bar(bar, self.voices[name], start, chords)
                start += self.beats_per_bar
        return notes


@dataclass(frozen=True)
class Phrase:
    """A layer of an effect: one bar of any length, whose beat is a tenth of a second."""

    instrument: Instrument | Drum
    bar: str
    level: float = 0


@dataclass(frozen=True)
class Glide:
    """A layer of an effect: a pure tone that slides to its second pitch while it dies away."""

    first: str
    second: str
    seconds: float
    at: float = 0
    level: float = 0


@dataclass(frozen=True)
class Hiss:
    """A layer of an effect: noise whose centre moves from one frequency to another."""

    first_hz: float
    second_hz: float
    seconds: float
    attack: float = 0.002
    at: float = 0
    level: float = 0


@dataclass(frozen=True)
class Effect:
    """Layers that sound together, faded out by `seconds` and brought to `loudness` (LUFS)."""

    loudness: float
    seconds: float
    layers: list[Phrase | Glide | Hiss]


def key_of(pitch):
    return SEMITONES[pitch[0]] + 12 * (int(pitch[1:]) + 1)


def steps(bar):
    """Yields what is played, its offset and its length for each step of a bar."""
    offset, beats = 0, 1
    for step in bar.split():
        what, _, length = step.partition(":")
        beats = float(length or beats)
        yield what, offset, beats
        offset += beats


def read_bar(bar, voice, start=0, harmony="C"):
    chords = harmony.split(",")
    length = sum(beats for _, _, beats in steps(bar))
    notes = []
    for what, offset, beats in steps(bar):
        if what == "-":
            continue
        chord = chords[int(offset / length * len(chords))]
        for symbol in what.split("+"):
            key = _resolve(symbol, chord, voice) + 12 * voice.octave
            notes.append(Note(start + offset, start + offset + beats * voice.hold, key))
    return notes


def _resolve(symbol, chord, voice):
    root, tones = CHORDS[chord]
    if symbol == "x":
        return voice.instrument.value
    if symbol == "R":
        return _nth_key(0, {SEMITONES[root]}, voice.floor)
    if symbol == "F":
        return _nth_key(0, {(SEMITONES[root] + 7) % 12}, voice.floor)
    if symbol.isdigit():
        return _nth_key(int(symbol) - 1, {SEMITONES[tone] for tone in tones}, voice.floor)
    return key_of(symbol)


def _nth_key(index, semitones, floor):
    keys = (key for key in count(key_of(floor)) if key % 12 in semitones)
    return next(islice(keys, index, None))
