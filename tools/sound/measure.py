"""Measures the Ogg files as the game will hear them: decoded."""

import numpy as np

from audio import RATE, decibels, frames, gain, loudest_moment, loudness, read_ogg

MAX_PEAK = -3  # dBFS; leaves room for sounds that overlap.
MAX_LOUDNESS_ERROR = 1
MAX_LEAD_SECONDS = 0.005
MIN_LOOP_SECONDS = 30
MAX_SEAM = -45  # dBFS; the codec alone leaves a little.


def measure_effect(path, target):
    """Gives a line of figures and a list of faults."""
    sound = read_ogg(path, channels=1)
    lead = np.argmax(np.abs(sound) > gain(-50)) / RATE
    end = decibels(np.abs(sound[-frames(0.002):]).max())
    figures, faults = _levels(sound, loudest_moment(sound), target)
    faults += _failed({"starts late": lead > MAX_LEAD_SECONDS, "is cut off": end > -55})
    return f"{figures}  lead {lead * 1000:.1f} ms", faults


def measure_track(path, target, softest_effect):
    """Gives a line of figures and a list of faults."""
    sound = read_ogg(path, channels=2)
    loudest, seam = loudest_moment(sound), _seam(sound)
    figures, faults = _levels(sound, loudness(sound), target)
    faults += _failed({
        "is too short": len(sound) < frames(MIN_LOOP_SECONDS),
        "covers the effects": loudest > softest_effect,
        "clicks at the seam": seam > MAX_SEAM,
    })
    return f"{figures}  loudest {loudest:.1f}  seam {seam:.0f} dBFS", faults


def _levels(sound, level, target):
    peak = decibels(np.abs(sound).max())
    return f"{len(sound) / RATE:6.2f} s  peak {peak:5.1f} dBFS  {level:5.1f} LUFS", _failed({
        "peaks too high": peak > MAX_PEAK,
        "misses its loudness": abs(level - target) > MAX_LOUDNESS_ERROR,
    })


def _seam(sound):
    """How far the first frame lies from where the waveform was heading at the last, in dBFS."""
    slope = (sound[-1] - sound[-2] + sound[1] - sound[0]) / 2
    return decibels(np.abs(sound[0] - sound[-1] - slope).max())


def _failed(checks):
    return [fault for fault, found in checks.items() if found]
