"""Sound as arrays of frames by channels: Ogg files, filters and loudness."""

import subprocess

import numpy as np

RATE = 44100

# How long the ear takes to judge a click, and how long to judge music (ITU-R BS.1770).
MOMENT_SECONDS = 0.1
BLOCK_SECONDS = 0.4

# The two stages of the K-weighting of ITU-R BS.1770, as numerator and denominator at 48 kHz.
K_WEIGHTING = [
    ([1.53512485958697, -2.69169618940638, 1.19839281085285],
     [1, -1.69065929318241, 0.73248077421585]),
    ([1, -2, 1], [1, -1.99004745483398, 0.99007225036621]),
]


def frames(seconds):
    return round(seconds * RATE)


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def write_ogg(path, sound, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number makes the same sound give the same bytes.
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={sound.shape[1]}", f"--raw-rate={RATE}",
               f"--quality={quality}", "--serial=1", f"--output={path}", "-"]
    samples = np.round(np.clip(sound, -1, 1) * 32767).astype("<i2")
    subprocess.run(command, input=samples.tobytes(), check=True)


def read_ogg(path, channels):
    command = ["oggdec", "--quiet", "--raw", "--output=-", path]
    samples = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(samples, "<i2").reshape(-1, channels) / 32768


def filtered(sound, response):
    """Multiplies the spectrum by `response(hertz)`. What rings past the end wraps to the start."""
    hertz = np.fft.rfftfreq(len(sound), 1 / RATE)
    return np.fft.irfft(np.fft.rfft(sound, axis=0) * response(hertz)[:, None], len(sound), axis=0)


def padded(sound, length):
    """Cuts the sound to `length` frames, or fills it up with silence."""
    return np.pad(sound[:length], ((0, max(0, length - len(sound))), (0, 0)))


def fast_length(length):
    """The next number of frames on which the Fourier transform is quick."""
    grain = 2 ** max(0, length.bit_length() - 4)
    return -(-length // grain) * grain


def loudness(sound):
    """Loudness of the whole in LUFS, leaving out the pauses."""
    powers = _powers(sound, BLOCK_SECONDS)
    return _lufs(powers[powers > powers.mean() / 10].mean())


def loudest_moment(sound):
    """Loudness of the loudest tenth of a second in LUFS."""
    return _lufs(_powers(sound, MOMENT_SECONDS).max())


def _powers(sound, seconds):
    window = frames(seconds)
    weighted = filtered(padded(sound, fast_length(len(sound) + window)), _k_weighting)
    # A mono sound is played on both speakers.
    energy = np.append(0, np.cumsum(2 * np.mean(weighted**2, axis=1)))
    return (energy[window:] - energy[:-window]) / window


def _k_weighting(hertz):
    z = np.exp(2j * np.pi * hertz / 48000)
    return np.prod([np.polyval(b, z) / np.polyval(a, z) for b, a in K_WEIGHTING], axis=0)


def _lufs(power):
    return 10 * np.log10(power) - 0.691
