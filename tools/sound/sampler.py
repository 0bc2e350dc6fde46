"""Plays notes on FluidSynth."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from audio import RATE, frames, loudest_moment
from notation import Drum

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RELEASE_SECONDS = 3

NOTE_OFF, NOTE_ON, PROGRAM_CHANGE = 0x80, 0x90, 0xC0
END_OF_TRACK = b"\xff\x2f\x00"
DRUM_CHANNEL = 9
# At MIDI's default tempo, two beats a second, this makes a tick a millisecond.
TICKS_PER_BEAT = 500


def play(instrument, strokes):
    """Dry mono sound of strokes: (start, end, key, velocity), with the times in seconds."""
    trims = _velocity_trims(instrument, sorted({key for _, _, key, _ in strokes}))
    return _synthesize(instrument, [
        (start, end, key, min(127, round(velocity * trims[key])))
        for start, end, key, velocity in strokes
    ])


def _velocity_trims(instrument, keys):
    """Evens out the sound font, in which one key may be much louder than the next."""
    scale = _synthesize(instrument, [(i, i + 0.3, key, 72) for i, key in enumerate(keys)])
    levels = np.array([loudest_moment(scale[frames(i):frames(i + 0.5)]) for i in range(len(keys))])
    # Amplitude goes with the square of velocity.
    return dict(zip(keys, 10 ** ((np.median(levels) - levels) / 40)))


def _synthesize(instrument, strokes):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "sound.raw")
        midi.write_bytes(_midi_file(instrument, strokes))
        subprocess.run(
            ["fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={RATE}",
             "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
             "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi],
            check=True,
        )
        stereo = np.fromfile(raw, np.float32).reshape(-1, 2)
    # One side only: the two sides of a stereo sample can cancel when they are added.
    return stereo[:, :1].astype(float)


def _midi_file(instrument, strokes):
    channel = DRUM_CHANNEL if isinstance(instrument, Drum) else 0
    program = 0 if channel == DRUM_CHANNEL else instrument.value
    events = [(0, bytes([PROGRAM_CHANGE | channel, program]))]
    for start, end, key, velocity in strokes:
        # A release ends every note on its key, so it must come before that key is struck again.
        again = [later for later, _, other, _ in strokes if other == key and later > start]
        events.append((start, bytes([NOTE_ON | channel, key, velocity])))
        events.append((min([end, *again]), bytes([NOTE_OFF | channel, key, 0])))
    events.sort(key=lambda event: (event[0], event[1][0] & 0xF0 == NOTE_ON))
    events.append((events[-1][0] + RELEASE_SECONDS, END_OF_TRACK))

    track, now = b"", 0
    for seconds, message in events:
        tick = round(seconds * 1000)
        track += _variable_length(tick - now) + message
        now = tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_BEAT)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)
