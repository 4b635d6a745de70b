#!/usr/bin/env python3
"""Writes the plain world files of Orlimond from lexicon.py, world.py and rules.py, and checks them.

    python3 game/tools/build_world.py          # write game/Orlimond/data/*.dat, report problems
    python3 game/tools/build_world.py --check  # only check that the written files are up to date

The files are written in UTF-8 with LF line ends; the build turns them into Windows-1250 with CR LF.
Exit status 1 when a check fails.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import lexicon as L  # noqa: E402
import world as W    # noqa: E402
import rules as R    # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "Orlimond", "data"))
DIRS = ["n", "s", "e", "w", "u", "d", "ne", "nw", "se", "sw", "in", "out"]
OPPOSITE = {"n": "s", "s": "n", "e": "w", "w": "e", "ne": "sw", "sw": "ne", "nw": "se", "se": "nw"}
MAP_DIRS = ["n", "s", "e", "w", "u", "d", "ne", "nw", "se", "sw"]
PASSWORDS = ["pelican", "neptune", "1703", "4916"]
OTHERWORDS = ["sea", "water", "sky", "moon", "star", "stars", "wind", "wave", "waves", "grass", "air",
              "night", "darkness", "light", "lights", "rain", "floor", "ceiling", "roof", "cliff",
              "cliffs", "island", "street", "road", "ground", "fish", "seaweed", "building", "buildings",
              "steam", "smoke", "cloud", "clouds", "hook", "hooks", "bean", "beans", "bread", "soap",
              "towel", "towels", "needle", "needles", "branch", "root", "roots", "handle", "keyhole",
              "moor", "mainland", "wolf", "sock", "socks", "carpet", "orlimond", "code", "number",
              "combination", "alarm", "electricity", "walls", "wall", "house", "houses", "door",
              "window", "tree", "trees", "rock", "rocks", "numbers", "lamps", "hair", "eye", "eyes", "face",
              "teeth", "neck", "tail", "shoes", "hand", "hands", "finger", "fingers", "feet", "ears", "heart",
              "man"]
# otherwords that also become nouns of the lexicon (so that they are not read as abbreviations)
OTHER_NOUNS = ["sea", "water", "sky", "moon", "star", "wave", "grass", "air", "night", "darkness",
               "light", "rain", "floor", "ceiling", "roof", "cliff", "island", "street", "road",
               "ground", "fish", "seaweed", "building", "steam", "smoke", "cloud", "hook", "bean",
               "bread", "soap", "towel", "needle", "branch", "root", "handle", "keyhole", "moor",
               "mainland", "wolf", "sock", "carpet", "orlimond", "alarm", "electricity", "wind", "man"]

problems = []
# typed "light" finds the lighthouse and "sign" the signpost: they never stand in the same room
ALLOWED_PREFIXES = {("light", "lighthouse"), ("sign", "signpost")}


def problem(msg):
    problems.append(msg)


# ---------------------------------------------------------------- lexicon
def lexicon_files():
    nouns = list(L.NOUNS)
    known = {m for m, _ in nouns} | {s for _, ss in nouns for s in ss}
    for w in OTHER_NOUNS:
        if w not in known:
            nouns.append((w, []))
    L.NOUNS[:] = nouns
    return L.wordid_lines(), L.verbs_dat_lines()


# ---------------------------------------------------------------- rooms
def map_codes():
    """Two-character codes joining neighbouring rooms on the map (hidden codes start with h)."""
    codes = {r["sym"]: ["--"] * 10 for r in W.ROOMS}
    grid = {r["sym"]: r["grid"] for r in W.ROOMS}
    pairs = []
    for r in W.ROOMS:
        exits = dict(r["exits"])
        exits.update(r["extra"].get("ae1", {}))
        for d, t in exits.items():
            if d in OPPOSITE:
                pairs.append((r["sym"], d, t, OPPOSITE[d], False))
            elif d in ("u", "d") and t not in exits.values() or (d in ("u", "d")):
                (c1, r1), (c2, r2) = grid[r["sym"]], grid[t]
                if c1 == c2 and r2 == r1 - 1:
                    pairs.append((r["sym"], "n", t, "s", True))
    seen = {}
    visible = iter("%s%s" % (a, b) for a in "ABCDEFGIJKLMNOPQRSTUVWXYZ" for b in "ABCDEFGHIJKLMNOPQRSTUVWXYZ")
    hidden = iter("h%s" % a for a in "ABCDEFGHIJKLMNOPQRSTUVWXYZ")
    for a, da, b, db, hid in pairs:
        k = tuple(sorted([(a, da), (b, db)]))
        if k in seen:
            continue
        code = next(hidden) if hid else next(visible)
        seen[k] = code
        codes[a][MAP_DIRS.index(da)] = code
        codes[b][MAP_DIRS.index(db)] = code
    return codes


LABELS = {"SQ": (1900, 6000, "VILLAGE"), "LHOUT": (6300, 7500, "LIGHTHOUSE"),
          "CMOUTH": (1000, 7500, "SEA CAVE"), "GATE": (4500, 3750, "SEAWOLF BASE"),
          "LIFT": (3900, 650, "SILO LEVEL"), "HILL": (1800, 3750, "HILL")}
EXTRA_BOX = {"GALLERY": (6600, 2100)}


def exits_text(exits):
    out = ""
    for d in DIRS:
        out += "%02d" % (W.ROOM_NUM[exits[d]] if d in exits else 0)
    return out


def room_lines():
    codes = map_codes()
    lines = []
    for n, r in enumerate(W.ROOMS, start=1):
        c, row = r["grid"]
        x, y = 600 + c * 600, 900 + row * 600
        ex = r["extra"]
        line = "rm:%02d-dsc:%s/nme:%s/exs:%s/shw:1/" % (n, r["desc"], r["name"], exits_text(r["exits"]))
        if "rbt" in ex:
            line += "rbt:%s/" % ex["rbt"]
        for k in ("at1", "at2", "at3", "at4"):
            if k in ex:
                line += "%s:%s/" % (k, ex[k])
        if "ae1" in ex:
            line += "ae1:%s/" % exits_text(ex["ae1"])
        if "wbc" in ex:
            rooms, command = ex["wbc"]
            line += "wbc:%s %s/" % ("".join("%02d" % W.ROOM_NUM[t] for t in rooms), command)
        line += "rgr:%d/coo:%dx%d/map:%s/" % (r["region"], x, y, "".join(codes[r["sym"]]))
        if r["sym"] in EXTRA_BOX:
            line += "sh1:%dx%d/" % EXTRA_BOX[r["sym"]]
        if r["sym"] in LABELS:
            lx, ly, text = LABELS[r["sym"]]
            line += "mtc:%dx%d/mtx:%s/" % (lx, ly, text)
        lines.append(line)
    return lines


# ---------------------------------------------------------------- items
def loc_number(loc):
    if isinstance(loc, str):
        return W.ROOM_NUM[loc]
    return loc


def item_lines():
    lines = []
    for n, it in enumerate(W.ITEMS, start=1):
        line = "itm:%d/nm1:%s/" % (n, it["nm1"])
        if it["nm2"]:
            line += "nm2:%s/" % it["nm2"]
        line += "nm3:%s/loc:%d/" % (it["nm3"], loc_number(it["loc"]))
        for w in it["nouns"]:
            line += "nou=%s/" % w
        for w in it["adjs"]:
            line += "adj=%s/" % w
        if it["get"]:
            line += "get:1/"
        if it["wear"]:
            line += "wer:1/"
        if it["hid"]:
            line += "hid:1/"
        if it["plu"]:
            line += "plu:1/"
        if it["psn"]:
            line += "psn:%s/" % it["psn"]
        if it["ifs"]:
            line += "ifs:%d/" % it["ifs"]
        if it["gtl"]:
            line += "gtl:%d/" % W.ROOM_NUM[it["gtl"]]
        if it["two"]:
            line += "2nn:1/"
        if it["exm"]:
            line += "exm:%s/" % it["exm"]
        lines.append(line)
    return lines


# ---------------------------------------------------------------- checks
TAGS = ["nm1:", "nm2:", "nm3:", "loc:", "hid:", "exm:", "get:", "wer:", "gtl:", "plu:", "psn:", "ifs:",
        "nme:", "exs:", "shw:", "rbt:", "at1:", "at2:", "at3:", "at4:", "ae1:", "ae2:", "ae3:", "rgr:",
        "coo:", "sh1:", "mtc:", "mtx:", "map:", "con:", "cde:", "txt:", "mit:", "bit:", "mmi:", "mal:",
        "bal:", "chg:", "sco:", "ret:", "prn:", "at:1", "at:2", "at:3", "at:4", "ae:1", "ae:2", "ae:3",
        "ae:4", "dk:1", "ap:", "ext:", "adt:", "rbtx", "2nn:", "wbc:"]
TEXT_TAGS = ("exm:", "txt:", "ext:", "adt:", "nm1:", "nm2:", "nme:", "rbt:", "at1:", "at2:", "at3:", "at4:",
             "mtx:", "-dsc:")


def check_texts(kind, n, line):
    # every text value: no colon (so that no tag can be found inside it) and characters of cp1250
    for tag in TEXT_TAGS:
        i = line.find(tag)
        if i < 0:
            continue
        value = line[i + len(tag):line.index("/", i + len(tag))]
        if ":" in value:
            problem("%s %d: a colon inside the %s value" % (kind, n, tag))
        if re.search(r"!i|i!|!p", value, re.I):
            problem("%s %d: the %s value contains a markup mark (!i, i! or !p), as in 'Hi!'" % (kind, n, tag))
        for t in TAGS:
            if t in value.lower():
                problem("%s %d: tag %s inside the %s value" % (kind, n, t, tag))
    try:
        line.encode("cp1250")
    except UnicodeEncodeError:
        problem("%s %d: a character that Windows-1250 lacks" % (kind, n))


def lexicon_sections(wordid):
    sections = {}
    cur = None
    mains = {}
    for ln in wordid:
        if ln.startswith("*"):
            cur = ln
            continue
        w = ln[1:] if ln.startswith("+") else ln
        sections.setdefault(w.lower(), []).append(cur)
        if not ln.startswith("+"):
            mains.setdefault(cur, []).append(ln.lower())
    return sections, mains


def check_lexicon(wordid, verbs):
    if len(wordid) > 4001 or len(verbs) > 2001:
        problem("lexicon over capacity")
    sections, mains = lexicon_sections(wordid)
    for w, secs in sections.items():
        combo = "".join(secs)
        if len(secs) > 1 and combo not in ("*vb*n", "*vb*adj", "*n*adj"):
            problem("word %r in sections %s: the parser cannot resolve it" % (w, combo))
    # every verb phrase word is a known verb, every particle a preposition
    for ln in verbs:
        if ln.startswith("*"):
            continue
        words = (ln[1:] if ln.startswith("+") else ln).split()
        if not words:
            continue
        if len(words) == 1 and words[0] in L.LONE_PREPOSITIONS and "*prep" in sections.get(words[0], []):
            continue
        if "*vb" not in sections.get(words[0], []):
            problem("verb %r is not in the *vb section" % words[0])
        for p in words[1:]:
            if "*prep" not in sections.get(p, []):
                problem("particle %r of %r is not a preposition" % (p, ln))
    # words that must stay unknown (typed codes and passwords) must not begin any main entry
    for pw in PASSWORDS:
        for sec, ms in mains.items():
            for m in ms:
                if m.startswith(pw):
                    problem("password %r begins the lexicon entry %r" % (pw, m))
    return sections, mains


def check_items(item_ls, sections, mains):
    nouns = set(mains["*n"])
    adjs = set(mains["*adj"])
    item_nouns = {}
    for n, it in enumerate(W.ITEMS, start=1):
        check_texts("item", n, item_ls[n - 1])
        for w in it["nouns"]:
            if w not in nouns:
                problem("item %d %s: noun %r is not a main entry of *n" % (n, it["sym"], w))
            item_nouns.setdefault(w, []).append(n)
        for w in it["adjs"]:
            if w not in adjs:
                problem("item %d %s: adjective %r is not a main entry of *adj" % (n, it["sym"], w))
        for w in it["nm1"].lower().replace("(", " ").replace(")", " ").split():
            if w.isalpha() and w not in sections:
                pass  # unknown words in a name are read as adjectives and never rule an item out
    # the definite name (nm2, else "the" and nm1 without its article) is used in replies
    for n, it in enumerate(W.ITEMS, start=1):
        definite = it["nm2"] or "the " + re.sub(r"^(a|an|some) ", "", it["nm1"], flags=re.I)
        if definite.lower().startswith("the the "):
            problem("item %d %s: its definite name reads %r" % (n, it["sym"], definite))
    # a canonical noun finds every item whose noun starts with it: report unintended prefixes
    for c in nouns:
        for w, ns in item_nouns.items():
            if w != c and w.startswith(c) and (c, w) not in ALLOWED_PREFIXES:
                problem("noun %r also finds the items %s (noun %r)" % (c, ns, w))
    # two-noun items: other nouns in the line could join two objects into one phrase
    allnouns = {w for w, secs in sections.items() if "*n" in secs}
    for n, it in enumerate(W.ITEMS, start=1):
        if it["two"]:
            line = item_ls[n - 1].lower()
            own = set(it["nouns"]) | {s for m, ss in L.NOUNS if m in it["nouns"] for s in ss}
            extra = sorted(w for w in allnouns if w in line and w not in own and len(w) > 2)
            extra = [w for w in extra if not any(w in o for o in own)]
            if extra:
                problem("two-noun item %d %s also contains the nouns %s" % (n, it["sym"], extra))


def check_rooms(room_ls):
    if len(W.ROOMS) > 69:
        problem("more than 69 rooms: no pictures for the rest")
    for n, ln in enumerate(room_ls, start=1):
        if ln[3:5] != "%02d" % n:
            problem("room line %d carries the number %s" % (n, ln[3:5]))
        check_texts("room", n, ln)
    for r in W.ROOMS:
        for d, t in list(r["exits"].items()) + list(r["extra"].get("ae1", {}).items()):
            if t not in W.ROOM_NUM:
                problem("room %s: exit %s to unknown room %s" % (r["sym"], d, t))
    # every room can be reached from room 1 (alternative exits count: rules open them)
    reach, todo = {"BOAT"}, ["BOAT"]
    while todo:
        r = W.ROOMS[W.ROOM_NUM[todo.pop()] - 1]
        exits = list(r["exits"].values()) + list(r["extra"].get("ae1", {}).values())
        for t in exits:
            if t not in reach:
                reach.add(t)
                todo.append(t)
    for r in W.ROOMS:
        if r["sym"] not in reach:
            problem("room %s cannot be reached" % r["sym"])


def check_rules():
    total_rules = 0
    ledger = []
    for kind, rules in (("command", R.COMMAND_RULES), ("automatic", R.AUTO_RULES)):
        for i, (note, line) in enumerate(rules):
            check_texts(kind + " rule", i, line)
            m = re.search(r"sco:(-?\d+)/", line)
            if m:
                pts = int(m.group(1))
                total_rules += pts
                ledger.append((pts, note or line[:60]))
                # the rule must change something its own conditions test, so that it fires once
                con = re.search(r"con:([^/]*)/", line)
                chg = re.search(r"chg:([^/]*)/", line)
                ok = False
                if con and chg:
                    tests = dict(re.findall(r"(-?\d+)[=x]([^:]+)", con.group(1)))
                    for nn, v in re.findall(r"(-?\d+)[=x]([^:]+)", chg.group(1)):
                        if nn in tests and nn != "0" and tests[nn] != v:
                            ok = True
                if not ok:
                    problem("%s rule %d gives points but changes nothing it tests: %s" % (kind, i, note))
    if len(R.COMMAND_RULES) > 4001 or len(R.AUTO_RULES) > 801:
        problem("rule files over capacity")
    ifs = [(it["ifs"], "first sight of " + it["nm1"]) for it in W.ITEMS if it["ifs"]]
    total = total_rules + sum(p for p, _ in ifs)
    if total != 100:
        problem("the score ledger sums to %d, not 100" % total)
    return ledger + ifs, total


# ---------------------------------------------------------------- output
def world_files():
    wordid, verbs = lexicon_files()
    room_ls = room_lines()
    item_ls = item_lines()
    cmd = ["plain"]
    for note, line in R.COMMAND_RULES:
        if note:
            cmd.append("* " + note)
        cmd.append(line)
    cmd.append("!end")
    auto = ["plain"]
    for note, line in R.AUTO_RULES:
        if note:
            auto.append("* " + note)
        auto.append(line)
    auto.append("!end")
    files = {
        "items.dat": ["plain"] + item_ls + ["itm:00"],
        "rooms.dat": ["plain"] + room_ls + ["rm:00"],
        "commands.dat": cmd,
        "beforecom.dat": auto,
        "WordID.dat": wordid,
        "verbs.dat": verbs,
        "otherword.dat": OTHERWORDS,
    }
    return files, wordid, verbs, room_ls, item_ls


def main():
    check_only = "--check" in sys.argv
    files, wordid, verbs, room_ls, item_ls = world_files()
    sections, mains = check_lexicon(wordid, verbs)
    check_items(item_ls, sections, mains)
    check_rooms(room_ls)
    ledger, total = check_rules()
    for name, lines in files.items():
        path = os.path.join(DATA, name)
        text = "\n".join(lines) + "\n"
        if check_only:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    problem("%s is not up to date: run build_world.py" % name)
        else:
            os.makedirs(DATA, exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    print("rooms %d, items %d, command rules %d, automatic rules %d, lexicon %d lines, verbs %d lines"
          % (len(W.ROOMS), len(W.ITEMS), len(R.COMMAND_RULES), len(R.AUTO_RULES), len(wordid), len(verbs)))
    print("score ledger (total %d):" % total)
    for pts, what in ledger:
        print("  %3d  %s" % (pts, what))
    for p in problems:
        print("PROBLEM:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
