"""The music: one loop for each member of EPZBGMSound, in C major or its relative, A minor."""

from notation import Drum, Instrument, Track, Voice

LOUDNESS = -26  # LUFS


def login():
    """A waltz at first light. Its opening, E G C B G, is the game's signature."""
    opening = "E5 G5 C6 | B5:2 G5:1 | A5:1.5 G5:.5 F5:1 | G5:3 | F5 A5 D6 |"
    question = opening + "C6:2 E5:1 | F5:1.5 E5:.5 C5:1 | D5:3"
    answer = opening + "B5:1.5 A5:.5 B5:1 | C6:3 | -:3"
    middle = """E5:2 A5:1 | G5:2 E5:1 | C5 F5 A5 | G5:1.5 F5:.5 E5:1 |
                D5:2 F5:1 | E5 A5 B5 | C6:2 A5:1 | G5 F5 D5"""
    descant = "G4:3 | G4:2 B4:1 | C5:3 | E5 D5 C5 | A4:3 | D5:2 F5:1 | E5:3 | -:3"
    waltz = {"harp": "- 1+2+3 2+3", "bass": "R:3"}
    flowing = {"harp": "1:.5 2 3 4 3 2", "bass": "R:3", "strings": "1+2+3:3"}
    return Track(
        tempo=116,
        beats_per_bar=3,
        reverb=2.4,
        voices={
            "celesta": Voice(Instrument.CELESTA, 0, 0.1, hold=1.3),
            "flute": Voice(Instrument.FLUTE, -2, -0.15),
            "harp": Voice(Instrument.HARP, -5, -0.35, hold=1.5),
            "strings": Voice(Instrument.STRINGS, -11, 0.3),
            "bass": Voice(Instrument.BASS, -7, floor="A1"),
        },
        form=[
            ("C Em F C Dm7 Am F G", {**waltz, "celesta": question}),
            ("C Em F C Dm7 G C C", {**waltz, "celesta": answer, "strings": "1+2+3:3"}),
            ("Am Em F C Dm Am F G7", {**flowing, "flute": middle}),
            ("C Em F C Dm7 G C C", {**flowing, "celesta": answer, "flute": descant}),
        ],
    )


def lobby():
    """A stroll with a swing in it: marimba, then clarinet, then marimba with bells on."""
    tune = """G4:.5 C5 E5 G5:1 E5:.5 G5:1 | A5 E5:.5 C5:1.5 -:1 |
              D5:.5 E5 F5 A5:1 F5:.5 D5:1 | B4:.5 D5 - G5:1.5 -:1 |
              G4:.5 C5 E5 G5:1 E5:.5 G5:1 | A5 C6:.5 A5:1.5 E5:1 |
              F5:.5 A5 F5:1 D5:.5 G5 B4:1 | C5:2 -"""
    replies = """-:4 | -:2.5 E4:.5 G4 E4 | F4:2 - | -:2.5 B4:.5 A4 G4 |
                 E4:2 G4 | C5:2 A4 | A4:2 G4 | E4:1 -:.5 G4 A4 G4 E4:1"""
    middle = """A4:1.5 C5:.5 F5:2 | E5:.5 D5 B4 D5:1.5 -:1 |
                G4:1.5 B4:.5 E5:2 | D5:.5 C5 A4 C5:1.5 -:1 |
                F4 A4 D5:1.5 C5:.5 | B4:1 G4 E5:1.5 D5:.5 | C5 A4:.5 C5 F5:1 E5 | D5:3 -:1"""
    harmony = "C Am Dm7 G C Am F,G C"
    band = {"guitar": "- 1+2+3 -:.5 1+2+3 -:1", "bass": "R:2 F", "shaker": "x x:.5 x x:1 x:.5 x"}
    verse = {**band, "bass": "R:2 F | R:2 F | R:2 F | R:2 F:1 R | R:2 F | R:2 F | R:2 R | R F R -"}
    return Track(
        tempo=116,
        beats_per_bar=4,
        swing=0.14,
        reverb=1.3,
        voices={
            "marimba": Voice(Instrument.MARIMBA, 0, 0.1),
            "clarinet": Voice(Instrument.CLARINET, -3, -0.2, hold=0.9),
            "bells": Voice(Instrument.CELESTA, -8, 0.4, octave=1),
            "guitar": Voice(Instrument.GUITAR, -7, -0.4, hold=0.8),
            "bass": Voice(Instrument.BASS, -5, floor="A1", hold=0.8),
            "shaker": Voice(Drum.SHAKER, -22, 0.4),
        },
        form=[
            (harmony, {**verse, "marimba": tune}),
            (harmony, {**verse, "marimba": tune, "clarinet": replies}),
            ("F G Em Am Dm7 Em F G7", {**band, "clarinet": middle, "bass": "R R F R"}),
            (harmony, {**verse, "marimba": tune, "bells": tune}),
        ],
    )


def credit():
    """The signature again, slowed into a thank-you for piano and strings."""
    verse = """E5 G5 C6:2 | B5:1.5 A5:.5 G5:2 | A5 G5:.5 F5 C5:1 F5 | E5:3 -:1 |
               F5 A5 D6:1.5 C6:.5 | C6 B5:.5 A5 E5:2 | F5 E5 C5 A4 | C5:2 B4:1 D5"""
    close = """A5:1.5 G5:.5 A5:1 C6 | B5:2 G5:1 D5 | G5:1.5 E5:.5 G5:1 B5 | C6:2 A5:1 E5 |
               F5 A5 D6 C6 | C6:2 B5:1.5 G5:.5 | C6:4 | -:2 C5:1 D5"""
    band = {"chords": "R:.5 1 2 3 4 3 2 3", "bass": "R:4"}
    return Track(
        tempo=78,
        beats_per_bar=4,
        reverb=2.4,
        voices={
            "piano": Voice(Instrument.PIANO, 0, 0.1, hold=1.1),
            "flute": Voice(Instrument.FLUTE, -7, -0.25, octave=-1),
            "chords": Voice(Instrument.PIANO, -5, -0.15, floor="E3", hold=1.9),
            "strings": Voice(Instrument.STRINGS, -9, 0.3),
            "bass": Voice(Instrument.BASS, -9, floor="A1"),
        },
        form=[
            ("C Em F C Dm Am F Gsus,G", {**band, "piano": verse}),
            (
                "F G Em Am Dm7 Gsus,G C Gsus",
                {**band, "piano": close, "flute": close, "strings": "1+2+3:2 1+2+3"},
            ),
        ],
    )


def main_play_normal():
    """Music to think by. It is heard the most, so it is the longest and leaves the most room."""
    tune = """- A4:.5 C5 E5:2 | D5:1.5 B4:.5 G4:2 | - F4:.5 A4 C5:1 D5 | B4:3 -:1 |
              - A4:.5 C5 E5:1 G5 | E5:1.5 D5:.5 C5:2 | A4 C5 F5 E5 | D5:3 -:1"""
    varied = """- C5:.5 E5 A5:2 | G5:1.5 E5:.5 D5:2 | - A4:.5 C5 F5:1 A5 | G5:2 E5 |
                - E5:.5 G5 A5:1 C6 | G5:1.5 E5:.5 C5:2 | D5:1.5 F5:.5 D5:1 B4 | C5:3 -:1"""
    middle = """E5:3 G5:1 | D5:2 B4 | C5:1.5 D5:.5 E5:1 A5 | G5:3 -:1 |
                F5:2 E5:1 D5 | E5:2 G4 | A4:1.5 C5:.5 E5:2 | D5:3 -:1"""
    snowfall = """-:2 E6:.5 C6 A5:1 | -:4 | -:2 D6:.5 B5 G5:1 | -:4 |
                  -:2 C6:.5 A5 F5:1 | -:2 B5:.5 G5 E5:1 | -:2 A5:1 C6 | G5:4"""
    still = {"keys": "1+2+3:4", "bass": "R:3 R:1"}
    moving = {**still, "kalimba": "1:.5 - 3 2 - 3 2:1 | 1:.5 - 3 2 - 4 3:1"}
    pulse = {**moving, "shaker": "-:.5 x - x - x - x"}
    return Track(
        tempo=86,
        beats_per_bar=4,
        reverb=2.2,
        voices={
            "piano": Voice(Instrument.PIANO, 0, 0.15, hold=1.1),
            "flute": Voice(Instrument.FLUTE, -2, -0.15),
            "celesta": Voice(Instrument.CELESTA, -3, 0.35, hold=2),
            "keys": Voice(Instrument.ELECTRIC_PIANO, -5, 0, floor="F3"),
            "kalimba": Voice(Instrument.KALIMBA, -7, -0.4, floor="A3", hold=1.5),
            "bass": Voice(Instrument.BASS, -6, floor="A1"),
            "shaker": Voice(Drum.SHAKER, -25, 0.4),
        },
        form=[
            ("Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Am7 Dm7 G", {**moving, "piano": tune}),
            ("Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Am7 G7 C", {**pulse, "piano": varied}),
            ("Am7 Em7 Fmaj7 C Dm7 Em7 Fmaj7 G", {**pulse, "flute": middle}),
            ("Fmaj7 Fmaj7 Em7 Em7 Dm7 Em7 Fmaj7 Gsus", {**moving, "celesta": snowfall}),
        ],
    )


def main_play_boss():
    """On tiptoe over thin ice: A minor, plucked, with more mischief than menace."""
    sneak = """A3:.5 - C4 - E4 D4 C4 B3 | A3:.5 - E3 - A3:1 - |
               F3:.5 - A3 - D4 C4 A3 F3 | G3:.5 A3 B3:1 E3 - |
               A3:.5 - C4 - E4 D4 C4 E4 | F4 E4:.5 C4 A3:1 - |
               D4:.5 F4 D4 A3 B3 E4 B3 G3 | A3:2 -"""
    looming = """A4:3 C5:1 | B4:2 G4:1 D4 | E4:1.5 A4:.5 C5:1 B4 | A4:3 -:1 |
                 F4:2 A4:1 D5 | C5:2 A4:1 F4 | G4:1.5 A4:.5 B4:1 G4 | E4:3 -:1"""
    harmony = "Am Am Dm Em Am F Dm,Em Am"
    band = {"plucks": "-:.5 1+2 - 2+3 - 1+2 - 2+3", "bass": "R F R F", "block": "-:3 x:.5 x | -:4"}
    full = {**band, "timpani": "R:4 | -:3 R:.5 R", "strings": "1+2+3:2 1+2+3"}
    return Track(
        tempo=108,
        beats_per_bar=4,
        voices={
            "bassoon": Voice(Instrument.BASSOON, -1, -0.1, hold=0.75),
            "celesta": Voice(Instrument.CELESTA, -3, 0.25, octave=2),
            "horn": Voice(Instrument.HORN, 0, -0.2),
            "plucks": Voice(Instrument.PIZZICATO, -6, 0.35, floor="A3"),
            "strings": Voice(Instrument.STRINGS, -11, -0.35, floor="E3"),
            "bass": Voice(Instrument.PIZZICATO, -5, floor="C2"),
            "timpani": Voice(Instrument.TIMPANI, -9, floor="D2"),
            "block": Voice(Drum.WOODBLOCK, -17, 0.5),
        },
        form=[
            (harmony, {**band, "bassoon": sneak}),
            ("F G Am Am Dm F Em Em", {**full, "horn": looming}),
            (harmony, {**full, "bassoon": sneak, "celesta": sneak}),
        ],
    )


def main_play_competition():
    """A race across the lake: quick, syncopated and bright."""
    head = """C5:.5 E5 G5 C6:1 G5:.5 E5 G5 | D5:.75 G5 B5:.5 A5:1 G5 |
              C5:.5 E5 A5 C6:1 A5:.5 E5 A5 | A5:.75 G5 F5:.5 C5:1 - |"""
    chase = head + """E5:.5 G5 E5 C5 E5 G5 C6:1 | B5:.5 G5 D5 G5 B5:1 D6 |
                      C6:.75 A5 F5:.5 A5:1 C6 | B5:.5 A5 G5:2 -:1"""
    finish = head + """D5:.5 F5 A5 D6:1 C6:.5 A5 F5 | G5:.75 B5 D6:.5 B5:1 G5 |
                       C6:.5 G5 E5 G5 C6:1 C6 | -:2 G4:.5 A4 B4:1"""
    straight = """A5:1.5 G5 F5:1 | G5:1.5 D5 G5:1 | B5:1.5 A5 G5:1 | A5:3 -:1 |
                  F5:1.5 A5 D6:1 | C6:1.5 A5 F5:1 | G5:1.5 C6 D6:1 | B5:2 G5:1 -"""
    band = {
        "plucks": "-:.5 1+2+3 - 1+2+3 - 1+2+3 - 1+2+3",
        "bass": "R:1.5 R:.5 F:1 R",
        "kick": "x:2 x",
        "rim": "- x - x",
        "bells": "x x:.5 x x:1 x:.5 x",
    }
    return Track(
        tempo=138,
        beats_per_bar=4,
        reverb=1.2,
        voices={
            "marimba": Voice(Instrument.MARIMBA, 0, 0.15),
            "flute": Voice(Instrument.FLUTE, -2, -0.2, hold=0.85),
            "runs": Voice(Instrument.MARIMBA, -6, 0.3, floor="C4"),
            "plucks": Voice(Instrument.PIZZICATO, -6, -0.35),
            "bass": Voice(Instrument.BASS, -4, floor="A1", hold=0.8),
            "kick": Voice(Drum.KICK, -13),
            "rim": Voice(Drum.RIM, -17, -0.2),
            "bells": Voice(Drum.SLEIGH_BELLS, -19, 0.45),
        },
        form=[
            ("C G Am F C G F G", {**band, "marimba": chase}),
            ("C G Am F Dm G C C,G", {**band, "marimba": finish}),
            ("F G Em Am Dm F Gsus G", {**band, "flute": straight, "runs": "1:.5 2 3 1 2 3 4 3"}),
            ("C G Am F Dm G C C,G", {**band, "marimba": finish, "flute": finish}),
        ],
    )


def main_play_guide():
    """A lesson as a nursery tune: the music box shows a step, and the kalimba tries it."""
    shown = "C5 D5 E5 G5 | -:4 | A5 G5 F5 C5 | -:4 | E5 G5 C6 G5 | A5 F5 D5:2 | G5 F5 D5 B4 | C5:4"
    tried = "-:4 | C5 D5 E5 G5 | -:4 | A5 G5 E5:2 | -:4 | -:4 | -:4 | - G4 E5 G5"
    second = """A5:2 F5:1 A5 | G5:2 E5 | F5 E5 D5 F5 | E5:2 C5 |
                A5:2 C6:1 A5 | G5 E5 C5 E5 | D5 F5 A5 F5 | G5:3 -:1"""
    together = """F5:2 C5:1 F5 | E5:2 C5 | D5 C5 A4 D5 | C5:2 A4 |
                  F5:2 A5:1 F5 | E5 C5 G4 C5 | -:4 | - D5 B4 G4"""
    band = {"guitar": "1 3 2 3", "bass": "R:2 F"}
    return Track(
        tempo=96,
        beats_per_bar=4,
        voices={
            "box": Voice(Instrument.MUSIC_BOX, 0, -0.15, hold=1.3),
            "kalimba": Voice(Instrument.KALIMBA, -2, 0.3, hold=1.3),
            "guitar": Voice(Instrument.GUITAR, -5, -0.3, floor="E3", hold=1.8),
            "bass": Voice(Instrument.BASS, -7, floor="A1", hold=0.9),
        },
        form=[
            ("C C F C C Dm G7 C", {**band, "box": shown, "kalimba": tried}),
            ("F C Dm Am F C Dm G", {**band, "box": second, "kalimba": together}),
        ],
    )


def play_result():
    """Cocoa after the skating. The tune waits two bars, until the fanfare has rung out."""
    glow = """-:4 | -:2.5 C5:.5 D5 E5 | G5:1.5 E5:.5 G5:1 C6 | A5:3 -:1 |
              G5:1.5 E5:.5 D5:1 B4 | C5:.5 E5 A5:2 G5:1 | F5:1.5 E5:.5 D5:1 A4 | D5:3 -:1"""
    content = """A5:.5 G5 A5 C6:1.5 A5:1 | B5:.5 A5 G5 D5:1.5 -:1 |
                 G5:.5 E5 G5 B5:1.5 G5:1 | A5:.5 G5 E5 C5:1.5 -:1 |
                 D5:.5 F5 A5 C6:1.5 A5:1 | B5:1.5 G5:.5 A5:1 B5 | C6:4 | -:4"""
    band = {
        "guitar": "1+2+3:1.5 1+2+3:1 1+2+3:.5 2+3:1",
        "bass": "R:1.5 F:.5 F:1.5 R:.5",
        "shaker": "x:.5 x x x x x x x",
    }
    return Track(
        tempo=104,
        beats_per_bar=4,
        reverb=1.5,
        voices={
            "keys": Voice(Instrument.ELECTRIC_PIANO, 0, 0.15),
            "flute": Voice(Instrument.FLUTE, -7, -0.1, hold=0.9),
            "guitar": Voice(Instrument.GUITAR, -4, -0.3, hold=0.9),
            "bass": Voice(Instrument.BASS, -5, floor="A1", hold=0.9),
            "shaker": Voice(Drum.SHAKER, -22, 0.4),
            "rim": Voice(Drum.RIM, -20, 0.25),
        },
        form=[
            ("C Fmaj7 C Fmaj7 Em7 Am7 Dm7 G", {**band, "keys": glow}),
            (
                "Fmaj7 G Em7 Am7 Dm7 G C Gsus",
                {**band, "keys": content, "flute": content, "rim": "x:1.5 x x:1 | - x:1.5 x"},
            ),
        ],
    )


TRACKS = {
    "Login": login(),
    "Lobby": lobby(),
    "Credit": credit(),
    "MainPlayNormal": main_play_normal(),
    "MainPlayBoss": main_play_boss(),
    "MainPlayCompetition": main_play_competition(),
    "MainPlayGuide": main_play_guide(),
    "PlayResult": play_result(),
}
