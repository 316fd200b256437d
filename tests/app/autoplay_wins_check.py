#!/usr/bin/env python3
"""The bot plays a fresh install through the real menus and must win the
first levels; what it was paid, and what the save file holds afterwards,
must follow the coin rule: a first clear of level L pays 2 x L + 15 and
opens level L + 1.

    autoplay_wins_check.py GAME WORK LEVELS FRAMES
"""
import csv
import json
import shutil
import sqlite3
import subprocess
import sys
from pathlib import Path


def first_clear_pay(level):
    return 2 * level + 15


def main():
    game, work, levels, frames = sys.argv[1], Path(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    report = work / "levels.csv"
    run = subprocess.run(
        [game, "--headless", "--offline", "--autoplay", "--seed", "1", "--frames", frames,
         "--data-dir", str(work / "data"), "--config-dir", str(work / "config"),
         "--autoplay-report", str(report),
         "--promo-root", "http://127.0.0.1:9/", "--geo-url", "http://127.0.0.1:9/geo"],
        capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        sys.exit(f"the run exited with {run.returncode}:\n{run.stderr[-3000:]}")
    summary = json.loads(run.stdout.strip().splitlines()[-1])
    rows = list(csv.DictReader(report.open()))
    won = [int(r["level"]) for r in rows if r["won"] == "1"]
    print("levels played:", [(r["level"], r["won"], r["seconds"], r["coins_paid"]) for r in rows])

    problems = []
    for n in range(1, levels + 1):
        if n not in won:
            problems.append(f"level {n} was not won")
    for r in rows:
        if r["won"] == "1" and int(r["coins_paid"]) != first_clear_pay(int(r["level"])):
            problems.append(f"level {r['level']} paid {r['coins_paid']}, "
                            f"the rule pays {first_clear_pay(int(r['level']))}")
    in_summary = [(r["level"], r["won"], r["coins_paid"]) for r in summary.get("levels", [])]
    in_report = [(int(r["level"]), r["won"] == "1", int(r["coins_paid"])) for r in rows]
    if in_summary != in_report:
        problems.append(f"the summary's levels {in_summary} differ from the report's {in_report}")
    if summary.get("levels_won") != len(won):
        problems.append(f"the summary says {summary.get('levels_won')} levels won, the report {len(won)}")

    save = sqlite3.connect(work / "data" / "preferences.sqlite")
    if save.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
        problems.append("the save file is damaged")
    stored = dict(save.execute("SELECT key, value FROM prefs WHERE key IN "
                               "('total_coins', 'levels_unlocked')").fetchall())
    if won and stored.get("levels_unlocked") != max(won) + 1:
        problems.append(f"levels_unlocked is {stored.get('levels_unlocked')}, "
                        f"winning level {max(won)} opens {max(won) + 1}")
    if stored.get("total_coins") != summary.get("coins"):
        problems.append(f"the save holds {stored.get('total_coins')} coins, "
                        f"the game showed {summary.get('coins')}")
    if problems:
        sys.exit("\n".join(problems))


if __name__ == "__main__":
    main()
