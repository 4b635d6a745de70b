#!/usr/bin/env python3
"""A small model of the parser and rule engine, used to trace game/walkthrough.txt against the
generated world files before the real engine can play them.

    python3 game/tools/trace_walkthrough.py [-v]

It follows the word classes, sentence structure, noun phrase resolution, rule matching, conditions
and actions, the built-in movement and object commands and the items sentence of the room
description closely enough to see every CommandKey and score change, and fails when the walkthrough
does not end with the victory code and a score of 100. It is a development aid, not the engine:
quoted speech, pronouns and the carry limit are modelled only as far as the walkthrough needs.
"""
import os
import re
import sys

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Orlimond", "data"))


def lines(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        return f.read().split("\n")


def list_file(name, term, comments):
    out = []
    for ln in lines(name)[1:]:
        if ln.lower() == term:
            break
        if comments and ln.startswith("*"):
            continue
        out.append(ln)
    return out


def tag(line, t):
    i = line.lower().find(t)
    if i < 0:
        return None
    j = line.find("/", i + len(t))
    return line[i + len(t):j]


def tnum(v):
    m = re.match(r"\s*([+-]?\d+)", v or "")
    return int(m.group(1)) if m else 0


ITEMS = list_file("items.dat", "itm:00", False)
ROOMS = list_file("rooms.dat", "rm:00", False)
CMDS = list_file("commands.dat", "!end", True)
AUTO = list_file("beforecom.dat", "!end", True)
WORDS = []
for ln in lines("WordID.dat"):
    WORDS.append(ln)
    if ln.lower() == "*end":
        break
VERBS = []
for ln in lines("verbs.dat"):
    VERBS.append(ln)
    if ln.lower() == "*end":
        break


def class_of(w):
    cls, sec = "", ""
    for ln in WORDS:
        if ln.startswith("*"):
            sec = ln
            if ln.lower() == "*end":
                break
            continue
        t = ln[1:] if ln.startswith("+") else ln
        if t.lower() == w.lower():
            cls = sec if not cls else "?" + cls + sec
    return cls or "???"


def class_of_beginning(w):
    cls, sec = "", ""
    for ln in WORDS:
        if ln.startswith("*"):
            sec = ln
            continue
        if ln.lower().startswith(w.lower()):
            cls = sec if not cls else "?" + cls + sec
    return cls or "???"


def expand(w, cls):
    sec = ""
    for ln in WORDS:
        if ln.startswith("*"):
            sec = ln
            if ln.lower() == "*end":
                break
            continue
        if sec == cls and ln.lower().startswith(w.lower()):
            w = ln
    return w


def canonical(w, section):
    sec, main = "", None
    for ln in WORDS:
        if ln.startswith("*"):
            sec = ln
            main = ln
            continue
        if sec != section:
            continue
        if not ln.startswith("+"):
            main = ln
            if ln.lower() == w.lower():
                return ln
        elif ln[1:].lower() == w.lower():
            return main
    return None


def prep_number(w):
    n, inprep = 0, False
    for ln in WORDS:
        if ln.lower() == "*prep":
            inprep = True
            continue
        if inprep:
            if ln.startswith("*"):
                break
            if not ln.startswith("+"):
                n += 1
                if ln.lower() == w.lower():
                    return n
            elif ln[1:].lower() == w.lower():
                return n
    return 0


def verb_code(phrase):
    g, c = 0, 0
    for ln in VERBS:
        if ln.startswith("*"):
            g = int(ln[5]) if len(ln) > 5 and ln[5].isdigit() else 0
            c = 0
            if ln.lower() == "*end":
                break
            continue
        if not ln.startswith("+"):
            c += 1
            if ln.lower() == phrase.lower():
                return g * 100 + c
        elif ln[1:].lower() == phrase.lower():
            return g * 100 + c
    return 399


class Game:
    def __init__(self):
        self.loc = [0] + [tnum(tag(l, "loc:")) for l in ITEMS]
        self.seen = [0] + [-1] * len(ITEMS)
        for i in (1, 2, 10):
            self.seen[i] = 0
        self.visit = [0] * (len(ROOMS) + 1)
        self.room, self.prev, self.score = 1, 1, 0
        self.dark = False
        self.alt_desc = self.alt_exits = 0
        self.ret = "1"
        self.won = False
        self.exits = [0] * 14
        self.words = [""] * 14
        self.after_turn()
        self.describe()

    # -------------------------------------------------------------- description
    def describe(self):
        r = self.room
        if self.visit[r] == 0:
            self.visit[r] = 1
        line = ROOMS[r - 1]
        ex = tag(line, "exs:")
        if self.alt_exits in (1, 4) and tag(line, "ae1:"):
            ex = tag(line, "ae1:")
        self.exits = [0] + [tnum(ex[2 * k:2 * k + 2]) for k in range(12)] + [0]
        names = ["", "north", "south", "east", "west", "up", "down", "northeast", "northwest",
                 "southeast", "southwest", "in", "out", "back"]
        self.words = list(names)
        for k in range(1, 11):
            if self.exits[k] == self.prev:
                self.words[k] = "back " + names[k]
        if not any(self.exits[k] == self.prev for k in range(1, 11)):
            for k in (11, 12):
                if self.exits[k] == self.prev:
                    self.exits[13] = self.prev
        for i, l in enumerate(ITEMS, start=1):
            if self.loc[i] != r:
                continue
            hid = "hid:1" in l.lower()
            if hid and self.seen[i] == -1:
                self.seen[i] = 1
            elif not hid and self.seen[i] in (-1, 0):
                if self.seen[i] == -1:
                    for p in (1, 2, 3):
                        if "ifs:%d" % p in l.lower():
                            self.score += p
                            self.log("    +%d first sight of %s" % (p, tag(l, "nm1:")))
                    self.seen[i] = 0

    # -------------------------------------------------------------- parsing
    def analyse(self, text):
        self.quoted = ""
        m = re.search(r' "([^"]*)"?', text)
        if m:
            self.quoted = m.group(1)
            text = text[:m.start()] + " -direct-" + text[m.end():]
        text = re.sub(" +", " ", text.replace(",", " and")).rstrip(" .?!")
        toks = [t[:-1] if t.endswith(".") else t for t in text.split(" ")]
        cls = []
        marks = []
        for t in toks:
            c = class_of(t)
            mk = False
            if c == "???" and len(t) > 2:
                c = class_of_beginning(t)
                mk = True
            cls.append(c)
            marks.append(mk)
        n = len(toks)
        for i in range(n):
            if cls[i] == "???" and toks[i].endswith("ly"):
                cls[i] = "*adv"

        def C(i):
            return cls[i] if 0 <= i < n else ""
        for _ in range(2):
            for i in range(n):
                last = i == n - 1
                if cls[i] == "?*vb*n":
                    if C(i + 1) in ("*conj", "*prep") or last:
                        cls[i] = "*n"
                    if C(i - 1) in ("*det", "*adj", "*prep", "*vb") and i > 0:
                        cls[i] = "*n"
                    if i > 0 and C(i - 1) == "*n":
                        cls[i] = "*n"
                        cls[i - 1] = "*adj"
                    if C(i + 1) in ("*det", "*adj", "*pron", "*n"):
                        cls[i] = "*vb"
                    if i == 0 or (i == 1 and C(0) == "*adv"):
                        cls[i] = "*vb"
                if cls[i] == "?*vb*adj":
                    if i > 0 and C(i - 1) in ("*det", "*adj", "*prep", "*vb"):
                        cls[i] = "*adj"
                    if C(i + 1) in ("*det", "*adj", "*pron"):
                        cls[i] = "*vb"
                    if i == 0 or (i == 1 and C(0) == "*adv"):
                        cls[i] = "*vb"
                if cls[i] == "?*n*adj":
                    if C(i + 1) in ("*conj", "*prep") or last:
                        cls[i] = "*n"
                    if C(i + 1) in ("*adj", "*n"):
                        cls[i] = "*adj"
                if cls[i].startswith("???"):
                    if C(i + 1) in ("*det", "*adj", "*pron", "*n"):
                        cls[i] = "*vb"
                    if i > 0 and C(i + 1) in ("*det", "*adj", "*pron", "*n") and C(i - 1) in ("*pron", "*n"):
                        cls[i] = "*prep"
                    if C(i + 1) in ("*conj", "*prep") or last:
                        cls[i] = "*n"
                    if i > 0 and C(i - 1) in ("*det", "*adj", "*prep", "*vb"):
                        cls[i] = "*n"
                    if i > 0 and C(i - 1) in ("*det", "*vb", "*prep") and C(i + 1) == "*n":
                        cls[i] = "*adj"
                    if i > 0 and C(i - 1) in ("*det", "*vb", "*prep") and C(i + 1) == "*adj":
                        cls[i] = "*adj"
                    if i == 0 or (i == 1 and C(0) == "*adv"):
                        cls[i] = "*vb"
                if cls[i] == "*n" and C(i + 1) == "*n":
                    cls[i] = "*adj"
        for i in range(n):
            if marks[i]:
                toks[i] = expand(toks[i], cls[i])
            if cls[i] == "?*n*adj":
                cls[i] = "*n"
        assert "*conj" not in cls, "one sentence per line in the walkthrough"
        # double-object rewrite
        if toks[0].lower() in ("offer", "show", "give") and n - 1 >= 3 and "to" not in [t.lower() for t in toks[2:]]:
            for d in range(2, n):
                if cls[d] == "*det":
                    toks = [toks[0]] + toks[d:] + ["to"] + toks[1:d]
                    cls = [cls[0]] + cls[d:] + ["*prep"] + cls[1:d]
                    break
        self.toks, self.cls = toks, cls
        verb, vpos, particle = "", -1, ""
        for i in range(n):
            if cls[i] == "*vb":
                verb, vpos = toks[i], i
                if C(i + 1) == "*prep":
                    particle = toks[i + 1]
                    cls[i + 1] = "*particle"
                if C(i + 2) == "*prep" and C(i + 1) == "*particle":
                    particle = toks[i + 1] + toks[i + 2]
                    cls[i + 2] = "*particle"
                if cls[n - 1] == "*prep":
                    particle = toks[n - 1]
                    cls[n - 1] = "*particle"
                for k in range(i, n):
                    if cls[k] == "*prep" and C(k + 1) not in ("*det", "*n", "*adj", "*pron"):
                        particle = toks[k]
                        cls[k] = "*particle"
        self.vpos = vpos
        phrase = verb + (" " + particle if particle else "")
        nouns = [i for i in range(n) if cls[i] in ("*n", "*pron")]
        slots = []
        if verb:
            j = 0
            while j < len(nouns):
                two = False
                if j + 1 < len(nouns) and cls[nouns[j]] != "*pron" and cls[nouns[j + 1]] != "*pron":
                    a, b = toks[nouns[j]].lower(), toks[nouns[j + 1]].lower()
                    two = any("2nn:1" in l.lower() and a in l.lower() and b in l.lower() for l in ITEMS)
                if two:
                    head = nouns[j + 1]
                    first, preps = head, 0
                    for k in range(head - 1, max(-1, head - 11), -1):
                        if cls[k] in ("*vb", "*adv", "*particle"):
                            break
                        if cls[k] == "*prep":
                            preps += 1
                            if preps == 2:
                                break
                        first = k
                    slots.append((first, head))
                    j += 2
                else:
                    head = nouns[j]
                    first = head
                    for k in range(head - 1, max(-1, head - 6), -1):
                        if cls[k] in ("*vb", "*adv", "*prep", "*particle"):
                            break
                        if cls[k] in ("*adj", "*det"):
                            first = k
                    slots.append((first, head))
                    j += 1
        prepno = 0
        if len(slots) >= 2:
            for k in range(slots[0][1], slots[1][0] + 1):
                if cls[k] == "*prep":
                    prepno = prep_number(toks[k])
        self.code = verb_code(phrase)
        self.slots = slots[:3]
        items = [self.resolve(s, si) for si, s in enumerate(self.slots)]
        self.objs = items
        key = "%d" % self.code
        for si, it in enumerate(items):
            key += "%03d" % it
            if si == 0 and len(items) == 2 and prepno:
                key += "%02d" % prepno
        self.key = key
        return key

    def resolve(self, slot, si):
        first, head = slot
        cands = []
        for i, l in enumerate(ITEMS, start=1):
            for k in range(first, head + 1):
                if self.cls[k] != "*n":
                    continue
                w = self.toks[k]
                c = canonical(w, "*n")
                if c is None and w.lower().endswith("s"):
                    wl = w.lower()
                    if wl.endswith("ies"):
                        s = wl[:-3] + "y"
                    elif any(wl.endswith(e) for e in ("sses", "xes", "oes", "ches", "shes")):
                        s = wl[:-2]
                    else:
                        s = wl[:-1]
                    c = canonical(s, "*n")
                if c and re.search(r"[/:]nou=" + re.escape(c.lower()), l.lower()):
                    cands.append(i)
        valid = []
        for i in cands:
            ok, form = True, ""
            for k in range(first, head + 1):
                if self.cls[k] != "*adj":
                    continue
                c = canonical(self.toks[k], "*adj")
                if c:
                    form = c.lower()
                name = tag(ITEMS[i - 1], "nm1:").lower()
                if not (("adj=" + form) in ITEMS[i - 1].lower() or form in name or self.toks[k].lower() in name):
                    ok = False
            if ok:
                valid.append(i)
        code = self.code
        acc = []
        if si == 0:
            passes = [
                lambda i: (101 <= code <= 199 and self.loc[i] == self.room) or (201 <= code <= 699 and self.loc[i] == 0)
                or (701 <= code <= 799 and self.loc[i] == -99),
                lambda i: (101 <= code <= 199 and self.loc[i] == 0) or (code >= 201 and self.loc[i] == self.room)
                or (701 <= code <= 799 and self.loc[i] == 0),
                lambda i: (101 <= code <= 199 and self.loc[i] == -99) or (code >= 201 and self.loc[i] == -99)
                or (701 <= code <= 799 and self.loc[i] == self.room),
                lambda i: self.loc[i] not in (self.room, 0, -99) and self.seen[i] != -1,
                lambda i: self.seen[i] == -1]
            for pi, p in enumerate(passes):
                if not acc:
                    acc = [i for i in valid if p(i)]
                    if pi == 0 and acc and 301 <= code <= 699:
                        acc += [i for i in valid if self.loc[i] == self.room]
        else:
            for p in [lambda i: self.loc[i] == 0, lambda i: self.loc[i] == self.room, lambda i: self.loc[i] == -99,
                      lambda i: self.loc[i] not in (self.room, 0, -99) and self.seen[i] != -1,
                      lambda i: self.seen[i] == -1]:
                if not acc:
                    acc = [i for i in valid if p(i)]
        if len(acc) > 1 and acc[0] != acc[1]:
            return 0
        it = acc[0] if acc else 0
        if it and (self.loc[it] in (self.room, 0, -99)):
            self.seen[it] = 1
        return it

    def typed_code(self):
        code = ""
        toks, cls = self.toks, self.cls
        if self.code > 900 and 0 <= self.vpos < len(toks) - 1:
            j = self.vpos + 1
            if cls[j] in ("*particle", "*adj"):
                j += 1
            code = toks[j] if j < len(toks) else ""
        for k in range(self.vpos + 1, len(toks) - 1):
            if toks[k].lower() in ("code", "number", "numbers", "password", "combination", "word", "with"):
                code = toks[k + 1]
        if self.quoted:
            code = self.quoted
        return code

    # -------------------------------------------------------------- rules
    def conditions(self, line):
        self.carried = False
        con = tag(line, "con:")
        if con is None or con == "0":
            return True
        for c in con.split(":"):
            if not c:
                continue
            op = "=" if "=" in c else "x"
            n, v = c.split(op, 1)
            n = tnum(n)
            if n >= 1:
                loc = self.loc[n]
                if v == "ri":
                    r = loc in (self.room, 0)
                    if loc == 0:
                        self.carried = True
                elif v == "rm":
                    r = loc == self.room
                elif v == "in":
                    r = loc == 0
                else:
                    r = loc == tnum(v)
            elif n == 0:
                r = self.room == tnum(v)
            elif n == -1:
                r = self.prev == tnum(v)
            else:
                r = tnum(tag(ROOMS[self.room - 1], "rgr:")) == tnum(v)
            if op == "x":
                r = not r
            if not r:
                return False
        return True

    def key_matches(self, line):
        for k in line.split("/")[0].split(":"):
            if k.lower() == self.key.lower():
                return True
            if any(w in k for w in ("any", "hre", "inv")) and k[:3] == str(self.code):
                def parts(s, L):
                    return [s[0:3], s[3:6] if L > 5 else "", s[6:8] if L > 7 else "", s[8:11] if L > 10 else ""]
                kp, sp = parts(k, len(k)), parts(self.key, len(self.key))
                for idx, oi in ((1, 0), (3, 1)):
                    it = self.objs[oi] if oi < len(self.objs) else 0
                    if it > 0:
                        if kp[idx] == "hre" and self.loc[it] == self.room:
                            sp[idx] = "hre"
                        if kp[idx] == "inv" and self.loc[it] == 0:
                            sp[idx] = "inv"
                        if kp[idx] == "any" and self.loc[it] in (self.room, 0):
                            sp[idx] = "any"
                if "".join(kp) == "".join(sp):
                    return True
        return False

    def code_holds(self, line):
        v = tag(line, "cde:")
        if v is None:
            return True
        code = self.typed_code()
        num = all(c in "0123456789:" for c in code)
        if v == "-chr-":
            return True
        if v == "-num-":
            return num
        return v.lower() == code.lower()

    def change(self, line, command):
        chg = tag(line, "chg:")
        if not chg:
            return
        for c in chg.split(":"):
            if not c:
                continue
            op = "=" if "=" in c else "x"
            n, v = c.split(op, 1)
            n = tnum(n)
            if n == 0:
                self.prev, self.room = self.room, tnum(v)
                if command:
                    self.describe()
                    self.visit[self.prev] = 2
                else:
                    self.repeat = True
            elif n > 0:
                if v == "ri":
                    self.loc[n] = 0 if self.carried else self.room
                elif v == "rm":
                    self.loc[n] = self.room
                else:
                    self.loc[n] = tnum(v)
            elif n == -1:
                self.prev = tnum(v)

    def execute(self):
        for line in CMDS:
            if self.key_matches(line) and self.conditions(line) and self.code_holds(line):
                reply = tag(line, "txt:") or ""
                self.change(line, True)
                if tag(line, "sco:"):
                    self.score += tnum(tag(line, "sco:"))
                    self.log("    +%s" % tag(line, "sco:"))
                self.ret = tag(line, "ret:") or "1"
                if self.ret == "3":
                    self.won = True
                if self.ret == "6":
                    self.dark = False
                return reply
        return self.builtin()

    def builtin(self):
        if self.dark:
            return "Everything is dark... I'd rather not do anything right now."
        code, key = self.code, self.key
        obj = self.objs[0] if self.objs else 0
        if code == 101 and len(self.objs) == 1 and obj:
            if obj == 2:
                took = [i for i, l in enumerate(ITEMS, 1) if self.loc[i] == self.room and "get:1" in l.lower()]
                for i in took:
                    self.loc[i] = 0
                return "Okay, I take everything." if took else "I can't take anything here."
            if self.loc[obj] == self.room:
                if tag(ITEMS[obj - 1], "get:") == "1":
                    self.loc[obj] = 0
                    self.describe()
                    return "Okay, I take it."
                return "I can't take it."
            if self.loc[obj] in (0, -99):
                return "I can't. I already have it."
        if code == 201 and obj and self.loc[obj] in (0, -99):
            self.loc[obj] = self.room
            self.describe()
            return "Okay, I drop it."
        if code == 601 and obj and self.loc[obj] in (0, self.room) and tag(ITEMS[obj - 1], "wer:") == "1":
            self.loc[obj] = -99
            self.describe()
            return "Okay, I put it on."
        if key in ("801", "101001"):
            return "inventory"
        if len(key) == 3 and key[0] == "5":
            c = int(key)
            k = c - 504 if 505 <= c <= 514 else (c - 492 if c in (503, 504) else 13 if c == 515 else 0)
            if c == 515:
                if self.prev < 2:
                    return "I can't go back."
                self.room, self.prev = self.prev, self.room
            elif k and self.exits[k] >= 1:
                self.prev, self.room = self.room, self.exits[k]
            else:
                return "I can't go that way."
            self.describe()
            self.visit[self.prev] = 2
            return "Okay, I go %s." % self.words[k]
        if code == 301 and obj and len(self.objs) == 1 and self.loc[obj] in (self.room, 0, -99):
            return tag(ITEMS[obj - 1], "exm:") or "I can't see anything special."
        if key in ("802", "304003"):
            return "Your score is %d out of 100." % self.score
        return "FAILURE"

    def after_turn(self):
        while True:
            self.repeat = False
            self.dark = False
            self.alt_desc = self.alt_exits = 0
            for line in AUTO + [""]:
                if not self.conditions(line):
                    continue
                if tag(line, "txt:"):
                    self.log("    (%s)" % tag(line, "txt:")[:70])
                for k in (1, 2, 3, 4):
                    if "at:%d" % k in line:
                        self.alt_desc = k
                        break
                for k in (1, 2, 3, 4):
                    if "ae:%d" % k in line:
                        self.alt_exits = k
                        break
                if "dk:1" in line:
                    self.dark = True
                self.change(line, False)
                self.ret = tag(line, "ret:") or "1"
                if self.ret == "5":
                    self.dark = True
                if self.alt_desc:
                    self.describe()
            if not self.repeat:
                break
        self.describe()

    def turn(self, text):
        key = self.analyse(text)
        reply = self.execute()
        self.after_turn()
        return key, reply

    def log(self, msg):
        if VERBOSE:
            print(msg)


VERBOSE = "-v" in sys.argv


def main():
    path = os.path.join(os.path.dirname(DATA), "..", "walkthrough.txt")
    with open(path, encoding="utf-8") as f:
        cmds = [c.strip() for c in f if c.strip()]
    g = Game()
    bad = 0
    for c in cmds:
        before = g.room
        key, reply = g.turn(c)
        if VERBOSE or reply == "FAILURE" or reply.startswith("I can't"):
            print("%-28s room %2d->%2d key %-12s score %3d  %s" % (c, before, g.room, key, g.score, reply[:70]))
        if reply == "FAILURE" or reply.startswith("I can't") or reply.startswith("Everything is dark"):
            bad += 1
    print("end: room %d, score %d, victory %s, problems %d" % (g.room, g.score, g.won, bad))
    return 0 if (g.won and g.score == 100 and not bad) else 1


if __name__ == "__main__":
    sys.exit(main())
