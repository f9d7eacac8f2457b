#!/usr/bin/env python3
"""Lets a toddler loose on the game, many times over, and checks what is left.

Each run is one playtest process with its own data folder: COUNT random events in chunks, a dump after each chunk,
and at the end the way back to the main menu as a child would find it (back keys, the pause button, the home
button). A run fails when the game logs a fault, playtest exits badly, or the menu cannot be reached.

    tools/monkey.py [--playtest build/playtest] [--jobs 6] [--seeds 1-20] [--platforms all] [--events 8500]
                    [--chunk 500] [--work DIR]
"""

import argparse
import concurrent.futures
import json
import math
import os
import subprocess
import sys
import tempfile

PLATFORMS = ["android", "ios", "linux", "windows", "macos", "editor"]
# Children tap twice: the loader refusing a second switch is not a fault. In the editor, the sound pools tell the
# developer when they grow past fifteen streams; the candy jar's clinks do that on purpose.
HARMLESS = {"": ["There is still a transition to the scene"], "editor": ["sound streams are created for"]}


class Game:
    """One playtest process, spoken to a line at a time."""

    def __init__(self, playtest, platform, seed, data, log):
        self.process = subprocess.Popen(
            [playtest, "--platform", platform, "--seed", str(seed), "--data", data],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise RuntimeError(f"the game ended at \"{line}\"")
        return json.loads(answer)

    def finish(self):
        self.process.stdin.close()
        self.process.stdout.read()
        return self.process.wait()


def on_screen(item):
    x, y = item["at"]
    return x >= 0 and y >= 0


def find(dump, component):
    return [item for item in dump["objects"] if component in item["components"] and on_screen(item)]


def candies(dump):
    return [(item["tag"], item["at"]) for item in dump["objects"]
            if item["path"].startswith("Candies/") and item["path"].count("/") == 1]


def win_candy_level(game, turns=400):
    """The candy machine is left only by a win: slide from a candy to the nearest of its kind, shuffle when stuck."""
    for _ in range(turns):
        dump = game.send("dump")
        if dump["scene"] != "MatchThree" or dump["loading"]:
            return
        here = candies(dump)
        if not here:
            game.send("wait 0.3")
            continue
        pairs = sorted(((a, b) for i, a in enumerate(here) for b in here[i + 1:] if a[0] == b[0]),
                       key=lambda pair: math.dist(pair[0][1], pair[1][1]))
        linked = False
        for (_, (ax, ay)), (_, (bx, by)) in pairs[:4]:
            for step in (f"down {ax} {ay}", f"move {bx} {by}", "up", "wait 0.6"):
                game.send(step)
            if len(candies(game.send("dump"))) != len(here):
                linked = True
                break
        if not linked:
            game.send("tap Canvas/mix")
            game.send("wait 2.3")


def reach_menu(game, tries=40):
    """What a child does to get home: close what is open, then press the home button. Answers the steps taken."""
    steps = []
    for attempt in range(tries):
        dump = game.send("dump")
        if dump["scene"] == "MainMenu" and not dump["loading"]:
            return steps, dump
        if dump["scene"] == "MatchThree" and not dump["loading"]:
            win_candy_level(game)
            steps.append("win the candy level")
            continue
        homes = [f"tap {item['path']}" for item in find(dump, "GoToMenuFixer")]
        pauses = [f"tap {item['path']}" for item in find(dump, "PauseToggleButton")]
        # The home button first, else the pause button that shows one; a back key when the same tap did nothing,
        # since an ad or a panel may cover the buttons.
        last = steps[-1] if steps else None
        if homes and last != homes[0]:
            step = homes[0]
        elif pauses and last != pauses[0] and not homes:
            step = pauses[0]
        else:
            step = "back"
        answer = game.send(step)
        if "error" in answer:
            answer = game.send("back")
            step = "back"
        steps.append(step)
        game.send("wait 2")
    raise RuntimeError(f"the menu is out of reach: still in {dump['scene']} after {' / '.join(steps[-8:])}")


def faults(errors, platform):
    harmless = HARMLESS[""] + HARMLESS.get(platform, [])
    return [line for line in errors if not any(text in line for text in harmless)]


def run(arguments, platform, seed):
    data = os.path.join(arguments.work, f"{platform}-{seed}")
    os.makedirs(data, exist_ok=True)
    log_path = os.path.join(arguments.work, f"{platform}-{seed}.log")
    with open(log_path, "w") as log:
        game = Game(arguments.playtest, platform, seed, data, log)
        problem, done, tolerated = None, 0, False
        try:
            while done < arguments.events and not problem:
                count = min(arguments.chunk, arguments.events - done)
                answer = game.send(f"monkey {count}")
                done += count
                if "error" in answer:
                    problem = answer["error"]
                    break
                dump = game.send("dump")
                if faults(dump["errors"], platform):
                    problem = faults(dump["errors"], platform)[0]
            if not problem:
                reach_menu(game)
                errors = game.send("dump")["errors"]
                tolerated = len(errors) > 0 and not faults(errors, platform)
        except (RuntimeError, ValueError, BrokenPipeError) as error:
            problem = str(error)
        code = game.finish() if game.process.poll() is None else game.process.returncode
    # playtest exits with 1 after any error line, also a harmless one.
    if not problem and code != 0 and not (code == 1 and tolerated):
        problem = f"playtest exited with {code}"
    return platform, seed, done, problem, log_path


def seeds(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default="build/playtest")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seeds", type=seeds, default=seeds("1-20"))
    parser.add_argument("--platforms", default="all")
    parser.add_argument("--events", type=int, default=8500)
    parser.add_argument("--chunk", type=int, default=500)
    parser.add_argument("--work", default=None)
    arguments = parser.parse_args()
    arguments.work = arguments.work or tempfile.mkdtemp(prefix="monkey-")
    platforms = PLATFORMS if arguments.platforms == "all" else arguments.platforms.split(",")

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        runs = [pool.submit(run, arguments, platform, seed) for seed in arguments.seeds for platform in platforms]
        for future in concurrent.futures.as_completed(runs):
            platform, seed, done, problem, log = future.result()
            failed += bool(problem)
            print(f"{platform:8} seed {seed:3} {done:7} events  " + (f"FAIL {problem}  ({log})" if problem else "ok"),
                  flush=True)
    print(f"{len(runs) - failed} of {len(runs)} runs passed; logs in {arguments.work}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
