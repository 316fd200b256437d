#!/usr/bin/env python3
"""Kills the game with SIGKILL at random instants and checks its saved
progress after each kill (see kill-test.sh, which builds the game first).

Each round plays the game headless with the autoplay bot (boot with the
first-run set-up, the menus, levels won, upgrades bought in the store) and
kills it at a random moment of the run. The game runs at KRAVOK_LOG_LEVEL=debug, so its store says every commit
before and after it; after the kill the file must hold exactly the values of
the commits that were reported done, plus all or none of the one in flight.
Also checked: the file's integrity, that the next start finds nothing
damaged, that "levels_unlocked" never falls, "total_coins" is never
negative and a purchase takes the coins and gives what was bought in one
commit. A fifth of the rounds start on a fresh folder (the first run).
"""

import argparse
import os
import random
import re
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time

COMMITTING = re.compile(r"^\[debug\] preferences: committing #(\d+): (.*)$")
COMMITTED = re.compile(r"^\[debug\] preferences: committed #(\d+)$")
FAILED = re.compile(r"^\[debug\] preferences: commit #(\d+) failed")
QUOTED = r"'((?:[^'\\]|\\.)*)'"
ENTRY = re.compile(QUOTED + r"=(int|float|string):(?:" + QUOTED +
                   r"(\.\.\. \(\d+ bytes\))?|([^,]*))(?:, |$)")
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", "'": "'"}


def unquote(text):
    """The text a quoted word stands for, or None when it held escaped bytes."""
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out.append(c)
            i += 1
        elif text[i + 1] in ESCAPES:
            out.append(ESCAPES[text[i + 1]])
            i += 2
        else:
            return None  # \xNN: a byte we cannot compare as text
    return "".join(out)


def as_float32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def parse_entries(text):
    """{key: (kind, value)}; a string value is None when it cannot be compared."""
    entries, at = {}, 0
    while at < len(text):
        m = ENTRY.match(text, at)
        if not m:
            raise ValueError("cannot read the commit " + text[:200])
        key, kind, quoted, cut, plain = m.groups()
        key = unquote(key)
        if kind == "int":
            value = int(plain)
        elif kind == "float":
            value = float(plain)
        else:
            value = None if cut else unquote(quoted)
        entries[key] = (kind, value)
        at = m.end()
    return entries


def read_trace(path):
    """Commits reported done, in order, and the one in flight at the kill."""
    begun, done, in_flight = {}, [], None
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    for line in lines[:-1]:  # the last piece may be a line cut by the kill
        if m := COMMITTING.match(line):
            begun[m.group(1)] = parse_entries(m.group(2))
            in_flight = m.group(1)
        elif m := COMMITTED.match(line):
            done.append(begun.pop(m.group(1)))
            in_flight = None
        elif m := FAILED.match(line):
            begun.pop(m.group(1))
            in_flight = None
    return done, (begun[in_flight] if in_flight else None)


def read_store(folder):
    """{key: (kind, value)} of the file, and its integrity check's answer."""
    path = os.path.join(folder, "preferences.sqlite")
    if not os.path.exists(path):
        return {}, "ok"
    db = sqlite3.connect(path)
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        # A kill between creating the file and committing its table leaves
        # an empty database: nothing was saved yet, which is no fault.
        has_table = db.execute(
            "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'").fetchone()
        rows = db.execute("SELECT key, kind, value FROM prefs").fetchall() if has_table else []
    finally:
        db.close()
    store = {}
    for key, kind, value in rows:
        if kind == "float":
            value = float("nan") if value is None else as_float32(value)
        store[key] = (kind, value)
    return store, check


def same(expected, found):
    if expected is None or found is None:
        return expected is found
    (kind_a, a), (kind_b, b) = expected, found
    if kind_a != kind_b:
        return False
    if kind_a == "float":
        a = as_float32(a)
        return (a != a and b != b) or a == b
    return a is None or a == b  # a string the trace could not show is not compared


def matches(expected, store):
    keys = set(expected) | set(store)
    return all(same(expected.get(k), store.get(k)) for k in keys)


def differences(expected, store):
    keys = sorted(set(expected) | set(store))
    return [f"{k}: expected {expected.get(k)}, found {store.get(k)}"
            for k in keys if not same(expected.get(k), store.get(k))][:5]


def int_value(entries, key):
    kind, value = entries.get(key, (None, None))
    return value if kind == "int" else None


def progress_commits(before, commits):
    """Level wins and purchases among the commits, in order from `before`,
    and the faults: a purchase must take the coins and give what was bought
    in one commit, never the coins alone."""
    coins, levels = int_value(before, "total_coins"), int_value(before, "levels_unlocked")
    wins = purchases = 0
    problems = []
    for commit in commits:
        new_coins, new_levels = int_value(commit, "total_coins"), int_value(commit, "levels_unlocked")
        if new_levels is not None and levels is not None and new_levels > levels:
            wins += 1
        if new_coins is not None and coins is not None and new_coins < coins:
            purchases += 1
            if len(commit) == 1:
                problems.append(f"coins fell from {coins} to {new_coins} with nothing bought "
                                "in the same commit")
        coins = new_coins if new_coins is not None else coins
        levels = new_levels if new_levels is not None else levels
    return wins, purchases, problems


def run_once(game, folder, frames, seed, trace, kill_after):
    env = dict(os.environ, KRAVOK_LOG_LEVEL="debug", SDL_AUDIODRIVER="dummy",
               SDL_VIDEODRIVER="offscreen")
    with open(trace, "w") as err:
        proc = subprocess.Popen(
            [game, "--headless", "--offline", "--autoplay", "--frames", str(frames),
             "--seed", str(seed), "--data-dir", folder],
            stdout=subprocess.DEVNULL, stderr=err, env=env)
        killed = False
        try:
            proc.wait(timeout=kill_after)
        except subprocess.TimeoutExpired:
            proc.send_signal(signal.SIGKILL)
            killed = True
            proc.wait()
    return killed, proc.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("rounds", type=int)
    parser.add_argument("--game", required=True)
    parser.add_argument("--frames", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    scratch = tempfile.mkdtemp(prefix="kravok-kill-test-")
    trace = os.path.join(scratch, "trace.log")
    folder = None
    try:
        # One whole run first: it must work, and it says how long a run takes.
        started = time.monotonic()
        killed, code = run_once(args.game, os.path.join(scratch, "whole"), args.frames, 1,
                                trace, kill_after=600)
        whole_run = time.monotonic() - started
        if code != 0:
            print(f"kill-test: the game failed on its own (exit {code}); see {trace}")
            return 1

        stats = {"killed": 0, "in_flight": 0, "applied": 0, "commits": 0, "fresh": 0,
                 "wins": 0, "purchases": 0, "progress_in_flight": 0}
        failures = []
        levels_seen = None
        for round_no in range(1, args.rounds + 1):
            if folder is None or rng.random() < 0.2:
                folder = tempfile.mkdtemp(prefix="data-", dir=scratch)
                levels_seen = None
                stats["fresh"] += 1
            before, _ = read_store(folder)
            killed, _ = run_once(args.game, folder, args.frames, rng.randrange(1 << 30), trace,
                                 kill_after=rng.uniform(0, whole_run * 1.1))
            stats["killed"] += killed
            done, in_flight = read_trace(trace)
            stats["commits"] += len(done)

            expected = dict(before)
            for commit in done:
                expected.update(commit)
            store, check = read_store(folder)
            wins, purchases, problems = progress_commits(before, done)
            stats["wins"] += wins
            stats["purchases"] += purchases
            if in_flight is not None:
                # A win or a purchase the kill caught in the middle of its commit.
                last = dict(before)
                for commit in done:
                    last.update(commit)
                w, p, _ = progress_commits(last, [in_flight])
                stats["progress_in_flight"] += w + p
            if check != "ok":
                problems.append("integrity check: " + check)
            set_aside = [n for n in os.listdir(folder) if ".damaged-" in n or ".kept-" in n]
            if set_aside:
                problems.append("files set aside: " + ", ".join(set_aside))
            if matches(expected, store):
                pass
            elif in_flight is not None and matches({**expected, **in_flight}, store):
                stats["applied"] += 1
            else:
                problems += differences(expected, store)
            if in_flight is not None:
                stats["in_flight"] += 1
            levels = store.get("levels_unlocked", (None, None))[1]
            if levels is not None and levels_seen is not None and levels < levels_seen:
                problems.append(f"levels_unlocked fell from {levels_seen} to {levels}")
            if levels is not None:
                levels_seen = levels
            coins = store.get("total_coins", (None, None))[1]
            if coins is not None and coins < 0:
                problems.append(f"total_coins is negative: {coins}")
            if problems:
                kept = os.path.join(scratch, f"failed-round-{round_no}")
                shutil.copytree(folder, kept)
                shutil.copy(trace, kept)
                failures.append((round_no, problems, kept))
                print(f"round {round_no}: " + "; ".join(problems), flush=True)

        print(f"kill-test: {args.rounds} rounds ({stats['fresh']} on a fresh folder), "
              f"{stats['killed']} killed mid-run, {stats['commits']} commits reported done, "
              f"{stats['in_flight']} kills during a commit ({stats['applied']} of them "
              f"already in the file), {stats['wins']} level wins and {stats['purchases']} "
              f"purchases committed, {stats['progress_in_flight']} kills during a win's or a "
              f"purchase's commit, {len(failures)} rounds with a fault; "
              f"a whole run takes {whole_run:.2f} s")
        if failures:
            print(f"kill-test: the failed rounds' folders are kept in {scratch}")
            return 1
        shutil.rmtree(scratch)
        return 0
    except BaseException:
        print(f"kill-test: stopped; the scratch folder is {scratch}", file=sys.stderr)
        raise


if __name__ == "__main__":
    sys.exit(main())
