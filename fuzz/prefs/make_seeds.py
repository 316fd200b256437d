#!/usr/bin/env python3
"""Writes the preferences-file fuzzer's seeds: small stores of the shape the
game writes (table prefs, format 1, write-ahead logging), one with an entry
of each kind and the odd ones the reader must leave alone, so the fuzzer
starts from a file the store opens. Run from the repository's root:
    python3 fuzz/prefs/make_seeds.py
"""
import os
import sqlite3

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def store(name, rows):
    path = os.path.join(HERE, name)
    for suffix in ("", "-wal", "-shm"):
        if os.path.exists(path + suffix):
            os.remove(path + suffix)
    db = sqlite3.connect(path)
    db.execute("PRAGMA page_size = 512")  # small pages, a small seed
    db.execute("PRAGMA journal_mode = WAL")
    db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) "
               "WITHOUT ROWID")
    db.execute("PRAGMA user_version = 1")
    db.executemany("INSERT INTO prefs VALUES (?, ?, ?)", rows)
    db.commit()
    db.close()  # the last connection folds the journal in and removes it


def main():
    os.makedirs(HERE, exist_ok=True)
    store("every_kind.sqlite", [
        ("total_coins", "int", 250),
        ("levels_unlocked", "int", 3),
        ("sen_value", "float", 0.5),
        ("float_nan", "float", None),
        ("which_country", "string", "Chile"),
    ])
    store("odd_entries.sqlite", [
        ("total_coins", "int", "lots"),
        ("colour", "colour", 1),
        ("too_big", "int", 9999999999),
        ("blob", "string", b"\x00\xff"),
    ])


if __name__ == "__main__":
    main()
