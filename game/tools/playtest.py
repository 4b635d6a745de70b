#!/usr/bin/env python3
"""Replays the learner's tries of game/playtest.txt through the terminal game and checks the replies.

    python3 game/tools/playtest.py BUILD/orlimond-text BUILD/game [-v]

playtest.txt holds scenarios. Each starts from a fresh copy of the game folder:

    # a title                 starts a scenario
    @ 28                      first plays the first 28 lines of walkthrough.txt (replies not checked)
    > a typed line
    = text                    the reply to the line above contains this text (letter case ignored)
    ! text                    ... and does not contain it
    1 text                    ... and contains it exactly once
    ~ text                    after the line above the room description contains this text
    ^ text                    ... and does not contain it
    $ room 5                  after the line above the player is in room 5 (also: $ score 12)

The reply of a line is every reply the line recorded (a line of two sentences records two), with the
markup removed. Exit status 1 when a check fails.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.normpath(os.path.join(HERE, ".."))


def plain(text):
    text = re.sub(r"!p", " ", text, flags=re.I)
    text = re.sub(r"!i|i!", "", text, flags=re.I)
    return re.sub(r"\s+", " ", text).strip()


def scenarios(path):
    out = []
    cur = None
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, start=1):
            line = raw.rstrip("\n")
            if not line.strip():
                continue
            kind, rest = line[0], line[1:].strip()
            if kind == "#":
                cur = {"title": rest, "prefix": 0, "steps": [], "line": n}
                out.append(cur)
            elif kind == "@":
                if cur["steps"] or cur["prefix"]:
                    raise SystemExit("playtest.txt line %d: '@' must come first in a scenario" % n)
                cur["prefix"] = int(rest)
            elif kind == ">":
                cur["steps"].append({"cmd": rest, "checks": [], "line": n})
            elif kind in "=!$1~^":
                cur["steps"][-1]["checks"].append((kind, rest, n))
            else:
                raise SystemExit("playtest.txt line %d: cannot read %r" % (n, line))
    return out


def play(program, folder, lines):
    """The JSON states after each typed line (the first one is the state before any)."""
    with tempfile.TemporaryDirectory() as tmp:
        root = os.path.join(tmp, "game")
        shutil.copytree(folder, root)
        p = subprocess.run([program, "--root", root, "--json"], input="\n".join(lines) + "\n",
                           capture_output=True, text=True, encoding="utf-8", errors="replace", timeout=120)
    return [json.loads(ln) for ln in p.stdout.splitlines() if ln.startswith("{")]


def new_replies(before, after):
    """The replies that `after` recorded since `before` (history entry 0 is the newest)."""
    h, g = after["history"], before["history"]
    fresh = after["turns"] - before["turns"]
    if fresh <= 0:
        return []
    return [r for _, r in reversed(h[:min(fresh, len(h))])]


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    program, folder = sys.argv[1], sys.argv[2]
    verbose = "-v" in sys.argv
    with open(os.path.join(GAME, "walkthrough.txt"), encoding="utf-8") as f:
        walk = [ln.rstrip("\n") for ln in f if ln.strip()]
    failures = 0
    checks = 0
    for sc in scenarios(os.path.join(GAME, "playtest.txt")):
        prefix = walk[:sc["prefix"]]
        lines = prefix + [s["cmd"] for s in sc["steps"]]
        states = play(program, folder, lines)
        if len(states) != len(lines) + 1:
            print("FAIL %s: the game stopped after %d of %d lines" % (sc["title"], len(states) - 1, len(lines)))
            failures += 1
            continue
        states = states[len(prefix):]
        for i, step in enumerate(sc["steps"]):
            reply = " ".join(plain(r) for r in new_replies(states[i], states[i + 1]))
            after = states[i + 1]
            if verbose:
                print("%s> %s\n    %s" % (sc["title"] + ": " if i == 0 else "", step["cmd"], reply))
            for kind, text, n in step["checks"]:
                checks += 1
                description = plain(after["description"])
                if kind == "=":
                    ok = text.lower() in reply.lower()
                elif kind == "!":
                    ok = text.lower() not in reply.lower()
                elif kind == "1":
                    ok = reply.lower().count(text.lower()) == 1
                elif kind in "~^":
                    ok = (text.lower() in description.lower()) == (kind == "~")
                    reply = "description: " + description
                else:
                    what, value = text.split()
                    ok = after[what] == int(value)
                    reply = "%s %s (%s)" % (what, after[what], reply)
                if not ok:
                    failures += 1
                    print("FAIL line %d (%s) > %s\n     wanted %s %r\n     got    %s"
                          % (n, sc["title"], step["cmd"], kind, text, reply))
    print("playtest: %d checks, %d failed" % (checks, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
