#!/usr/bin/env python3
"""Plays the real game in a window as a new player does, with the mouse alone, and checks what it sees.

From an empty data folder: the story, two whole visits (one ended at the fitting room's finish, one at its cash desk),
the candy game reached through the waiting room's free-coins panel and won, and a cape bought with the coins. Then the
game is asked to quit the way a desktop does, started again on the same folder, and must still know the player.

The mouse is driven with xdotool and the screen read with ImageMagick. The game's log tells which scene is on; the
coins and the purchase are read back from its settings file; every scene's picture must not be blank.

    tools/window_play.py [--game build/hair-salon] [--data DIR] [--shots DIR] [--seed 1] [--menu-only | --one-visit]
                         [--display :N]

With --menu-only it only starts the game, sees the main menu on screen and quits; with --one-visit it plays up to the
first visit's coins, and quits. It plays on a virtual display of its
own (Xvfb, 1280x720), unless --display names one of that size without a window manager. It exits non-zero at the first
step that does not hold.
"""

import argparse
import colorsys
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1280, 720
# How long a new scene's fade takes to let touches through.
SETTLE = 1.6
SCENE_LINE = re.compile(r"^\[info\] Scene (\S+) loaded$")
FAULT_LINE = re.compile(r"^\[(error|exception)\]")

# Where things are on a 1280x720 screen.
PLAY, STORY_SKIP = (640, 480), (1190, 630)
SEAT = (798, 300)
CASE_CAPE, CASE_SCISSORS, FIRST_LOOK, SECOND_LOOK = (360, 560), (500, 560), (1186, 374), (1186, 297)
NEXT, HOME = (1212, 60), (68, 60)
HANGING_CAPE, CHEST = (260, 440), (640, 500)
SHAMPOO, SHOWER, TOWEL, DRYER, COMB, SCISSORS = (94, 214), (230, 214), (94, 382), (230, 382), (94, 550), (230, 550)
CURLER, GROWTH, BRUSH, RED_POT = (1050, 382), (1185, 220), (1050, 550), (1033, 197)
HEAD_BUTTON_SALON, PIRATE_HAT, SCALP = (524, 662), (97, 600), (640, 230)
HEAD_BUTTON_FITTING, COWBOY_HAT = (75, 262), (897, 278)
FINISH, CASH_DESK = (1212, 178), (1212, 540)
COINS_WAITING_ROOM, CANDY_OFFER = (1160, 55), (480, 370)
CANDY_JAR, SHUFFLE = (446, 70, 404, 530), (1180, 470)
# Pixels between the middles of two parts of one candy, and of two candies that touch.
SAME_CANDY, NEIGHBOURS = 58, 126


class Failed(Exception):
    pass


class Screen:
    """The virtual display and the mouse on it."""

    def __init__(self, shots, display):
        self.shots = shots
        self.server = None
        os.environ["DISPLAY"] = display or ""
        if not display:
            read, write = os.pipe()
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
                pass_fds=[write], stderr=subprocess.DEVNULL)
            os.close(write)
            with os.fdopen(read) as numbers:
                number = numbers.readline().strip()
            if not number:
                raise Failed("the virtual display did not start")
            os.environ["DISPLAY"] = ":" + number
        self.count = 0

    def close(self):
        if self.server:
            self.server.terminate()
            self.server.wait()

    @staticmethod
    def mouse(*args):
        subprocess.run(["xdotool", *map(str, args)], check=True)

    def tap(self, at):
        self.mouse("mousemove", *at)
        time.sleep(0.05)
        self.mouse("mousedown", 1)
        time.sleep(0.08)
        self.mouse("mouseup", 1)

    def drag(self, path, pause=0.02):
        """Presses at the first point, moves through the others in small steps, and lets go at the last."""
        moves = ["mousemove", *path[0], "sleep", 0.05, "mousedown", 1]
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            steps = max(1, int(max(abs(x1 - x0), abs(y1 - y0)) / 24))
            for i in range(1, steps + 1):
                moves += ["mousemove", x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps, "sleep", pause]
        self.mouse(*moves, "sleep", 0.08, "mouseup", 1)

    def shot(self, name):
        self.count += 1
        path = os.path.join(self.shots, f"{self.count:02}-{name}.png")
        subprocess.run(["import", "-window", "root", path], check=True)
        return path


def spread(path):
    """The standard deviation of the picture's grey levels, from 0 to 1: a blank screen has none."""
    out = subprocess.run(["convert", path, "-colorspace", "Gray", "-format", "%[fx:standard_deviation]", "info:"],
                         capture_output=True, text=True, check=True).stdout
    return float(out)


def pixels(path, box, every=1):
    """The colours of a region, as a width, a height and bytes of red, green and blue."""
    x, y, w, h = box
    ppm = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-sample", f"{100 // every}%",
                          "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    _, dims, _, data = ppm.split(b"\n", 3)
    width, height = map(int, dims.split())
    return width, height, data


def share_of(path, box, wanted):
    """Which share of a region's pixels a test on (hue, saturation, value) accepts."""
    width, height, data = pixels(path, box)
    hits = 0
    for i in range(width * height):
        r, g, b = data[3 * i:3 * i + 3]
        if wanted(*colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)):
            hits += 1
    return hits / (width * height)


def shows_the_menu(path):
    """The menu's big green play button in the middle, and a sky above."""
    green = share_of(path, (590, 430, 100, 100), lambda h, s, v: 0.22 < h < 0.42 and s > 0.4 and v > 0.4)
    sky = share_of(path, (0, 0, WIDTH, 60), lambda h, s, v: 0.5 < h < 0.7 and v > 0.6)
    return green > 0.15 and sky > 0.2


class Game:
    """One run of the game in the window, followed through its log."""

    def __init__(self, program, data, seed, log):
        self.log_path = log
        self.read = 0
        self.scene = None
        with open(log, "w") as out:
            self.process = subprocess.Popen([program, "--platform", "linux", "--network", "none", "--data", data,
                                             "--seed", str(seed)], stderr=out, stdout=subprocess.DEVNULL)

    def lines(self):
        with open(self.log_path, errors="replace") as log:
            return log.read().splitlines()

    def news(self):
        """The scenes loaded since the last look."""
        lines = self.lines()
        loaded = [m.group(1) for m in map(SCENE_LINE.match, lines[self.read:]) if m]
        self.read = len(lines)
        if loaded:
            self.scene = loaded[-1]
        return loaded

    def until(self, scene, seconds=60):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if scene in self.news():
                time.sleep(SETTLE)
                self.news()
                return
            if self.process.poll() is not None:
                raise Failed(f"the game ended while waiting for {scene}")
            time.sleep(0.2)
        raise Failed(f"{scene} did not come within {seconds} s; the last scene was {self.scene}")

    def quit(self):
        """Asks the game to quit as a desktop does, and says how it ended."""
        self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failed("the game did not quit when asked")

    def faults(self):
        return [line for line in self.lines() if FAULT_LINE.match(line)]


class Player:
    def __init__(self, screen, data):
        self.screen = screen
        self.data = data
        self.game = None

    def look(self, name):
        """A picture of the screen, which must show something."""
        path = self.screen.shot(name)
        if spread(path) < 0.05:
            raise Failed(f"the screen is blank at {name} ({path})")
        return path

    def tap_into(self, at, scene, tries=3, seconds=6):
        """Taps a control that leads to a scene, and again, as a child would, while no scene comes."""
        for _ in range(tries):
            self.screen.tap(at)
            deadline = time.monotonic() + seconds
            while time.monotonic() < deadline:
                loaded = self.game.news()
                if scene in loaded:
                    time.sleep(SETTLE)
                    self.game.news()
                    return
                if loaded:
                    return self.game.until(scene)
                time.sleep(0.2)
        raise Failed(f"tapping {at} never led to {scene}; the scene is {self.game.scene}")

    def store(self):
        """What the game has saved; nothing before its first save."""
        try:
            with open(os.path.join(self.data, "settings.json")) as settings:
                return json.load(settings)
        except FileNotFoundError:
            return {}

    def expect_coins(self, count, seconds=5):
        deadline = time.monotonic() + seconds
        while True:
            coins = self.store().get("CoinsCount")
            if coins == count:
                print(f"  {count} coins")
                return
            if time.monotonic() > deadline:
                raise Failed(f"{coins} coins where {count} were due")
            time.sleep(0.3)

    def scrub(self, tool, rows=3):
        """Picks a tool up and works it back and forth over the hair."""
        path = [tool, (640, 200)]
        for row in range(rows):
            path += [(420, 130 + 40 * row), (860, 150 + 40 * row)]
        self.screen.drag(path)
        time.sleep(0.8)

    # The journey, scene by scene.

    def start(self, seed, log):
        self.game = Game(self.args.game, self.data, seed, log)
        self.game.until("MainMenu")
        path = self.look("menu")
        if not shows_the_menu(path):
            raise Failed(f"the main menu is not on screen ({path})")

    def first_run_to_the_waiting_room(self):
        self.tap_into(PLAY, "ShowQueueInSalon")
        self.look("story")
        self.tap_into(STORY_SKIP, "ChooseAClient")
        self.look("waiting-room")

    def pick_a_look(self, slot, look, name, settle):
        """Seats the waiting client, opens a tool's looks in the case and taps one of them."""
        self.tap_into(SEAT, "InSalonInstrumentSkins", seconds=12)
        self.screen.tap(slot)
        time.sleep(1.2)
        self.screen.tap(look)
        time.sleep(settle)
        self.look(name)

    def choose_a_client_and_a_look(self, slot, look):
        self.pick_a_look(slot, look, "looks", settle=1.5)
        self.tap_into(NEXT, "InSalon")
        self.screen.drag([HANGING_CAPE, CHEST])
        time.sleep(1.5)

    def first_visit(self):
        print("The first visit: a cut, growth and red paint, a hat, and the fitting room's finish")
        self.choose_a_client_and_a_look(CASE_CAPE, FIRST_LOOK)
        for tool in (SCISSORS, GROWTH):
            self.scrub(tool)
        self.screen.tap(BRUSH)
        time.sleep(1.3)
        self.screen.tap(RED_POT)
        time.sleep(1.5)
        self.scrub(BRUSH)
        self.look("salon")
        self.tap_into(NEXT, "DesignerScene")
        self.screen.tap(HEAD_BUTTON_FITTING)
        time.sleep(1.5)
        self.screen.tap(COWBOY_HAT)
        time.sleep(1.5)
        self.look("fitting-room")
        self.tap_into(FINISH, "OutSalon", seconds=10)
        self.look("reception")
        # The reward flies to the coin display in the reception.
        self.expect_coins(3, seconds=10)

    def second_visit(self):
        print("The second visit: washed, dried, combed and curled, a hat in the salon, and the cash desk")
        self.choose_a_client_and_a_look(CASE_SCISSORS, FIRST_LOOK)
        for tool in (SHAMPOO, SHOWER, TOWEL, DRYER, COMB, CURLER):
            self.scrub(tool)
        self.screen.tap(HEAD_BUTTON_SALON)
        time.sleep(1.3)
        self.screen.drag([PIRATE_HAT, SCALP])
        time.sleep(1.2)
        self.look("salon")
        self.tap_into(NEXT, "DesignerScene")
        self.tap_into(CASH_DESK, "ChooseAClient")
        self.look("walk-past")
        self.through_a_street()
        self.expect_coins(6)

    def through_a_street(self):
        deadline = time.monotonic() + 40
        while not {"OutInStreet", "OutInStreet2"} & set(self.game.news()):
            if time.monotonic() > deadline:
                raise Failed(f"no street came; the last scene was {self.game.scene}")
            time.sleep(0.2)
        time.sleep(SETTLE)
        self.look("street")
        self.tap_into(STORY_SKIP, "ChooseAClient")

    def candy_level(self):
        print("The candy game, from the waiting room's coins")
        self.screen.tap(COINS_WAITING_ROOM)
        # The offers come in one after another.
        time.sleep(6.5)
        self.look("free-coins")
        self.tap_into(CANDY_OFFER, "MatchThree")
        time.sleep(2)
        self.look("candy")
        chance = random.Random(self.args.seed)
        tried = set()
        for attempt in range(1, 200):
            if "ChooseAClient" in self.game.news():
                print(f"  won after {attempt - 1} slides")
                time.sleep(SETTLE)
                self.expect_coins(9)
                return
            if attempt % 25 == 0:
                self.screen.tap(SHUFFLE)
                time.sleep(2.5)
                tried.clear()
                continue
            slide = pick_a_pair(self.screen.shot("jar"), chance, tried)
            if slide:
                self.screen.drag(list(slide), pause=0.02)
            time.sleep(0.7)
        raise Failed("the candy level was not won")

    def purchase(self):
        print("A cape bought with six coins")
        self.pick_a_look(CASE_CAPE, SECOND_LOOK, "bought", settle=2)
        self.expect_coins(3)
        bought = [key for key, value in self.store().items() if key.startswith("Cape") and value == 1]
        if not bought:
            raise Failed("no cape was bought")
        print(f"  bought {bought[0]}")
        return bought[0]

    def quit(self):
        status = self.game.quit()
        faults = self.game.faults()
        if status != 0 or faults:
            raise Failed(f"the game left with {status}: " + "; ".join(faults))

    def again(self, bought, log):
        print("Started again on the same data folder")
        self.start(self.args.seed + 1, log)
        # The story has been seen: play leads to the waiting room at once.
        self.tap_into(PLAY, "ChooseAClient")
        self.look("waiting-room-again")
        self.expect_coins(3)
        if self.store().get(bought) != 1:
            raise Failed(f"{bought} was lost")
        self.quit()


# The candy game, by eye: a slide from a candy to a neighbour of the same colour.

def candy_colours(path):
    width, height, data = pixels(path, CANDY_JAR, every=2)
    colours = {}
    for j in range(height):
        for i in range(width):
            r, g, b = data[3 * (j * width + i):3 * (j * width + i) + 3]
            h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
            # The jar's white and its pale blues are no candy; grey and dark candies are.
            if (v > 0.8 and s < 0.25) or (0.5 < h < 0.58 and s > 0.25 and v > 0.75):
                continue
            colours[(i, j)] = (r, g, b)
    return colours


def alike(a, b, reach=18):
    return sum((x - y) ** 2 for x, y in zip(a, b)) < reach * reach


def candies(path):
    """The middle and colour of each patch of one colour big enough to be the body of a candy."""
    colours = candy_colours(path)
    # Points inside a patch of one colour: not an outline, an eye or a highlight.
    solid = {p: c for p, c in colours.items()
             if all(alike(colours.get((p[0] + di, p[1] + dj), (999, 0, 0)), c, 20)
                    for di in (-1, 0, 1) for dj in (-1, 0, 1))}
    found, seen = [], set()
    for start in solid:
        if start in seen:
            continue
        seen.add(start)
        patch, todo = [], [start]
        while todo:
            x, y = todo.pop()
            patch.append((x, y))
            for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if q in solid and q not in seen and alike(solid[q], solid[x, y], 12):
                    seen.add(q)
                    todo.append(q)
        if len(patch) >= 8:
            middle = (sum(x for x, _ in patch) / len(patch), sum(y for _, y in patch) / len(patch))
            found.append(((CANDY_JAR[0] + 2 * middle[0], CANDY_JAR[1] + 2 * middle[1]), solid[start]))
    # A face splits a candy's body in two; halves of one colour that close together are one candy.
    merged = []
    for at, colour in found:
        for i, (other, kind) in enumerate(merged):
            if alike(colour, kind, 24) and distance(at, other) < SAME_CANDY:
                merged[i] = (((at[0] + other[0]) / 2, (at[1] + other[1]) / 2), kind)
                break
        else:
            merged.append((at, colour))
    return merged


def distance(a, b):
    return ((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2) ** 0.5


def pick_a_pair(path, chance, tried):
    """Two neighbouring candies of one colour, one of the closest few such pairs not tried yet."""
    seen = candies(path)
    pairs = []
    for i, (a, colour) in enumerate(seen):
        for b, other in seen[i + 1:]:
            apart = distance(a, b)
            slide = ((int(a[0]), int(a[1])), (int(b[0]), int(b[1])))
            if apart < NEIGHBOURS and alike(colour, other, 24) and spot(slide) not in tried:
                pairs.append((apart, slide))
    if not pairs:
        return None
    _, slide = chance.choice(sorted(pairs)[:3])
    tried.add(spot(slide))
    return list(slide)


def spot(slide):
    """Slides between the same two candies, give or take a few pixels."""
    return tuple(v // 16 for point in slide for v in point)

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/hair-salon")
    parser.add_argument("--data", help="an empty or missing folder (default: a new one)")
    parser.add_argument("--shots", help="where the pictures go (default: a new folder, removed when all is well)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--menu-only", action="store_true", help="start, see the main menu, and quit")
    parser.add_argument("--one-visit", action="store_true", help="play the story and the first visit, and quit")
    parser.add_argument("--display", help="a display to play on instead of a new virtual one")
    args = parser.parse_args()
    for tool in ("xdotool", "import", "convert"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (xdotool, imagemagick)")
    work = tempfile.mkdtemp(prefix="window-play-")
    data = args.data or os.path.join(work, "data")
    shots = args.shots or os.path.join(work, "shots")
    if os.path.exists(data) and os.listdir(data):
        sys.exit(f"{data} is not empty: the play starts from a fresh install")
    os.makedirs(shots, exist_ok=True)
    screen = Screen(shots, args.display)
    player = Player(screen, data)
    player.args = args
    started = time.monotonic()
    # Stopped from outside, the script still takes the game and its display with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        play(player, args, work)
    except Failed as problem:
        print(f"FAILED: {problem}\nThe logs and pictures are in {work}", file=sys.stderr)
        sys.exit(1)
    finally:
        if player.game and player.game.process.poll() is None:
            player.game.process.kill()
        screen.close()
    print(f"Done in {time.monotonic() - started:.0f} s")
    if not args.shots:
        shutil.rmtree(work)


def play(player, args, work):
    player.start(args.seed, os.path.join(work, "first.log"))
    if args.menu_only:
        player.quit()
        print("The game showed its main menu in a window and quit cleanly")
        return
    print("A fresh install: the menu, the story and the waiting room")
    player.first_run_to_the_waiting_room()
    player.first_visit()
    if args.one_visit:
        return player.quit()
    player.through_a_street()
    player.second_visit()
    player.candy_level()
    bought = player.purchase()
    player.quit()
    player.again(bought, os.path.join(work, "second.log"))

if __name__ == "__main__":
    main()
