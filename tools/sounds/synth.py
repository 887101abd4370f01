"""A small synthesiser. A sound is a list of samples; a curve is a number or a function of time in seconds."""

import math
import random
import struct
import wave

RATE = 22050
LOUDNESS = 10 ** (-18 / 20)  # RMS of a finished clip's loudest window
LOUDNESS_WINDOW = 0.05
FADE_IN = 0.002
FADE_OUT = 0.02


def times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def curve(value):
    return value if callable(value) else lambda t: value


def line(*points):
    """The curve through (time, value) points, level before the first and after the last."""

    def at(t):
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t < t1:
                return v0 + (v1 - v0) * max(0, t - t0) / (t1 - t0)
        return points[-1][1]

    return at


def shaped(sound, level):
    return [sample * level(i / RATE) for i, sample in enumerate(sound)]


def struck(sound, attack=0.002):
    """Rises at once and dies away to nothing at the sound's end."""
    seconds = len(sound) / RATE
    return shaped(sound, lambda t: min(1, t / attack) * math.exp(-4 * t / seconds) * (1 - t / seconds))


def mix(*parts):
    """Adds up (start time, gain, sound) parts."""
    total = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        for i, sample in enumerate(sound, int(start * RATE)):
            total[i] += gain * sample
    return total


def cycles(seconds, pitch):
    """Yields the phase in [0, 1) and its step for every sample."""
    pitch, phase = curve(pitch), 0.0
    for t in times(seconds):
        step = pitch(t) / RATE
        yield phase, step
        phase = (phase + step) % 1


def tone(seconds, pitch, harmonics=(1,)):
    return [
        sum(gain * math.sin(math.tau * n * phase) for n, gain in enumerate(harmonics, 1))
        for phase, _ in cycles(seconds, pitch)
    ]


def buzz(seconds, pitch):
    """A sawtooth, its jump rounded off so that it does not alias."""

    def sample(phase, step):
        after, before = max(0, 1 - phase / step), max(0, 1 - (1 - phase) / step)
        return 2 * phase - 1 + after**2 - before**2

    return [sample(*cycle) for cycle in cycles(seconds, pitch)]


def noise(seconds):
    return [random.uniform(-1, 1) for _ in times(seconds)]


def band(sound, centre, sharpness):
    """A state-variable band-pass filter, which stays stable while its centre moves."""
    centre, damping, first, second, passed = curve(centre), 1 / sharpness, 0.0, 0.0, []
    for i, sample in enumerate(sound):
        g = math.tan(math.pi * centre(i / RATE) / RATE)
        middle = (first + g * (sample - second)) / (1 + g * (g + damping))
        first, second = 2 * middle - first, second + 2 * g * middle
        passed.append(middle * damping)
    return passed


def room(sound, wet=0.2):
    """Adds the fading echoes of a small square."""
    delays = (0.031, 0.047, 0.071, 0.103, 0.139, 0.181)
    return mix((0, 1, sound), *((delay, wet * 0.7**n, sound) for n, delay in enumerate(delays)))


def loudness(sound):
    window = int(LOUDNESS_WINDOW * RATE)
    energy = [0.0]
    for sample in sound:
        energy.append(energy[-1] + sample * sample)
    return math.sqrt(max(end - start for start, end in zip(energy, energy[window:])) / window)


def mastered(sound):
    """Takes out any offset, softens both ends and brings the sound to the common loudness."""
    offset, centred = 0.0, []
    for sample in sound:
        offset += (sample - offset) * math.tau * 25 / RATE
        centred.append(sample - offset)
    end = (len(sound) - 1) / RATE
    faded = shaped(centred, line((0, 0), (FADE_IN, 1), (end - FADE_OUT, 1), (end, 0)))
    return shaped(faded, curve(LOUDNESS / loudness(faded)))


def write(path, sound):
    """A sound that would clip raises struct.error and leaves the file as it was."""
    frames = struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(frames)
