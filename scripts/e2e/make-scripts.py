#!/usr/bin/env python3
"""Writes the headless scripts of the format families into scripts/e2e/ (one file each).

Each script starts at the title picture and goes through the menus by their hot areas. H, A
and L stay held while a round is on, so the computer plays the human's strokes. Boards are
answered by clicking their button every 2 s; clicks that land during a stroke do nothing."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

TITLE = (320, 200)
MAIN_FORMATS, MAIN_PRACTICE, MAIN_TEAM, MAIN_LOAD = (320, 236), (320, 260), (320, 196), (320, 324)
FORMAT = {"medal": (148, 172), "stableford": (148, 196), "tournament": (148, 220),
          "match": (148, 244), "skins": (148, 268), "fourball_medal": (332, 172),
          "fourball_match": (332, 196), "fourball_stableford": (332, 220),
          "foursomes_medal": (332, 244), "foursomes_match": (332, 268),
          "foursomes_stableford": (516, 172), "greensome_medal": (516, 196),
          "greensome_match": (516, 220), "greensome_stableford": (516, 244),
          "one_club": (516, 268)}
PLAYERS = [(467, 188), (467, 212), (467, 236), (467, 260), (467, 284)]
START = (319, 340)
GO_ON = (322, 318)        # "Weiter" on boards 9-25
STOP = (40, 372)          # "Stopp" on the boards, END on the shot screen
PAUSE = {"go_on": (316, 148), "save_go_on": (316, 180), "save_stop": (316, 204),
         "stop": (320, 236)}
SLOT_ACT = (320, 372)
DRIVE_CHOSEN = (316, 336)  # "FERTIG" on the greensome drive choice     # "Sichern" / "Laden"


def slot(k):
    return (120 + 40 * (k - 1) + 16, 204)


class Script:
    def __init__(self, comment):
        self.lines = ["# " + line for line in comment.strip().split("\n")]
        self.t = 0

    def at(self, dt, text):
        self.t += dt
        self.lines.append(f"{self.t} {text}")

    def click(self, point, dt=2500):
        self.at(dt, f"click {point[0]} {point[1]}")

    def mark(self, name, dt=100):
        self.at(dt, f"mark {name}")

    def hold_computer(self, down=True):
        for k in "HAL":
            self.lines.append(f"{self.t} key {k} {'down' if down else 'up'}")

    def repeat(self, point, seconds, every=2000, marks=None):
        for i in range(int(seconds * 1000 / every)):
            if marks and i % marks[1] == 0:
                self.mark(f"{marks[0]}{i // marks[1]:03d}", dt=every - 50)
                self.at(50, f"click {point[0]} {point[1]}")
            else:
                self.click(point, dt=every)

    def write(self, name):
        with open(os.path.join(HERE, name + ".script"), "w") as f:
            f.write("\n".join(self.lines) + "\n")


ROUNDS_PLUS = (251, 284)  # the tournament's "+": 18 more holes
TOURNAMENT_ROUND_ONE = 1112  # seconds of Weiter clicks: hole 18 of the first round is on


def line_up(s, fmt, players, rounds_plus=0):
    s.click(TITLE, 2600)
    s.click(MAIN_FORMATS)
    s.click(FORMAT[fmt])
    s.mark(fmt + "_lineup", 2000)
    for p in players:
        s.click(PLAYERS[p], 500)
    for _ in range(rounds_plus):
        s.click(ROUNDS_PLUS, 500)
    s.mark(fmt + "_chosen", 500)
    s.click(START, 500)
    s.hold_computer()


def stop_and_save(s, slot_no, after):
    """Plays on for `after` s, then stops: the board's Stopp (or the shot screen's END), the
    pause menu's "Sichern, Ende", the save screen's slot and "Sichern"."""
    s.repeat(GO_ON, after, marks=("board", 1))
    s.repeat(STOP, 120)
    s.mark("pause")
    s.click(PAUSE["save_stop"], 100)
    s.mark("save_screen", 2500)
    if slot_no != 1:
        s.click(slot(slot_no), 100)
    s.click(SLOT_ACT, 1500)
    s.hold_computer(False)


def load(s, slot_no):
    s.click(MAIN_LOAD, 5000)  # the title gives way to the main menu by itself
    s.mark("load_screen", 2500)
    if slot_no != 1:
        s.click(slot(slot_no), 100)
    s.click(SLOT_ACT, 1000)
    s.hold_computer()


s = Script("""Four-ball Stableford over a few holes: one human and three computer golfers in two
pairs; after about 200 s the round is stopped and saved into slot 1 through the pause menu.""")
line_up(s, "fourball_stableford", [0, 1, 2, 3])
stop_and_save(s, 1, 200)
s.write("fourball-stableford")

s = Script("""Foursomes match over a few holes, then stopped without saving through the pause
menu ("Aufhören").""")
line_up(s, "foursomes_match", [0, 1, 2, 3])
s.repeat(GO_ON, 200, marks=("board", 1))
s.repeat(STOP, 120)
s.mark("pause")
s.click(PAUSE["stop"], 100)
s.mark("after", 4000)
s.write("foursomes-match")

s = Script("""Greensome medal: two pairs, the human's side chooses its drive on every hole
(the drive choice screen: the drive the screen proposes is taken with "FERTIG").""")
line_up(s, "greensome_medal", [0, 1, 2, 3])
for i in range(150):  # the boards' "Weiter" and the drive choice's "FERTIG" in turn
    s.mark(f"board{i:03d}", 1950)
    s.at(50, f"click {GO_ON[0]} {GO_ON[1]}")
    s.click(DRIVE_CHOSEN, 1000)
s.write("greensome-medal")

s = Script("""Skins for three golfers (one human, two computer golfers) over the whole round;
the board shows the money and halved holes carry their pot over.""")
line_up(s, "skins", [0, 1, 2])
for i in range(400):  # a board fades in for 1.5 s: a picture 3.5 s after each click
    s.click(GO_ON, 500)
    s.mark(f"board{i:03d}", 3500)
s.write("skins")

s = Script("""Tournament of two rounds for the human: after the first round (its last board
comes at about 1,000 s) the game is saved into slot 3 and stopped; tournament-resume.script
then continues it from the load screen, the program started again in between.""")
line_up(s, "tournament", [0], rounds_plus=1)
stop_and_save(s, 3, TOURNAMENT_ROUND_ONE)
s.write("tournament-save")

s = Script("""Tournament of two rounds, played through to find when its first round ends.""")
line_up(s, "tournament", [0], rounds_plus=1)
s.repeat(GO_ON, 2400, marks=("board", 1))
s.write("tournament-probe")

s = Script("""Tournament continued from slot 3 of the load screen, to the end of the round.""")
load(s, 3)
s.repeat(GO_ON, 1500, marks=("board", 1))
s.write("tournament-resume")

# The team cup: the human takes the first place of match 1 (group 0), which tees off first.
CUP_PLACE, CUP_HUMAN, CUP_START = (150, 315), (205, 156), (319, 380)
CUP_GO_ON, CUP_STOP, CUP_COUNTRIES = (443, 318), (40, 372), (197, 318)


def cup_line_up(s):
    s.click(TITLE, 2600)
    s.click(MAIN_TEAM)
    s.click(CUP_PLACE)
    s.click(CUP_HUMAN, 1000)
    s.mark("cup_team", 1000)
    s.click(CUP_START, 100)
    s.hold_computer()


s = Script("""Team cup: the human in match 1 (group 0); the first wave is group 0 on hole 1
alone. Its board by golfer and by country is looked at, then the game is stopped and saved
into slot 2 (cup-resume.script continues it).""")
cup_line_up(s)
s.repeat(CUP_STOP, 120, marks=("wave", 1))
s.mark("pause")
s.click(PAUSE["save_stop"], 100)
s.mark("save_screen", 2500)
s.click(slot(2), 100)
s.click(SLOT_ACT, 1500)
s.hold_computer(False)
s.write("cup-first-wave")

s = Script("""Team cup continued from slot 2: board 8 after the human's next hole (wave 1:
group 0 on hole 2, group 1 on hole 1), the switch to the countries and back, then stopped
and saved into slot 2 again so that the schedule can be read back.""")
load(s, 2)
s.repeat(CUP_COUNTRIES, 120, marks=("cup_board", 1))
s.mark("countries")
s.click(CUP_COUNTRIES, 100)
s.mark("golfers", 2500)
s.click(CUP_STOP, 100)
s.mark("pause", 2500)
s.click(PAUSE["save_stop"], 100)
s.click(slot(2), 2500)
s.click(SLOT_ACT, 1500)
s.hold_computer(False)
s.write("cup-resume")

# Practice: each exercise once from the practice menu; the hole ends by itself (the
# driving range through the shot screen's END and its menu).
PRACTICE = {"practice_hole_3": (543, 167), "approach_5": (575, 265), "chip_50": (60, 311),
            "chip_75": (92, 311), "chip_100": (124, 311), "chip_125": (156, 311),
            "chip_150": (60, 327), "chip_175": (92, 327), "chip_random": (140, 327)}
s = Script("""Every practice exercise once: a practice hole (hole 3), approach practice (hole
5), chipping from each distance and from a random one, then the driving range.""")
s.click(TITLE, 2600)
s.click(MAIN_PRACTICE)
s.mark("practice_menu", 2500)
for name, point in PRACTICE.items():
    s.click(point, 100)
    s.hold_computer()
    s.mark(name, 8000)
    s.at(80000, "key H up")
    s.lines.append(f"{s.t} key A up")
    s.lines.append(f"{s.t} key L up")
    s.mark(name + "_after", 100)
s.click((108, 244), 100)
s.hold_computer()
s.mark("range", 15000)
s.mark("range2", 15000)
s.write("practice")

s = Script("""Soak: a tournament of four rounds, the human (his strokes played by the computer)
and two computer golfers, through the menus to the last board (run it with the sanitizer
build, too).""")
line_up(s, "tournament", [0, 1, 2], rounds_plus=3)
s.repeat(GO_ON, 7000, marks=("soak", 100))
s.write("soak-tournament")

# Every other format once: its line-up, the start, two minutes of play and boards.
for fmt, players in [("stableford", [0, 1]), ("match", [0, 1]), ("one_club", [0, 1]),
                     ("fourball_medal", [0, 1, 2, 3]), ("fourball_match", [0, 1, 2, 3]),
                     ("foursomes_medal", [0, 1, 2, 3]), ("foursomes_stableford", [0, 1, 2, 3]),
                     ("greensome_match", [0, 1, 2, 3]), ("greensome_stableford", [0, 1, 2, 3])]:
    s = Script(f"""{fmt.replace('_', ' ')}: the line-up, the start and two minutes of play (the
boards' "Weiter" and the greensome drive choice's "FERTIG" clicked in turn).""")
    line_up(s, fmt, players)
    for i in range(40):
        s.click(GO_ON, 500)
        s.click(DRIVE_CHOSEN, 500)
        s.mark(f"board{i:03d}", 2000)
    s.write("smoke-" + fmt.replace("_", "-"))
