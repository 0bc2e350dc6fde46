"""The effects: one for each member of EPZEffectSound.

They keep mostly to C, D, E, G and A, which agree with any bar of the music and with each other.
"""

from notation import Drum, Effect, Glide, Hiss, Phrase
from notation import Instrument as I

# The loudest moment, in LUFS. The more often a sound is heard, the softer it is.
TOUCH = -18
EVENT = -16
FANFARE = -14

INTERFACE = {
    "BaseClick": Effect(TOUCH, 0.16, [
        Phrase(I.MARIMBA, "G5"),
        Glide("C5", "G5", 0.06, level=-5),
    ]),
    "ShortClick": Effect(TOUCH, 0.1, [
        Phrase(I.MARIMBA, "C6"),
    ]),
    "OptionToggle": Effect(TOUCH, 0.22, [
        Phrase(I.MARIMBA, "D5:.55 A5"),
        Phrase(Drum.WOODBLOCK, "x", -12),
    ]),
    "PopupOpen": Effect(TOUCH, 0.35, [
        Glide("G4", "G5", 0.14),
        Phrase(I.CELESTA, "-:.6 C6:2", -2),
    ]),
    "PopupClose": Effect(TOUCH, 0.28, [
        Glide("G5", "G4", 0.14),
        Phrase(I.MARIMBA, "-:.6 C5:2", -2),
    ]),
    "CostumeClick": Effect(TOUCH, 0.28, [
        Phrase(I.KALIMBA, "E5:.5 A5:2"),
        Hiss(1800, 3200, 0.12, attack=0.02, level=-14),
    ]),
    "CostumeSetClick": Effect(EVENT, 0.7, [
        Phrase(I.KALIMBA, "E5:.6 G5 C6:4"),
        Phrase(I.CELESTA, "-:1.2 E6+G6:4", -4),
        Hiss(1500, 4000, 0.2, attack=0.04, level=-14),
    ]),
    "HintClick": Effect(EVENT, 0.9, [
        Phrase(I.ELECTRIC_PIANO, "D5:.7 A5:6"),
        Phrase(I.CELESTA, "-:1.4 D6:.6 A6:4", -2),
    ]),
    "Connect": Effect(EVENT, 1.1, [
        Phrase(I.CELESTA, "E5:.9 G5 C6:7"),
        Phrase(I.HARP, "C4:.9 G4 E5:7", -4),
    ]),
}

BOARD = {
    "PlayerMoveStart": Effect(TOUCH, 0.22, [
        Hiss(900, 2400, 0.22, attack=0.03),
        Glide("C4", "G4", 0.14, level=1),
    ]),
    "PlayerMoveImpossible": Effect(TOUCH, 0.28, [
        Phrase(I.MARIMBA, "D4:.9 A3"),
        Glide("D4", "A3", 0.1, level=-6),
    ]),
    "PlayerGimickCrash": Effect(EVENT, 0.22, [
        Glide("C4", "C3", 0.13),
        Phrase(I.MARIMBA, "C4+G4"),
        Hiss(1400, 600, 0.07, level=-10),
    ]),
    "GimickGimickCrash": Effect(EVENT, 0.26, [
        Phrase(I.MARIMBA, "A4+E5"),
        Phrase(I.CELESTA, "E6", -5),
        Phrase(Drum.WOODBLOCK, "x", -7),
    ]),
    "GimickReflector": Effect(EVENT, 0.4, [
        Glide("D5", "D6", 0.1, level=-2),
        Phrase(I.ELECTRIC_PIANO, "A5:.5 D6:3"),
    ]),
    "GimickCrackToHole": Effect(EVENT, 0.45, [
        Hiss(3600, 2200, 0.05, level=-6),
        Hiss(2600, 1600, 0.05, at=0.045, level=-7),
        Hiss(3000, 700, 0.26, at=0.08, level=-3),
        Phrase(I.CELESTA, "A6:.45 E6 D6 A5:2", -2),
        Glide("A4", "A3", 0.2, at=0.1, level=-2),
    ]),
    "GimickHoleWithIce": Effect(EVENT, 0.45, [
        Glide("G4", "G3", 0.11),
        Glide("C4", "C5", 0.16, at=0.07),
        Glide("G4", "G5", 0.1, at=0.19, level=-7),
        Hiss(1600, 700, 0.25, attack=0.02, at=0.05, level=-13),
    ]),
    "GetCoin": Effect(EVENT, 0.55, [
        Phrase(I.CELESTA, "G5:.45 D6 G6:4"),
        Phrase(I.GLOCKENSPIEL, "-:.9 G5:4", -8),
        Glide("G4", "G5", 0.06, level=-7),
    ]),
    "GoalIn": Effect(FANFARE, 1.2, [
        Phrase(I.CELESTA, "G5:.7 C6 E6 G6+C6:8"),
        Phrase(I.HARP, "C4:.35 E4 G4 C5 E5 G5 C6:8", -2),
    ]),
    "ResetProgressStart": Effect(TOUCH, 0.7, [
        Phrase(I.HARP, "A5:.6 G5 E5 D5 C5 A4 G4:3"),
        Hiss(2600, 700, 0.6, attack=0.25, level=-11),
    ]),
}

STAGE = {
    "MainPlayIntroStartNormal": Effect(EVENT, 1.2, [
        Phrase(I.ELECTRIC_PIANO, "C5:1.3 E5 D5 G5:7"),
        Phrase(I.HARP, "C4+G4:3.9 G3+D4:7", -4),
    ]),
    "MainPlayIntroStartBoss": Effect(FANFARE, 1.5, [
        Phrase(I.HORN, "A3+E4:2.2 G3+D4:1.6 A3+E4+A4:7"),
        Phrase(I.TIMPANI, "A2:2.2 E2:1.6 A2:9", -2),
        Phrase(I.CELESTA, "-:3.8 A5+C6+E6:8", -7),
    ]),
    "MainPlayIntroStartCompetition": Effect(FANFARE, 1.3, [
        Phrase(I.MARIMBA, "G4+C5:1 G4+C5 C5+E5 D5+G5:2 E5+A5:1 G5+D6:5"),
        Phrase(I.HORN, "C4+G4:3 D4+G4:6", -4),
        Phrase(Drum.SLEIGH_BELLS, "x:3 x", -12),
    ]),
    "MainPlayIntroStartGuide": Effect(EVENT, 1.2, [
        Phrase(I.MUSIC_BOX, "C5:1.4 D5 E5 G5:7"),
        Phrase(I.KALIMBA, "C4:4.2 E4+G4:7", -5),
    ]),
    "MainPlayStart": Effect(EVENT, 0.6, [
        Phrase(I.MARIMBA, "G4+G5:.9 C5+C6:4"),
        Phrase(I.CELESTA, "-:.9 E6:4", -5),
    ]),
    "PlayResult": Effect(FANFARE, 2.2, [
        Phrase(I.CELESTA, "E5:1.4 G5 C6 B5 G5 C6+E6:14"),
        Phrase(I.HARP, "C4+G4:4.2 G3+D4:2.8 C3:.4 G3 E4 G4 C5 G5:12", -2),
        Phrase(I.HORN, "-:4.2 B3+G4:2.8 C4+E4+G4:9", -5),
    ]),
}

REWARDS = {
    "CurrencyAnimXp": Effect(EVENT, 1.0, [
        Phrase(I.KALIMBA, "C5:.7 D5 E5 G5 A5 C6 D6 E6:4"),
        Hiss(1500, 5000, 0.8, attack=0.4, level=-18),
    ]),
    "CurrencyAnimCoin": Effect(EVENT, 1.0, [
        Phrase(I.CELESTA, "E6:.6 G6:.8 D6:.5 A6:.7 E6:.6 G6:.8 A6:.6 C7:4"),
        Phrase(Drum.SLEIGH_BELLS, "x:2 x", -14),
    ]),
    "CurrencyAnimJackpotCoin": Effect(FANFARE, 1.9, [
        Phrase(I.CELESTA, "C6:.6 E6 G6 D6 G6 A6 E6 A6 C7 G6 E6 A6 G6 D7 E6+G6+C7:9"),
        Phrase(I.HARP, "C4:1.2 E4 G4 A4 C5 E5 G5 C4+G4+C6:9", -3),
        Phrase(Drum.SLEIGH_BELLS, "x:2.1 x x x x", -13),
    ]),
    "LevelUpPopupOpen": Effect(FANFARE, 2.0, [
        Phrase(I.CELESTA, "C5:1 E5 G5 D5 G5 A5 G5+C6+E6:13"),
        Phrase(I.HORN, "E4+G4:3 D4+A4 E4+G4+C5:8", -3),
        Phrase(I.TIMPANI, "-:6 C3:9", -8),
    ]),
    "NewSkinPopupOpen": Effect(FANFARE, 1.9, [
        Phrase(I.HARP, "C4:.45 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6:12"),
        Phrase(I.CELESTA, "-:4.5 E6+A6:1.8 D6+G6:11", -1),
        Phrase(I.STRINGS, "-:2 C4+G4+E5:10", -8),
    ]),
}

EFFECTS = INTERFACE | BOARD | STAGE | REWARDS
