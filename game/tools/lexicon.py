"""Lexicon of the Orlimond world: verb phrases by group (verbs.dat) and words by class (WordID.dat).

The position of a main entry inside its group is its verb code (group * 100 + position), so the
order of the lists below is part of the meaning. Synonyms share the code of the entry they follow.
"""

# Each group: list of (main phrase, [synonym phrases]).  "" is the empty verb phrase (code 103).
VERB_GROUPS = {
    1: [  # the object is looked for in the room first
        ("take", ["get", "pick up", "pick", "grab", "collect", "take up", "steal", "catch", "have"]),          # 101
        ("buy", ["purchase", "pay for", "order", "pay", "want"]),                                   # 102
        ("", []),                                                                           # 103 no verb
        ("search", ["look in", "look inside", "look into", "look under", "look behind",
                    "search in", "rummage in", "rummage", "feel in", "look for"]),                      # 104
        ("pull", ["tug", "yank", "pull down"]),                                             # 105
        ("push", ["press", "shove", "push down"]),                                          # 106
        ("move", ["shift", "slide", "move aside", "lift", "lift up"]),                              # 107
        ("climb", ["climb on", "climb onto", "climb over", "scale"]),                       # 108
    ],
    2: [  # the object is looked for in the inventory first
        ("drop", ["put down", "throw away", "discard"]),                          # 201
        ("give", ["offer", "hand"]),                                           # 202
        ("put", ["insert", "place", "stick", "fit", "swipe", "slot"]),                      # 203
        ("throw", ["toss", "chuck"]),                                                       # 204
    ],
    3: [
        ("examine", ["x", "look at", "inspect", "check", "study", "observe", "describe",
                     "watch", "view", "see", "look on"]),                       # 301
        ("look", ["l", "look around", "look about", "look up", "look down", "look round"]),  # 302
        ("read", []),                                                             # 303
        ("show", ["display"]),                                               # 304 (show score, show map)
        ("look through", ["peer through"]),                 # 305
    ],
    4: [  # actions that need the object in hand
        ("eat", ["taste", "bite", "swallow", "chew"]),                                      # 401
        ("drink", ["sip"]),                                                                 # 402
        ("switch on", ["turn on", "light", "activate", "ignite", "switch"]),                # 403
        ("switch off", ["turn off", "deactivate", "extinguish"]),                           # 404
        ("open", ["unseal"]),                                   # 405
        ("close", ["shut"]),                                                                # 406
        ("unlock", []),                                                                     # 407
        ("lock", []),                                                                       # 408
        ("cut", ["snip", "cut through", "clip"]),                                           # 409
        ("use", []),                                                                        # 410
        ("turn", ["rotate", "twist"]),                                                      # 411
        ("break", ["smash", "destroy", "damage"]),                                          # 412
        ("combine", ["attach", "connect", "join"]),                                         # 413
    ],
    5: [  # movement
        ("go to", ["walk to", "run to", "back to", "return to", "travel to", "head to",
                   "head for", "go towards", "walk towards", "hurry to"]),                  # 501 (gtl:)
        ("go", ["walk", "run", "travel", "head", "hurry"]),                                 # 502
        ("go in", ["in", "inside", "go inside", "enter", "get in", "walk in", "come in", "step in",
                   "go into", "get into", "walk into", "enter in", "enter into", "go through", "walk through",
                   "run through", "step through"]),                                     # 503
        ("out", ["exit", "leave", "out of", "outside", "get off"]),                                      # 504
        ("north", ["n", "north to", "north on", "northwards", "northward"]),                            # 505
        ("south", ["s", "south to", "south on", "southwards", "southward"]),                            # 506
        ("east", ["e", "east to", "east on", "eastwards", "eastward"]),                                # 507
        ("west", ["w", "west to", "west on", "westwards", "westward"]),                                # 508
        ("go up", ["u", "up", "climb up", "walk up", "run up", "upstairs", "ascend"]),      # 509
        ("go down", ["d", "down", "climb down", "walk down", "run down", "downstairs", "descend"]),                                                              # 510
        ("northeast", ["ne", "north-east", "northeast to", "northeast on"]),                                # 511
        ("northwest", ["nw", "north-west", "northwest to", "northwest on"]),                                # 512
        ("southeast", ["se", "south-east", "southeast to", "southeast on"]),                                # 513
        ("southwest", ["sw", "south-west", "southwest to", "southwest on"]),                                # 514
        ("back", ["return"]),                          # 515
    ],
    6: [
        ("wear", ["put on", "try on", "dress in", "don", "take on", "dress"]),                       # 601
    ],
    7: [
        ("take off", ["remove", "undress", "take of", "put off"]),                                                # 701
    ],
    8: [  # the object is looked for in the room, never in the inventory
        ("inventory", ["i", "inv", "invent", "items"]),                                     # 801
        ("score", ["points"]),                                                              # 802
        ("load", ["restore"]),                                                 # 803
        ("save", []),                                                                       # 804
        ("help", ["hint", "hints", "instructions"]),                                        # 805
        ("quit", ["stop", "bye", "goodbye"]),                                               # 806
        ("map", []),                                                                        # 807
        ("dictionary", ["dict"]),                                                           # 808
        ("talk to", ["speak to", "talk with", "speak with", "chat with", "chat to", "talk",
                     "chat", "greet", "hello", "hi", "hello to", "hi to"]),        # 809
        ("ask", ["ask about", "question", "ask for", "interrogate"]),                        # 810
        ("knock", ["knock on", "knock at", "bang on"]),                                     # 811
        ("sit", ["sit down", "sit on", "sit in", "sit by", "sit near", "sit at"]),                                          # 812
        ("listen", ["listen to", "hear"]),                                                  # 813
        ("smell", ["sniff"]),                                                               # 814
        ("touch", ["feel", "stroke", "pat", "pet"]),                                        # 815
        ("attack", ["hit", "kill", "fight", "punch", "kick", "shoot", "beat", "slap"]),     # 816
        ("wait", ["z", "rest"]),                                                            # 817
        ("sleep", ["nap", "lie down", "lie", "sleep to"]),                                              # 818
        ("swim", ["dive", "bathe", "swim in", "dive into", "dive in"]),                                                        # 819
        ("jump", ["hop", "jump over", "jump in", "jump into"]),                             # 820
        ("wake", ["wake up", "awaken", "shake"]),                                           # 821
        ("ring", ["ring on"]),                                                              # 822
        ("feed", []),                                                                       # 823
        ("shout", ["yell", "scream", "call"]),                                              # 824
        ("sing", ["whistle", "hum"]),                                                       # 825
        ("pray", []),                                                                       # 826
        ("thank", ["thanks"]),                                                              # 827
        ("kiss", ["hug"]),                                                                  # 828
        ("dance", []),                                                                      # 829
        ("follow", []),                                                                     # 830
        ("refresh", []),                                                                    # 831 silent
        ("play", ["play with"]),                                                            # 832
        ("make", []),                                                                  # 833
        ("restart", ["start", "start over", "begin", "new"]),          # 834
        ("fly", ["pilot"]),                                                                 # 835
        ("crawl", ["crawl under", "crawl through", "crawl past", "creep under", "duck under", "creep"]),  # 836
        ("what", ["where", "who", "how", "why", "what's", "where's", "who's"]),           # 837 a question
    ],
    9: [  # the word after the verb is a typed code
        ("type", ["type in", "dial", "tap", "input"]),                               # 901
        ("say", ["tell", "answer", "reply", "whisper", "utter", "say to", "speak"]),                 # 902
    ],
}

# Word classes.  Sections: (name, [(main, [synonyms])]).  Verb words are derived from the phrases above.
DETERMINERS = ["the", "a", "an", "some", "this", "that", "these", "those", "my", "his", "your",
               "its", "any", "every", "one", "two"]
PRONOUNS = ["it", "him", "her", "them", "there"]
CONJUNCTIONS = ["and", "then"]
ADVERBS = ["please", "now", "quickly", "slowly", "carefully", "quietly", "again", "just",
           "also", "gently", "really", "very"]
# prepositions: order gives the preposition numbers (with 1, to 2, in 3, on 4, ...)
PREPOSITIONS = [
    ("with", ["using", "by"]),            # 1
    ("to", ["towards", "toward"]),  # 2
    ("in", ["into", "inside", "within"]),  # 3
    ("on", ["onto", "upon"]),       # 4
    ("from", []),                   # 5
    ("at", []),                     # 6
    ("under", ["below", "beneath", "underneath"]),  # 7
    ("about", ["regarding"]),       # 8
    ("for", []),                    # 9
    ("of", []),                     # 10
    ("up", []),                     # 11
    ("down", []),                   # 12
    ("off", []),                    # 13
    ("behind", []),                 # 14
    ("through", []),                # 15
    ("over", []),                   # 16
    ("around", ["round"]),          # 17
    ("near", ["beside"]),     # 18
    ("aside", []),                  # 19
    ("away", []),                   # 20
    ("past", []),                   # 21
]
PREP_NUMBER = {}
for _i, (_m, _s) in enumerate(PREPOSITIONS, start=1):
    PREP_NUMBER[_m] = _i
    for _x in _s:
        PREP_NUMBER[_x] = _i

# nouns: main entry -> synonyms.  Item lines use the main entry after "nou=".
NOUNS = [
    # words of the engine's special items
    ("inventory", []), ("all", ["everything"]), ("score", []), ("game", []), ("map", []),
    ("dictionary", []), ("myself", ["me", "ed", "agent", "self"]),
    # things
    ("coat", ["raincoat", "mac"]), ("letter", ["envelope", "orders", "instructions"]),
    ("coin", ["money", "change", "cash"]), ("note", ["banknote", "tenner", "pound", "pounds"]),
    ("phone", ["mobile", "cellphone", "smartphone"]),
    ("tom", []), ("angler", ["fisherman", "fishermen"]), ("pine", ["pines"]), ("beard", []), ("pipe", []), ("boat", ["boats"]), ("net", []), ("lantern", []),
    ("gull", ["seagull", "bird", "birds"]), ("jetty", ["pier"]),
    ("harbour", ["harbor", "port", "quay"]), ("sign", []), ("trap", ["lobster"]),
    ("square", ["village", "town", "street"]), ("fountain", []), ("noticeboard", ["notice"]),
    ("statue", []), ("bench", []),
    ("cafe", ["pub", "bar", "inn"]), ("molly", ["barmaid", "owner", "woman", "lady"]),
    ("pete", ["drunk", "drunkard"]), ("counter", []), ("dartboard", ["darts"]),
    ("fireplace", ["fire"]), ("menu", ["pricelist"]),
    ("coffee", ["mug"]), ("sausage", []),
    ("tea", ["chips", "pie", "beer", "food", "sandwich", "meal", "dinner", "breakfast", "supper"]),
    ("yard", ["backyard"]), ("dog", ["rex"]), ("kennel", []), ("line", ["clothesline", "washing"]),
    ("suit", ["overalls", "overall", "boilersuit", "uniform", "clothes"]),
    ("shop", ["store"]), ("finch", ["shopkeeper", "grocer"]), ("torch", ["flashlight"]),
    ("shelf", ["shelves"]), ("newspaper", ["paper", "gazette"]),
    ("chapel", ["church"]), ("plaque", []), ("candle", []), ("pane", ["window"]), ("pew", []),
    ("cottage", ["house", "home"]), ("agnes", ["keeper"]), ("kettle", []),
    ("photo", ["photograph", "photos", "ship", "ships"]), ("sailor", ["sailors"]), ("chair", []), ("cat", ["admiral"]),
    ("path", []), ("cliff", ["cliffs"]), ("road", ["roads"]), ("bush", ["gorse"]), ("flower", ["flowers"]), ("rabbit", []),
    ("lighthouse", ["tower"]), ("door", ["doorway"]), ("anchor", []),
    ("logbook", ["log", "diary", "book"]), ("barometer", []), ("slicker", ["oilskin"]),
    ("stairs", ["staircase", "steps", "stair"]),
    ("lamp", []), ("telescope", []), ("cabinet", ["cupboard", "closet"]),
    ("battery", []), ("packet", []), ("key", []),
    ("beach", ["sand"]), ("dinghy", []), ("shell", []), ("driftwood", []),
    ("pool", ["rockpool"]), ("crab", []), ("glasses", ["spectacles", "specs"]),
    ("cave", ["cavern", "opening", "mouth", "entrance"]), ("rock", ["rocks", "boulder"]), ("stalactite", []),
    ("chest", ["trunk"]), ("barrel", []), ("bottle", []), ("rum", ["whisky"]), ("cigarette", ["cigar", "tobacco"]), ("match", []), ("string", []), ("engine", ["motor"]), ("tin", ["can"]), ("stove", ["oven", "cooker"]), ("pot", ["saucepan"]), ("pole", ["post"]), ("track", []), ("channel", []), ("passage", ["tunnel"]), ("chamber", []), ("corridor", []), ("gallery", ["balcony"]), ("rail", ["railing"]), ("shaft", ["silo"]), ("pliers", ["pair"]),
    ("crossroads", ["junction"]), ("signpost", []),
    ("meadow", ["field", "fields"]), ("sheep", ["lamb"]), ("wall", []),
    ("forest", []), ("wood", ["woods"]), ("tree", []), ("apple", ["apples"]), ("mushroom", []), ("squirrel", []),
    ("hill", ["hilltop"]), ("view", []), ("cairn", ["stones"]),
    ("fence", []), ("pint", ["glass"]), ("badge", []), ("gun", []), ("napkin", []), ("medal", ["medals"]), ("bowl", []), ("cake", []), ("lid", []), ("hinge", ["hinges"]), ("label", ["price"]), ("icicle", ["icicles"]), ("wing", ["wings"]), ("queen", []), ("clock", []), ("telephone", ["telephones"]), ("biscuit", ["biscuits"]), ("spoon", []), ("camera", []),
    ("base", ["fort", "fortress"]), ("guard", ["briggs", "sergeant", "soldier"]),
    ("barrier", ["gate"]), ("hut", []),
    ("courtyard", []), ("truck", ["lorry", "van"]), ("flagpole", ["flag"]),
    ("worker", ["men", "people", "staff"]),
    ("barracks", ["dormitory"]), ("bed", ["bunk"]), ("blanket", ["blankets"]), ("locker", []), ("poster", []),
    ("sam", []),
    ("canteen", ["dining", "kitchen"]), ("bertha", ["cook", "chef"]), ("bell", []),
    ("table", []), ("soup", ["stew"]),
    ("hall", ["headquarters"]), ("portrait", []), ("desk", ["reception"]), ("plant", []),
    ("office", []), ("colonel", ["krall", "viktor", "boss"]), ("painting", ["picture"]), ("frame", []),
    ("safe", []), ("card", ["keycard"]), ("file", ["folder", "dossier", "trident"]),
    ("radio", []), ("dial", ["dials"]), ("headphones", ["headset"]), ("pad", ["notepad", "message"]),
    ("hangar", []), ("helicopter", []), ("crate", []), ("lift", ["elevator"]), ("room", []),
    ("reader", ["slot"]), ("workshop", []), ("workbench", []), ("screw", ["screws", "bolt"]), ("rack", ["tools"]), ("hammer", []), ("saw", []), ("spanner", ["spanners"]),
    ("handbook", ["manual"]), ("button", []), ("beam", ["laser", "lasers"]),
    ("box", ["fusebox"]), ("wire", ["cable"]),
    ("microphone", ["grille", "lock"]), ("console", ["keyboard", "computer", "terminal"]),
    ("screen", ["monitor", "countdown", "launch"]), ("missile", ["rocket", "warhead", "bomb"]),
    ("password", []), ("company", ["seawolf"]),
    ("code", ["number", "combination"]),
    ("board", ["boards", "plank", "planks"]), ("rope", ["ropes"]), ("bit", ["bits"]), ("oil", []), ("cup", []),
]

ADJECTIVES = [
    ("red", []), ("blue", []), ("green", []), ("yellow", []), ("brass", ["golden"]),
    ("old", []), ("small", ["little"]), ("big", ["large", "huge"]), ("great", []),
    ("wooden", []), ("boiler", []), ("key", []), ("birthday", []), ("fuse", []),
    ("steel", ["metal"]), ("fishing", []), ("washing", []), ("stone", []), ("rusty", []),
    ("plastic", []), ("tool", []), ("radio", []), ("lamp", []), ("control", []),
    ("sleeping", []), ("hot", []), ("empty", []),
    ("white", []), ("launch", []), ("voice", []), ("rocking", []), ("pine", []),
    ("reading", []), ("ten-pound", []), ("mission", []), ("lobster", []), ("top", ["secret"]),
    ("spiral", []), ("iron", []), ("heavy", []), ("low", []), ("tall", []),
    ("high", []), ("cliff", []), ("barbed", []), ("emergency", []), ("slippery", []), ("long", []), ("grey", ["gray"]), ("black", []), ("thin", []), ("thick", []),
]


# prepositions listed as whole verb phrases: typed alone they are read as "go up", "go down", "go in"
LONE_PREPOSITIONS = {"up", "down", "in", "inside"}


def verb_words():
    words = []
    for g in sorted(VERB_GROUPS):
        for main, syns in VERB_GROUPS[g]:
            for phrase in [main] + syns:
                if not phrase:
                    continue
                w = phrase.split(" ")[0]
                if phrase in LONE_PREPOSITIONS:
                    continue   # "up" alone: a preposition that the parser reads as a verb phrase
                if w not in words:
                    words.append(w)
    return words


def verb_code(phrase):
    for g in sorted(VERB_GROUPS):
        for pos, (main, syns) in enumerate(VERB_GROUPS[g], start=1):
            if phrase == main or phrase in syns:
                return g * 100 + pos
    return 399


def verbs_dat_lines():
    out = []
    for g in sorted(VERB_GROUPS):
        out.append("*verb%d" % g)
        for main, syns in VERB_GROUPS[g]:
            out.append(main)
            out.extend("+" + s for s in syns)
    out.append("*end")
    return out


def wordid_lines():
    out = ["*det"] + DETERMINERS
    out += ["*pron"] + PRONOUNS
    out += ["*conj"] + CONJUNCTIONS
    out += ["*adv"] + ADVERBS
    out.append("*prep")
    for m, s in PREPOSITIONS:
        out.append(m)
        out.extend("+" + x for x in s)
    out.append("*vb")
    out.extend(verb_words())
    out.append("*n")
    for m, s in NOUNS:
        out.append(m)
        out.extend("+" + x for x in s)
    out.append("*adj")
    for m, s in ADJECTIVES:
        out.append(m)
        out.extend("+" + x for x in s)
    out.append("*end")
    return out
