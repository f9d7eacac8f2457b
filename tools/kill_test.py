#!/usr/bin/env python3
"""Kills the game without warning, again and again, while coins are earned and spent, and checks the store after.

Every round starts playtest on the same data folder, reads the store as the game sees it, then earns coins (the
free-coins video, a visit's reward) and spends them (a look in the tools' looks), and is killed with SIGKILL at a
random moment between the start and the end of the visit. The store on disk must then be whole, and the next start must read exactly the coins it holds.

    tools/kill_test.py [--playtest build/playtest] [--rounds 200] [--seed 1] [--work DIR]
"""

import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

# One visit with everything that moves coins in it.
SCRIPT = """dump
until MainMenu
wait 0.5
tap Play
until ChooseAClient
wait 1
tap Coins
wait 6
tap FreeCoins/Panel/Offers/Video
wait 6
tap AdsStandIn/Rewarded/Close
wait 1
tap 798 290
until InSalonInstrumentSkins
tap CapeSlot
wait 1
tap RightPanel/Cell0
wait 1.2
tap {slot}
wait 1
tap RightPanel/Cell{cell}
tap RightPanel/Cell{cell}
wait 1.2
tap Next
until InSalon
wait 1.1
drag HangingCape to 640 500
wait 1.1
tap Next
until DesignerScene
wait 1
tap HeadButton
wait 1.2
tap Head/Chest/Items/item0
wait 1.5
tap Next
until OutSalon
wait 10
dump
"""
SLOTS = ["ScissorsSlot", "CombSlot", "ShampooSlot", "ShowerSlot"]


def read_store(data):
    """The coins of the store file; raises when the file is damaged."""
    path = os.path.join(data, "settings.json")
    if not os.path.exists(path):
        return None
    with open(path) as file:
        store = json.load(file)
    if not isinstance(store, dict):
        raise ValueError("the store is not a map")
    return store.get("CoinsCount")


def start(playtest, data, seed, log):
    environment = dict(os.environ, ADS_STAND_IN="on,interval=600")
    return subprocess.Popen([playtest, "--seed", str(seed), "--data", data], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1, env=environment)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default="build/playtest")
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", default=None)
    arguments = parser.parse_args()
    work = arguments.work or tempfile.mkdtemp(prefix="kills-")
    data, rehearsal = os.path.join(work, "data"), os.path.join(work, "whole")
    for folder in (data, rehearsal):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "settings.json"), "w") as file:
            json.dump({"CutScene": 1, "CoinsCount": 20, "GameFinished": 1, "InSalonInstrumentFinished": 1}, file)
    dice = random.Random(arguments.seed)

    # How long a whole round takes when nothing stops it.
    began = time.monotonic()
    with open(os.path.join(work, "whole.log"), "w") as log:
        whole = start(arguments.playtest, rehearsal, 0, log)
        output, _ = whole.communicate(SCRIPT.format(slot=SLOTS[0], cell=1))
    length = time.monotonic() - began
    answers = [json.loads(line) for line in output.splitlines()]
    if whole.returncode != 0 or any("error" in answer for answer in answers):
        print(f"the round itself fails: {[answer for answer in answers if 'error' in answer]}; see {work}/whole.log")
        return 1
    print(f"a whole round takes {length:.2f} s; coins {answers[0]['store']} -> {answers[-1]['store'].get('CoinsCount')}")

    failures, moved, started = 0, 0, 0
    for round_number in range(arguments.rounds):
        expected = read_store(data)
        script = SCRIPT.format(slot=dice.choice(SLOTS), cell=dice.randrange(1, 4))
        with open(os.path.join(work, f"round-{round_number}.log"), "w") as log:
            game = start(arguments.playtest, data, round_number, log)
            game.stdin.write(script)
            game.stdin.flush()
            # Anywhere from the opening of the store to the end of the visit.
            time.sleep(dice.uniform(0, length))
            game.send_signal(signal.SIGKILL)
            game.wait()
            # The first answer is the store as the game read it, unless the kill came before it was all written.
            output = game.stdout.read()
            first = json.loads(output.split("\n")[0]) if "\n" in output else None
        problem, seen = None, first["store"].get("CoinsCount") if first else expected
        started += bool(first)
        if seen != expected:
            problem = f"the game read {seen} coins, the store held {expected}"
        elif os.path.exists(os.path.join(data, "settings.json.damaged")):
            problem = "the store was found damaged"
        else:
            try:
                after = read_store(data)
                moved += after != expected
            except ValueError as error:
                problem = f"the store is damaged after the kill: {error}"
        if problem:
            failures += 1
            print(f"round {round_number}: {problem}")
    final = read_store(data)
    print(f"{arguments.rounds - failures} of {arguments.rounds} kills left a readable store with the coins it held; "
          f"{started} had read the store before the kill, the coins changed in {moved}, and end at {final}; "
          f"logs in {work}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
