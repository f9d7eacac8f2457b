#!/usr/bin/env python3
"""Shoots every scene and every panel a child can open at 4:3, 16:9 and 20:9, and lays the shots out on one sheet
for each screen shape, so that the pictures and layouts can be looked at side by side.

    tools/contact_sheet.py OUT_DIR [NAME_PATTERN [REFERENCE.png]]

It drives build/playtest and montages with ImageMagick, which neither ./run nor ./test needs
(apt-get install --no-install-recommends imagemagick). A reference picture, when given, comes first on each sheet.
The sheets are OUT_DIR/sheet-4x3.png and so on.
"""
import json
import math
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
PLAYTEST = ROOT / "build" / "playtest"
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

    def __init__(self, folder, options):
        self.proc = subprocess.Popen(f"'{PLAYTEST}' --data '{folder}/data' {options} 2>'{folder}/log'", shell=True,
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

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


def main():
    out = pathlib.Path(sys.argv[1]).resolve()
    pattern = re.compile(sys.argv[2] if len(sys.argv) > 2 else ".")
    out.mkdir(parents=True, exist_ok=True)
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
            subprocess.run(["montage", "-label", "%t", *map(str, shots), "-geometry", "400x300>+6+6", "-tile", "5x",
                            "-title", shape, "-background", "#FFF8F0",
                            str(out / f"sheet-{shape}.png")], check=True)


if __name__ == "__main__":
    main()
