#!/usr/bin/env python3
"""A fresh install starts with the first-run coins of its build: 10 in a
player's build, 999999 in a development build (its testing shortcut), and
10 whenever the autoplay bot plays, in any build, so that its coin figures
are a player's.

    first_run_coins_check.py GAME WORK DEVELOPMENT_BUILD(0|1)
"""
import json
import shutil
import subprocess
import sys
from pathlib import Path

PLAYER_COINS = 10
DEVELOPMENT_COINS = 999999


def first_run_coins(game, work, extra):
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    run = subprocess.run(
        [game, "--headless", "--offline", "--seed", "1", "--frames", "30",
         "--data-dir", str(work / "data"), "--config-dir", str(work / "config"),
         "--promo-root", "http://127.0.0.1:9/", "--geo-url", "http://127.0.0.1:9/geo"] + extra,
        capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        sys.exit(f"{' '.join(extra) or 'a plain run'} exited with {run.returncode}:\n"
                 f"{run.stderr[-3000:]}")
    return json.loads(run.stdout.strip().splitlines()[-1])["coins"]


def main():
    game, work, development = sys.argv[1], Path(sys.argv[2]), sys.argv[3] == "1"
    cases = [
        ("a player starting the game", [], DEVELOPMENT_COINS if development else PLAYER_COINS),
        ("the autoplay bot", ["--autoplay"], PLAYER_COINS),
    ]
    problems = []
    for name, extra, expected in cases:
        coins = first_run_coins(game, work / (extra[0].strip("-") if extra else "plain"), extra)
        if coins != expected:
            problems.append(f"{name}: a fresh install has {coins} coins, expected {expected}")
    if problems:
        sys.exit("\n".join(problems))


if __name__ == "__main__":
    main()
