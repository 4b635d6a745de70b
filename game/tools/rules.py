"""Command rules (commands.dat) and automatic rules (beforecom.dat) of Orlimond.

Keys are written with symbols: K("give", "COFFEE", "to", "PETE") gives the CommandKey text.
Conditions and changes use {SYMBOL} for item numbers and [ROOM] for room numbers.
The first command rule that fires wins, so specific rules come before general ones.
"""
import re

import lexicon as L
import world as W

OUT, USED, OFF, ON = W.OUT, W.USED, W.OFF, W.ON

# alternative pictures (picAlt bank)
ALT = {}
for _n, _s in enumerate(["YARD_FED", "LH_OPEN", "GATE_OPEN", "COURT_EMPTY", "CANT_FULL", "HANGAR_OPEN",
                         "LIFT_DOWN", "LOWC_TORCH", "STEEL_OPEN", "CONTROL_STOPPED", "OFFICE_SAFE",
                         "OFFICE_OPEN", "CUPBOARD_OPEN", "CHEST_OPEN", "FUSE_OPEN"], start=1):
    ALT[_s] = _n


def num(sym):
    return W.ITEM_NUM[sym]


def K(verb, o1=None, prep=None, o2=None):
    """CommandKey for a verb phrase (or code) and item symbols ("000" for an unresolved object)."""
    code = verb if isinstance(verb, int) else L.verb_code(verb)
    assert code != 399, verb
    key = "%d" % code

    def obj(o):
        if o in ("any", "hre", "inv"):
            return o
        if o == "0":
            return "000"
        return "%03d" % num(o)
    if o1 is not None:
        key += obj(o1)
    if o2 is not None:
        if prep:
            key += "%02d" % L.PREP_NUMBER[prep]
        key += obj(o2)
    return key


def expand(text):
    """{SYM} -> item number, [ROOM] -> room number."""
    text = re.sub(r"\{(\w+)\}", lambda m: str(num(m.group(1))), text)
    text = re.sub(r"\[(\w+)\]", lambda m: str(W.ROOM_NUM[m.group(1)]), text)
    return text


COMMAND_RULES = []     # (comment, line)
AUTO_RULES = []


def C(keys, txt=None, con=None, cde=None, chg=None, sco=None, ret=None, prn=None, note=None):
    if isinstance(keys, str):
        keys = [keys]
    line = ":".join(keys) + "/"
    if con:
        line += "con:" + expand(con) + "/"
    if cde:
        line += "cde:" + cde + "/"
    if txt is not None:
        line += "txt:" + txt + "/"
    if chg:
        line += "chg:" + expand(chg) + "/"
    if sco:
        line += "sco:%d/" % sco
    if ret:
        line += "ret:%s/" % ret
    if prn:
        line += "prn:%s/" % prn
    COMMAND_RULES.append((note, line))


def A(con=None, txt=None, at=None, ae=None, dk=False, ap=None, ext=None, chg=None, sco=None, ret=None,
      note=None):
    line = ""
    if con:
        line += "con:" + expand(con) + "/"
    if txt:
        line += "txt:" + txt + "/"
    if at:
        line += "at:%d/" % at
    if ae:
        line += "ae:%d/" % ae
    if dk:
        line += "dk:1/"
    if ap is not None:
        line += "ap:%d/" % ALT[ap]
    if ext:
        line += "ext:" + ext + "/"
    if chg:
        line += "chg:" + expand(chg) + "/"
    if sco:
        line += "sco:%d/" % sco
    if ret:
        line += "ret:%s/" % ret
    AUTO_RULES.append((note, line))


def ALLTOPICS(verb_person, person):
    """Keys "ask PERSON about X" for every item X, for "ask X" and for an unknown topic."""
    keys = [K("ask", person)]
    keys += [K("ask", person, "about", "0")]
    keys += ["%s08%03d" % (K("ask", person), n) for n in range(1, len(W.ITEMS) + 1)]
    keys += ["%s09%03d" % (K("ask", person), n) for n in range(1, len(W.ITEMS) + 1)]
    return keys


def REF(sym):
    """prn: value that makes IT (and THEM) refer to the item at once, also in a following sentence."""
    return "+%d" % num(sym)


def here(sym):
    return "{%s}=rm" % sym


# ====================================================================== the turn and the game
C(K(""), "I need a verb at the start. For example GO UP (or just U), GO DOWN (or D), TAKE THE KEY, "
         "EXAMINE THE DOOR. Type HELP if you are stuck.", note="a sentence without a verb (also up, down)")
C(K("go"), "Where do I go? Type a direction, NORTH, SOUTH, EAST, WEST, NORTHEAST, NORTHWEST, SOUTHEAST, "
           "SOUTHWEST, UP, DOWN, IN or OUT (or N, S, E, W, NE, NW, SE, SW, U, D). Or GO TO and a place "
           "I know, for example GO TO THE HARBOUR.")
# LOOK alone: an example that names a thing of this room
def look_example(room_sym):
    for it in W.ITEMS:
        if it["loc"] != room_sym or not it["hid"] or it["psn"] or not it["exm"] or it["sym"].startswith("P_"):
            continue
        words = it["nm1"].lower().split()[1:]
        known = set(it["adjs"]) | {w for m, syns in L.NOUNS if m in it["nouns"] for w in [m] + syns}
        if words and all(w in known for w in words):
            return " ".join(words).upper()
        if not it["plu"]:
            return it["nouns"][0].upper()
    return None


LOOK_TEXT = ("I look around carefully. Everything I can see is in the description of this place. To look at "
             "one thing more closely, type EXAMINE and its name")
# in the dark nothing can be examined
# LOOK, LOOK AROUND THE ROOM, EXAMINE THE ROOM, SEARCH THE ROOM
LOOK_KEYS = [K("look"), K("look", "ROOM"), K("examine", "ROOM"), K("search", "ROOM")]
for _dark in ["0=[CAVE]:{TORCH2}xri", "0=[SMUG]:{TORCH2}xri", "0=[LOWC]:{F_RED}=901:{TORCH2}xri"]:
    C(LOOK_KEYS, "I look around, but it is pitch black. I can't see a thing without a light.", con=_dark)
for _room in W.ROOMS:
    _example = look_example(_room["sym"])
    # the room named as such where it is ("look around the radio room")
    _named = [K(v, it["sym"]) for it in W.ITEMS if it["loc"] == _room["sym"] and "room" in it["nouns"]
              for v in ("look", "search")]
    if _example:
        C(LOOK_KEYS + _named, LOOK_TEXT + ", for example EXAMINE THE %s." % _example, con="0=[%s]" % _room["sym"])
C(LOOK_KEYS, LOOK_TEXT + ".")
C([K("restart"), K("restart", "GAME"), K("restart", "0")], "To start a new game, type QUIT, then start the game again and choose a new game instead of "
                "going on with this one. (LOAD goes back to a game you saved.)")
C([K("fly", "HELICOPTER"), K("switch on", "HELICOPTER"), K("use", "HELICOPTER")], "Fly a helicopter? I never "
  "learned how, and there is no key in it anyway. Besides, the missile is down, not up.", con=here("HELICOPTER"))
C([K("what"), K("what", "any"), K("what", "0"), K("what", "hre"), K("what", "inv")], "I follow commands, not "
  "questions. To see this place again, type LOOK (or L); to look at a thing or a person, EXAMINE and the name; "
  "for the places I know, MAP; and if you are stuck, HELP.")
C([K("fly"), K("fly", "any"), K("fly", "0")], "I can't fly. Not even on Orlimond.")
C([K("crawl", "BEAMS"), K("crawl")], "The beams cross the corridor from the floor to the ceiling. Not even a "
  "mouse could crawl under them. I have to switch them off.", con="0=[LOWC]:{F_RED}=900")
C([K("crawl"), K("crawl", "any"), K("crawl", "0")], "I crawl about on the floor for a moment. It doesn't help, "
  "and my knees hurt.")
for sym, hint in [("INVENTORY", "To see what I am carrying, type INVENTORY (or just I)."),
                  ("SCORE", "To see my score, type SCORE."),
                  ("MAP", "To see the map, type MAP."),
                  ("DICTIONARY", "To open the dictionary, type DICTIONARY."),
                  ("GAME", "The game is called Orlimond, and I am right in the middle of it.")]:
    C([K("examine", sym), K("read", sym), K("open", sym)], hint)
C([K("examine", "ME"), K("look", "ME")], W.ITEMS[num("ME") - 1]["exm"])
C([K("take off", "ME"), K("drop", "ME"), K("give", "ME"), K("attack", "ME"), K("throw", "ME")],
  "Very funny. I'm staying with myself, thank you.")
C([K("go to", "ROOM"), K("go in", "ROOM")], "I'm already here.")
C([K("take", "ROOM"), K("take off", "ROOM"), K("drop", "ROOM"), K("give", "ROOM"), K("throw", "ROOM"),
   K("wear", "ROOM"), K("attack", "ROOM")], "I can't do that with a room.")

# ---------------------------------------------------------------- help: the first unfinished step
HINTS = [
    ("0=[BOAT]", "READ THE LETTER, then go NORTH onto the jetty and into the village."),
    ("{COINS}=0", "Pete in the cafe looks like he needs a strong coffee. I have some coins. BUY COFFEE in "
                  "The Blue Anchor."),
    ("{F_PETE_AWAKE}=900", "Pete is asleep. WAKE PETE (or WAKE UP PETE)."),
    ("{F_PETE_TOLD}=900", "Pete is awake but grumpy. GIVE THE COFFEE TO PETE."),
    ("{SAUSAGE}=950", "Molly loves her dog Rex. ASK MOLLY ABOUT THE DOG."),
    ("{F_DOG}=900", "Rex the dog guards the washing line in the back yard. GIVE THE SAUSAGE TO THE DOG."),
    ("{LINE_SUIT}=[YARD]", "Rex is happy now. TAKE THE BOILER SUIT from the washing line."),
    ("{NOTE}=0", "I will need a light. BUY THE TORCH in Mr Finch's shop, east of the square."),
    ("{KEY}=950", "READ THE NOTICEBOARD in the square. Agnes lost her glasses near the rock pools, west "
                  "of the beach. Find them and GIVE THE GLASSES TO AGNES in the cottage by the "
                  "lighthouse."),
    ("{F_LHDOOR}=900", "UNLOCK THE DOOR WITH THE KEY at the lighthouse."),
    ("{F_CUPBOARD}=900", "Go UP to the top of the lighthouse and OPEN THE CUPBOARD."),
    ("{BATTERIES}x952", "PUT THE BATTERIES IN THE TORCH."),
    ("{F_CHEST}=900", "The logbook in the lighthouse talks about a chest in the sea cave, west of the rock "
                      "pools. TURN ON THE TORCH and go in. Then OPEN THE CHEST."),
    ("{F_GATE}=900", "WEAR THE BOILER SUIT and go to the gate of the base, north of the crossroads. Then "
                     "SAY the password that Pete told me."),
    ("{KRALL}=[OFFICE]", "The Colonel sits in his office, and the whole base is waiting for supper. RING "
                         "THE BELL in the canteen."),
    ("{SAFE}=950", "Paintings sometimes hide things. MOVE THE PAINTING in the office."),
    ("{F_SAFE}=900", "READ THE BIRTHDAY CARD, then EXAMINE THE PORTRAIT in the hall. The code is the "
                     "Colonel's birthday, day and month, OPEN SAFE WITH 1703."),
    ("{F_LIFTDOORS}=900", "PUT THE KEY CARD IN THE READER in the hangar."),
    ("{F_LIFTDOWN}=900", "Go into the lift and PRESS THE BUTTON."),
    ("{F_FUSE}=900", "OPEN THE FUSE BOX in the corridor."),
    ("{F_RED}=900", "READ THE MANUAL in the workshop. Then CUT THE RED WIRE WITH THE PLIERS."),
    ("{F_STEEL}=900", "READ THE FILE. Then SAY the password for the voice lock at the steel door."),
    (None, "TYPE the abort code from the red file on the console in the control room."),
]
for con, hint in HINTS:
    C([K("help"), K("help", "ME"), K("help", "any")], "HINT. " + hint, con=con)

# ====================================================================== reading
READABLE = ["LETTER", "NOTICEBOARD", "HSIGN", "STATUE", "MENU", "NEWSPAPER", "PLAQUE", "LOGBOOK",
            "CSIGN", "SIGNPOST", "RSIGN", "POSTER", "PORTRAIT", "BCARD", "FILE", "PAD", "MANUAL",
            "SCREEN", "CONSOLE", "MIC", "BELL", "KEYCARD", "PHONE", "RACK", "SQ_CAFE"]

FILE_TEXT = ("TOP SECRET. OPERATION TRIDENT. Target, London. Launch tonight at midnight. The voice lock of "
             "the control room is set to the word NEPTUNE. Emergency abort code 4916. NEVER write these "
             "down! Signed, V. Krall. Well, Colonel, you just did.")
for sym in READABLE:
    text = FILE_TEXT if sym == "FILE" else W.ITEMS[num(sym) - 1]["exm"]
    C(K("read", sym), text, con="{%s}=ri" % sym)
C(K("examine", "FILE"), FILE_TEXT, con="{FILE}=ri")
C(K("read", "any"), "There is nothing written on it.")
C(K("read"), "Read what? For example, READ THE LETTER.")

# ====================================================================== the boat
C(K("talk to", "TOM"), "Tom takes the pipe out of his mouth. 'This is as far as I go, lad. The jetty is "
                       "north. Good luck... and try not to get wet.'", con=here("TOM"))
C(ALLTOPICS("ask", "TOM"), "Tom shrugs. 'I only know about fish, lad. Go on, the island is waiting.'",
  con=here("TOM"))
C([K("take", "TOM"), K("attack", "TOM"), K("kiss", "TOM")], "Tom raises an eyebrow. 'Easy, lad. I'm going home, "
  "and you're going north.'", con=here("TOM"))
C([K("take", "LANTERN"), K("take", "BOAT"), K("take", "NETS"), K("take", "ENGINE")], "That belongs to Tom, and he needs it to "
  "get home.", con="0=[BOAT]")

# nothing may be left in the boat: it never comes back
BOAT_KEEP = ("Tom shakes his head. 'Keep your things with you, lad. I'm going straight home, and I won't come "
             "back for anything you leave in my boat.'")
C([K("drop", "inv"), K("drop", "ALL"), K("drop", "COAT")] +
  ["%s%02d%03d" % (K(v, "inv"), L.PREP_NUMBER[pr], num(o)) for v in ("put", "drop", "throw")
   for pr in ("in", "on", "under") for o in ("BOAT", "NETS")],
  BOAT_KEEP, con="0=[BOAT]", note="nothing may be left in the boat")
C([K("give", "COINS", "to", "TOM"), K("give", "NOTE", "to", "TOM"), K("give", "TOM", None, "COINS"),
   K("give", "TOM", None, "NOTE")], "Tom shakes his head. 'M has paid me already, lad. Keep your money, you'll "
  "need it on the island.'", con=here("TOM"))

# the jetty: no way back
JETTY_BACK = "Tom's boat is already far away in the dark. There is no way back now, only forward."
C([K("south"), K("go in", "BOAT"), K("go to", "BOAT"), K("go in", "BOATS")], JETTY_BACK, con="0=[JETTY]")
C(K("back"), JETTY_BACK, con="0=[JETTY]:-1=[BOAT]")

# ====================================================================== the cafe
BUY_COFFEE = [K("buy", "SALE_COFFEE"), K("ask", "MOLLY", "for", "SALE_COFFEE"),
              K("give", "COINS", "to", "MOLLY"), K("give", "MOLLY", None, "COINS"), K("buy", "MOLLY"),
              K("ask", "MOLLY", "for", "COFFEE"), K("buy", "COFFEE"), K("give", "COINS"),
              K("give", "SALE_COFFEE"), K("ask", "SALE_COFFEE"), K("ask", "COFFEE")]
C(BUY_COFFEE, "'One coffee, coming up!' says Molly. I count my coins onto the counter, exactly one pound, "
              "and she gives me a cup of hot black coffee. 'Strong enough to wake the dead,' she laughs, and looks at Pete.",
  con="0=[CAFE]:{COINS}=0", chg="{COINS}=952:{COFFEE}=0:{SALE_COFFEE}=952", sco=3,
  note="buy the coffee (+3); the coffee for sale leaves the room while Ed has his cup", prn=REF("COFFEE"))
C(BUY_COFFEE, "I have no more coins for coffee. And one coffee is enough for tonight.", con="0=[CAFE]")
C([K("buy", "MENUFOOD"), K("eat", "MENUFOOD"), K("drink", "MENUFOOD"), K("ask", "MOLLY", "for", "MENUFOOD"),
   K("ask", "MOLLY", "about", "MENUFOOD"), K("take", "MENUFOOD"), K("ask", "MENUFOOD"), K("buy", "0"),
   K("eat", "0"), K("drink", "0"), K("ask", "MOLLY", "for", "0")],
  "Molly shakes her head. 'Sorry, love, the kitchen is closed. Only coffee at this time of night. Coffee is "
  "one pound.'", con="0=[CAFE]")
C(K("take", "SALE_COFFEE"), "Molly smiles. 'That's one pound, love.' (To pay, type BUY COFFEE.)",
  con="0=[CAFE]")
C([K("drink", "COFFEE"), K("eat", "COFFEE")], "It's too hot, and anyway, I have a feeling that somebody "
  "here needs it more than I do.", con="{COFFEE}=ri")
C([K("give", "NOTE", "to", "MOLLY"), K("give", "MOLLY", None, "NOTE")],
  "Molly shakes her head. 'Sorry, love, I've got no change for a ten-pound note. Coins only.'",
  con=here("MOLLY"))
C([K("give", "SALE_COFFEE", "to", "PETE"), K("give", "PETE", None, "SALE_COFFEE")], "I haven't got a coffee "
  "yet. Molly sells it, one pound a cup. (Type BUY COFFEE.)", con=here("PETE"))
C(K("give", "COFFEE", "to", "MOLLY"), "'No thanks, love, I've had six today.'", con=here("MOLLY"))
# Pete
WAKE_PETE = [K("wake", "PETE"), K("touch", "PETE"), K("shout", "PETE"), K("talk to", "PETE")]
C(WAKE_PETE, "I shake Pete's shoulder. He opens one red eye. 'Wha...? Leave me alone. My head... I "
             "need coffee. Strong coffee.' Then he looks at the empty glass in front of him and groans.",
  con=here("PETE") + ":{F_PETE_AWAKE}=900", chg="{F_PETE_AWAKE}=901", sco=2, note="wake Pete (+2)")
C([K("wake", "PETE"), K("touch", "PETE")], "Pete is asleep again, smiling. He has told me what I needed.",
  con=here("PETE") + ":{F_PETE_TOLD}=901")
C([K("wake", "PETE"), K("touch", "PETE")], "Pete is awake. Well, more or less.", con=here("PETE"))
C(K("attack", "PETE"), "Pete is twice my size, and he has done nothing wrong. I don't want to hurt him.",
  con=here("PETE"))
GIVE_COFFEE = [K("give", "COFFEE", "to", "PETE"), K("give", "PETE", None, "COFFEE"),
               K("put", "COFFEE", "on", "TABLES"), K("put", "COFFEE", "on", "CAFE_TABLE"), K("give", "COFFEE", "for", "PETE"), K("give", "COFFEE"),
               K("show", "COFFEE", "to", "PETE")]
C(GIVE_COFFEE, "Pete is asleep and snoring. I should wake him up first.",
  con=here("PETE") + ":{COFFEE}=0:{F_PETE_AWAKE}=900")
C(GIVE_COFFEE, "Pete drinks the coffee in one go. 'Aaah. Thanks, mate. You're a good man.' He looks at "
               "me more carefully. 'New at the fort, are you? Listen. Old Briggs at the gate won't let "
               "you in without the password. Today it's PELICAN. Don't tell anybody I told you!' Then "
               "his head goes down on the table again, and he starts to snore.",
  con=here("PETE") + ":{COFFEE}=0:{F_PETE_AWAKE}=901",
  chg="{COFFEE}=952:{F_PETE_TOLD}=901:{SALE_COFFEE}=[CAFE]", sco=5,
  note="give the coffee to Pete: the password (+5)")
C(K("examine", "PETE"), "Pete is a big man in a blue boiler suit with a wolf on it. He works at the fort. He is "
  "awake now, more or less, and he holds his head in his hands.", con=here("PETE") + ":{F_PETE_AWAKE}=901:{F_PETE_TOLD}=900")
C(K("examine", "PETE"), "Pete is a big man in a blue boiler suit with a wolf on it. He works at the fort. After "
  "the coffee he is asleep again, with a happy smile on his face.", con=here("PETE") + ":{F_PETE_TOLD}=901")
PETE_TALK = ALLTOPICS("ask", "PETE") + [K("talk to", "PETE")]
C(PETE_TALK, "Pete is asleep. He is snoring like a tractor.", con=here("PETE") + ":{F_PETE_AWAKE}=900")
C(PETE_TALK, "'Go away,' Pete mumbles. 'My head hurts. I need a coffee...'",
  con=here("PETE") + ":{F_PETE_TOLD}=900")
C(PETE_TALK, "Pete opens one eye. 'Pelican,' he whispers. 'Remember... pelican.' And he is asleep again.",
  con=here("PETE"))
# Molly
DOG_TOPICS = ["DOG", "SAUSAGE", "KENNEL", "P_YARD", "WLINE", "LINE_SUIT", "SUIT"]
MOLLY_DOG = [K("ask", "MOLLY", "about", t) for t in DOG_TOPICS] + \
            [K("ask", "MOLLY", "for", t) for t in ["SAUSAGE"]] + [K("ask", "DOG"), K("ask", "SAUSAGE")]
C(MOLLY_DOG, "Molly laughs. 'Rex? He guards my washing line like it's the Crown Jewels. Nobody touches "
             "Pete's spare work clothes while Rex is out there! But he would do anything for a "
             "sausage. Here, take this one and make friends with him.' She gives me a big fat sausage.",
  con=here("MOLLY") + ":{SAUSAGE}=950", chg="{SAUSAGE}=0", sco=2, note="the sausage from Molly (+2)", prn=REF("SAUSAGE"))
C(MOLLY_DOG, "'Rex is a big softie, really,' says Molly. 'He'll be your friend for life if you give him "
             "a sausage.'", con=here("MOLLY") + ":{F_DOG}=900")
C(MOLLY_DOG, "'Rex likes you now,' Molly says with a smile.", con=here("MOLLY"))
C([K("ask", "MOLLY", "about", t) for t in ["PETE"]],
  "'Pete works up at the fort, like half the island now. He's a good lad, but he talks too much when "
  "he's had a drink. Give him a strong coffee and he'll tell you anything.'", con=here("MOLLY"))
C([K("ask", "MOLLY", "about", t) for t in ["P_BASE", "COMPANY", "MISSILE", "WORKERS"]],
  "Molly lowers her voice. 'Seawolf? They bought the old fort last year. A fish farm, they say. Ha! With "
  "soldiers and cameras? Half the island works up there now, and nobody says what they do.'",
  con=here("MOLLY"))
C([K("ask", "MOLLY", "about", t) for t in ["GUARD", "PASSWORD", "BARRIER"]],
  "'Old Briggs at the gate? Hard as a rock, and about as clever,' says Molly. 'Only people in blue boiler "
  "suits get past him, and they need the password too. Pete knows it, of course.'",
  con=here("MOLLY"))
C([K("ask", "MOLLY", "about", t) for t in ["KRALL", "CAFE_PHOTO", "DARTBOARD"]],
  "Molly looks at the photo on the dartboard and laughs. 'Colonel Krall, the boss of Seawolf. A cold fish, "
  "that one. He came in here once, and he didn't even say thank you for his coffee.'",
  con=here("MOLLY"))
MOLLY_AGNES = [K("ask", "MOLLY", "about", t) for t in ["AGNES", "P_LH", "GLASSES", "BATTERIES", "SALE_TORCH",
                                                        "TORCH0", "P_CAVE", "CHEST", "P_COTT"]]
C(MOLLY_AGNES, "'You found Agnes's glasses? Take them to her cottage by the lighthouse, love. She'll be so "
  "happy.'", con=here("MOLLY") + ":{GLASSES}=0")
C(MOLLY_AGNES, "'Agnes has her glasses back, thanks to you,' says Molly. 'She keeps everything in the cupboard "
  "at the top of her lighthouse, you know.'", con=here("MOLLY") + ":{GLASSES}=952")
C([K("ask", "MOLLY", "about", t) for t in ["AGNES", "P_LH", "GLASSES", "BATTERIES", "SALE_TORCH", "TORCH0",
                                           "P_CAVE", "CHEST", "P_COTT"]],
  "'Agnes is our lighthouse keeper. A sweet old lady, but she's as blind as a bat without her glasses, "
  "and she has lost them again! If you need anything, ask Agnes. She keeps everything in the cupboard at "
  "the top of her lighthouse.'", con=here("MOLLY"))
C([K("ask", "MOLLY", "about", t) for t in ["FINCH", "P_SHOP", "NEWSPAPER"]],
  "'Mr Finch sells a bit of everything. Expensive, though.'", con=here("MOLLY"))
C([K("ask", "MOLLY", "about", t) for t in ["SALE_COFFEE", "COFFEE", "MENU"]],
  "'Coffee is one pound, love. Just say BUY COFFEE.'", con=here("MOLLY"))
C(K("talk to", "MOLLY"), "Molly smiles. 'Evening, stranger! What can I get you? Coffee is one pound.' She "
  "nods at Pete. 'Don't mind Pete. He works up at the fort, and he had a bit too much rum tonight. He "
  "won't be any good till somebody gives him a strong coffee.'", con=here("MOLLY") + ":{COINS}=0")
C(K("talk to", "MOLLY"), "'Have you met Rex, my dog? He's out in the yard,' says Molly. 'ASK me about him "
  "if you want to make friends with him.' She winks.", con=here("MOLLY") + ":{SAUSAGE}=950")
C(K("talk to", "MOLLY"), "'Still here, love?' Molly smiles. 'If you want to know anything, just ask me. Pete, "
  "the fort, Rex, old Agnes... I know everybody on this island!'", con=here("MOLLY"))
C(ALLTOPICS("ask", "MOLLY") + [K("talk to", "MOLLY")],
  "Molly laughs. 'I don't know anything about that, love. Ask me about Pete, the fort, Rex or old "
  "Agnes. I know everybody!'", con=here("MOLLY"))
C([K("play", "DARTBOARD"), K("throw", "DARTBOARD"), K("play")], "I throw three darts. One hits the wall, one hits "
  "the floor, and the last one hits the photo right in the middle. Molly claps. 'Bullseye, love!'",
  con="0=[CAFE]")
C([K("take", "MOLLY"), K("attack", "MOLLY"), K("kiss", "MOLLY")], "Molly raises an eyebrow. 'Careful, "
  "love. I've thrown bigger men than you out of here.'", con=here("MOLLY"))

# ====================================================================== the back yard
FEED = [K("give", "SAUSAGE", "to", "DOG"), K("give", "DOG", None, "SAUSAGE"),
        K("throw", "SAUSAGE", "to", "DOG"), K("throw", "SAUSAGE", "at", "DOG"),
        K("feed", "DOG", "with", "SAUSAGE"), K("feed", "0", "to", "DOG"), K("feed", "DOG"),
        K("drop", "SAUSAGE"), K("throw", "SAUSAGE"), K("put", "SAUSAGE", "in", "KENNEL"), K("give", "SAUSAGE"),
        K("show", "SAUSAGE", "to", "DOG"), K("put", "SAUSAGE", "near", "DOG"), K("drop", "SAUSAGE", "near", "DOG")]
C(FEED, "Rex catches the sausage in the air and eats it in two seconds. Then he wags his tail, licks my "
        "hand and goes to lie down in his kennel with a happy sigh. We are friends now.",
  con=here("DOG") + ":{SAUSAGE}=0:{F_DOG}=900", chg="{SAUSAGE}=952:{F_DOG}=901", sco=5,
  note="feed the dog (+5)")
C([K("feed", "DOG")], "I have nothing that Rex would like to eat.", con=here("DOG"))
C([K("eat", "SAUSAGE")], "It's cold, and I have a feeling that a certain dog would like it much more "
  "than I would.", con="{SAUSAGE}=0")
TAKE_SUIT = [K("take", "LINE_SUIT"), K("pull", "LINE_SUIT"), K("take", "WLINE"), K("take", "LINE_SUIT",
             "from", "WLINE"), K("search", "WLINE")]
C(TAKE_SUIT + [K("wear", "LINE_SUIT")], "As soon as I touch the washing line, Rex jumps up and shows me "
  "all his teeth. GRRRR! I step back very quickly. Maybe Molly knows how to make friends with him.",
  con=here("LINE_SUIT") + ":{F_DOG}=900")
C(TAKE_SUIT, "I take the blue boiler suit from the washing line. Rex opens one eye and wags his tail. The "
             "suit is still a bit damp, but it looks about my size.",
  con=here("LINE_SUIT") + ":{F_DOG}=901", chg="{LINE_SUIT}=952:{SUIT}=0", sco=3,
  note="take the boiler suit (+3)", prn=REF("SUIT"))
C(K("wear", "LINE_SUIT"), "It's still on the washing line. I have to take it first.",
  con=here("LINE_SUIT"))
C([K("examine", "DOG")], "Rex is lying in his kennel with a happy face. He wags his tail when he sees "
  "me.", con=here("DOG") + ":{F_DOG}=901")
C([K("talk to", "DOG"), K("touch", "DOG")], "'Good boy,' I say. Rex shows me his teeth and growls.",
  con=here("DOG") + ":{F_DOG}=900")
C([K("talk to", "DOG"), K("touch", "DOG")], "'Good boy,' I say. Rex wags his tail happily.",
  con=here("DOG"))
C([K("attack", "DOG"), K("take", "DOG")], "Rex is bigger than me and has more teeth. A very bad idea.",
  con=here("DOG"))

# ====================================================================== the shop
BUY_TORCH = [K("buy", "SALE_TORCH"), K("give", "NOTE", "to", "FINCH"), K("give", "FINCH", None, "NOTE"),
             K("buy", "FINCH"), K("ask", "FINCH", "for", "SALE_TORCH"), K("give", "NOTE"), K("ask", "SALE_TORCH"),
             K("give", "SALE_TORCH")]
C(BUY_TORCH, "'Ten pounds, please,' says Mr Finch. I give him the note, and he gives me the torch. 'No "
             "batteries, I'm afraid,' he says. 'Sold out. Old Agnes at the lighthouse always has some. "
             "She's very organised, that one.'",
  con=here("SALE_TORCH") + ":{NOTE}=0", chg="{SALE_TORCH}=952:{NOTE}=952:{TORCH0}=0", sco=3,
  note="buy the torch (+3)", prn=REF("TORCH0"))
C(BUY_TORCH, "'That torch costs ten pounds,' says Mr Finch. I don't have enough money.",
  con=here("SALE_TORCH"))
C([K("buy", t) for t in ["TORCH0", "TORCH1", "TORCH2"]], "I already have a torch. One is enough.")
C([K("buy", "0"), K("buy", "SHOPGOODS")], "Mr Finch shakes his head. 'Not tonight, young man. But that torch is for sale, ten "
  "pounds.'", con="0=[SHOP]:{SALE_TORCH}=[SHOP]")
C([K("buy", "0"), K("buy", "SHOPGOODS")], "Mr Finch shakes his head. 'You've got your torch, young man. That's all you need from "
  "me.'", con="0=[SHOP]")
C([K("take", "SHOPGOODS"), K("eat", "SHOPGOODS"), K("ask", "FINCH", "for", "SHOPGOODS")], "Mr Finch watches me "
  "over his newspaper. 'Everything in here is for sale, young man.' But I need none of it tonight.",
  con=here("SHOPGOODS"))
C(K("take", "SALE_TORCH"), "Mr Finch coughs. 'That torch costs ten pounds, young man.' (To pay for it, "
  "type BUY THE TORCH.)", con=here("SALE_TORCH"))
C([K("give", "COINS", "to", "FINCH"), K("give", "FINCH", None, "COINS")], "'Coins? The torch is ten "
  "pounds, sir. I need a proper note.'", con=here("FINCH"))
C([K("buy", "BATTERIES"), K("ask", "FINCH", "about", "BATTERIES"),
   K("ask", "FINCH", "for", "BATTERIES")], "'Batteries? Sold out, I'm afraid. Try old Agnes at the "
  "lighthouse.'", con=here("FINCH"))
C(K("buy", "NEWSPAPER"), "'The newspaper? Take it, it's free,' says Mr Finch. 'Nobody reads it anyway.' (To "
  "have it, type TAKE THE NEWSPAPER.)", con=here("NEWSPAPER") + ":" + here("FINCH"))
C(K("talk to", "FINCH"), "'Evening,' says Mr Finch. 'Everything in here is for sale. That torch is ten "
  "pounds. Batteries, sold out. The newspaper is free, because nobody reads it anyway.'",
  con=here("FINCH") + ":{SALE_TORCH}=[SHOP]")
C(K("talk to", "FINCH"), "'Evening again,' says Mr Finch. 'How's the torch? Batteries, still sold out, I'm "
  "afraid. Old Agnes at the lighthouse always has some. The newspaper is free, because nobody reads it "
  "anyway.'", con=here("FINCH"))
C(ALLTOPICS("ask", "FINCH"), "Mr Finch shrugs. 'Those Seawolf people buy all my bread and never say "
  "thank you. That's all I know.'", con=here("FINCH"))

# ====================================================================== the chapel, the cottage
C(K("pray"), "I say a short prayer for the people of Britain, and for myself. I feel a little braver.",
  con="0=[CHAPEL]")
GIVE_GLASSES = [K("give", "GLASSES", "to", "AGNES"), K("give", "AGNES", None, "GLASSES"),
                K("show", "GLASSES", "to", "AGNES"), K("put", "GLASSES", "on", "AGNES"), K("give", "GLASSES"),
                K("show", "GLASSES"), K("ask", "AGNES", "about", "GLASSES")]
C(GIVE_GLASSES, "Agnes puts on the glasses, and her face lights up. 'My glasses! Oh, you lovely young "
                "man! Now I can see you. Goodness, you look tired! Out on a night like this, you'll want a "
                "light. Here, take the key of the tower. In the cupboard at the top there are candles, "
                "matches and a whole packet of new batteries. Take whatever you need, and bring the key "
                "back one day.' She gives me a big brass key.",
  con=here("AGNES") + ":{GLASSES}=0", chg="{GLASSES}=952:{KEY}=0", sco=5,
  note="give the glasses to Agnes: the key (+5)", prn=REF("KEY"))
C([K("give", "KEY", "to", "AGNES"), K("give", "AGNES", None, "KEY")], "'Keep it for now, dear,' says Agnes. "
  "'Bring it back when you have finished up there.'", con=here("AGNES") + ":{KEY}=0")
C([K("examine", "AGNES")], "Agnes is a small old woman with white hair and a kind face. With her glasses on, "
  "she watches me with bright, clever eyes.", con=here("AGNES") + ":{GLASSES}=952")
AGNES_TALK = ALLTOPICS("ask", "AGNES") + [K("talk to", "AGNES")]
C(AGNES_TALK, "'Hello? Who's there?' Agnes looks at me with her eyes half closed. 'I'm sorry, dear, I "
              "can't see a thing. I've lost my reading glasses somewhere near the rock pools, and I can't "
              "find anything without them.'", con=here("AGNES") + ":{KEY}=950")
C(AGNES_TALK, "'Did you find the batteries, dear? Good. And be careful in that sea cave, if you go there. The "
              "old smugglers' chest is still in it, they say, and it's as black as night inside.'",
  con=here("AGNES") + ":{BATTERIES}x950")
C(AGNES_TALK, "'Have you been up the lighthouse yet, dear? The batteries are in the cupboard at the top. "
              "And be careful in that sea cave, if you go there. The old smugglers' chest is still in it, "
              "they say, and it's as black as night inside.'", con=here("AGNES"))
C([K("wear", "GLASSES"), K("look through", "GLASSES")], "I try them on. Everything goes big and blurry. "
  "These are reading glasses for somebody with bad eyes, and somebody is surely missing them.",
  con="{GLASSES}=ri")
C([K("touch", "CAT"), K("talk to", "CAT"), K("take", "CAT")], "The cat purrs like a little engine and "
  "goes back to sleep.", con=here("CAT"))

# ====================================================================== the lighthouse
UNLOCK_LH = [K("unlock", "LHDOOR"), K("unlock", "LHDOOR", "with", "KEY"), K("open", "LHDOOR", "with", "KEY"),
             K("open", "LHDOOR"), K("use", "KEY"), K("use", "KEY", "on", "LHDOOR"),
             K("use", "KEY", "with", "LHDOOR"), K("put", "KEY", "in", "LHDOOR"), K("turn", "KEY"),
             K("push", "LHDOOR"), K("use", "KEY", "in", "LHDOOR")]
C(UNLOCK_LH, "I put the brass key into the lock and turn it. CLICK! I push the heavy door, and it opens "
             "slowly with a long creak.",
  con=here("LHDOOR") + ":{F_LHDOOR}=900:{KEY}=0", chg="{F_LHDOOR}=901", sco=3,
  note="unlock the lighthouse (+3)")
C(UNLOCK_LH + [K("go in"), K("east"), K("go in", "P_LH"), K("knock", "LHDOOR"), K("pull", "LHDOOR")],
  "The door of the lighthouse is locked. I need a key.", con=here("LHDOOR") + ":{F_LHDOOR}=900")
C(UNLOCK_LH, "The door is already open.", con=here("LHDOOR"))
C([K("go in", "P_LH")], "I go into the lighthouse.", con="0=[LHOUT]", chg="0=[LHGF]")
C([K("close", "LHDOOR"), K("lock", "LHDOOR")], "I'd rather leave it open.", con=here("LHDOOR"))
C([K("climb", "STAIRS")], "I climb the stairs.", con="0=[LHGF]", chg="0=[LHST]")
C([K("climb", "STAIRS")], "I climb up the stairs.", con="0=[LHST]", chg="0=[LHTOP]")
C([K("go up", "STAIRS")], "I climb the stairs.", con="0=[LHGF]", chg="0=[LHST]")
C([K("go up", "STAIRS")], "I climb up the stairs.", con="0=[LHST]", chg="0=[LHTOP]")
C([K("go down", "STAIRS")], "I go down the stairs.", con="0=[LHST]", chg="0=[LHGF]")
C([K("climb", "STAIRS"), K("go down", "STAIRS"), K("climb", "0")], "I go down the stairs.", con="0=[LHTOP]",
  chg="0=[LHST]")
OPEN_CUP = [K("open", "CUPBOARD"), K("search", "CUPBOARD"), K("unlock", "CUPBOARD")]
C(OPEN_CUP, "I open the little cupboard. Inside there are candles, a box of matches, some string... "
            "and a packet of new batteries!",
  con=here("CUPBOARD") + ":{F_CUPBOARD}=900", chg="{F_CUPBOARD}=901:{BATTERIES}=[LHTOP]:{CUPSTUFF}=[LHTOP]",
  sco=2,
  note="open the cupboard: the batteries (+2)", prn=REF("BATTERIES"))
C(OPEN_CUP + [K("examine", "CUPBOARD")], "The cupboard is open. Inside there are candles, a box of matches, "
  "some string and a packet of new batteries.", con=here("CUPBOARD") + ":{F_CUPBOARD}=901:{BATTERIES}=[LHTOP]")
C(OPEN_CUP + [K("examine", "CUPBOARD")], "The cupboard is open. Candles, matches and string. Nothing else "
  "useful.", con=here("CUPBOARD") + ":{F_CUPBOARD}=901")
CUPSTUFF_KEYS = [K(v, "CUPSTUFF") for v in ("take", "search", "use", "switch on", "buy", "eat", "move", "pull")] + \
                [K("take", "CUPSTUFF", p, "CUPSTUFF") for p in ("of", "with")] + \
                [K("take", "CUPSTUFF", "from", "CUPBOARD"), K("take", "CUPSTUFF", "of", "CUPBOARD")]
C(CUPSTUFF_KEYS, "Candles, matches and string are Agnes's things for stormy nights. I leave them in the "
  "cupboard. The batteries are what I need.", con=here("CUPSTUFF"))
C([K("close", "CUPBOARD")], "I'd rather leave it open.", con=here("CUPBOARD"))
C([K("look through", "CWINDOW"), K("look through", "0")], "It's coloured glass. I can't see through it. I "
  "only see its pictures, a lighthouse, a ship and a big black wolf under the sea.", con="0=[CHAPEL]")
C([K("look through", "SWINDOW"), K("look through", "0")], "Through the small window I can see the dark sea and "
  "the lights of the village far below.", con="0=[LHST]")
C([K(v, w) for v in ("look through", "examine") for w in ("SWINDOW", "CWINDOW", "GWINDOW")] +
  [K("look through", "0")], "Through the windows I can "
  "see the black sea all around the lighthouse, and the lights of the village. With the telescope I could "
  "see much further.", con="0=[LHTOP]")
C([K("look through", "TELESCOPE"), K("use", "TELESCOPE"), K("look", "TELESCOPE")],
  "I look through the telescope. Far to the north, on the cliffs, I can see the old fort, its walls, a "
  "courtyard and lights. A truck stops at the gate, and the guard talks to the driver, who is wearing a blue "
  "boiler suit. Then the barrier goes up. I turn the telescope west. At the end of the beach there is the "
  "black mouth of a big sea cave.", con="0=[LHTOP]")
C([K("switch on", "BIGLAMP"), K("use", "BIGLAMP")], "I have no idea how, and I don't want the whole "
  "island to know I'm here.", con=here("BIGLAMP"))

# ====================================================================== the torch
BATT = [K("put", "BATTERIES", "in", "TORCH0"), K("put", "BATTERIES", "on", "TORCH0"),
        K("combine", "BATTERIES", "with", "TORCH0"), K("combine", "TORCH0", "with", "BATTERIES"),
        K("use", "BATTERIES", "with", "TORCH0"), K("use", "BATTERIES", "on", "TORCH0"),
        K("use", "BATTERIES", "in", "TORCH0"), K("use", "TORCH0", "with", "BATTERIES"),
        K("use", "BATTERIES"), K("put", "BATTERIES"), K("open", "TORCH0"),
        K("open", "TORCH0", "with", "BATTERIES"), K("put", "TORCH0", "with", "BATTERIES")]
C(BATT, "I open the torch, put the new batteries in and close it again. Click. Now I have a working "
        "torch!", con="{BATTERIES}=ri:{TORCH0}=ri",
  chg="{BATTERIES}=952:{TORCH0}=952:{TORCH1}=0", sco=4, note="batteries in the torch (+4)", prn=REF("TORCH1"))
C([K("open", "TORCH0"), K("switch on", "TORCH0"), K("use", "TORCH0")], "Nothing happens. The torch has no "
  "batteries in it.", con="{TORCH0}=ri")
C([K("switch on", "TORCH1"), K("use", "TORCH1"), K("turn", "TORCH1")], "Click! The torch is on.",
  con="{TORCH1}=ri", chg="{TORCH1}=950:{TORCH2}=ri", ret="6", prn=REF("TORCH2"))
C([K("switch off", "TORCH2"), K("turn", "TORCH2")], "Click. The torch is off.", con="{TORCH2}=ri",
  chg="{TORCH2}=950:{TORCH1}=ri", prn=REF("TORCH1"))
C([K("switch on", "TORCH2"), K("use", "TORCH2")], "It's already on.", con="{TORCH2}=ri")
C([K("switch off", "TORCH1")], "It's already off.", con="{TORCH1}=ri")
C([K("switch off", "TORCH0")], "It's off. And without batteries it can't be on anyway.", con="{TORCH0}=ri")
C([K("open", "TORCH1"), K("open", "TORCH2")], "The batteries are in. Better not touch anything.",
  con="{TORCH1}=ri")
for dark in ("0=[CAVE]", "0=[SMUG]", "0=[LOWC]:{F_RED}=901"):
    C([K("take", "TORCH1")], "I feel around on the ground in the dark... and there it is. I pick up my torch.",
      con=dark + ":{TORCH1}=rm", chg="{TORCH1}=0", prn=REF("TORCH1"))

# ====================================================================== the cave
DARK_CAVE = "0=[CAVE]:{TORCH2}xri"
DARK_SMUG = "0=[SMUG]:{TORCH2}xri"
C([K("east"), K("out"), K("back")], "I feel my way back along the wet wall towards the grey light of the "
  "entrance.", con=DARK_CAVE, chg="0=[CMOUTH]")
C([K("west")], "It's too dark. I could fall into the water! I need a light.", con=DARK_CAVE)
C([K("east"), K("out"), K("back")], "I walk slowly back east with my hands in front of me.",
  con=DARK_SMUG, chg="0=[CAVE]")
C([K("go in", "P_CAVE")], "I go into the cave.", con="0=[CMOUTH]", chg="0=[CAVE]")
OPEN_CHEST = [K("open", "CHEST"), K("search", "CHEST"), K("unlock", "CHEST")]
C(OPEN_CHEST, "The lid of the old chest opens easily. Somebody has oiled it. Inside there are three "
              "bottles of rum, some cigarettes... and a pair of pliers with red handles!",
  con=here("CHEST") + ":{F_CHEST}=900", chg="{F_CHEST}=901:{PLIERS}=[SMUG]:{CIGARETTES}=[SMUG]", sco=3,
  note="open the chest: the pliers (+3)", prn=REF("PLIERS"))
C(OPEN_CHEST + [K("examine", "CHEST")], "The chest is open. Inside there are three bottles of rum, some "
  "cigarettes and a pair of pliers with red handles.", con=here("CHEST") + ":{F_CHEST}=901:{PLIERS}=[SMUG]")
C(OPEN_CHEST + [K("examine", "CHEST")], "The chest is open. Apart from some rum and cigarettes, there's "
  "nothing else in it.", con=here("CHEST") + ":{F_CHEST}=901")
RUM_KEYS = [K(v, "RUM") for v in ("take", "drink", "eat", "examine", "search", "buy", "smell", "switch on")] + \
           [K("take", "RUM", "from", "CHEST")]
C(RUM_KEYS, "Three bottles of smugglers' rum and some cigarettes. I leave them in the chest. Tonight I need a "
  "clear head.", con=here("RUM") + ":{F_CHEST}=901")
C(RUM_KEYS, "There is no rum left in the broken bottles on the floor, only the smell of it.", con=here("RUM"))
C([K("close", "CHEST")], "I'd rather leave it open.", con=here("CHEST"))
C([K("swim"), K("jump"), K("swim", "0"), K("jump", "0")], "The water is black, deep and ice cold. No, thank you.",
  con="-2=3")

# ====================================================================== the gate
SAY = [K("say", "0"), K("say", "0", "to", "GUARD"), K("say", "PASSWORD", None, "0"),
       K("say", "0", "to", "MIC"), K("say", "0", "in", "MIC"), K("say", "0", "at", "MIC"),
       K("say", "0", "to", "STEELDOOR"), K("say", "0", "at", "GUARD"), K("say", "GUARD", None, "0"),
       K("say", "PASSWORD"), K("say", "PASSWORD", "to", "GUARD"), K("say", "PASSWORD", "to", "MIC"),
       K("say", "0", "into", "MIC")]
C(SAY, "'Pelican,' I say. Briggs looks at the blue boiler suit under my coat, then at my face. 'Pelican. Right. You're "
       "new, aren't you? Don't forget your ID card next time, mate.' He presses a button in his hut, and "
       "the barrier goes up.", con="0=[GATE]:{F_GATE}=900:{SUIT}=-99", cde="pelican",
  chg="{F_GATE}=901", sco=10, note="the password at the gate, wearing the suit (+10)")
C(SAY, "'Pelican,' I say. Briggs looks me up and down. 'Right word, wrong clothes, mate. Everybody who "
       "works here wears a blue boiler suit. So who are you?' I smile, say goodnight and walk away a few "
       "steps.", con="0=[GATE]:{F_GATE}=900", cde="pelican")
# "tell the guard pelican", "say the password", "tell him pelican": the typed code is not the password's
# word but a word before it; say how the password is given instead of refusing it
for word in ["the", "a", "guard", "briggs", "sergeant", "soldier", "him", "to", "password", "word"]:
    C(SAY, "Briggs waits. 'Well? What's the password?' (Type SAY and the word alone, for example SAY "
           "HELLO.)", con="0=[GATE]:{F_GATE}=900", cde=word)
C(SAY, "Briggs shakes his head. 'Wrong password. Go home before I call the Colonel.'",
  con="0=[GATE]:{F_GATE}=900", cde="-chr-")
C(SAY, "'Yeah, yeah,' says Briggs. 'Go on in.'", con="0=[GATE]", cde="-chr-")
C([K("north"), K("go in"), K("go in", "P_BASE"), K("go to", "P_BASE"), K("go in", "BARRIER"), K("climb", "BARRIER"),
   K("jump", "BARRIER"), K("open", "BARRIER"), K("push", "BARRIER"), K("pull", "BARRIER"),
   K("move", "BARRIER")],
  "Briggs steps in front of me. 'Hey! Where do you think you're going? Password first!' (To say "
  "something, type SAY and the word.)", con="0=[GATE]:{F_GATE}=900")
C([K("go in", "P_BASE"), K("go to", "P_BASE"), K("go in", "BARRIER")], "I walk into the base.", con="0=[GATE]",
  chg="0=[COURT]")
C([K("open", "BARRIER"), K("push", "BARRIER"), K("pull", "BARRIER")], "The barrier is already up.",
  con="0=[GATE]")
C(ALLTOPICS("ask", "GUARD") + [K("talk to", "GUARD")], "'Evening,' says Briggs. 'Staff only. If you "
  "work here, say the password. If you don't, go away.'", con=here("GUARD") + ":{F_GATE}=900")
C(ALLTOPICS("ask", "GUARD") + [K("talk to", "GUARD")], "'You again? Go on, mate. And don't be late for "
  "supper.'", con=here("GUARD"))
C([K("attack", "GUARD"), K("take", "GUARD")], "Briggs is twice as big as me, and he has a gun. Not a "
  "good idea.", con=here("GUARD"))
C(["%s02%03d" % (K("give", "any"), num("GUARD")), "%s02%03d" % (K("show", "any"), num("GUARD"))],
  "'I can't take presents on duty,' says Briggs. 'Rules are rules.'", con=here("GUARD"))
C([K("climb", "FENCE"), K("jump", "FENCE")], "Barbed wire and a camera watching me? No, thank you.",
  con="{FENCE}=rm")
C([K("climb", "FENCE"), K("jump", "FENCE")], "Barbed wire and a camera watching me? No, thank you.",
  con="0=[GATE]")

# ====================================================================== inside the base
C([K("wake", "SAM"), K("talk to", "SAM"), K("touch", "SAM")] + ALLTOPICS("ask", "SAM"),
  "'Five more minutes, Mum,' Sam mumbles, and he turns over.", con=here("SAM"))
C([K("open", "LOCKERS"), K("search", "LOCKERS")], "Most of them are locked, and the open ones are full of "
  "old socks. Yuck.", con=here("LOCKERS"))
RING = [K("ring", "BELL"), K("push", "BELL"), K("pull", "BELL"), K("attack", "BELL"), K("use", "BELL"),
        K("ring"), K("touch", "BELL")]
C(RING, "DING! DING! DING! The sound fills the whole base. 'SUPPER!' shouts Bertha happily. Doors bang "
        "everywhere, and in a minute the canteen is full of hungry workers and soldiers. Last of all, "
        "Colonel Krall marches in, sits at the top table and ties a white napkin round his neck. Bertha "
        "gives him a big bowl of soup.",
  con=here("BELL") + ":{KRALL}=[OFFICE]", chg="{KRALL}=[CANT]", sco=5, note="ring the supper bell (+5)")
C(RING, "Bertha points her spoon at me. 'Once is enough! Supper is already served.'", con=here("BELL"))
C(ALLTOPICS("ask", "BERTHA") + [K("talk to", "BERTHA")], "'Supper is ready, but nobody can eat until the "
  "bell rings,' says Bertha. 'And the Colonel always forgets to give the order. My lovely soup is "
  "getting cold!' She looks at the bell, then at the clock, and sighs.",
  con=here("BERTHA") + ":{KRALL}=[OFFICE]")
C(ALLTOPICS("ask", "BERTHA") + [K("talk to", "BERTHA")], "'Eat, eat! Oh, you're not hungry? Then out of "
  "my kitchen!'", con=here("BERTHA"))
SOUP_KEYS = [K(v, x) for x in ["SOUP", "MENUFOOD"] for v in ["eat", "drink", "take"]]
C(SOUP_KEYS, "Bertha hits my hand with her spoon. 'After "
  "the bell!'", con=here("SOUP") + ":{KRALL}=[OFFICE]")
C(SOUP_KEYS, "It smells good, but I have a missile to "
  "stop.", con=here("SOUP"))
C(ALLTOPICS("ask", "KRALL") + [K("talk to", "KRALL"), K("attack", "KRALL"), K("take", "KRALL")],
  "Colonel Krall is eating his soup very noisily. He doesn't even look at me. 'Not now. Supper.' And "
  "there are fifty of his men around us, so I leave him alone.", con=here("KRALL"))
# the office
MOVE_PAINT = [K("move", "PAINTING"), K("search", "PAINTING"), K("pull", "PAINTING"), K("take", "PAINTING"),
              K("push", "PAINTING"), K("turn", "PAINTING"), K("take off", "PAINTING"), K("open", "PAINTING")]
C(MOVE_PAINT, "I lift the painting off the wall. Behind it there is a small grey safe! I put the painting "
              "down on the floor.",
  con=here("PAINTING") + ":{SAFE}=950", chg="{SAFE}=[OFFICE]", sco=3,
  note="move the painting: the safe (+3)")
C(MOVE_PAINT, "The painting is on the floor now. The safe is in the wall where it was.",
  con=here("PAINTING"))
C([K("examine", "PAINTING")], "The painting of the stormy sea is standing on the floor against the wall.",
  con=here("PAINTING") + ":{SAFE}=[OFFICE]")
CODE_KEYS = [K("type", "0"), K("type", "0", "on", "SAFE"), K("type", "0", "in", "SAFE"),
             K("open", "SAFE", "with", "0"), K("unlock", "SAFE", "with", "0"), K("go in", "0"),
             K("use", "0"), K("push", "0"), K("open", "SAFE", "with", "0"), K("type", "0", "on", "CONSOLE"),
             K("type", "0", "in", "CONSOLE"), K("type", "0", "with", "CONSOLE"), K("use", "0", "on", "CONSOLE"),
             K("type", "0", "on", "SCREEN"), K("use", "CONSOLE", "with", "0"), K("type", "0", "into", "SAFE"),
             K("type", "0", "into", "CONSOLE"), K("push", "0", "on", "SAFE"), K("push", "0", "on", "CONSOLE")]
CODE_KEYS = list(dict.fromkeys(CODE_KEYS))
# "enter 1703", "press 4916": no typed code is found after these verbs
for room in ["OFFICE", "CONTROL"]:
    C([K("go in", "0"), K("use", "0"), K("push", "0")], "Which number? To type a number, type TYPE and the "
      "number, for example TYPE 1234.", con="0=[%s]" % room, cde="-num<1")
C(CODE_KEYS, "I press 1, 7, 0, 3. BEEP... CLICK! The door of the safe swings open. Inside there are a "
             "white plastic key card and a red file.",
  con="0=[OFFICE]:{SAFE}=rm:{F_SAFE}=900", cde="1703",
  chg="{F_SAFE}=901:{KEYCARD}=[OFFICE]:{FILE}=[OFFICE]", sco=8, note="open the safe with 1703 (+8)")
C(CODE_KEYS, "BEEP BEEP BEEP! A little red light flashes on the safe. Wrong code.",
  con="0=[OFFICE]:{SAFE}=rm:{F_SAFE}=900", cde="-chr-")
C([K("open", "SAFE"), K("unlock", "SAFE"), K("use", "SAFE"), K("search", "SAFE")], "The safe is locked. On its door there are "
  "ten buttons, from 0 to 9. I need a code of four numbers. (Then type, for example, OPEN THE SAFE WITH "
  "1234.)", con=here("SAFE") + ":{F_SAFE}=900")
C([K("open", "SAFE"), K("unlock", "SAFE")], "The safe is already open.", con=here("SAFE"))
C([K("examine", "SAFE"), K("search", "SAFE")], "The small grey safe is open. Inside there are a white plastic "
  "key card and a red file.", con=here("SAFE") + ":{F_SAFE}=901:{KEYCARD}=[OFFICE]:{FILE}=[OFFICE]")
C([K("examine", "SAFE"), K("search", "SAFE")], "The small grey safe is open. Inside there is a white plastic "
  "key card.", con=here("SAFE") + ":{F_SAFE}=901:{KEYCARD}=[OFFICE]")
C([K("examine", "SAFE"), K("search", "SAFE")], "The small grey safe is open. Inside there is a red file.",
  con=here("SAFE") + ":{F_SAFE}=901:{FILE}=[OFFICE]")
C([K("examine", "SAFE"), K("search", "SAFE")], "The small grey safe is open.", con=here("SAFE") + ":{F_SAFE}=901")
# the radio room
C([K("listen", "RADIO"), K("listen"), K("switch on", "RADIO"), K("use", "RADIO"), K("wear", "HEADPHONES"),
   K("listen", "HEADPHONES")],
  "I listen to the radio. A voice crackles, '...Trident to Wolf One... launch at midnight... all staff "
  "back to their stations after supper... over.' Midnight! There isn't much time left.",
  con="0=[RADIO]")
C([K("talk to", "RADIO"), K("talk to", "HEADPHONES"), K("shout", "RADIO"), K("say", "0", "in", "RADIO"),
   K("say", "0", "to", "RADIO"), K("say", "0", "into", "RADIO"), K("use", "HEADPHONES")],
  "If I say anything into this radio, the whole base will hear me. Better just listen.", con="0=[RADIO]")
C([K("switch off", "RADIO"), K("attack", "RADIO"), K("break", "RADIO")], "If the radio goes quiet, "
  "somebody will come and check it. Better leave it alone.", con=here("RADIO"))
# the hangar and the lift
CARD = [K("put", "KEYCARD", "in", "READER"), K("put", "KEYCARD"), K("use", "KEYCARD"),
        K("use", "KEYCARD", "on", "READER"), K("use", "KEYCARD", "with", "READER"),
        K("use", "KEYCARD", "in", "READER"), K("show", "KEYCARD", "to", "READER"),
        K("put", "KEYCARD", "in", "LIFTDOORS"), K("use", "KEYCARD", "on", "LIFTDOORS"),
        K("put", "KEYCARD", "on", "READER"), K("open", "LIFTDOORS", "with", "KEYCARD"),
        K("unlock", "LIFTDOORS", "with", "KEYCARD")]
C(CARD, "I push the key card into the slot. The little light turns from red to green. BEEP! With a soft "
        "hum, the steel doors of the lift slide open.",
  con="0=[HANGAR]:{KEYCARD}=0:{F_LIFTDOORS}=900", chg="{F_LIFTDOORS}=901", sco=4,
  note="the key card opens the lift (+4)")
C(CARD, "The lift doors are already open.", con="0=[HANGAR]:{KEYCARD}=0")
C([K("open", "LIFTDOORS"), K("push", "LIFTDOORS"), K("pull", "LIFTDOORS"), K("north"), K("go in"),
   K("go in", "LIFTDOORS")], "The lift doors are closed. The card reader next to them has a slot for a "
  "key card.", con="0=[HANGAR]:{F_LIFTDOORS}=900")
C([K("go in", "LIFTDOORS")], "I step into the lift.", con="0=[HANGAR]", chg="0=[LIFT]")
C([K("examine", "LIFTDOORS")], "The steel doors of the lift are open.",
  con="0=[HANGAR]:{F_LIFTDOORS}=901")
LIFT_DOWN_TEXT = ("I press the green button. The doors close, and the lift goes down, down, down, deep "
                  "into the rock. My ears pop. Then the doors open again.")
LIFT_UP_TEXT = "I press the green button. The doors close, the lift goes up, and the doors open on the hangar."
C([K("push", "BUTTON"), K("use", "BUTTON"), K("attack", "BUTTON"), K("touch", "BUTTON"), K("go down")],
  LIFT_DOWN_TEXT, con="0=[LIFT]:{F_LIFTDOWN}=900", chg="{F_LIFTDOWN}=901")
C([K("push", "BUTTON"), K("use", "BUTTON"), K("attack", "BUTTON"), K("touch", "BUTTON"), K("go up")],
  LIFT_UP_TEXT, con="0=[LIFT]:{F_LIFTDOWN}=901", chg="{F_LIFTDOWN}=900")
# the silo corridor
C([K("east"), K("jump"), K("jump", "BEAMS"), K("go in", "BEAMS"), K("climb", "BEAMS")],
  "I stop just in time. Thin red laser beams cross the corridor in front of me, from the floor to the "
  "ceiling. If I walk through them, the alarm will ring and the whole base will come running. I must "
  "switch them off somehow.", con="0=[LOWC]:{F_RED}=900")
C([K("switch off", "BEAMS"), K("touch", "BEAMS"), K("attack", "BEAMS")], "The beams come from little "
  "holes in the wall. There is no switch here, but the fuse box on the wall looks interesting.",
  con="0=[LOWC]:{F_RED}=900")
DARK_LOWC = "0=[LOWC]:{F_RED}=901:{TORCH2}xri"
C([K("west"), K("out"), K("back"), K("go in", "LIFTDOORS")], "I feel my way along the cold wall back to "
  "the lift.", con=DARK_LOWC, chg="0=[LIFT]")
C([K("east")], "It's completely dark. I can't see where I'm going. I need a light.", con=DARK_LOWC)
OPEN_FUSE = [K("open", "FUSEBOX"), K("search", "FUSEBOX"), K("unlock", "FUSEBOX")]
C(OPEN_FUSE, "I open the small door of the fuse box. Inside there are two thick wires, a red one and a "
             "blue one.",
  con=here("FUSEBOX") + ":{F_FUSE}=900", chg="{F_FUSE}=901:{REDWIRE}=[LOWC]:{BLUEWIRE}=[LOWC]", sco=2,
  note="open the fuse box (+2)")
C(OPEN_FUSE + [K("examine", "FUSEBOX")], "The fuse box is open. Inside there are a red wire and a blue "
  "wire.", con=here("FUSEBOX") + ":{F_FUSE}=901")
CUT_RED = [K("cut", "REDWIRE", "with", "PLIERS"), K("cut", "REDWIRE"), K("use", "PLIERS", "on", "REDWIRE"),
           K("use", "PLIERS", "with", "REDWIRE"), K("cut", "REDWIRE", "using", "PLIERS"),
           K("pull", "REDWIRE"), K("break", "REDWIRE")]
C(CUT_RED, "I put the pliers round the red wire and squeeze hard. SNIP! Blue sparks fly. The laser beams "
           "disappear... and so do all the lights in the corridor!",
  con=here("REDWIRE") + ":{PLIERS}=0:{F_RED}=900", chg="{F_RED}=901", sco=6,
  note="cut the red wire (+6)")
C(CUT_RED, "With my fingers? The wire is much too thick. I need a tool, like a pair of pliers.",
  con=here("REDWIRE") + ":{F_RED}=900")
C(CUT_RED, "The red wire is cut in two.", con=here("REDWIRE"))
C([K("examine", "REDWIRE")], "The red wire is cut in two.", con=here("REDWIRE") + ":{F_RED}=901")
CUT_BLUE = [K("cut", "BLUEWIRE", "with", "PLIERS"), K("cut", "BLUEWIRE"), K("use", "PLIERS", "on", "BLUEWIRE"),
            K("use", "PLIERS", "with", "BLUEWIRE"), K("pull", "BLUEWIRE"), K("break", "BLUEWIRE")]
C(CUT_BLUE, "SNIP! Nothing happens here... but somewhere far away a telephone stops ringing in the middle "
            "of a ring. Oops.", con=here("BLUEWIRE") + ":{PLIERS}=0:{F_BLUE}=900", chg="{F_BLUE}=901")
C(CUT_BLUE, "With my fingers? The wire is much too thick. I need a tool.",
  con=here("BLUEWIRE") + ":{F_BLUE}=900")
C(CUT_BLUE, "The blue wire is cut in two. Nobody will call anybody today.", con=here("BLUEWIRE"))
C([K("examine", "BLUEWIRE")], "The blue wire is cut in two. Nobody will call anybody today.",
  con=here("BLUEWIRE") + ":{F_BLUE}=901")
C([K("use", "PLIERS"), K("cut", "FUSEBOX"), K("cut", "FUSEBOX", "with", "PLIERS")],
  "There are two wires in the fuse box, a red one and a blue one. Which one do I cut? (For example, CUT "
  "THE RED WIRE WITH THE PLIERS.)", con="0=[LOWC]:{F_FUSE}=901")
# the steel door
C(SAY, "I lean towards the microphone and say clearly, 'Neptune.' For a second nothing happens. Then a "
       "calm computer voice says, 'VOICE ACCEPTED. WELCOME, COLONEL.' With a deep rumble, the huge steel "
       "door slides open.", con="0=[STEEL]:{F_STEEL}=900", cde="neptune", chg="{F_STEEL}=901", sco=6,
  note="say neptune at the steel door (+6)")
C(SAY, "'VOICE NOT RECOGNISED,' says a cold computer voice. 'ACCESS DENIED.'",
  con="0=[STEEL]:{F_STEEL}=900", cde="-chr-")
C(SAY, "The door is already open. The computer says nothing.", con="0=[STEEL]", cde="-chr-")
C([K("open", "STEELDOOR"), K("push", "STEELDOOR"), K("pull", "STEELDOOR"), K("knock", "STEELDOOR"),
   K("unlock", "STEELDOOR"), K("east"), K("go in"), K("talk to", "MIC")],
  "The door doesn't move an inch. There is no handle. The sign says VOICE CONTROL. SPEAK CLEARLY. (To "
  "speak, type SAY and the word.)", con="0=[STEEL]:{F_STEEL}=900")
# the control room: the end of the game
C(CODE_KEYS, "I type 4, 9, 1, 6 on the keyboard and press ENTER. The screen goes white. ABORT CODE "
             "ACCEPTED. LAUNCH CANCELLED. All around me the alarms stop, the lights turn from red to "
             "blue, and deep in the silo the great engines go quiet. The countdown stops at 00 00 59. I "
             "sit down on the floor and breathe. It's over. The United Kingdom is safe.",
  con="0=[CONTROL]:{F_ABORT}=900", cde="4916", chg="{F_ABORT}=901", sco=10, ret="3",
  note="the abort code: victory (+10)")
C(CODE_KEYS, "The launch is cancelled. The screen says MISSION ABORTED. I did it.", con="0=[CONTROL]:{F_ABORT}=901")
C(CODE_KEYS, "ACCESS DENIED, says the little screen. WRONG ABORT CODE. And the countdown goes on.",
  con="0=[CONTROL]", cde="-chr-")
C([K("push", "LAUNCHBUTTON"), K("use", "LAUNCHBUTTON"), K("touch", "LAUNCHBUTTON"), K("push", "CONSOLE"),
   K("attack", "LAUNCHBUTTON")], "Are you crazy? That's the LAUNCH button! I keep my hands far away from "
  "it.", con="0=[CONTROL]")
C([K("use", "CONSOLE"), K("switch off", "CONSOLE"), K("switch off", "SCREEN"), K("open", "CONSOLE")],
  "The console asks for the abort code. (To type it, type TYPE and the code, for example TYPE 1234.)",
  con="0=[CONTROL]")
C([K("break", "CONSOLE"), K("attack", "CONSOLE"), K("break", "SCREEN"), K("attack", "SCREEN")],
  "If I break the console, nobody can stop the launch. I need the abort code.", con="0=[CONTROL]")
STOP_KEYS = [K("quit", x) for x in ["SCREEN", "MISSILE", "CONSOLE", "LAUNCHBUTTON"]]
C(STOP_KEYS, "The launch is already cancelled. The countdown has stopped.", con="0=[CONTROL]:{F_ABORT}=901")
C(STOP_KEYS, "The console is the only way to stop it, and the little screen says ENTER ABORT CODE. (To enter "
  "it, type TYPE or ENTER and the code, for example TYPE 1234.)", con="0=[CONTROL]")
C(STOP_KEYS, "The launch can only be stopped from the control room of the base.")
C([K("jump"), K("jump", "GWINDOW"), K("jump", "MISSILE")], "Jump? From up here? It's a long way down to the "
  "bottom of the silo. I hold on to the rail and stay where I am.", con="0=[GALLERY]")
C([K("break", "MISSILE"), K("attack", "MISSILE"), K("switch off", "MISSILE"), K("touch", "MISSILE"),
   K("climb", "MISSILE")], "It's a missile. I would need an army. Better stop it from the "
  "control room.", con="0=[GALLERY]")

# ====================================================================== a few places
C([K("swim"), K("jump"), K("swim", "0"), K("jump", "0")], "The water is ice cold and as black as ink. No, thank you.", con="-2=1")
C([K("sit", "BENCH"), K("sit", "PEWS"), K("sit", "CHAIR"), K("sit")], "I sit down for a "
  "moment. It's nice. But a missile doesn't wait, so I get up again.")
C([K("climb", "STATUE"), K("climb", "APPLETREE"), K("climb", "TREES")], "I climb up a little, look "
  "around, and climb down again. Nothing up there.")
C([K("take", "MUSHROOMS"), K("eat", "MUSHROOMS")], "Orange with white spots? No way. I'd like to live a "
  "little longer.", con=here("MUSHROOMS"))
C([K("talk to", "SHEEP"), K("touch", "SHEEP")], "'Baaa,' say the sheep. That's all.", con=here("SHEEP"))
C([K("search", "POOLS"), K("examine", "POOLS")], "Clear little pools with seaweed, tiny fish and a few crabs. And "
  "on a rock between them lies a pair of old reading glasses!", con="0=[POOLS]:{GLASSES}=[POOLS]")
C([K("take", "CRAB"), K("touch", "CRAB")], "The crab waves its claws and bites my finger. Ouch! I leave it "
  "alone.", con=here("CRAB"))
C([K("take", "GULLS"), K("touch", "GULLS")], "The seagulls wake up, shout at me and go back to sleep.",
  con=here("GULLS"))
C([K("drink", "FOUNTAIN"), K("drink", "0"), K("drink", "CHANNEL")], "The water is cold and clean. I feel better.", con="0=[SQ]")
C([K("use", "PHONE"), K("switch on", "PHONE"), K("shout", "PHONE")], "NO SIGNAL. On Orlimond I'm really "
  "on my own.", con="{PHONE}=0")

# ====================================================================== going in and out of named places
# "enter the lighthouse" inside it, "enter the cafe" in the cafe
for place, rooms, text in [("P_LH", ["LHGF", "LHST", "LHTOP"], "I'm already inside the lighthouse."),
                           ("P_CAVE", ["CAVE", "SMUG"], "I'm already inside the cave."),
                           ("P_BASE", ["COURT", "BARR", "CANT", "HQ", "OFFICE", "RADIO", "HANGAR", "WORK"],
                            "I'm already inside the base.")]:
    for r in rooms:
        C([K("go in", place), K("go to", place)], text, con="0=[%s]" % r)
# "go to X" and "enter X" for a place next to the current room (also before it was visited)
DIR_WORD = {"n": "north", "s": "south", "e": "east", "w": "west", "ne": "northeast", "nw": "northwest",
            "se": "southeast", "sw": "southwest"}
for r in W.ROOMS:
    for d, target in r["exits"].items():
        if target == r["sym"]:
            continue
        for it in W.ITEMS:
            if it["gtl"] != target or it["sym"] == "BARRIER":
                continue
            if d in DIR_WORD:
                text = "Okay, I go to the %s." % DIR_WORD[d]
            else:
                text = "Okay, I go %s." % {"u": "up", "d": "down", "in": "in", "out": "out"}[d]
            C([K("go to", it["sym"]), K("go in", it["sym"])], text, con="0=[%s]" % r["sym"],
              chg="0=[%s]" % target)
    if "out" in r["exits"]:
        for it in W.ITEMS:
            if it["loc"] == r["sym"] and it["gtl"] == r["sym"]:
                C([K("out", it["sym"])], "Okay, I go out.", con="0=[%s]" % r["sym"],
                  chg="0=[%s]" % r["exits"]["out"])

for it in W.ITEMS:
    if it["gtl"] and it["gtl"] == it["loc"]:
        C(K("go in", it["sym"]), "I'm already here.", con="0=[%s]" % it["gtl"])

# "go to the road": a way the room's text names that no place name covers. (room, noun, exit, condition)
NAMED_WAYS = [("SQ", "road", "n", ""), ("CROSS", "road", "n", ""), ("BROAD", "road", "n", ""),
              ("GATE", "road", "s", ""), ("POOLS", "cliff", "w", ""), ("LHGF", "stairs", "u", ""),
              ("LHTOP", "stairs", "d", ""), ("HQ", "corridor", "n", ""), ("STEEL", "corridor", "w", ""),
              ("LIFT", "corridor", "e", ":{F_LIFTDOWN}=901"), ("CROSS", "cliff", "n", ""), ("LOWC", "lift", "w", ""),
              ("HANGAR", "lift", "n", ":{F_LIFTDOORS}=901")]
for r, noun, d, cond in NAMED_WAYS:
    room_exits = dict(W.ROOMS[W.ROOM_NUM[r] - 1]["exits"])
    room_exits.update(W.ROOMS[W.ROOM_NUM[r] - 1]["extra"].get("ae1", {}))
    target = room_exits[d]
    text = ("Okay, I go to the %s." % DIR_WORD[d]) if d in DIR_WORD else ("Okay, I go %s." % {"u": "up", "d": "down"}[d])
    keys = [K("go to", it["sym"]) for it in W.ITEMS if noun in it["nouns"]]
    assert keys, noun
    C(keys, text, con="0=[%s]%s" % (r, cond), chg="0=[%s]" % target)
for r, where in [("SQ", "north out of the village"), ("BROAD", "north to the old fort"),
                 ("GATE", "north into the base, and back south to the crossroads")]:
    C(K("examine", "ROAD"), "The road leads %s." % where, con="0=[%s]" % r)
# a way named elsewhere, and a place the game does not know by that name
WALK_HINT = ("(To walk, type a direction, NORTH or N, SOUTH or S, EAST or E, WEST or W, UP or U, DOWN or D. "
             "LOOK says which ways lead out of a place.)")
C(sorted({K("go to", it["sym"]) for _r, noun, _d, _c in NAMED_WAYS for it in W.ITEMS
          if noun in it["nouns"] and not it["gtl"]}), "Which way? " + WALK_HINT)
C(K("go to", "0"), "I don't know a place of that name near here. " + WALK_HINT)

# "examine the cafe" in the square: a place next to this one, named in its description
WHERE = {"u": ("up", "U or GO UP"), "d": ("down", "D or GO DOWN"), "in": ("inside", "GO IN"),
         "out": ("outside", "OUT")}
for r in W.ROOMS:
    for d, target in r["exits"].items():
        if target in (r["sym"], "BOAT"):
            continue
        where, typed = WHERE.get(d, ("to the " + DIR_WORD.get(d, ""), DIR_WORD.get(d, "").upper()))
        for it in W.ITEMS:
            if it["gtl"] != target or it["loc"] != target or it["sym"] == "BARRIER":
                continue
            name = it["nm2"] or "the " + re.sub(r"^(a|an|some) ", "", it["nm1"])
            C([K("examine", it["sym"])], "%s %s %s. (To go there, type %s.)"
              % (name[0].upper() + name[1:], "are" if it["plu"] else "is", where, typed),
              con="0=[%s]" % r["sym"])
# the building or cave Ed is in
for place, rooms, text in [
        ("P_LH", ["LHGF", "LHST", "LHTOP"], "I'm inside the lighthouse. It's more than a hundred years old, and "
                                            "every stone of it smells of the sea."),
        ("P_CAVE", ["CAVE", "SMUG"], "I'm inside the cave. The walls are wet and black."),
        ("P_BASE", ["COURT", "BARR", "CANT", "HQ", "OFFICE", "RADIO", "HANGAR", "WORK", "LIFT", "LOWC", "STEEL",
                    "CONTROL", "GALLERY"], "I'm inside the Seawolf base. Somewhere under my feet there is a missile.")]:
    for r in rooms:
        C([K("examine", place)], text, con="0=[%s]" % r)
for r, where in [("HILL", "to the east"), ("MEADOW", "to the northeast"), ("FOREST", "to the northeast")]:
    C([K("examine", "P_BASE")], "The old fort stands on the cliffs %s. Its walls are grey, and there are new "
      "buildings and a high fence around it." % where, con="0=[%s]" % r)
C([K("examine", "P_BASE")], "The old fort stands on the cliffs to the north. Its walls are grey, and there "
  "are new buildings and a high fence around it.", con="-2=4")
C([K("examine", "P_BASE")], "The old fort is just north of here, behind a high fence.", con="0=[BROAD]")
C([K("examine", "FENCE")], W.ITEMS[num("FENCE") - 1]["exm"], con="0=[GATE]")
C([K("examine", "COMPANY")], "Seawolf Ltd is the company that bought the old fort. A fish farm, they say. "
  "Ha!")
C([K("examine", "BIGLAMP")], "High up at the top of the tower, the great lamp is dark tonight.", con="0=[LHOUT]")
C([K("examine", "STAIRS")], W.ITEMS[num("STAIRS") - 1]["exm"], con="0=[LHGF]")
C([K("examine", "STAIRS")], W.ITEMS[num("STAIRS") - 1]["exm"], con="0=[LHTOP]")
C([K("examine", "LIFTDOORS")], "I'm inside the lift. There is only one button on the wall, a big green one.",
  con="0=[LIFT]")
C([K("examine", "MISSILE")], "I can't see it from here. The gallery to the south looks down into the silo.",
  con="0=[CONTROL]")
C([K("examine", "WORKERS"), K("examine", "GUARD")], "Workers and soldiers are eating their soup. Nobody "
  "looks at me.", con="0=[CANT]:{KRALL}=[CANT]")

# ====================================================================== things as they are now
C([K("examine", "WLINE")], "A long washing line with some towels on it. The boiler suit is gone; I have it.",
  con=here("WLINE") + ":{LINE_SUIT}=952")
C([K("examine", "PETE")], "Pete is a big man in a blue boiler suit with a wolf on it. He works at the fort. "
  "He is sitting at a table with his head in his hands, looking sadly at an empty glass.",
  con=here("PETE") + ":{F_PETE_AWAKE}=901:{F_PETE_TOLD}=900")
C([K("examine", "ODESK")], "A heavy desk with a green lamp. There is nothing on it now.",
  con=here("ODESK") + ":{BCARD}x[OFFICE]")
C([K("examine", "BEAMS"), K("switch off", "BEAMS"), K("touch", "BEAMS")], "The laser beams are gone. The "
  "way east is free.", con="0=[LOWC]:{F_RED}=901")
C([K("examine", "BARRIER")], "The red and white barrier is up now. The road north into the base is open.",
  con="0=[GATE]:{F_GATE}=901")
C([K("examine", "WORKERS"), K("talk to", "WORKERS"), K("ask", "WORKERS")], "The courtyard is empty now. "
  "Everybody has gone to the canteen for supper.", con="0=[COURT]:{KRALL}=[CANT]")
C([K("examine", "STEELDOOR")], "The huge steel door stands open. Blue light comes from the control room "
  "behind it.", con="0=[STEEL]:{F_STEEL}=901")
C([K("examine", "SCREEN"), K("read", "SCREEN")], "The big screen says MISSION ABORTED. The countdown has "
  "stopped at 00 00 59.", con="0=[CONTROL]:{F_ABORT}=901")

# ====================================================================== things named in the texts
C([K("take", "PIPE"), K("use", "PIPE"), K("ask", "TOM", "for", "PIPE")], "It's Tom's pipe. He would never "
  "give it away, and anyway I don't smoke.", con=here("PIPE"))
PHONE_USE = [K(v, "HQ_PHONE") for v in ("take", "use", "push", "talk to", "pull", "listen", "shout")]
C(PHONE_USE, "I lift the receiver and listen. Nothing. The line is dead, because somebody has cut the blue "
  "wire.", con=here("HQ_PHONE") + ":{F_BLUE}=901")
C(PHONE_USE, "I lift the receiver and hear the dialling tone. But who would I call? If anybody in the base "
  "hears me, it's all over. I put it down again very quietly.", con=here("HQ_PHONE"))
C([K(v, "HUTSTUFF") for v in ("take", "eat", "use", "buy", "push")] + [K("ask", "GUARD", "for", "HUTSTUFF")],
  "They are inside the hut, and Briggs is watching them... and me.", con=here("HUTSTUFF"))
C([K("switch on", "DESKLAMP"), K("use", "DESKLAMP"), K("take", "DESKLAMP")], "Better not. Somebody might "
  "see the light under the door.", con=here("DESKLAMP"))
C([K("take", "SPOON"), K("ask", "BERTHA", "for", "SPOON")], "Bertha holds on to it. 'Hands off my spoon, "
  "young man!'", con=here("SPOON"))
C([K("take", "CAFE_PHOTO"), K("play", "CAFE_PHOTO"), K("throw", "CAFE_PHOTO")], "I leave the photo where it "
  "is. Molly's darts are doing a good job.", con=here("CAFE_PHOTO"))
C([K("take", "ROCKS"), K("climb", "ROCKS")], "I climb over the slippery rocks very carefully. There is nothing "
  "under them but water and seaweed.", con=here("ROCKS"))
C([K("take", "HOOK")], "It is fixed to the wall.", con=here("HOOK"))
# words of a text that name something here, though the word belongs to a thing elsewhere
for room, text in [("CHAPEL", "A colourful glass window. It shows a lighthouse, a ship and a big black wolf under the sea."),
                   ("CONTROL", "A glass door leads south to the gallery above the missile."),
                   ("GALLERY", "A thick glass window between the gallery and the silo.")]:
    C([K("examine", "PETE_GLASS")], text, con="0=[%s]" % room)
C([K("examine", "P_CANT")], "The kitchen door behind the counter is shut. The kitchen is closed for the night.",
  con="0=[CAFE]")
C([K("examine", "P_CLIFF")], "A narrow path of wet rock runs beside the black water.", con="0=[CAVE]")
for room, text in [("MEADOW", "A path goes north from the meadow into the dark pine forest."),
                   ("FOREST", "A soft path of pine needles. It climbs north up a hill and goes south to the meadow."),
                   ("HILL", "The path goes back down south into the forest.")]:
    C([K("examine", "P_CLIFF")], text, con="0=[%s]" % room)
C([K("examine", "CAIRN")], W.ITEMS[num("SWALL") - 1]["exm"], con="0=[MEADOW]")
for room in ["COURT", "BARR", "CANT", "HQ", "RADIO"]:
    C([K("examine", "MENUFOOD")], "Fish soup for the whole base, cooked by Bertha in the canteen.", con="0=[%s]" % room)
C([K("examine", "LIFTDOORS")], "The lift is at the west end of the corridor.", con="0=[LOWC]")
C([K("examine", "LIFTDOORS")], "The lift is back west, at the other end of the corridor.", con="0=[STEEL]")
C([K("take", "PETE_GLASS"), K("drink", "PETE_GLASS"), K("buy", "PETE_GLASS")], "It's Pete's glass, and it's "
  "empty. Molly only sells coffee at this time of night.", con=here("PETE_GLASS"))
C([K("examine", "COINS"), K("give", "COINS"), K("drop", "COINS")], "I have no coins left. I spent them all on "
  "the coffee.", con="{COINS}=952")
C([K("sit", "CANT_CHAIRS")], "I sit down for a moment. Bertha looks at me as if I were a fly in her soup. I "
  "get up again.", con=here("CANT_CHAIRS"))

C([K("cut", "FENCE"), K("cut", "FENCE", "with", "PLIERS"), K("break", "FENCE"), K("use", "PLIERS", "on", "FENCE")],
  "The pliers are far too small for this thick wire, and the camera is watching me. The way in is through "
  "the gate, to the north.", con=here("FENCE"))
C([K("cut", "FENCE"), K("cut", "FENCE", "with", "PLIERS"), K("break", "FENCE")], "The fence is far too strong for my pliers, and "
  "Briggs is watching me. The way in is through the gate.", con="0=[GATE]")

# ====================================================================== general replies
# a word alone that the parser cannot read (a password or a number typed without SAY or TYPE)
C("399", "Briggs frowns. 'What? If you've got something to say, say it.' (To say a word, type SAY and the "
  "word, for example SAY HELLO.)", con="0=[GATE]:{F_GATE}=900")
C("399", "Nothing happens. The sign says VOICE CONTROL. SPEAK CLEARLY. (To speak, type SAY and the word, "
  "for example SAY HELLO.)", con="0=[STEEL]:{F_STEEL}=900")
C("399", "Sorry, I don't understand that. (To type a number, type TYPE and the number, for example TYPE "
  "1234.)", con="0=[CONTROL]")
C("399", "Sorry, I don't understand that. (To type a number, type TYPE and the number, for example TYPE "
  "1234.)", con="0=[OFFICE]:{SAFE}=rm")
# people and animals: what they do with things they do not need
PEOPLE = ["TOM", "MOLLY", "PETE", "FINCH", "AGNES", "GUARD", "SAM", "BERTHA", "KRALL"]
for p in PEOPLE:
    name = W.ITEMS[num(p) - 1]["nm2"]
    name = name[0].upper() + name[1:]
    C(["%s02%03d" % (K("give", "any"), num(p)), "%s02%03d" % (K("throw", "any"), num(p)),
       "%s02%03d" % (K("put", "any"), num(p))], "%s doesn't want that." % name, con=here(p))
    C(["%s02%03d" % (K("show", "any"), num(p))], "%s has a look and shrugs." % name, con=here(p))
C(["%s02%03d" % (K(v, "any"), num("DOG")) for v in ("give", "show", "throw", "put")],
  "Rex sniffs at that. It isn't food, so he isn't interested.", con=here("DOG"))
# "give it" without a person: the example names somebody here, or nobody
for _p in PEOPLE + ["DOG"]:
    _name = W.ITEMS[num(_p) - 1]["nm2"].upper()
    _name = "THE DOG" if _p == "DOG" else _name
    C(K("give", "any"), "Give it to whom? Say the name after TO, for example GIVE IT TO %s." % _name, con=here(_p))
    C(K("show", "any"), "Show it to whom? Say the name after TO, for example SHOW IT TO %s." % _name, con=here(_p))
C(K("give", "any"), "Give it to whom? There is nobody here to give it to.")
C(K("show", "any"), "Show it to whom? There is nobody here to show it to.")
C([K("talk to", "WORKERS"), K("ask", "WORKERS")] + ["%s08%03d" % (K("ask", "WORKERS"), n)
                                                    for n in range(1, len(W.ITEMS) + 1)],
  "The workers hurry past me. 'Sorry, mate, no time. Ask the Colonel,' one of them says.",
  con=here("WORKERS"))
C([K(v, a) for v in ("talk to", "ask") for a in ("RABBIT", "SQUIRREL", "CRAB", "GULLS", "CAT", "SHEEP")],
  "Animals don't talk. Not on this island, anyway.")
# a verb alone: what it needs, with an example
for verb, example in [("take", "TAKE THE LETTER"), ("buy", "BUY COFFEE"), ("search", "SEARCH THE CHEST"),
                      ("pull", "PULL THE DOOR"), ("push", "PUSH THE BUTTON"), ("move", "MOVE THE PAINTING"),
                      ("drop", "DROP THE LETTER"), ("give", "GIVE THE COFFEE TO PETE"),
                      ("put", "PUT THE BATTERIES IN THE TORCH"), ("throw", "THROW THE SAUSAGE TO THE DOG"),
                      ("examine", "EXAMINE THE LETTER"), ("show", "SHOW THE LETTER TO MOLLY"),
                      ("look through", "LOOK THROUGH THE TELESCOPE"), ("eat", "EAT THE SAUSAGE"),
                      ("drink", "DRINK THE COFFEE"), ("switch on", "TURN ON THE TORCH"),
                      ("switch off", "TURN OFF THE TORCH"), ("open", "OPEN THE DOOR"), ("close", "CLOSE THE DOOR"),
                      ("unlock", "UNLOCK THE DOOR WITH THE KEY"), ("lock", "LOCK THE DOOR"),
                      ("cut", "CUT THE WIRE WITH THE PLIERS"), ("use", "USE THE KEY"), ("turn", "TURN THE KEY"),
                      ("break", "BREAK THE WINDOW"), ("combine", "PUT THE BATTERIES IN THE TORCH"),
                      ("wear", "WEAR THE COAT"), ("take off", "TAKE OFF THE COAT")]:
    word = verb.upper()
    C(K(verb), "%s what? For example, %s." % (word[0] + word[1:].lower(), example))
C(K("go to"), "Go where? Type GO TO and a place I know, for example GO TO THE HARBOUR.")
for _p in ["TOM", "MOLLY", "PETE", "FINCH", "AGNES", "GUARD", "SAM", "BERTHA", "KRALL"]:
    C(K("talk to"), "'Hello,' I say. (To talk to somebody, type TALK TO and a name, for example TALK TO %s.)"
      % W.ITEMS[num(_p) - 1]["nm2"].upper(), con=here(_p))
C(K("talk to"), "'Hello,' I say. Nobody answers. (To talk to somebody, type TALK TO and a name.)")
for _p in PEOPLE:
    C(K("ask"), "Ask whom about what? For example, ASK %s ABOUT SEAWOLF." % W.ITEMS[num(_p) - 1]["nm2"].upper(),
      con=here(_p))
C(K("ask"), "Ask whom about what? There is nobody here to ask. (When there is, type ASK, the name, ABOUT and "
  "the thing.)")
C([K("make", "SALE_COFFEE"), K("make", "COFFEE")], "Molly makes the coffee here. (To get one, type BUY "
  "COFFEE.)", con="0=[CAFE]")
C([K("make"), K("make", "any"), K("make", "0")], "Make what? Say what to do with a verb of its own, for "
  "example OPEN THE DOOR (not MAKE THE DOOR OPEN).")
C(K("wait"), "Time passes. Somewhere a clock ticks, and the missile does not wait with me.")
C(K("sleep"), "Sleep? Now? The whole country is depending on me!")
C([K("swim"), K("swim", "0")], "There is nowhere to swim here.")
C(K("jump"), "I jump up and down. I feel a bit silly.")
C(K("shout"), "I decide not to shout. Secret agents are quiet.")
C(K("sing"), "I sing a little song about the sea. Nobody claps.")
C(K("pray"), "I close my eyes for a moment and hope for the best.")
C(K("dance"), "I do a little dance. Nobody is watching, I hope.")
C(K("play"), "This is no time for games.")
C(K("play", "any"), "This is no time for games.")
C(K("thank"), "You're welcome.")
C(K("kiss"), "Not now, Ed. Concentrate!")
C(K("knock"), "Knock on what?")
C(K("listen"), "I listen carefully. I can hear the wind and the sea, and my own heart.")
C(K("smell"), "It smells of salt, fish and adventure.")
C(K("wake"), "I'm awake, thank you.")
C(K("feed"), "Feed whom?")
C(K("follow"), "I don't need to follow anybody.")
C(K("attack"), "Attack whom? Violence is not the answer. Not today, anyway.")
C(K("climb"), "Climb where? To go up or down, type U or D (or GO UP, GO DOWN).")
C(K("say"), "Say what? Type SAY and the word, for example SAY HELLO.")
C(K("type"), "Type what? Type TYPE and the number, for example TYPE 1234.")
C(K("say", "0"), "I say it out loud. Nobody seems to care.")
C(K("type", "0"), "There is nothing here to type on.")
C(K("talk to", "any"), "There is no answer. Things don't usually talk.")
# the same replies for things named in the plural ("search the beds": them, not it)
PLURAL = [it["sym"] for it in W.ITEMS if it["plu"] and not it["psn"] and it["loc"] not in (OFF, ON)]
for verb, text in [("search", "I search them carefully, but I find nothing useful."),
                   ("pull", "I pull them. Nothing happens."), ("push", "I push them. Nothing happens."),
                   ("move", "They don't move."), ("touch", "They feel just as I expected."),
                   ("smell", "They smell of salt and fish, like everything else on this island."),
                   ("wake", "They aren't asleep."), ("ask", "They don't answer. Things don't usually talk."),
                   ("look through", "I look through them. Nothing special."),
                   ("throw", "I'd better not throw things around. I might need them."),
                   ("climb", "I can't climb them. (To go up or down, type U or D.)"),
                   ("open", "I can't open them."), ("close", "I can't close them."), ("cut", "I can't cut them.")]:
    for sym in PLURAL:
        C([K(verb, sym)], text, con="{%s}=ri" % sym)
PEOPLE_REPLIES = [("search", "I'd better not search {him}. {He} wouldn't like that at all."),
                  ("pull", "I'd better keep my hands off {him}."), ("push", "I'd better keep my hands off {him}."),
                  ("move", "{He} doesn't want to move."), ("touch", "{He} gives me a strange look."),
                  ("climb", "I can't climb {him}!"), ("open", "I can't open {him}!"), ("close", "I can't do that to {him}."),
                  ("cut", "I can't do that to {him}."), ("break", "I can't do that to {him}."),
                  ("unlock", "I can't do that to {him}."), ("switch on", "I can't do that to {him}."),
                  ("switch off", "I can't do that to {him}."), ("smell", "{He} smells of salt and fish, like everybody on "
                                                               "this island."),
                  ("listen", "I listen to {him}, but {he} says nothing new."), ("wake", "{He} isn't asleep."),
                  ("throw", "I can't throw {him}!"), ("feed", "{He} isn't hungry."), ("eat", "I'm not THAT hungry."),
                  ("look through", "I can't look through {him}."), ("ring", "{He} doesn't ring."),
                  ("knock", "I knock on {his} shoulder. {He} gives me a strange look."),
                  ("thank", "'You're welcome,' {he} says."), ("kiss", "Not now, Ed. Concentrate!")]
for p in PEOPLE + ["DOG"]:
    female = W.ITEMS[num(p) - 1]["psn"] == "f"
    words = {"him": "her" if female else "him", "he": "she" if female else "he", "He": "She" if female else "He",
             "his": "her" if female else "his"}
    for verb, text in PEOPLE_REPLIES:
        C([K(verb, p)], text.format(**words), con=here(p))
C(K("eat", "any"), "I'm not hungry, and that doesn't look like food.")
C(K("drink", "any"), "I can't drink that.")
C(K("touch", "any"), "It feels just as I expected.")
C(K("smell", "any"), "It smells of salt and fish, like everything else on this island.")
C(K("attack", "any"), "Violence is not the answer. Not today, anyway.")
C(K("listen", "any"), "I listen carefully, but I hear nothing special.")
C(K("search", "any"), "I search it carefully, but I find nothing useful.")
C(K("pull", "any"), "I pull it. Nothing happens.")
C(K("push", "any"), "I push it. Nothing happens.")
C(K("move", "any"), "It doesn't move.")
C(K("climb", "any"), "I can't climb that. (To go up or down, type U or D.)")
C(K("open", "any"), "I can't open that.")
C(K("close", "any"), "I can't close that.")
C(K("unlock", "any"), "There is nothing to unlock.")
C(K("cut", "any"), "I can't cut that.")
C(K("break", "any"), "I'm a secret agent, not a vandal.")
C(K("wake", "any"), "It isn't asleep.")
C(K("kiss", "any"), "Not now, Ed. Concentrate!")
C(K("knock", "any"), "Knock, knock. Nobody answers.")
C(K("sit", "any"), "I sit down for a moment. Then I get up again. There is no time to rest.")
C(K("look through", "any"), "I look through it. Nothing special.")
C(K("switch on", "any"), "I can't switch that on.")
C(K("switch off", "any"), "I can't switch that off.")
C(K("throw", "any"), "I'd better not throw things around. I might need it.")
C(K("ring", "any"), "It doesn't ring.")
C(K("feed", "any"), "It isn't hungry.")
# food and drink away from the cafe and the canteen
C([K("drink", "MENUFOOD"), K("drink", "SALE_COFFEE"), K("drink", "0"), K("drink", "SOUP"), K("drink", "CHANNEL")], "There is nothing like that to drink "
  "here. (Drinks are sold in the cafe in the village, The Blue Anchor.)")
C([K("eat", "MENUFOOD"), K("eat", "0"), K("eat", "SOUP")], "There is nothing like that to eat here.")
C([K("buy", "MENUFOOD"), K("take", "MENUFOOD"), K("buy", "SALE_COFFEE"), K("buy", "0")], "Nobody sells that here. (The "
  "cafe in the village, The Blue Anchor, sells drinks.)")
# "go to bed" means sleep; "go to" a thing that is no place teaches how to walk
C(K("go to", "BEDS"), "Sleep? Now? The whole country is depending on me!")
C(sorted({K("go to", it["sym"]) for it in W.ITEMS if not it["gtl"]}), "That's not a place I can go to. " + WALK_HINT)
C(K("buy", "any"), "That's not for sale.")
C(K("ask", "any"), "It doesn't answer. Things don't usually talk.")
C(K("thank", "any"), "'You're welcome,' I think it would say.")

# ====================================================================== automatic rules
A("0=[CAVE]:{TORCH2}xri", dk=True, at=1, ret="5", note="the sea cave is dark without the torch")
A("0=[SMUG]:{TORCH2}xri", dk=True, at=1, ret="5", note="the smugglers' chamber is dark without the torch")
A("0=[LOWC]:{F_RED}=901:{TORCH2}xri", dk=True, at=2, ret="5", note="the corridor is dark once the red wire is cut")
A("0=[LOWC]:{F_RED}=901:{TORCH2}=ri", at=1, ap="LOWC_TORCH", note="the corridor in torchlight")
A("0=[LOWC]:{F_FUSE}=901:{F_RED}=900", ap="FUSE_OPEN", note="the open fuse box")
A("0=[GATE]:{F_GATE}=901", at=1, ae=1, ap="GATE_OPEN", note="the barrier is up")
A("0=[LHOUT]:{F_LHDOOR}=901", at=1, ae=1, ap="LH_OPEN", note="the lighthouse door is open")
A("0=[YARD]:{F_DOG}=901", at=1, note="Rex is happy")
A("0=[YARD]:{F_DOG}=901:{LINE_SUIT}=952", ap="YARD_FED", note="Rex asleep, the suit taken")
A("0=[COURT]:{KRALL}=[CANT]", at=1, ap="COURT_EMPTY", note="everybody is at supper")
A("0=[CANT]:{KRALL}=[CANT]", at=1, ap="CANT_FULL", note="the canteen at supper")
A("0=[OFFICE]:{KRALL}=[OFFICE]", txt="Colonel Krall looks up from his desk. 'Who are you? What are you "
  "doing in my office? GET OUT!' I say sorry and hurry back into the hall.", chg="0=[HQ]",
  note="the Colonel throws Ed out of his office")
A("0=[OFFICE]:{SAFE}=[OFFICE]", at=1, note="the painting on the floor, the safe in the wall")
A("0=[OFFICE]:{SAFE}=[OFFICE]:{F_SAFE}=900", ap="OFFICE_SAFE", note="the safe behind the painting")
A("0=[OFFICE]:{F_SAFE}=901", ap="OFFICE_OPEN", note="the open safe")
A("0=[HANGAR]:{F_LIFTDOORS}=901", at=1, ae=1, ap="HANGAR_OPEN", note="the lift doors are open")
A("0=[LIFT]:{F_LIFTDOWN}=901", at=1, ae=1, ap="LIFT_DOWN", note="the lift is at the bottom")
A("0=[STEEL]:{F_STEEL}=901", at=1, ae=1, ap="STEEL_OPEN", note="the steel door is open")
A("0=[LHTOP]:{F_CUPBOARD}=901", ap="CUPBOARD_OPEN", note="the open cupboard")
A("0=[SMUG]:{F_CHEST}=901:{TORCH2}=ri", ap="CHEST_OPEN", note="the open chest")
A("0=[CONTROL]:{F_ABORT}=901", at=1, ap="CONTROL_STOPPED", note="the launch is cancelled")
A("0=[LHGF]:{OILSKIN}x[LHGF]", at=1, note="the oilskin coat no longer hangs on its hook")
