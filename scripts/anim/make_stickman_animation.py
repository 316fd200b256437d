#!/usr/bin/env python3
"""Writes the stickman's animation content into assets/anim/:
stickman_clips.json (every clip of the rig) and the fighter's, the
enemies', the walk-in's and the selection stage's controllers
(fighter, enemy, entry and stage .controller.json).

Clips are authored here as a few key poses each and controllers as tables
of states and transitions; the game reads the JSON (see
src/platform/anim/clip_json.h and controller_json.h). Run it after a change:

    python3 scripts/anim/make_stickman_animation.py

The parameter names are the combat code's (src/combat/animator_parameters.h);
the game checks the controllers against that list when it loads them.

Angles are local Euler degrees per bone (x, y, z); at rest every bone is
straight (limbs hang down, the spine points up) and the model faces +z:
  arms   x < 0 raises the arm forwards (-90 level, -180 straight up),
         z > 0 moves the right arm out to its side (the left arm: z < 0);
  elbow  lower_arm x < 0 bends it (the forearm comes forwards and up);
  legs   x < 0 lifts the leg forwards, lower_leg x > 0 bends the knee;
  spine  spine / chest x > 0 leans forwards, y > 0 turns the chest so the
         right shoulder goes back, z > 0 leans to the left;
  hips   the root bone: turning it turns the whole figure, and "pos" moves
         it (an offset from its rest height, 0.96).
A pose standing on the ground can ask for "ground": its hips then drop so
that the lower ankle touches the ground, whatever the knees do.
"""

import json
import math
import os

THIGH = 0.44
SHIN = 0.44
HIP_REST = 0.96

BONES = [
    "hips", "spine", "chest", "neck", "head",
    "upper_arm_l", "lower_arm_l", "hand_l", "upper_arm_r", "lower_arm_r", "hand_r",
    "upper_leg_l", "lower_leg_l", "foot_l", "upper_leg_r", "lower_leg_r", "foot_r",
]


def pose(base=None, **bones):
    """A pose: `base` with some bones replaced. Values are (x, y, z)."""
    out = dict(base or {})
    for name, value in bones.items():
        out[name] = tuple(value) if isinstance(value, (list, tuple)) else value
    return out


def ankle_drop(p, side):
    """How far below the hips the ankle of one leg hangs (x rotations only)."""
    thigh = p.get("upper_leg_" + side, (0, 0, 0))
    knee = p.get("lower_leg_" + side, (0, 0, 0))
    hip_tilt = p.get("hips", (0, 0, 0))[0]
    a = math.radians(thigh[0] + hip_tilt)
    b = math.radians(thigh[0] + knee[0] + hip_tilt)
    side_tilt = math.cos(math.radians(thigh[2]))
    return (THIGH * math.cos(a) + SHIN * math.cos(b)) * side_tilt


def resolve(p):
    """Rotations per bone and the hips' local position."""
    pos = list(p.get("pos", (0, 0, 0)))
    if p.get("ground"):
        drop = max(ankle_drop(p, "l"), ankle_drop(p, "r"))
        pos[1] += drop - (THIGH + SHIN)
    rotations = {b: p.get(b, (0, 0, 0)) for b in BONES}
    return rotations, (pos[0], HIP_REST + pos[1], pos[2])


def r2(v):
    return round(v, 2)


def clip(name, length, keys, loop=False, events=(), interpolation="smooth"):
    """keys: [(time, pose)], events: [(time, function[, kind, value])]."""
    resolved = [(t, resolve(p)) for t, p in keys]
    tracks = []
    for bone in BONES:
        values = [rot[bone] for _, (rot, _) in resolved]
        if all(v == (0, 0, 0) for v in values):
            continue
        tracks.append({
            "target": bone, "interpolation": interpolation,
            "keys": [[round(t, 3)] + [r2(c) for c in rot[bone]] for t, (rot, _) in resolved],
        })
    hip_keys = [[round(t, 3)] + [round(c, 3) for c in pos] for t, (_, pos) in resolved]
    if any(k[1:] != [0, HIP_REST, 0] for k in hip_keys):
        tracks.append({"target": "hips", "property": "position", "interpolation": interpolation, "keys": hip_keys})
    out = {"name": name, "length": length, "loop": loop, "tracks": tracks}
    if events:
        evs = []
        for e in events:
            ev = {"time": e[0], "function": e[1]}
            if len(e) > 2:
                ev[e[2]] = e[3]
            evs.append(ev)
        out["events"] = evs
    return out


# ---------------------------------------------------------------- poses

# Fists up, left foot forward, knees soft.
GUARD = pose(
    spine=(6, -8, 0), chest=(4, -6, 0), neck=(-6, 8, 0), head=(-4, 6, 0),
    upper_arm_l=(-38, 0, -14), lower_arm_l=(-112, 0, 0), hand_l=(-10, 0, 0),
    upper_arm_r=(-24, 0, 16), lower_arm_r=(-122, 0, 0), hand_r=(-10, 0, 0),
    upper_leg_l=(-22, 0, -6), lower_leg_l=(30, 0, 0), foot_l=(-8, 0, 0),
    upper_leg_r=(10, 0, 6), lower_leg_r=(24, 0, 0), foot_r=(-34, 0, 0),
    hips=(0, 10, 0), ground=True)
GUARD_LOW = pose(GUARD, upper_leg_l=(-26, 0, -6), lower_leg_l=(38, 0, 0),
                 upper_leg_r=(8, 0, 6), lower_leg_r=(32, 0, 0), chest=(7, -6, 0))

STAND = pose(
    upper_arm_l=(-4, 0, -8), lower_arm_l=(-14, 0, 0), upper_arm_r=(-4, 0, 8), lower_arm_r=(-14, 0, 0),
    upper_leg_l=(-4, 0, -4), lower_leg_l=(6, 0, 0), upper_leg_r=(2, 0, 4), lower_leg_r=(4, 0, 0), ground=True)

CROUCH = pose(GUARD, upper_leg_l=(-60, 0, -8), lower_leg_l=(100, 0, 0), foot_l=(-30, 0, 0),
              upper_leg_r=(-30, 0, 8), lower_leg_r=(95, 0, 0), foot_r=(-50, 0, 0), spine=(18, -4, 0), chest=(10, -4, 0))

# Lying on the back, feet towards the attacker, head away.
LYING = pose(
    hips=(-90, 0, 0), pos=(0, -0.82, -0.55), spine=(-4, 0, 0), chest=(-2, 0, 0), neck=(10, 0, 0), head=(12, 20, 0),
    upper_arm_l=(-20, 0, -70), lower_arm_l=(-30, 0, 0), upper_arm_r=(-10, 0, 80), lower_arm_r=(-20, 0, 0),
    upper_leg_l=(-6, 0, -10), lower_leg_l=(14, 0, 0), foot_l=(-60, 0, 0),
    upper_leg_r=(-24, 0, 8), lower_leg_r=(40, 0, 0), foot_r=(-60, 0, 0))


def breathe(base, amount):
    return pose(base, chest=(base["chest"][0] + amount, base["chest"][1], 0),
                pos=(0, base.get("pos", (0, 0, 0))[1] - 0.012 * amount, 0))


# ---------------------------------------------------------------- fighter clips

def idle():
    a = GUARD
    b = pose(GUARD_LOW, upper_arm_l=(-42, 0, -14), upper_arm_r=(-28, 0, 16))
    return clip("idle", 1.2, [(0, a), (0.6, b), (1.2, a)], loop=True)


def walk(name="walk", base=GUARD, length=0.8):
    """Two steps of a guarded walk, in place (the body moves the unit)."""
    def step(front, back, t_lift):
        return pose(base,
                    **{"upper_leg_" + front: (-32, 0, 0), "lower_leg_" + front: (12, 0, 0), "foot_" + front: (-6, 0, 0),
                       "upper_leg_" + back: (20, 0, 0), "lower_leg_" + back: (18 + t_lift, 0, 0),
                       "foot_" + back: (-20, 0, 0)},
                    hips=(0, 6 if front == "l" else -6, 0), ground=True)

    def passing(up):
        return pose(base, **{"upper_leg_" + up: (-24, 0, 0), "lower_leg_" + up: (70, 0, 0), "foot_" + up: (-10, 0, 0),
                             "upper_leg_" + ("r" if up == "l" else "l"): (-2, 0, 0),
                             "lower_leg_" + ("r" if up == "l" else "l"): (8, 0, 0)},
                    spine=(9, -8, 0), ground=True)

    q = length / 4
    keys = [(0, step("l", "r", 0)), (q, passing("r")), (2 * q, step("r", "l", 0)), (3 * q, passing("l")),
            (length, step("l", "r", 0))]
    return clip(name, length, keys, loop=True)


def punch1():
    # Jab with the lead (left) hand.
    out = pose(GUARD, upper_arm_l=(-88, 0, -4), lower_arm_l=(-6, 0, 0), hand_l=(0, 0, 0), chest=(6, 24, 0),
               spine=(8, 10, 0), head=(-4, -10, 0), upper_arm_r=(-30, 0, 18), lower_arm_r=(-128, 0, 0))
    return clip("punch1", 0.32, [(0, GUARD), (0.1, out), (0.16, out), (0.32, GUARD)],
                events=[(0.03, "PlaySFX", "string", "Swing"), (0.1, "Check4Hit")])


def punch2():
    # Cross with the rear (right) hand, the hips driving it.
    out = pose(GUARD, upper_arm_r=(-90, 0, 2), lower_arm_r=(-4, 0, 0), hand_r=(0, 0, 0), chest=(10, -30, 0),
               spine=(10, -16, 0), hips=(0, -12, 0), upper_arm_l=(-46, 0, -20), lower_arm_l=(-120, 0, 0),
               upper_leg_r=(16, -10, 6), lower_leg_r=(10, 0, 0), foot_r=(-40, 0, 0))
    return clip("punch2", 0.34, [(0, GUARD), (0.11, out), (0.18, out), (0.34, GUARD)],
                events=[(0.04, "PlaySFX", "string", "Swing"), (0.11, "Check4Hit")])


def punch3():
    # A dipping uppercut with the right hand, the heaviest of the chain.
    dip = pose(CROUCH, upper_arm_r=(-4, 0, 20), lower_arm_r=(-100, 0, 0), chest=(22, 14, 0), spine=(16, 8, 0))
    up = pose(GUARD, upper_arm_r=(-122, 0, 4), lower_arm_r=(-58, 0, 0), chest=(-6, -28, 0), spine=(-4, -14, 0),
              head=(-14, 0, 0), upper_leg_l=(-14, 0, -6), lower_leg_l=(10, 0, 0),
              upper_leg_r=(6, 0, 6), lower_leg_r=(6, 0, 0), foot_r=(-40, 0, 0))
    return clip("punch3", 0.55, [(0, GUARD), (0.12, dip), (0.24, up), (0.32, up), (0.55, GUARD)],
                events=[(0.13, "PlaySFX", "string", "Swing"), (0.24, "Check4Hit"), (0.24, "CamShake", "float", 0.15)])


def front_kick(name, leg, length, hit, chamber_t, extra_events=()):
    other = "l" if leg == "r" else "r"
    chamber = pose(GUARD, **{"upper_leg_" + leg: (-80, 0, 0), "lower_leg_" + leg: (100, 0, 0),
                             "foot_" + leg: (-20, 0, 0), "upper_leg_" + other: (-6, 0, 0),
                             "lower_leg_" + other: (18, 0, 0)}, spine=(-6, 0, 0), ground=False)
    extend = pose(GUARD, **{"upper_leg_" + leg: (-92, 0, 0), "lower_leg_" + leg: (4, 0, 0),
                            "foot_" + leg: (-50, 0, 0), "upper_leg_" + other: (4, 0, 0),
                            "lower_leg_" + other: (14, 0, 0)}, spine=(-14, 0, 0), chest=(-6, 0, 0),
                  upper_arm_l=(-20, 0, -30), upper_arm_r=(-10, 0, 30))
    return clip(name, length, [(0, GUARD), (chamber_t, chamber), (hit, extend), (hit + 0.08, extend),
                               (length - 0.1, chamber), (length, GUARD)],
                events=[(round(chamber_t * 0.6, 3), "PlaySFX", "string", "Swing"), (hit, "Check4Hit"),
                        (round(length - 0.04, 3), "ShowIngamePanel")] + list(extra_events))


def kick2():
    # A roundhouse with the left leg: the hips turn it in from the side.
    chamber = pose(GUARD, hips=(0, 30, 0), upper_leg_l=(-60, 0, -60), lower_leg_l=(110, 0, 0), foot_l=(-30, 0, 0),
                   upper_leg_r=(-4, 0, 4), lower_leg_r=(20, 0, 0), spine=(0, -10, 16))
    extend = pose(GUARD, hips=(0, 60, 0), upper_leg_l=(-40, -30, -86), lower_leg_l=(10, 0, 0), foot_l=(-40, 0, 0),
                  upper_leg_r=(0, 0, 6), lower_leg_r=(10, 0, 0), spine=(0, -30, 26), chest=(0, -12, 8),
                  upper_arm_l=(-30, 0, -40), upper_arm_r=(-40, 0, 20))
    return clip("kick2", 0.48, [(0, GUARD), (0.1, chamber), (0.19, extend), (0.26, extend), (0.38, chamber),
                                (0.48, GUARD)],
                events=[(0.06, "PlaySFX", "string", "Swing"), (0.19, "Check4Hit"), (0.44, "ShowIngamePanel")])


def kick3():
    # A spinning hook kick: a whole turn, the right leg sweeping through.
    def spin(angle, leg_out, knee):
        return pose(GUARD, hips=(0, angle, 0), upper_leg_r=(-30, 0, leg_out), lower_leg_r=(knee, 0, 0),
                    foot_r=(-30, 0, 0), upper_leg_l=(-4, 0, -4), lower_leg_l=(20, 0, 0),
                    spine=(-4, 0, -10), upper_arm_l=(-30, 0, -50), upper_arm_r=(-20, 0, 40), lower_arm_r=(-60, 0, 0))
    # The right leg points forwards when the hips have turned three quarters.
    keys = [(0, GUARD), (0.1, spin(100, 20, 60)), (0.2, spin(200, 70, 30)), (0.3, spin(270, 88, 4)),
            (0.4, spin(360, 50, 40)), (0.6, GUARD)]
    return clip("kick3", 0.6, keys,
                events=[(0.14, "PlaySFX", "string", "Swing"), (0.3, "Check4Hit"), (0.3, "CamShake", "float", 0.2),
                        (0.56, "ShowIngamePanel")])


def jump_clips():
    takeoff_low = pose(CROUCH, upper_arm_l=(30, 0, -20), upper_arm_r=(30, 0, 20), lower_arm_l=(-20, 0, 0),
                       lower_arm_r=(-20, 0, 0))
    takeoff_up = pose(STAND, upper_arm_l=(-150, 0, -20), upper_arm_r=(-150, 0, 20), foot_l=(50, 0, 0),
                      foot_r=(50, 0, 0), ground=False)
    tuck = pose(GUARD, upper_leg_l=(-80, 0, -10), lower_leg_l=(110, 0, 0), upper_leg_r=(-50, 0, 10),
                lower_leg_r=(100, 0, 0), upper_arm_l=(-60, 0, -30), upper_arm_r=(-50, 0, 30), ground=False)
    tuck2 = pose(tuck, upper_leg_l=(-86, 0, -10), upper_leg_r=(-56, 0, 10), chest=(8, -6, 0))
    fall = pose(GUARD, upper_leg_l=(-30, 0, -12), lower_leg_l=(30, 0, 0), upper_leg_r=(-6, 0, 12),
                lower_leg_r=(40, 0, 0), upper_arm_l=(-70, 0, -60), upper_arm_r=(-70, 0, 60),
                lower_arm_l=(-40, 0, 0), lower_arm_r=(-40, 0, 0), ground=False)
    fall2 = pose(fall, upper_arm_l=(-80, 0, -70), upper_arm_r=(-80, 0, 70))
    land = pose(CROUCH, upper_arm_l=(-50, 0, -40), upper_arm_r=(-50, 0, 40))
    return [
        clip("jump_up", 0.16, [(0, GUARD), (0.06, takeoff_low), (0.16, takeoff_up)]),
        clip("jump_air", 0.5, [(0, takeoff_up), (0.2, tuck), (0.5, tuck2)]),
        clip("jump_fall", 0.6, [(0, tuck2), (0.25, fall), (0.6, fall2)], loop=False),
        clip("jump_land", 0.28, [(0, land), (0.1, land), (0.28, GUARD)]),
    ]


def jump_kick():
    # A flying kick: the right leg straight out and down, the left tucked.
    fly = pose(GUARD, upper_leg_r=(-64, 0, 0), lower_leg_r=(0, 0, 0), foot_r=(-60, 0, 0),
               upper_leg_l=(-40, 0, 0), lower_leg_l=(120, 0, 0), spine=(-16, -10, 0), chest=(-8, -6, 0),
               upper_arm_l=(-20, 0, -50), upper_arm_r=(10, 0, 40), lower_arm_r=(-80, 0, 0), ground=False)
    return clip("jump_kick", 0.5, [(0, GUARD), (0.12, fly), (0.5, pose(fly, upper_leg_r=(-60, 0, 0)))],
                events=[(0.05, "PlaySFX", "string", "Swing")])


def ground_punch():
    # Down on one knee to hammer a lying enemy.
    kneel = pose(GUARD, upper_leg_l=(-80, 0, -10), lower_leg_l=(80, 0, 0), foot_l=(0, 0, 0),
                 upper_leg_r=(-6, 0, 10), lower_leg_r=(104, 0, 0), foot_r=(-60, 0, 0), spine=(30, 0, 0),
                 chest=(20, 0, 0), ground=True)
    raise_ = pose(kneel, upper_arm_r=(-150, 0, 20), lower_arm_r=(-60, 0, 0), chest=(10, -20, 0))
    strike = pose(kneel, upper_arm_r=(-78, 0, 10), lower_arm_r=(-8, 0, 0), chest=(30, -14, 0), spine=(32, 0, 0),
                  head=(20, 0, 0))
    return clip("ground_punch", 0.6, [(0, GUARD), (0.14, raise_), (0.26, strike), (0.36, strike), (0.6, GUARD)],
                events=[(0.16, "PlaySFX", "string", "Swing"), (0.26, "Check4Hit"), (0.26, "CamShake", "float", 0.15)])


def ground_kick():
    # A stamp on a lying enemy.
    lift = pose(GUARD, upper_leg_r=(-84, 0, 6), lower_leg_r=(90, 0, 0), foot_r=(0, 0, 0), spine=(-4, 0, 0),
                upper_leg_l=(-4, 0, -6), lower_leg_l=(14, 0, 0))
    stamp = pose(GUARD, upper_leg_r=(-44, 0, 4), lower_leg_r=(4, 0, 0), foot_r=(10, 0, 0), spine=(16, 0, 0),
                 chest=(10, 0, 0), upper_leg_l=(6, 0, -6), lower_leg_l=(30, 0, 0))
    return clip("ground_kick", 0.55, [(0, GUARD), (0.16, lift), (0.26, stamp), (0.36, stamp), (0.55, GUARD)],
                events=[(0.12, "PlaySFX", "string", "Swing"), (0.26, "Check4Hit")])


def pickup():
    bend = pose(CROUCH, spine=(40, 0, 0), chest=(30, 0, 0), upper_arm_r=(-70, 0, 10), lower_arm_r=(-10, 0, 0),
                upper_arm_l=(-20, 0, -20), lower_arm_l=(-60, 0, 0), head=(10, 0, 0))
    return clip("pickup", 0.35, [(0, GUARD), (0.15, bend), (0.22, bend), (0.35, GUARD)])


def hits():
    # Head snapped back; then a blow to the body that folds it.
    snap = pose(GUARD, chest=(-22, 18, 0), spine=(-10, 6, 0), neck=(-24, 0, 0), head=(-20, 14, 0),
                upper_arm_l=(-70, 0, -50), upper_arm_r=(-50, 0, 60), lower_arm_l=(-60, 0, 0),
                lower_arm_r=(-70, 0, 0), pos=(0, 0, -0.08))
    fold = pose(GUARD_LOW, chest=(34, -10, 0), spine=(20, -6, 0), neck=(14, 0, 0), head=(10, 0, 0),
                upper_arm_l=(-20, 0, -10), lower_arm_l=(-130, 0, 20), upper_arm_r=(-14, 0, 14),
                lower_arm_r=(-130, 0, -20), pos=(0, 0, -0.06))
    return [clip("hit1", 0.42, [(0, GUARD), (0.07, snap), (0.16, snap), (0.42, GUARD)]),
            clip("hit2", 0.42, [(0, GUARD), (0.07, fold), (0.18, fold), (0.42, GUARD)])]


def knockdown_clips():
    launched = pose(GUARD, hips=(-34, 0, 0), spine=(-14, 0, 0), chest=(-10, 0, 0), neck=(-20, 0, 0),
                    upper_arm_l=(-120, 0, -60), upper_arm_r=(-130, 0, 60), lower_arm_l=(-30, 0, 0),
                    lower_arm_r=(-30, 0, 0), upper_leg_l=(-40, 0, -10), lower_leg_l=(50, 0, 0),
                    upper_leg_r=(-20, 0, 10), lower_leg_r=(30, 0, 0), ground=False)
    falling = pose(launched, hips=(-70, 0, 0), upper_arm_l=(-150, 0, -70), upper_arm_r=(-160, 0, 70),
                   upper_leg_l=(-50, 0, -14), upper_leg_r=(-36, 0, 14), neck=(10, 0, 0))
    impact = pose(LYING, pos=(0, -0.8, -0.5), chest=(6, 0, 0), neck=(20, 0, 0),
                  upper_leg_l=(-30, 0, -10), upper_leg_r=(-40, 0, 8))
    bounce = pose(LYING, pos=(0, -0.74, -0.52), hips=(-80, 0, 0), neck=(14, 0, 0))
    lying2 = pose(LYING, chest=(-4, 0, 0), pos=(0, -0.822, -0.55))
    sit = pose(LYING, hips=(-76, 0, 0), pos=(0, -0.78, -0.45), spine=(50, 0, 0), chest=(24, 0, 0), neck=(0, 0, 0),
               head=(0, 0, 0), upper_arm_l=(20, 0, -20), upper_arm_r=(20, 0, 20), lower_arm_l=(-20, 0, 0),
               lower_arm_r=(-20, 0, 0), upper_leg_l=(-20, 0, -6), lower_leg_l=(90, 0, 0),
               upper_leg_r=(-40, 0, 6), lower_leg_r=(120, 0, 0))
    kneel = pose(GUARD, upper_leg_l=(-90, 0, -10), lower_leg_l=(90, 0, 0), foot_l=(0, 0, 0),
                 upper_leg_r=(-10, 0, 10), lower_leg_r=(110, 0, 0), foot_r=(-60, 0, 0), spine=(24, 0, 0),
                 upper_arm_l=(-30, 0, -20), lower_arm_l=(-60, 0, 0), ground=True)
    return [
        clip("knockdown_up", 0.3, [(0, GUARD), (0.12, launched), (0.3, pose(launched, hips=(-44, 0, 0)))]),
        clip("knockdown_down", 0.3, [(0, launched), (0.3, falling)]),
        clip("knockdown_end", 0.4, [(0, impact), (0.12, bounce), (0.4, LYING)]),
        clip("lying", 2.0, [(0, LYING), (1.0, lying2), (2.0, LYING)], loop=True),
        clip("stand_up", 0.8, [(0, LYING), (0.25, sit), (0.5, kneel), (0.8, GUARD)]),
    ]


def defend(name="defend", events=()):
    block = pose(GUARD_LOW, upper_arm_l=(-70, 0, 18), lower_arm_l=(-120, 0, 0), upper_arm_r=(-66, 0, -16),
                 lower_arm_r=(-124, 0, 0), chest=(14, -4, 0), neck=(12, 0, 0), head=(10, 0, 0))
    flinch = pose(block, chest=(8, -4, 0), pos=(0, block.get("pos", (0, 0, 0))[1], -0.04))
    if events:
        return clip(name, 0.45, [(0, GUARD), (0.08, block), (0.18, flinch), (0.45, block)], events=events)
    return clip(name, 0.8, [(0, block), (0.4, pose(block, chest=(16, -4, 0))), (0.8, block)], loop=True)


def death():
    stagger = pose(GUARD, chest=(-20, 30, 0), spine=(-10, 10, 0), head=(-30, 20, 0), upper_arm_l=(-60, 0, -70),
                   upper_arm_r=(-20, 0, 60), lower_arm_l=(-20, 0, 0), lower_arm_r=(-10, 0, 0),
                   upper_leg_l=(-10, 0, -6), lower_leg_l=(40, 0, 0), pos=(0, 0, -0.15))
    fall = pose(LYING, hips=(-50, 0, 0), pos=(0, -0.5, -0.45), upper_arm_l=(-120, 0, -70),
                upper_arm_r=(-130, 0, 80))
    dead = pose(LYING, head=(20, 60, 0), upper_arm_l=(-60, 0, -90), upper_arm_r=(-40, 0, 100),
                upper_leg_l=(-10, 0, -16), lower_leg_l=(10, 0, 0), upper_leg_r=(-30, 0, 12), lower_leg_r=(50, 0, 0))
    return clip("death", 1.2, [(0, GUARD), (0.25, stagger), (0.55, fall), (0.75, pose(dead, pos=(0, -0.78, -0.55))),
                               (0.9, pose(dead, pos=(0, -0.74, -0.56))), (1.2, dead)])


def win():
    # Both fists up in a V, pumping, with a little bounce.
    up = pose(STAND, upper_arm_r=(-166, 0, 26), lower_arm_r=(-14, 0, 0), upper_arm_l=(-166, 0, -26),
              lower_arm_l=(-14, 0, 0), chest=(-8, 0, 0), head=(-18, 0, 0), ground=True)
    pump = pose(up, upper_arm_r=(-150, 0, 34), lower_arm_r=(-70, 0, 0), upper_arm_l=(-150, 0, -34),
                lower_arm_l=(-70, 0, 0), upper_leg_l=(-10, 0, -4), lower_leg_l=(22, 0, 0),
                upper_leg_r=(-6, 0, 4), lower_leg_r=(20, 0, 0), head=(-10, 0, 0))
    return clip("win", 1.0, [(0, up), (0.25, pump), (0.5, up), (0.75, pump), (1.0, up)], loop=True)


def weapon_clips():
    wind = pose(GUARD, upper_arm_r=(-170, 0, 20), lower_arm_r=(-60, 0, 0), chest=(-6, 20, 0), spine=(-4, 10, 0))
    strike = pose(GUARD_LOW, upper_arm_r=(-70, 0, 0), lower_arm_r=(-6, 0, 0), chest=(24, -26, 0), spine=(14, -10, 0))
    cock = pose(GUARD, upper_arm_r=(-120, 0, 40), lower_arm_r=(-100, 0, 0), chest=(-4, 34, 0), spine=(-4, 14, 0),
                upper_arm_l=(-80, 0, -10), lower_arm_l=(-20, 0, 0))
    release = pose(GUARD, upper_arm_r=(-96, 0, 0), lower_arm_r=(-4, 0, 0), chest=(16, -30, 0), spine=(10, -14, 0),
                   upper_arm_l=(-10, 0, -30), lower_arm_l=(-80, 0, 0))
    return [
        clip("weapon_swing", 0.5, [(0, GUARD), (0.14, wind), (0.24, strike), (0.32, strike), (0.5, GUARD)],
             events=[(0.15, "PlaySFX", "string", "Swing"), (0.24, "Check4Hit")]),
        clip("weapon_throw", 0.5, [(0, GUARD), (0.14, cock), (0.22, release), (0.3, release), (0.5, GUARD)],
             events=[(0.16, "PlaySFX", "string", "Swing"), (0.22, "SpawnProjectile", "string", "ThrowingKnife")]),
    ]


# ---------------------------------------------------------------- enemy clips

# Enemies brawl rather than box: a wider, lower stance, fists lower.
BRAWL = pose(GUARD, spine=(12, -4, 0), chest=(8, -4, 0), neck=(-10, 4, 0), head=(-6, 4, 0),
             upper_arm_l=(-30, 0, -24), lower_arm_l=(-96, 0, 0), upper_arm_r=(-20, 0, 26), lower_arm_r=(-100, 0, 0),
             upper_leg_l=(-24, 0, -12), lower_leg_l=(34, 0, 0), upper_leg_r=(12, 0, 12), lower_leg_r=(30, 0, 0),
             ground=True)


def enemy_idle():
    b = pose(BRAWL, chest=(12, -4, 0), upper_arm_l=(-34, 0, -26), upper_arm_r=(-24, 0, 28),
             upper_leg_l=(-27, 0, -12), lower_leg_l=(40, 0, 0), upper_leg_r=(10, 0, 12), lower_leg_r=(36, 0, 0))
    return clip("enemy_idle", 1.4, [(0, BRAWL), (0.7, b), (1.4, BRAWL)], loop=True)


def enemy_attacks():
    # 1: a wide right hook.
    hook_wind = pose(BRAWL, upper_arm_r=(-50, 0, 80), lower_arm_r=(-90, 0, 0), chest=(4, 30, 0), spine=(6, 10, 0))
    hook = pose(BRAWL, upper_arm_r=(-86, -40, 40), lower_arm_r=(-50, 0, 0), chest=(12, -40, 0), spine=(10, -16, 0),
                hips=(0, -16, 0))
    # 2: a low kick with the right shin.
    kick_wind = pose(BRAWL, upper_leg_r=(-40, 0, 20), lower_leg_r=(90, 0, 0), hips=(0, 20, 0), spine=(4, 0, -8))
    kick = pose(BRAWL, upper_leg_r=(-56, -30, 30), lower_leg_r=(12, 0, 0), foot_r=(-30, 0, 0), hips=(0, -30, 0),
                spine=(4, 10, -14), upper_leg_l=(-4, 0, -10), lower_leg_l=(20, 0, 0))
    # 3: both fists raised high and brought down together.
    raise_ = pose(BRAWL, upper_arm_l=(-176, 0, 10), upper_arm_r=(-176, 0, -10), lower_arm_l=(-30, 0, 0),
                  lower_arm_r=(-30, 0, 0), chest=(-14, 0, 0), spine=(-8, 0, 0), head=(-14, 0, 0))
    smash = pose(BRAWL, upper_arm_l=(-60, 0, 16), upper_arm_r=(-60, 0, -16), lower_arm_l=(-10, 0, 0),
                 lower_arm_r=(-10, 0, 0), chest=(34, 0, 0), spine=(24, 0, 0), head=(10, 0, 0),
                 upper_leg_l=(-40, 0, -12), lower_leg_l=(60, 0, 0), upper_leg_r=(6, 0, 12), lower_leg_r=(56, 0, 0),
                 ground=True)
    return [
        clip("enemy_attack1", 0.55, [(0, BRAWL), (0.16, hook_wind), (0.26, hook), (0.34, hook), (0.55, BRAWL)],
             events=[(0.17, "PlaySFX", "string", "Swing"), (0.26, "Check4Hit")]),
        clip("enemy_attack2", 0.6, [(0, BRAWL), (0.18, kick_wind), (0.3, kick), (0.38, kick), (0.6, BRAWL)],
             events=[(0.2, "PlaySFX", "string", "Swing"), (0.3, "Check4Hit")]),
        clip("enemy_attack3", 0.85, [(0, BRAWL), (0.3, raise_), (0.44, smash), (0.56, smash), (0.85, BRAWL)],
             events=[(0.33, "PlaySFX", "string", "Swing"), (0.44, "Check4Hit"), (0.44, "CamShake", "float", 0.2)]),
    ]


def enemy_ground_hit():
    jolt = pose(LYING, hips=(-96, 0, 0), pos=(0, -0.8, -0.55), chest=(14, 0, 0), neck=(24, 0, 0),
                upper_leg_l=(-50, 0, -10), lower_leg_l=(60, 0, 0), upper_leg_r=(-56, 0, 8), lower_leg_r=(70, 0, 0),
                upper_arm_l=(-60, 0, -40), upper_arm_r=(-60, 0, 40))
    return clip("ground_hit", 0.45, [(0, LYING), (0.08, jolt), (0.18, jolt), (0.45, LYING)])


def all_clips():
    clips = [idle(), walk(), punch1(), punch2(), punch3(),
             front_kick("kick1", "r", 0.45, 0.18, 0.1),
             kick2(), kick3()]
    clips += jump_clips()
    clips += [jump_kick(), ground_punch(), ground_kick(), pickup()]
    clips += hits()
    clips += knockdown_clips()
    clips += [defend(), death(), win()]
    clips += weapon_clips()
    clips += [enemy_idle(), walk("enemy_walk", BRAWL, 0.9)]
    clips += enemy_attacks()
    clips += [defend("enemy_defend", events=[(0.45, "Ready")]), enemy_ground_hit()]
    return clips


# ---------------------------------------------------------------- controllers

def param(name, kind):
    return {"name": name, "type": kind}


def cond(name, mode, threshold=None):
    c = {"parameter": name, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return c


def go(to, *conditions, blend=0.1, exit_time=None, self_ok=False):
    t = {"to": to, "blend": blend}
    if exit_time is not None:
        t["exit_time"] = exit_time
    if conditions:
        t["conditions"] = list(conditions)
    if self_ok:
        t["can_transition_to_self"] = True
    return t


def state(name, clip_name, *transitions, speed=None, speed_parameter=None, behaviours=None):
    s = {"name": name, "clip": clip_name}
    if speed is not None:
        s["speed"] = speed
    if speed_parameter:
        s["speed_parameter"] = speed_parameter
    if behaviours:
        s["behaviours"] = behaviours
    if transitions:
        s["transitions"] = list(transitions)
    return s


def done(to="idle", blend=0.1):
    """Back to `to` when the clip has played once."""
    return go(to, blend=blend, exit_time=1.0)


def knockdown_states(extra_end=(), extra_lying=()):
    return [
        state("knockdown_up", "knockdown_up", go("knockdown_down", cond("KnockDown_Down", "trigger")),
              go("knockdown_end", cond("KnockDown_End", "trigger"), blend=0.05)),
        state("knockdown_down", "knockdown_down", go("knockdown_end", cond("KnockDown_End", "trigger"), blend=0.05)),
        state("knockdown_end", "knockdown_end", done("lying"), go("stand_up", cond("StandUp", "trigger")), *extra_end),
        state("lying", "lying", go("stand_up", cond("StandUp", "trigger")), *extra_lying),
        state("stand_up", "stand_up", done()),
    ]


# The fighter walks at 3 units a second; the walk clip's stride fits that.
FIGHTER_WALK_SPEED = 3.0
ENEMY_WALK_SPEED = 1.95

FIGHTER_ATTACKS = [("Punch1", "punch1"), ("Punch2", "punch2"), ("Punch3", "punch3"), ("Kick1", "kick1"),
                   ("Kick2", "kick2"), ("Kick3", "kick3"), ("JumpKick", "jump_kick"),
                   # "gp": the showcase scene makes a show of this state's hit frames.
                   ("GroundPunch", "gp"), ("GroundKick", "ground_kick"), ("WeaponSwing", "weapon_swing"),
                   ("WeaponThrow", "weapon_throw")]
ENEMY_ATTACKS = [("Attack1", "attack1"), ("Attack2", "attack2"), ("Attack3", "attack3")]


def fighter_controller():
    params = [param(n, "trigger") for n in ["Pickup", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down",
                                            "KnockDown_End", "StandUp", "JumpUp"]]
    params += [param(n, "bool") for n in ["Defend", "JumpInProgress", "JumpKickActive", "isGrounded", "Falling",
                                          "Death", "win"]]
    params += [param("MovementSpeed", "float")]
    params += [param(t, "trigger") for t, _ in FIGHTER_ATTACKS]
    moving = [go("walk", cond("MovementSpeed", "greater", 0.1), blend=0.15),
              go("defend", cond("Defend", "true")),
              go("jump_fall", cond("Falling", "true"), cond("JumpInProgress", "false"), blend=0.15)]
    states = [
        state("idle", "idle", *moving),
        state("walk", "walk", go("idle", cond("MovementSpeed", "less", 0.1), blend=0.15), *moving[1:],
              speed=round(1 / FIGHTER_WALK_SPEED, 4), speed_parameter="MovementSpeed"),
        state("defend", "defend", go("idle", cond("Defend", "false"), blend=0.12)),
    ]
    for _, name in FIGHTER_ATTACKS:
        if name == "jump_kick":
            states.append(state(name, "jump_kick", go("jump_land", cond("isGrounded", "true"), exit_time=0.3,
                                                      blend=0.05)))
        else:
            states.append(state(name, "ground_punch" if name == "gp" else name, done(blend=0.08)))
    states += [
        state("jump_up", "jump_up", go("jump_air", exit_time=1.0, blend=0.05)),
        state("jump_air", "jump_air", go("jump_fall", cond("Falling", "true"), blend=0.15),
              go("jump_land", cond("isGrounded", "true"), cond("JumpInProgress", "false"), blend=0.05)),
        state("jump_fall", "jump_fall", go("jump_land", cond("isGrounded", "true"), blend=0.05)),
        state("jump_land", "jump_land", done(), go("walk", cond("MovementSpeed", "greater", 0.1), exit_time=0.5,
                                                   blend=0.15)),
        state("pickup", "pickup", done()),
        state("hit1", "hit1", done()),
        state("hit2", "hit2", done()),
    ]
    states += knockdown_states()
    states += [state("death", "death"), state("win", "win")]
    any_state = [go("death", cond("Death", "true"), blend=0.1),
                 go("knockdown_up", cond("KnockDown_Up", "trigger"), blend=0.05, self_ok=True),
                 go("hit1", cond("Hit1", "trigger"), blend=0.05, self_ok=True),
                 go("hit2", cond("Hit2", "trigger"), blend=0.05, self_ok=True)]
    any_state += [go(name, cond(t, "trigger"), blend=0.06, self_ok=True) for t, name in FIGHTER_ATTACKS]
    any_state += [go("pickup", cond("Pickup", "trigger"), blend=0.08),
                  go("jump_up", cond("JumpUp", "trigger"), blend=0.05),
                  go("win", cond("win", "true"), blend=0.2)]
    return {"clips": ["anim/stickman_clips.json"], "parameters": params, "default_state": "idle",
            "states": states, "any_state": any_state}


def enemy_controller():
    params = [param(n, "trigger") for n in ["Idle", "Hit1", "Hit2", "Defend", "KnockDown_Up", "KnockDown_Down",
                                            "KnockDown_End", "StandUp", "GroundHit", "Death"]]
    params += [param("isDead", "bool"), param("MovementSpeed", "float")]
    params += [param(t, "trigger") for t, _ in ENEMY_ATTACKS]
    alive = cond("isDead", "false")
    states = [
        state("idle", "enemy_idle", go("walk", cond("MovementSpeed", "greater", 0.1), blend=0.15),
              go("walk", cond("MovementSpeed", "less", -0.1), blend=0.15)),
        # A negative speed (backing off) plays the walk backwards.
        state("walk", "enemy_walk",
              go("idle", cond("MovementSpeed", "less", 0.1), cond("MovementSpeed", "greater", -0.1), blend=0.15),
              speed=round(1 / ENEMY_WALK_SPEED, 4), speed_parameter="MovementSpeed"),
    ]
    states += [state(name, "enemy_" + name, done()) for _, name in ENEMY_ATTACKS]
    states += [state("hit1", "hit1", done()), state("hit2", "hit2", done()),
               # The clip's last frame calls Ready: a blocking enemy stays in
               # its defend state until then.
               state("defend", "enemy_defend", done())]
    ground_hit = go("ground_hit", cond("GroundHit", "trigger"), blend=0.05)
    states += knockdown_states(extra_end=[ground_hit], extra_lying=[ground_hit])
    states += [state("ground_hit", "ground_hit", go("ground_hit", cond("GroundHit", "trigger"), blend=0.05),
                     done("lying"), go("stand_up", cond("StandUp", "trigger"), exit_time=0.6)),
               state("death", "death")]
    any_state = [go("death", cond("Death", "trigger"), blend=0.1),
                 go("knockdown_up", cond("KnockDown_Up", "trigger"), alive, blend=0.05, self_ok=True),
                 go("hit1", cond("Hit1", "trigger"), alive, blend=0.05, self_ok=True),
                 go("hit2", cond("Hit2", "trigger"), alive, blend=0.05, self_ok=True),
                 go("defend", cond("Defend", "trigger"), alive, blend=0.05, self_ok=True)]
    any_state += [go(name, cond(t, "trigger"), alive, blend=0.08, self_ok=True) for t, name in ENEMY_ATTACKS]
    any_state += [go("idle", cond("Idle", "trigger"), alive, blend=0.15)]
    return {"clips": ["anim/stickman_clips.json"], "parameters": params, "default_state": "idle",
            "states": states, "any_state": any_state}


def entry_controller():
    """The walk-in of a fighter's model before a level: it walks while "go" is set,
    at the fighter's own walking pace (the scene moves it at FIGHTER_WALK_SPEED)."""
    states = [
        state("idle", "idle", go("walk", cond("go", "true"), blend=0.15)),
        state("walk", "walk", go("idle", cond("go", "false"), blend=0.2)),
    ]
    return {"clips": ["anim/stickman_clips.json"], "parameters": [param("go", "bool")],
            "default_state": "idle", "states": states}


# The fighter stage of the selection screen: a model drops in ("land" once
# it touches the floor), stands, and runs off while "run" is set.
STAGE_RUN_SPEED = 5.0


def stage_controller():
    params = [param("land", "bool"), param("run", "bool")]
    running = go("run", cond("run", "true"), blend=0.1)
    states = [
        state("fall", "jump_fall", go("land", cond("land", "true"), blend=0.05), running),
        state("land", "jump_land", done(), running),
        state("idle", "idle", running),
        state("run", "walk", go("idle", cond("run", "false"), blend=0.15),
              speed=round(STAGE_RUN_SPEED / FIGHTER_WALK_SPEED, 4)),
    ]
    return {"clips": ["anim/stickman_clips.json"], "parameters": params, "default_state": "fall",
            "states": states}


def write(root, name, text):
    path = os.path.join(root, "assets", "anim", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    return path


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    clips = all_clips()
    # One clip per line keeps the diff of a changed pose readable.
    body = ",\n".join("  " + json.dumps(c, separators=(",", ":")) for c in clips)
    write(root, "stickman_clips.json", "{\"clips\": [\n" + body + "\n]}\n")
    write(root, "fighter.controller.json", json.dumps(fighter_controller(), indent=1) + "\n")
    write(root, "enemy.controller.json", json.dumps(enemy_controller(), indent=1) + "\n")
    write(root, "entry.controller.json", json.dumps(entry_controller(), indent=1) + "\n")
    write(root, "stage.controller.json", json.dumps(stage_controller(), indent=1) + "\n")
    print("wrote %d clips and four controllers to assets/anim" % len(clips))


if __name__ == "__main__":
    main()
