#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/sounds. Every run gives the same files."""

import math
import random
from pathlib import Path
from random import uniform

from synth import band, buzz, line, mastered, mix, noise, room, shaped, struck, tone, write

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"

C5, E5, G5, C6, E6, G6, C7 = 523.3, 659.3, 784.0, 1046.5, 1318.5, 1568.0, 2093.0


# Instruments


def knock(pitch, seconds):
    return mix((0, 1, struck(tone(seconds, pitch))), (0, 0.3, struck(tone(seconds / 3, pitch * 2.7))))


def burst(seconds, centre, sharpness=1.0, attack=0.002):
    return struck(band(noise(seconds), centre, sharpness), attack)


def chime(pitch, seconds):
    return struck(tone(seconds, pitch, (1, 0.3, 0.12)), 0.004)


def metal(pitch, seconds, modes=(1, 1.51, 2.14, 2.76)):
    """Overtones that are out of tune with each other are what makes a thing sound like metal."""
    return mix(*((0, 0.7**n, struck(tone(seconds * 0.85**n, pitch * mode))) for n, mode in enumerate(modes)))


def coin(pitch=None):
    return metal(pitch or uniform(2100, 3000), 0.22)


def thump(seconds, high, low):
    return struck(tone(seconds, lambda t: low + (high - low) * math.exp(-t * 22), (1, 0.4, 0.2)))


def swish(seconds, start, end):
    swell = line((0, 0), (seconds * 0.6, 1), (seconds, 0))
    return shaped(band(noise(seconds), line((0, start), (seconds, end)), 1.6), swell)


def tear(seconds):
    """Paper gives way one fibre at a time."""
    fibres = (uniform(0, 1) for _ in range(int(seconds * 260)))
    return mix(*((at * seconds, uniform(0.2, 1), burst(0.014, 1700 + 2200 * at, 1.4)) for at in fibres))


def applause(seconds, people):
    level = line((0, 0.5), (seconds * 0.2, 1), (seconds * 0.5, 0.8), (seconds, 0.05))
    claps = []
    for _ in range(people):
        at, pace, hands = uniform(0, 0.2), uniform(0.15, 0.24), uniform(900, 2400)
        while at < seconds:
            claps.append((at, level(at) * uniform(0.5, 1), burst(0.05, hands, 2, 0.001)))
            at += pace * uniform(0.9, 1.1)
    return mix(*claps)


def voice(seconds, pitch, tune, level):
    wobble, drift = uniform(4.5, 7), uniform(-0.06, 0.06)
    cords = buzz(seconds, lambda t: pitch * tune(t) * (1 + drift * t + 0.015 * math.sin(math.tau * wobble * t)))
    return shaped(mix((0, 1, cords), (0, 0.25, noise(seconds))), level)


def crowd(seconds, pitches, tune, level, formants, ragged=0.15):
    """Many voices on one vowel. Formants are (centre, gain) pairs; people start up to `ragged` seconds apart."""
    throats = mix(*((uniform(0, ragged), 0.2, voice(seconds, uniform(*pitches), tune, level)) for _ in range(26)))
    return mix(*((0, gain, band(throats, centre, 5)) for centre, gain in formants))


def hooray(seconds):
    """A crowd's "waaa": the mouth opens and the pitch leaps, then sinks."""
    tune = line((0, 0.75), (0.25, 1.1), (seconds * 0.6, 1.05), (seconds, 0.8))
    level = line((0, 0), (0.15, 1), (seconds * 0.5, 0.85), (seconds, 0))
    formants = ((line((0.05, 400), (0.28, 880)), 1), (line((0.05, 750), (0.28, 1350)), 0.9), (2900, 0.4))
    return crowd(seconds, (190, 440), tune, level, formants)


def whistle():
    pitch = line((0, 1700), (0.12, 2700), (0.2, 2100), (0.34, 2800), (0.6, 1900))
    return shaped(tone(0.6, pitch), line((0, 0), (0.05, 1), (0.2, 0.4), (0.32, 1), (0.6, 0)))


# Clips


def tap():
    return struck(tone(0.09, line((0, 520), (0.04, 880)), (1, 0.15)), 0.003)


def camera_shutter():
    def blade(pitch):
        bounce = burst(0.06, pitch * 1.6, 2)
        return mix((0, 1, burst(0.07, pitch, 2)), (0.018, 0.9, bounce), (0.006, 0.3, knock(330, 0.08)))

    return mix((0, 1, blade(2900)), (0.03, 0.12, swish(0.08, 3000, 5000)), (0.11, 1, blade(1900)))


def open_letter():
    return mix((0, 1, tear(0.42)), (0.5, 0.45, swish(0.45, 900, 3200)))


def upgrade():
    steps = ((n * 0.07, 0.7, chime(pitch, 0.3)) for n, pitch in enumerate((C5, E5, G5)))
    return room(mix(*steps, (0.21, 0.8, chime(C6, 0.7)), (0.21, 0.4, chime(E6, 0.7)), (0.3, 0.2, chime(C7, 0.5))))


def trash_can():
    """Paper is crumpled, lands in the tin, and the lid rattles to rest."""
    tin = (1, 1.59, 2.3, 2.92, 4.1, 5.4)
    rattle = ((at, gain, metal(560, 0.2, tin)) for at, gain in ((0.42, 0.45), (0.53, 0.3), (0.61, 0.2), (0.66, 0.1)))
    landing = mix((0, 1, metal(310, 0.5, tin)), (0, 0.7, thump(0.2, 220, 110)), (0, 1, burst(0.1, 1500)))
    return mix((0, 0.9, tear(0.16)), (0.24, 0.8, landing), *rattle)


def open_card():
    glitter = ((0.24 + n * 0.05, 0.35, chime(pitch, 0.55)) for n, pitch in enumerate((G5, C6, E6, G6, C7, 2 * E6)))
    return room(mix((0, 0.8, tear(0.12)), (0.04, 0.9, swish(0.26, 700, 4500)), *glitter))


def cheer():
    whistles = (0.5, 0.09, whistle()), (1.3, 0.05, whistle())
    return room(mix((0, 1, hooray(2.2)), (0.25, 0.7, applause(2.4, 16)), *whistles))


def wind():
    gusts = line((0, 380), (0.7, 820), (1.2, 520), (1.7, 950), (2.6, 360))
    howl = band(band(noise(2.6), gusts, 14), gusts, 8)
    overtone = band(noise(2.6), lambda t: gusts(t) * 1.7, 18)
    air = mix((0, 1, howl), (0, 0.25, overtone), (0, 0.1, band(noise(2.6), gusts, 0.8)))
    return shaped(air, line((0, 0), (0.6, 1), (1.2, 0.5), (1.7, 0.9), (2.6, 0)))


def boo():
    tune = line((0, 0.9), (0.25, 1.05), (1.1, 0.95), (1.8, 0.72))
    level = line((0, 0), (0.1, 1), (1.1, 0.85), (1.8, 0))
    return room(crowd(1.8, (115, 230), tune, level, ((340, 1), (720, 0.5), (2400, 0.03))))


def countdown():
    """A snare roll that swells while the votes are counted, and a cymbal to end it."""

    def snare():
        return mix((0, 1, burst(0.13, 3200, 0.6)), (0, 0.45, knock(uniform(195, 210), 0.09)))

    strokes, pace = 50, 0.046
    swell = line((0, 0.7), (4, 0.3), (strokes, 0.9))
    roll = ((n * pace + uniform(0, 0.004), swell(n) * (0.8 if n % 2 else 1), snare()) for n in range(strokes))
    finish = mix((0, 1, burst(1.1, 6000, 0.8)), (0, 0.08, metal(3100, 0.9)), (0, 0.55, thump(0.35, 190, 85)))
    return room(mix(*roll, (strokes * pace, 1, finish)))


def short_cheer():
    return room(mix((0, 0.8, hooray(0.8)), (0.1, 0.7, applause(1.2, 12))))


def rally_chant():
    """Two toots of an air horn, and the crowd shouts the two syllables of 凍蒜."""

    def horn(seconds):
        reeds = mix((0, 1, buzz(seconds, 415)), (0, 0.8, buzz(seconds, 523)))
        return shaped(band(reeds, 1100, 1.2), line((0, 0), (0.02, 1), (seconds - 0.04, 0.9), (seconds, 0)))

    def syllable(seconds, tune, first, second):
        level = line((0, 0), (0.03, 1), (seconds * 0.6, 0.9), (seconds, 0))
        return crowd(seconds, (170, 360), tune, level, ((first, 1), (second, 0.8), (2700, 0.2)), 0.04)

    tong = syllable(0.24, line((0, 1.1), (0.24, 1.05)), line((0.14, 560), (0.24, 300)), 900)
    opening = line((0.02, 400), (0.13, 850), (0.32, 800), (0.46, 350)), line((0.02, 800), (0.13, 1350), (0.46, 1600))
    suan = syllable(0.46, line((0, 1.15), (0.46, 0.75)), *opening)
    shout = mix((0, 1, tong), (0.23, 0.12, swish(0.12, 5500, 6500)), (0.33, 1, suan))
    return room(mix((0, 0.17, horn(0.11)), (0.15, 0.17, horn(0.2)), (0.38, 1, shout), (0.8, 0.3, applause(0.6, 8))))


def switch_vibrations():
    motor = shaped(tone(0.11, 165, (1, 0.6, 0.5, 0.3, 0.2)), line((0, 0), (0.02, 1), (0.08, 1), (0.11, 0)))
    return mix((0, 1, knock(1200, 0.04)), (0.04, 0.35, motor), (0.19, 0.35, motor))


def tic():
    return mix((0, 1, knock(1500, 0.07)), (0, 0.4, burst(0.015, 3500)))


def lose_money():
    coins = ((n * 0.1, 0.5 - n * 0.08, coin(2700 * 0.85**n)) for n in range(4))
    sigh = shaped(tone(0.6, line((0, 520), (0.6, 210)), (1, 0.4, 0.2)), line((0, 0), (0.05, 1), (0.4, 0.7), (0.6, 0)))
    return room(mix(*coins, (0.15, 0.25, sigh)))


def money_in():
    return room(mix((0, 0.7, coin(2350)), (0.08, 1, metal(3130, 0.45)), (0.2, 0.25, coin(3130))))


def get_money():
    """A till's drawer and bell, then a shower of coins."""
    shower = ((0.25 + n * 0.045 + uniform(0, 0.03), 0.45 - n * 0.02, coin()) for n in range(16))
    drawer = mix((0, 1, burst(0.07, 1400)), (0.05, 1, burst(0.07, 2300)), (0, 0.4, knock(240, 0.08)))
    return room(mix((0, 1, drawer), (0.12, 0.8, metal(C7, 1.0, (1, 1.26, 2.01, 2.76))), *shower))


def boom():
    """A firework. The blast and the crackle carry it on a phone, whose speaker loses the thump."""
    blast = burst(1.0, lambda t: 160 + 1500 * math.exp(-t * 8), 0.7, 0.004)
    sparks = (uniform(0.3, 1.1) for _ in range(34))
    crackle = ((at, 1.2 - at, burst(0.02, uniform(2000, 5000))) for at in sparks)
    return room(mix((0, 0.7, thump(0.7, 200, 62)), (0, 2.4, blast), *crackle))


CLIPS = {
    "Clip_Tap": tap,
    "Clip_CameraShutter": camera_shutter,
    "Clip_OpenLetter": open_letter,
    "Clip_Upgrade": upgrade,
    "Clip_TrashCan": trash_can,
    "Clip_OpenCard": open_card,
    "Clip_Cheer": cheer,
    "Clip_Wind": wind,
    "Clip_Boo": boo,
    "Clip_Countdown": countdown,
    "Cheers_0": short_cheer,
    "Cheers_1": rally_chant,
    "Cheers_SwitchVibrations": switch_vibrations,
    "Cheers_Tic": tic,
    "Cheers_LoseMoney": lose_money,
    "Cheers_MoneyIn": money_in,
    "Cheers_GetMoney": get_money,
    "Clip_Boom": boom,
}


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, make in CLIPS.items():
        random.seed(name)  # Seeded one by one, so that changing a clip leaves the others as they are.
        write(FOLDER / f"{name}.wav", mastered(make()))


if __name__ == "__main__":
    main()
