"""Turns scores into finished sound."""

import numpy as np

import sampler
from audio import RATE, fast_length, filtered, frames, gain, loudest_moment, loudness, padded
from notation import Glide, Hiss, Instrument, Phrase, Voice, key_of, read_bar

MUSIC_REVERB_LEVEL = -9
COMPRESSOR_HERTZ = 4
EFFECT_REVERB_LEVEL = -14
EFFECT_BEAT_SECONDS = 0.1
EFFECT_VELOCITY = 84
EFFECT_HOLD = 2.5  # The notes of a quick run ring into each other, unless they are blown or bowed.
SUSTAINED = {Instrument.HORN, Instrument.STRINGS}


def render_track(track, target):
    """One turn of the loop in stereo, at `target` LUFS."""
    random = np.random.default_rng(1)
    length = frames(track.beats * 60 / track.tempo)
    mix = np.zeros((length, 2))
    for name, voice in track.voices.items():
        strokes = [_perform(note, track, random) for note in track.notes(name)]
        stem = _folded(sampler.play(voice.instrument, strokes), length)
        angle = (voice.pan + 1) * np.pi / 4
        mix += stem * gain(voice.level - loudness(stem)) * [np.cos(angle), np.sin(angle)]
    mix = _folded(_in_room(mix, track.reverb, MUSIC_REVERB_LEVEL, random), length)
    mix = _compressed(mix)
    return mix * gain(target - loudness(mix))


def render_effect(effect):
    """The effect in mono, sounding from its first frame."""
    random = np.random.default_rng(1)
    length = frames(effect.seconds)
    mix = np.zeros((length, 1))
    for layer in effect.layers:
        stem = padded(_render_layer(layer, random), length)
        mix += stem * gain(layer.level - loudest_moment(stem))
    mix = _in_room(mix, effect.seconds, EFFECT_REVERB_LEVEL, random)
    onset = np.argmax(np.abs(mix) > np.abs(mix).max() * gain(-40))
    mix = padded(mix[onset:], length)
    mix *= _ramp(length, frames(0.001)) * _ramp(length, length * 2 // 5)[::-1]
    return mix * gain(effect.loudness - loudest_moment(mix))


def _perform(note, track, random):
    """Plays a note as a person would: swung, leaning on the strong beats, never twice alike."""

    def seconds(beat):
        swung = beat // 1 + np.interp(beat % 1, [0, 0.5, 1], [0, 0.5 + track.swing, 1])
        return swung * 60 / track.tempo

    accent = 8 if note.start % track.beats_per_bar == 0 else 0 if note.start % 1 == 0 else -6
    velocity = 70 + accent + int(random.integers(-4, 5))
    return seconds(note.start) + random.uniform(0, 0.008), seconds(note.end), note.key, velocity


def _compressed(loop):
    """Halves, in decibels, whatever rises above the loop's usual power."""
    power = np.mean(loop**2, axis=1, keepdims=True)
    swell = filtered(power, lambda hertz: np.exp(-((hertz / COMPRESSOR_HERTZ) ** 2)))
    return loop * np.maximum(swell / power.mean(), 1) ** -0.25


def _render_layer(layer, random):
    match layer:
        case Phrase():
            strokes = [
                (note.start * EFFECT_BEAT_SECONDS, note.end * EFFECT_BEAT_SECONDS, note.key,
                 EFFECT_VELOCITY)
                for note in read_bar(layer.bar, _phrase_voice(layer.instrument))
            ]
            return sampler.play(layer.instrument, strokes)
        case Glide():
            return _struck(_glide(layer), 0.003, layer.at)
        case Hiss():
            return _struck(_hiss(layer, random), layer.attack, layer.at)


def _phrase_voice(instrument):
    return Voice(instrument, hold=1 if instrument in SUSTAINED else EFFECT_HOLD)


def _glide(glide):
    keys = np.interp(np.linspace(0, 1, frames(glide.seconds)), [0, 0.4],
                     [key_of(glide.first), key_of(glide.second)])
    return np.sin(_phase(440 * 2 ** ((keys - 69) / 12)))


def _hiss(hiss, random):
    """A band of low noise, shifted up to the moving centre by multiplying it with a tone."""
    centre = np.geomspace(hiss.first_hz, hiss.second_hz, frames(hiss.seconds))
    width = centre.mean() / 3
    noise = filtered(random.normal(size=(len(centre), 1)), lambda hz: 1 / (1 + (hz / width) ** 2))
    return noise[:, 0] * np.sin(_phase(centre))


def _phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def _struck(wave, attack, at):
    """Lets a wave begin `at` some seconds, swell during `attack` and die away by its end."""
    envelope = np.interp(np.arange(len(wave)), [0, frames(attack), len(wave)], [0, 1, 0]) ** 1.5
    return np.pad(wave * envelope, (frames(at), 0))[:, None]


def _ramp(length, rise):
    return np.sin(np.minimum(np.arange(length) / rise, 1) * np.pi / 2)[:, None] ** 2


def _in_room(sound, seconds, level, random):
    """Adds a reverb that dies in `seconds`, and takes off rumble and glare. The sound grows."""
    time = np.arange(frames(seconds))[:, None] / RATE
    echoes = random.normal(size=(len(time), sound.shape[1]))
    echoes *= gain(-60 * time / seconds) * (time > 0.015)
    echoes *= gain(level) / np.linalg.norm(echoes, axis=0)

    length = fast_length(len(sound) + len(echoes))
    hertz = np.fft.rfftfreq(length, 1 / RATE)[:, None]
    room = 1 + np.fft.rfft(echoes, length, axis=0) * _band(hertz, 220, 4000)
    spectrum = np.fft.rfft(sound, length, axis=0) * room * _band(hertz, 45, 8000)
    return np.fft.irfft(spectrum, length, axis=0)


def _band(hertz, low, high):
    return 1j * hertz / (low + 1j * hertz) * high / (high + 1j * hertz)


def _folded(sound, length):
    """Lays whatever rings past `length` over the start, as it will sound on the second turn."""
    turns = -(-len(sound) // length)
    return padded(sound, turns * length).reshape(turns, length, -1).sum(axis=0)
