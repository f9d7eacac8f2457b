#!/usr/bin/env python3
"""Shoots every scene and every panel a child can open at 4:3, 16:9 and 20:9, and lays the shots out on one sheet
for each screen shape, so that the pictures and layouts can be looked at side by side.

    tools/contact_sheet.py OUT_DIR [NAME_PATTERN [REFERENCE.png]]
    tools/contact_sheet.py OUT_DIR --hair [CLIENT_PATTERN]

It drives build/playtest (or the one named by $PLAYTEST) and montages with ImageMagick, which neither ./run nor ./test
needs (apt-get install --no-install-recommends imagemagick). A reference picture, when given, comes first on each
sheet. The sheets are OUT_DIR/sheet-4x3.png and so on.

With --hair it plays a visit for each client at 16:9 instead, working the hair as a child would, and shoots every
state that a tool leaves: OUT_DIR/hair-CLIENT.png, with the single shots in OUT_DIR/hair/CLIENT/.
"""
import concurrent.futures
import json
import math
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
PLAYTEST = pathlib.Path(os.environ.get("PLAYTEST", ROOT / "build" / "playtest"))
SIZES = {"4x3": "1024x768", "16x9": "1280x720", "20x9": "1600x720"}

# A visit that has been played before, so that no first-play hint covers a panel.
PLAYED = {"GameFinished": 1, "InSalonInstrumentFinished": 1, "FirstThreeInRow": 1, "CoinsCount": 20}

# Name, options, settings, script. `shot` in a script takes the picture.
PANELS = [
    ("MainMenu-settings", "--scene MainMenu", {}, "until MainMenu\nwait 1\ntap SettingsButton\nwait 0.8\nshot"),
    ("MainMenu-quit", "--scene MainMenu", {}, "until MainMenu\nwait 1\nback\nwait 0.8\nshot"),
    ("ChooseAClient-pause", "--scene ChooseAClient", PLAYED,
     "until ChooseAClient\nwait 1\ntap Canvas/Controls/PauseButton\nwait 0.8\nshot"),
    ("ChooseAClient-freecoins", "--scene ChooseAClient", PLAYED,
     "until ChooseAClient\nwait 1\ntap Canvas/Controls/Coins\nwait 6.5\nshot"),
    ("Looks-right", "--scene InSalonInstrumentSkins", PLAYED,
     "until InSalonInstrumentSkins\nwait 1\ntap ScissorsSlot\nwait 1.2\nshot"),
    ("Looks-left", "--scene InSalonInstrumentSkins", PLAYED,
     "until InSalonInstrumentSkins\nwait 1\ntap ScrollRight\nwait 0.5\ntap ScrollRight\nwait 0.5\n"
     "tap ScrollRight\nwait 0.5\ntap ShaverSlot\nwait 1.2\nshot"),
]
for button in ["HeadButton", "GlassesButton", "NeckButton"]:
    PANELS.append((f"InSalon-{button}", "--scene InSalon", PLAYED,
                   f"until InSalon\nwait 2.5\ntap {button}\nwait 1.2\nshot"))
for button in ["HeadButton", "GlassesButton", "NeckButton", "ShoesButton", "DressButton"]:
    # The fitting room needs a client, who comes from the salon in a cape.
    PANELS.append((f"DesignerScene-{button}", "--scene InSalon", PLAYED,
                   "until InSalon\nwait 1.1\ndrag HangingCape to CHEST\nwait 1.1\ntap Next\nuntil DesignerScene\n"
                   f"wait 1.5\ntap {button}\nwait 1.2\nshot"))


def scenes():
    for path in sorted((ROOT / "content" / "scenes").rglob("*.yaml")):
        yield path.stem


class Game:
    """One playtest, spoken to a command at a time."""

    def __init__(self, folder, options, env=None):
        self.proc = subprocess.Popen(f"'{PLAYTEST}' --data '{folder}/data' {options} 2>'{folder}/log'", shell=True,
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                     env=dict(os.environ, **(env or {})))

    def say(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        return json.loads(answer) if answer else {"error": "gone"}

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def fresh(folder, settings):
    data = folder / "data"
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    (data / "settings.json").write_text(json.dumps(settings))


def play(folder, options, settings, script, shot):
    width, height = map(int, options.rsplit(" ", 1)[1].split("x"))
    script = script.replace("CHEST", f"{width // 2} {height * 25 // 36}")
    fresh(folder, settings)
    game = Game(folder, options)
    for line in script.splitlines():
        answer = game.say(f"shot {shot}" if line == "shot" else line)
        if "error" in answer:
            print(f"  {line}: {answer['error']}", file=sys.stderr)
            break
    game.close()


def candies(dump):
    found = []
    for item in dump.get("objects", []):
        path = item["path"]
        if path.startswith("Candies/") and "/" not in path[8:]:
            found.append((item["tag"], item["at"][0], item["at"][1]))
    return found


def candy_win(folder, size, shot):
    """Plays a level of five pairs by finger, and shoots the prize once the last pair is linked."""
    fresh(folder, {"CountPairsCandy": 5, "FirstThreeInRow": 1, "CoinsCount": 0})
    game = Game(folder, f"--scene MatchThree --seed 2 --size {size}")
    game.say("until MatchThree")
    game.say("wait 5")
    for _ in range(200):
        dump = game.say("dump")
        if dump.get("loading"):
            break
        left = candies(dump)
        if not left:
            game.say("wait 0.3")
            continue
        pairs = sorted(((a, b) for i, a in enumerate(left) for b in left[i + 1:] if a[0] == b[0]),
                       key=lambda p: math.hypot(p[0][1] - p[1][1], p[0][2] - p[1][2]))
        linked = False
        for a, b in pairs[:4]:
            game.say(f"down {a[1]} {a[2]}")
            game.say(f"move {b[1]} {b[2]}")
            game.say("up")
            game.say("wait 0.6")
            now = candies(game.say("dump"))
            if len(now) != len(left):
                linked = True
                if not now:
                    game.say("wait 1.4")
                    game.say(f"shot {shot}")
                    game.close()
                    return
                break
        if not linked:
            game.say("tap Canvas/mix")
            game.say("wait 2.3")
    print("  the candy level was not won", file=sys.stderr)
    game.close()


CLIENTS = ["DogBoy", "GirafeGirl", "PandaBoy", "CatGirl", "HippoBoy", "HrinoGirl", "RaccoonBoy", "GirafeBoy",
           "PandaGirl", "HrinoBoy"]
COLOURS = ["red", "magenta", "orange", "yellow", "green", "blue", "darkBlue", "violet", "brown", "black", "white"]
LEFT, RIGHT = "Tools/Cabinets/LeftCabinet/{}/Picture", "Tools/Cabinets/RightCabinet/{}/Picture"
POTS = "Tools/Cabinets/ColourPanel/Pots/{}"
BRUSH = "Tools/Cabinets/ColourPanel/Dip/PaintBrush"
# Growth takes a small share of what is left on every touch, so the balm goes round the head until the hair is
# nearly at its longest.
LONGEST, MOST_ROUNDS = 1.3, 40


class Visit:
    """A client in the salon chair, in a cape, worked tool by tool."""

    def __init__(self, folder, client):
        fresh(folder, dict(PLAYED, CurrentClient=client))
        self.client = client
        # No card of the ads' stand-in comes between the salon and the fitting room.
        self.game = Game(folder, "--scene OutSalon --size 1280x720", env={"ADS_STAND_IN": "off"})
        for line in ["until OutSalon", "until InSalonInstrumentSkins 60", "wait 1", "tap Canvas/TopBar/Next",
                     "until InSalon", "wait 1.1", "drag HangingCape to 640 500", "wait 2"]:
            self.say(line)

    def say(self, command):
        answer = self.game.say(command)
        if "error" in answer:
            print(f"  {self.client}: {command}: {answer['error']}", file=sys.stderr)
        return answer

    def curls(self):
        """The middle of every curl on the client, from the top of the head down."""
        dump = self.say("dump")
        found = [o for o in dump.get("objects", []) if o["tag"] == "Hair" and o["path"].startswith(self.client)]
        return sorted(found, key=lambda o: (round(o["at"][1] / 40), o["at"][0]))

    def lengths(self):
        return sorted(curl["scale"][1] for curl in self.curls())

    def stroke(self, tool, points, step=12):
        """Takes the tool from its place along the points, a finger's frame at a time, and lets go."""
        self.say(f"down {tool}")
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            count = max(1, int(math.hypot(bx - ax, by - ay) / step))
            for k in range(1, count + 1):
                self.say(f"move {ax + (bx - ax) * k / count:.0f} {ay + (by - ay) * k / count:.0f}")
        self.say("up")

    def over_curls(self, tool, rounds=1):
        for _ in range(rounds):
            self.stroke(tool, [tuple(curl["at"]) for curl in self.curls()])

    def head(self):
        dump = self.say("dump")
        for item in dump.get("objects", []):
            if item["path"] == f"{self.client}/Skull/Golova":
                return item["at"]
        return [640, 330]

    def shot(self, path):
        self.say("wait 0.6")
        self.say(f"shot {path}")


def hair_states(visit):
    """Yields the name of each state once the hair is in it."""
    x, y = visit.head()
    top = y - 300
    yield "1 as it comes"
    for style in ["2", "3"]:
        visit.say(f"tap {RIGHT.format('elixir')}")
        visit.say("wait 2.5")
        yield f"{style} as it comes"
    visit.say(f"tap {RIGHT.format('elixir')}")
    visit.say("wait 2.5")
    visit.over_curls(LEFT.format("shampoo"), rounds=2)
    yield "foamed"
    visit.stroke(LEFT.format("shower"), [(x - 320, top), (x + 320, top), (x - 320, top)], step=8)
    visit.say("wait 1.5")
    yield "washed"
    visit.over_curls(LEFT.format("towel"))
    yield "towelled"
    visit.stroke(LEFT.format("dryer"), [(x - 380, y + 40), (x - 200, top), (x + 200, top), (x + 380, y + 40)], step=6)
    yield "dried"
    visit.stroke(LEFT.format("comb"), [(x - 260, top + 60), (x + 260, top + 60), (x + 260, y), (x - 260, y)], step=30)
    yield "combed"
    visit.say(f"tap {RIGHT.format('brush')}")
    visit.say("wait 1.2")
    for colour in COLOURS:
        visit.say(f"tap {POTS.format(colour)}")
        visit.say("wait 0.3")
        visit.over_curls(BRUSH)
        yield colour
    visit.say("tap Tools/Cabinets/ColourPanel/ClosePaints")
    visit.say("wait 1")
    visit.over_curls(LEFT.format("scissors"), rounds=2)
    yield "cut short"
    visit.over_curls(RIGHT.format("shaver"))
    yield "shaved"
    for _ in range(MOST_ROUNDS):
        lengths = visit.lengths()
        if not lengths or lengths[len(lengths) // 4] >= LONGEST:
            break
        visit.over_curls(RIGHT.format("balm"))
    yield "grown to the longest"
    visit.over_curls(RIGHT.format("curler"))
    yield "curled"
    visit.over_curls(RIGHT.format("straightener"))
    yield "straightened"
    visit.say("tap HeadButton")
    visit.say("wait 1.2")
    panel = [o for o in visit.say("dump").get("objects", [])
             if "AccessoryController" in o["components"] and o["components"].get("Image", {}).get("enabled", True)]
    if panel:
        item = min(panel, key=lambda o: o["at"][1])
        visit.say(f"drag {item['at'][0]:.0f} {item['at'][1]:.0f} to {x:.0f} {y - 120:.0f}")
    yield "under a hat"
    visit.say("tap Next")
    visit.say("until DesignerScene")
    visit.say("wait 2")
    yield "fitting room"
    visit.say("wait 8")
    visit.say("tap Next")
    visit.say("until OutSalon")
    visit.say("wait 4")
    yield "reception"
    visit.say("until OutInStreet2 90")
    visit.say("wait 6")
    yield "street"


def hair_sheet(out, client):
    shots = out / "hair" / client
    shots.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        visit = Visit(pathlib.Path(scratch), client)
        taken = []
        for state in hair_states(visit):
            shot = shots / f"{len(taken) + 1:02d} {state}.png"
            visit.shot(shot)
            taken.append(shot)
        visit.game.close()
    taken = [s for s in taken if s.exists()]
    subprocess.run(["montage", "-font", "DejaVu-Sans", "-label", "%t", *map(str, taken), "-geometry", "400x225>+4+4",
                    "-tile", "6x", "-title", client, "-background", "#FFF8F0", str(out / f"hair-{client}.png")],
                   check=True)
    return client


def hair_main(out, pattern):
    chosen = [client for client in CLIENTS if pattern.search(client)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=5) as pool:
        for client in pool.map(lambda client: hair_sheet(out, client), chosen):
            print(f"hair {client}", file=sys.stderr)


def main():
    out = pathlib.Path(sys.argv[1]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    if len(sys.argv) > 2 and sys.argv[2] == "--hair":
        return hair_main(out, re.compile(sys.argv[3] if len(sys.argv) > 3 else "."))
    pattern = re.compile(sys.argv[2] if len(sys.argv) > 2 else ".")
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        for shape, size in SIZES.items():
            shots = []
            jobs = [(name, f"--scene {name}", {}, f"until {name}\nwait 3\nshot") for name in scenes()] + PANELS
            for name, options, settings, script in jobs:
                if not pattern.search(name):
                    continue
                shot = out / shape / f"{name}.png"
                shot.parent.mkdir(exist_ok=True)
                print(f"{shape} {name}", file=sys.stderr)
                play(folder, f"{options} --size {size}", settings, script, shot)
                shots.append(shot)
            if pattern.search("MatchThree-win"):
                shot = out / shape / "MatchThree-win.png"
                print(f"{shape} MatchThree-win", file=sys.stderr)
                candy_win(folder, size, shot)
                shots.append(shot)
            shots = [s for s in shots if s.exists()]
            if len(sys.argv) > 3 and pathlib.Path(sys.argv[3]).exists():
                shots.insert(0, pathlib.Path(sys.argv[3]))
            subprocess.run(["montage", "-font", "DejaVu-Sans", "-label", "%t", *map(str, shots), "-geometry",
                            "400x300>+6+6", "-tile", "5x",
                            "-title", shape, "-background", "#FFF8F0",
                            str(out / f"sheet-{shape}.png")], check=True)


if __name__ == "__main__":
    main()
