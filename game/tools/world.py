"""The world of Orlimond: rooms and items, with symbolic names.

Rooms and items are numbered by their position in these lists, exactly as the engine numbers the
lines of rooms.dat and items.dat.  Rules (rules.py) refer to them by symbol.
"""

OUT = 950      # location of an item that is not yet in play
USED = 952     # location of an item that has been used up (eaten, given away, spent)
OFF, ON = 900, 901   # the two locations of a state flag item

# ---------------------------------------------------------------- rooms
# sym, name, description, exits {dir: sym}, grid (col,row), region, extra dict
# extra: rbt, at1..at4 (texts), ae1 ({dir: sym} replacing all exits), wbc (([sym, ...], command):
# the rooms a command such as a lift's button joins this room to), map codes are computed.
ROOMS = []


def room(sym, name, desc, exits, grid, region, **extra):
    ROOMS.append(dict(sym=sym, name=name, desc=desc, exits=exits, grid=grid, region=region, extra=extra))


room("BOAT", "Fishing boat",
     "I am sitting in old Tom's small fishing boat. It is night, the sea is calm and the air smells of "
     "salt and fish. Tom has brought me across the dark water from the mainland, and now the engine is "
     "quiet. In front of me, to the north, a wooden jetty leads onto the island of Orlimond. (Type a "
     "command on the command line, such as GO NORTH or just N, and press Enter.)",
     {"n": "JETTY", "u": "JETTY", "out": "JETTY"}, (6, 12), 1)
room("JETTY", "Wooden jetty",
     "I am standing on an old wooden jetty. Behind me Tom's boat is already disappearing into the dark, "
     "and the sound of its engine is getting quieter and quieter. Seagulls are sleeping on the wet "
     "boards. The jetty leads north to the harbour.",
     {"n": "HARB"}, (6, 11), 1,
     rbt="I am on the old wooden jetty. The sea is black and quiet, and the seagulls are still asleep. "
         "The harbour is to the north.")
room("HARB", "Harbour",
     "This is the little harbour of Orlimond. A few fishing boats rock gently on the water, and lobster "
     "traps are piled up along the quay. A sign says WELCOME TO ORLIMOND. The jetty is to the south. A "
     "narrow street goes north into the village, a path runs east along the cliffs, and to the west I "
     "can see a sandy beach.",
     {"n": "SQ", "s": "JETTY", "e": "CLIFF", "w": "BEACH"}, (6, 10), 1)
room("SQ", "Village square",
     "I am in the small square of the village. Old stone houses stand around a fountain, and next to it "
     "there is a statue of a fisherman. A noticeboard hangs beside a bench. The warm lights of a cafe "
     "called The Blue Anchor shine to the west, and there is a shop to the east. A little chapel stands "
     "to the northeast. A road leads north out of the village, and the harbour is south.",
     {"n": "CROSS", "s": "HARB", "e": "SHOP", "w": "CAFE", "ne": "CHAPEL"}, (6, 9), 1)
room("CAFE", "The Blue Anchor",
     "I am inside The Blue Anchor, the only cafe on the island. It is warm and cosy. A fire is burning "
     "in the fireplace, there is a dartboard on the wall, and a menu hangs above the counter. A door at "
     "the back leads north into the yard. The way out to the square is east.",
     {"e": "SQ", "out": "SQ", "n": "YARD"}, (5, 9), 1)
room("YARD", "Back yard",
     "I am in the back yard of the cafe. A washing line runs from the wall to an old apple tree, and a "
     "big wooden kennel stands in the corner. The back door of the cafe is to the south.",
     {"s": "CAFE", "in": "CAFE"}, (5, 8), 1,
     at1="I am in the back yard of the cafe. A washing line runs from the wall to an old apple tree. In "
         "the corner, Rex the dog is lying in his kennel, happy and sleepy after his sausage. The back "
         "door of the cafe is to the south.")
room("SHOP", "Finch's shop",
     "I am in a tiny village shop. It sells a bit of everything, bread, fishing hooks, soap, candles and "
     "tins of beans. Dusty shelves go all the way up to the ceiling. The door to the square is west.",
     {"w": "SQ", "out": "SQ"}, (7, 9), 1)
room("CHAPEL", "Old chapel",
     "I am in an old stone chapel. It is cold and very quiet. Candles are burning under a colourful "
     "window, and a brass plaque is fixed to the wall. Wooden pews stand in two rows. The door to the "
     "square is southwest.",
     {"sw": "SQ", "out": "SQ"}, (7, 8), 1)
room("COTT", "Keeper's cottage",
     "I am in the small, warm cottage of the lighthouse keeper. Old photos of ships hang on the walls, a "
     "kettle is singing on the stove, and a fat ginger cat is asleep on a rocking chair. The front door "
     "leads north to the lighthouse.",
     {"n": "LHOUT", "out": "LHOUT"}, (8, 11), 2)
room("CLIFF", "Cliff path",
     "I am walking along a narrow path at the top of the cliffs. Far below me the sea washes softly over "
     "the rocks. Yellow gorse bushes grow beside the path, and a rabbit runs away as I come near. The "
     "harbour is to the west, and the path continues east towards a tall white lighthouse.",
     {"w": "HARB", "e": "LHOUT"}, (7, 10), 2)
room("LHOUT", "At the lighthouse",
     "I am standing in front of the old lighthouse. It is tall and white, with a red top, but its great "
     "lamp is dark tonight. A heavy wooden door leads into the tower to the east. A rusty anchor lies in "
     "the grass. A little cottage with a light in its window is to the south, and the cliff path goes "
     "back west.",
     {"w": "CLIFF", "s": "COTT"}, (8, 10), 2,
     at1="I am standing in front of the old lighthouse. It is tall and white, with a red top, but its "
         "great lamp is dark tonight. The heavy wooden door of the tower stands open to the east. A rusty "
         "anchor lies in the grass. The keeper's cottage is to the south, and the cliff path goes back "
         "west.",
     ae1={"w": "CLIFF", "s": "COTT", "e": "LHGF", "in": "LHGF"})
room("LHGF", "Inside the lighthouse",
     "I am on the ground floor of the lighthouse. It smells of oil and old rope. An oilskin coat hangs "
     "on a hook, and a barometer is fixed to the wall. A spiral staircase goes up into the darkness "
     "above. The door out is west.",
     {"w": "LHOUT", "out": "LHOUT", "u": "LHST"}, (9, 10), 2,
     at1="I am on the ground floor of the lighthouse. It smells of oil and old rope. An empty hook is "
         "fixed to the wall next to a barometer. A spiral staircase goes up into the darkness above. The "
         "door out is west.")
room("LHST", "Spiral staircase",
     "I am on the narrow spiral staircase inside the lighthouse. The stone steps go round and round, and "
     "my legs are getting tired. Through a small window I can see the dark sea and the lights of the "
     "village. The stairs go up and down.",
     {"u": "LHTOP", "d": "LHGF"}, (9, 9), 2)
room("LHTOP", "Lamp room",
     "I am in the lamp room at the very top of the lighthouse. The great lamp, as big as a car, stands "
     "in the middle, surrounded by windows. The wind whistles outside. A big brass telescope points "
     "north, and a small cupboard stands against the wall. The stairs go down.",
     {"d": "LHST"}, (9, 8), 2)
room("BEACH", "Sandy beach",
     "I am on a wide sandy beach. The waves roll in softly and there are shells everywhere. An old "
     "dinghy lies upside down on the sand. The harbour is to the east, and to the west the beach ends in "
     "black rocks and rock pools.",
     {"e": "HARB", "w": "POOLS"}, (5, 10), 3)
room("POOLS", "Rock pools",
     "I am climbing over slippery black rocks. Between them there are small rock pools full of clear sea "
     "water, green seaweed and tiny fish. The beach is to the east. Further west, the rocks lead to a "
     "dark opening in the cliff.",
     {"e": "BEACH", "w": "CMOUTH"}, (4, 10), 3)
room("CMOUTH", "Cave entrance",
     "I am standing at the mouth of a big sea cave. Cold air comes out of the darkness, and I can hear "
     "water dripping somewhere inside. An old sign hangs on the rock. The cave goes in to the west, and "
     "the rock pools are east.",
     {"e": "POOLS", "w": "CAVE", "in": "CAVE"}, (3, 10), 3)
room("CAVE", "Sea cave",
     "I am inside the sea cave. My torch lights up the wet walls and the long white stalactites that "
     "hang from the roof. Black water moves quietly in a deep channel beside the path. The way out is "
     "east, and a narrow passage goes west, deeper into the rock.",
     {"e": "CMOUTH", "out": "CMOUTH", "w": "SMUG"}, (2, 10), 3,
     at1="I am inside the sea cave. It is pitch black. I can hear water dripping and the sea moving "
         "somewhere very near me. I must not go any further without a light. The way out is east.")
room("SMUG", "Smugglers' chamber",
     "I am in a small, dry chamber at the end of the cave. Long ago smugglers hid their goods here. Old "
     "barrels and broken bottles lie on the floor, and a big wooden chest stands against the wall. The "
     "only way out is east.",
     {"e": "CAVE", "out": "CAVE"}, (1, 10), 3,
     at1="It is pitch black here. I can smell old wood and something like rum. The way back is east, I "
         "think.")
room("CROSS", "Crossroads",
     "I am at a crossroads on the open moor. The wind blows hard here. An old wooden signpost stands by "
     "the road. The village is south, a muddy track goes west across the fields, and the road continues "
     "north towards the old fort on the cliffs.",
     {"s": "SQ", "n": "BROAD", "w": "MEADOW"}, (6, 7), 4)
room("MEADOW", "Sheep meadow",
     "I am in a wide green meadow with a low stone wall around it. Lots of sheep are eating the wet "
     "grass. They look at me without much interest. The crossroads is east, and a path goes north into "
     "a dark pine forest.",
     {"e": "CROSS", "n": "FOREST"}, (4, 7), 4)
room("FOREST", "Pine forest",
     "I am in a quiet pine forest. The tall trees hide the stars, and the ground is soft with old "
     "needles. Strange orange mushrooms grow between the roots, and a squirrel watches me from a branch. "
     "A path climbs north up a hill, and the meadow is south.",
     {"s": "MEADOW", "n": "HILL"}, (4, 6), 4)
room("HILL", "Hilltop",
     "I am standing on the top of a windy hill, next to an old cairn of stones. From here I have a great "
     "view of the fort on the cliffs to the east. The path goes back down south into the forest.",
     {"s": "FOREST"}, (4, 5), 4)
room("BROAD", "Private road",
     "I am on a new black road that leads north to the old fort. A high fence with barbed wire runs "
     "along the road, and a camera on a pole turns slowly to watch me. A big sign says SEAWOLF LTD. "
     "PRIVATE ROAD. NO VISITORS! The crossroads is south.",
     {"s": "CROSS", "n": "GATE"}, (6, 6), 5)
room("GATE", "Base gate",
     "I am at the gate of the Seawolf base. Behind the fence I can see the grey walls of the old fort "
     "and some modern buildings. A red and white barrier blocks the road north, and next to it there is "
     "a small hut for the guard. The road goes back south.",
     {"s": "BROAD"}, (6, 5), 5,
     at1="I am at the gate of the Seawolf base. Behind the fence I can see the grey walls of the old "
         "fort and some modern buildings. The red and white barrier is up now, and the road north into "
         "the base is open. The road goes back south.",
     ae1={"s": "BROAD", "n": "COURT", "in": "COURT"})
room("COURT", "Courtyard",
     "I am in the big courtyard of the base. Trucks are parked along the walls, and a flag with a black "
     "wolf on it flies from a tall flagpole. Workers in blue boiler suits hurry from building to "
     "building. The barracks are west, the canteen is east and the headquarters are north. The gate is "
     "south.",
     {"s": "GATE", "w": "BARR", "e": "CANT", "n": "HQ"}, (6, 4), 5,
     at1="I am in the big courtyard of the base. Trucks are parked along the walls, and a flag with a "
         "black wolf on it flies from a tall flagpole. The courtyard is empty now, because everybody has "
         "gone to supper. The barracks are west, the canteen is east and the headquarters are north. The "
         "gate is south.")
room("BARR", "Barracks",
     "I am in a long room full of bunk beds. It smells of socks and soap. Metal lockers stand along one "
     "wall, and a poster hangs above them. In one of the beds a young worker called Sam is snoring "
     "loudly. The door to the courtyard is east.",
     {"e": "COURT", "out": "COURT"}, (5, 4), 5)
room("CANT", "Canteen",
     "I am in the canteen of the base. There are long tables with plastic chairs, and a huge pot of "
     "soup is bubbling on the stove. A big brass bell hangs next to the kitchen door. The courtyard is "
     "west.",
     {"w": "COURT", "out": "COURT"}, (7, 4), 5,
     at1="I am in the canteen of the base. It is full and noisy now. Workers and soldiers sit at the long "
         "tables and eat their soup. A big brass bell hangs next to the kitchen door. The courtyard is "
         "west.")
room("HQ", "Headquarters hall",
     "I am in the hall of the headquarters. The floor is polished and my steps echo. A large portrait "
     "of a man in uniform hangs above an empty reception desk, next to a plastic plant. Doors lead west "
     "to an office and east to the radio room. A wide corridor goes north to the hangar, and the "
     "courtyard is south.",
     {"s": "COURT", "w": "OFFICE", "e": "RADIO", "n": "HANGAR"}, (6, 3), 5)
room("OFFICE", "Colonel's office",
     "I am in a big office with a thick red carpet. A heavy desk stands in front of the window, and a "
     "painting of a stormy sea hangs on the wall. The door to the hall is east.",
     {"e": "HQ", "out": "HQ"}, (5, 3), 5,
     at1="I am in a big office with a thick red carpet. A heavy desk stands in front of the window. The "
         "painting of a stormy sea stands on the floor against the wall, and a small grey safe is in the "
         "wall where it hung. The door to the hall is east.")
room("RADIO", "Radio room",
     "I am in the radio room. A big radio with lots of dials and little lights fills one wall. It hisses "
     "and crackles quietly. There is a table in front of it. The hall is west.",
     {"w": "HQ", "out": "HQ"}, (7, 3), 5)
room("HANGAR", "Hangar",
     "I am in a huge hangar cut into the rock of the cliff. A black helicopter stands in the middle, and "
     "wooden crates are piled up along the walls. At the north end there are the closed steel doors of a "
     "lift, with a card reader next to them. A workshop is to the east, and the hall is south.",
     {"s": "HQ", "e": "WORK"}, (6, 2), 5,
     at1="I am in a huge hangar cut into the rock of the cliff. A black helicopter stands in the middle, "
         "and wooden crates are piled up along the walls. At the north end the steel doors of the lift "
         "stand open. A workshop is to the east, and the hall is south.",
     ae1={"s": "HQ", "e": "WORK", "n": "LIFT", "in": "LIFT"})
room("WORK", "Workshop",
     "I am in a messy workshop. A long workbench is covered with oil, screws and bits of wire. On the "
     "wall there is a tool rack with the shapes of all the tools painted on it. The hangar is west.",
     {"w": "HANGAR", "out": "HANGAR"}, (7, 2), 5)
room("LIFT", "Lift",
     "I am inside a big steel lift. There is only one button on the wall, a big green one. The doors are "
     "open to the south, and I can see the hangar.",
     {"s": "HANGAR", "out": "HANGAR"}, (6, 1), 6,
     at1="I am inside a big steel lift, deep under the ground. There is only one button on the wall, a "
         "big green one. The doors are open to the east, and I can see a long concrete corridor.",
     ae1={"e": "LOWC", "out": "LOWC"},
     wbc=(["HANGAR", "LOWC"], "press the button"))
room("LOWC", "Silo corridor",
     "I am in a long concrete corridor deep under the fort. It hums with electricity. Thin red laser "
     "beams cross the corridor in front of me, from the floor to the ceiling. A grey fuse box is fixed "
     "to the wall. The lift is west, and the corridor continues east behind the beams.",
     {"w": "LIFT", "e": "STEEL"}, (7, 1), 6,
     at1="I am in a long concrete corridor deep under the fort. The lights are off and the laser beams "
         "are gone. In the light of my torch I can see a grey fuse box on the wall. The lift is west, and "
         "the corridor continues east.",
     at2="I am in a long concrete corridor deep under the fort. It is completely dark and silent now. "
         "The lift is somewhere to the west.")
room("STEEL", "Steel door",
     "I am at the end of the corridor, in front of a huge steel door. It has no handle and no keyhole, "
     "only a small microphone in the wall with a sign above it that says VOICE CONTROL. SPEAK CLEARLY. A "
     "red emergency lamp glows above the door. The corridor goes back west.",
     {"w": "LOWC"}, (8, 1), 6,
     at1="I am at the end of the corridor. The huge steel door stands open to the east, and blue light "
         "comes through it. A red emergency lamp glows above the door. The corridor goes back west.",
     ae1={"w": "LOWC", "e": "CONTROL", "in": "CONTROL"})
room("CONTROL", "Control room",
     "I am in the control room of the missile silo. Screens cover the walls, and in the middle of the "
     "room there is a big console with a keyboard and a large red button. A big screen shows the "
     "countdown to the launch, and the numbers keep going down, second by second. A glass door leads "
     "south to a gallery. The steel door is west.",
     {"w": "STEEL", "s": "GALLERY", "out": "STEEL"}, (9, 1), 6,
     at1="I am in the control room of the missile silo. Screens cover the walls, and in the middle of the "
         "room there is a big console with a keyboard and a large red button. The countdown on the big "
         "screen has stopped at 00 00 59. A glass door leads south to a gallery. The steel door is west.")
room("GALLERY", "Silo gallery",
     "I am on a narrow metal gallery high up inside the silo, a huge round shaft in the rock. Below me, "
     "lit by white lamps, stands the missile, long, grey and terrible, pointing at the sky. Steam rises "
     "around it. The control room is north.",
     {"n": "CONTROL"}, (9, 2), 6)

ROOM_NUM = {r["sym"]: i for i, r in enumerate(ROOMS, start=1)}

# ---------------------------------------------------------------- items
ITEMS = []


def item(sym, nm1, loc, nouns=(), adjs=(), exm=None, nm2=None, nm3="the..", get=False, wear=False,
         hid=False, plu=False, psn=None, ifs=0, gtl=None, two=False):
    if nm2 is None and nm1.lower().startswith("the "):
        nm2 = nm1   # without it the definite name would read "the the ..."
    ITEMS.append(dict(sym=sym, nm1=nm1, loc=loc, nouns=list(nouns), adjs=list(adjs), exm=exm, nm2=nm2,
                      nm3=nm3, get=get, wear=wear, hid=hid, plu=plu, psn=psn, ifs=ifs, gtl=gtl, two=two))


# items 1 to 9: the roles the engine gives them
item("INVENTORY", "the inventory", 900, ["inventory"], hid=True)
item("ALL", "everything", 900, ["all"], hid=True, nm2="everything")
item("SCORE", "the score", 900, ["score"], hid=True, nm2="the score")
item("GAME", "the game", 900, ["game"], hid=True, nm2="the game")
item("MAP", "the map", 900, ["map"], hid=True, nm2="the map")
item("DICTIONARY", "the dictionary", 900, ["dictionary"], hid=True, nm2="the dictionary")
item("ME", "myself", -99, ["myself"], hid=True, nm2="myself",
     exm="I am Ed, secret agent of Her Majesty's Government. Tall, dark, a little tired and very hungry. "
         "Nobody knows I am here, and that is exactly how it should be.")
item("COUNTER", "a sentence counter", 1000, hid=True)
item("F_GATE", "the gate flag", OFF, hid=True)
# item 10 starts noticed: the coat Ed is wearing
item("COAT", "a raincoat", -99, ["coat"], ["old"], get=True, wear=True,
     exm="My old grey raincoat. It has seen a lot of rain and a lot of adventures.")
item("LETTER", "a mission letter", 0, ["letter"], ["mission"], get=True,
     exm="TOP SECRET. To agent Ed. A company called Seawolf has turned the old fort on the island of "
         "Orlimond into a secret missile base. Their missile is aimed at the United Kingdom and it will "
         "be launched tonight. Get into the base, find the control room and stop the launch. Nobody can "
         "help you. Good luck. M. (PS Learn to read carefully, Ed. Small details save lives.)")
item("COINS", "some coins", 0, ["coin"], get=True, plu=True,
     exm="A few small coins, one pound altogether. Enough for a cup of coffee, maybe.")
item("NOTE", "a ten-pound note", 0, ["note", "queen"], ["ten-pound"], get=True,
     exm="A crisp ten-pound note with the Queen on it.")
item("PHONE", "a mobile phone", 0, ["phone"], get=True,
     exm="My mobile phone. The screen says NO SIGNAL. On Orlimond I am really on my own.")
# the boat
item("TOM", "Tom", "BOAT", ["tom", "beard", "angler"], ["old"], nm2="Tom", psn="m",
     exm="Old Tom is a fisherman with a white beard and a pipe. He doesn't talk much, and he doesn't ask "
         "questions. That's why M chose him.")
item("BOAT", "a fishing boat", "BOAT", ["boat"], ["fishing", "small"], hid=True,
     exm="Tom's boat is small, old and smells of fish, but it got me here safely.")
item("NETS", "some fishing nets", "BOAT", ["net"], ["fishing"], hid=True, plu=True,
     exm="Old fishing nets, wet and full of seaweed.")
item("LANTERN", "a lantern", "BOAT", ["lantern"], hid=True,
     exm="Tom's little oil lantern. It belongs to the boat, and Tom will need it on his way home.")
# jetty and harbour
item("GULLS", "some seagulls", "JETTY", ["gull", "wing"], hid=True, plu=True,
     exm="Fat white seagulls, asleep with their heads under their wings.")
item("P_JETTY", "the jetty", "JETTY", ["jetty", "board"], hid=True, gtl="JETTY",
     exm="The old wooden jetty. Some of its boards are missing, so I watch my step.")
item("BOATS", "some fishing boats", "HARB", ["boat"], ["fishing"], hid=True, plu=True,
     exm="Small blue and red fishing boats. Their owners are asleep at home.")
item("TRAPS", "some lobster traps", "HARB", ["trap"], ["lobster"], hid=True, plu=True,
     exm="Wooden lobster traps, piled up high. They smell terrible.")
item("HSIGN", "a sign", "HARB", ["sign"], hid=True,
     exm="WELCOME TO ORLIMOND. Under it, somebody has painted a small black wolf.")
item("P_HARB", "the harbour", "HARB", ["harbour"], hid=True, gtl="HARB",
     exm="A little harbour with a few boats and a lot of lobster traps.")
# village square
item("FOUNTAIN", "a fountain", "SQ", ["fountain"], ["stone"], hid=True, gtl="SQ",
     exm="An old stone fountain. The water is cold and clear. A few coins shine at the bottom, but "
         "they belong to the wishes of other people.")
item("NOTICEBOARD", "a noticeboard", "SQ", ["noticeboard", "board"], hid=True,
     exm="There are a few notices on the board. One of them says LOST, MY READING GLASSES. I think I "
         "left them near the rock pools. If you find them, please bring them to Agnes at the lighthouse "
         "cottage. Thank you! Another says JOBS AT THE FORT. SEAWOLF LTD NEEDS WORKERS. ASK AT THE GATE.")
item("STATUE", "a statue", "SQ", ["statue", "angler"], hid=True,
     exm="A bronze statue of a fisherman with a big net. The sign under it says TO THE BRAVE MEN OF "
         "ORLIMOND.")
item("BENCH", "a bench", "SQ", ["bench"], ["wooden"], hid=True,
     exm="A wooden bench. Somebody has carved the words PETE LOVES MOLLY into it.")
item("P_SQ", "the village", "SQ", ["square"], hid=True, gtl="SQ",
     exm="A quiet little village square with a fountain and a statue.")
# cafe
item("MOLLY", "Molly", "CAFE", ["molly"], nm2="Molly", psn="f",
     exm="Molly owns The Blue Anchor. She has red hair, a big smile and a loud laugh. She knows "
         "everybody on the island.")
item("PETE", "Pete", "CAFE", ["pete"], ["sleeping"], nm2="Pete", psn="m",
     exm="Pete is a big man in a blue boiler suit with a wolf on it. He works at the fort. Now he is "
         "asleep at a table with his head next to an empty glass.")
item("BAR", "a counter", "CAFE", ["counter"], hid=True,
     exm="A long wooden counter, shiny from many years of elbows.")
item("DARTBOARD", "a dartboard", "CAFE", ["dartboard"], hid=True,
     exm="An old dartboard. Somebody has stuck a photo of a man in uniform right in the middle of it.")
item("FIREPLACE", "a fireplace", "CAFE", ["fireplace"], hid=True,
     exm="A nice warm fire. I would love to sit here all night, but I have a job to do.")
item("MENU", "a menu", "CAFE", ["menu"], hid=True,
     exm="THE BLUE ANCHOR. Coffee, one pound. Tea, fish and chips and apple pie are crossed out, and "
         "under them somebody has written KITCHEN CLOSED AFTER EIGHT. COFFEE ONLY. (To buy "
         "something, say BUY and what you want.)")
item("SALE_COFFEE", "some coffee", "CAFE", ["coffee", "cup"], hid=True,
     exm="Molly makes fresh coffee behind the counter. It smells wonderful. It costs one pound.")
item("COFFEE", "a cup of coffee", OUT, ["coffee", "cup"], get=True, two=True,
     exm="A cup of hot black coffee. Strong enough to wake the dead.")
item("SAUSAGE", "a sausage", OUT, ["sausage"], get=True,
     exm="A big, fat sausage. It smells very good. A dog would love it.")
item("P_CAFE", "the cafe", "CAFE", ["cafe", "anchor"], ["blue"], hid=True, gtl="CAFE",
     exm="The Blue Anchor is warm and friendly. It's the only cafe on the island.")
# back yard
item("DOG", "Rex the dog", "YARD", ["dog"], ["big"], nm2="Rex", psn="m",
     exm="Rex is a big black dog with very white teeth. He is watching me, and the washing line, very "
         "carefully.")
item("KENNEL", "a kennel", "YARD", ["kennel"], ["wooden"], hid=True,
     exm="A big wooden kennel with the name REX above the door.")
item("WLINE", "a washing line", "YARD", ["line", "towel"], ["washing"], hid=True,
     exm="A long washing line. Some towels and a blue boiler suit are hanging on it.")
item("APPLETREE", "an apple tree", "YARD", ["tree", "apple"], hid=True,
     exm="An old apple tree with no apples on it.")
item("LINE_SUIT", "a blue boiler suit on the washing line", "YARD", ["suit"], ["blue", "boiler"],
     exm="A blue boiler suit with a black wolf on the back, just like the ones the workers at the fort "
         "wear. It is hanging on the washing line.")
item("SUIT", "a blue boiler suit", OUT, ["suit"], ["blue", "boiler"], get=True, wear=True,
     exm="A blue boiler suit with a black wolf on the back, the uniform of the Seawolf workers. It's a "
         "bit big for me, but nobody will notice.")
item("P_YARD", "the back yard", "YARD", ["yard"], hid=True, gtl="YARD",
     exm="A small yard behind the cafe.")
# shop
item("FINCH", "Mr Finch", "SHOP", ["finch"], nm2="Mr Finch", psn="m",
     exm="Mr Finch is a thin old man with small round glasses. He is reading a newspaper, but he is "
         "watching me over the top of it.")
item("SALE_TORCH", "a torch", "SHOP", ["torch", "label"],
     exm="A good strong torch, with a price label that says TEN POUNDS. It has no batteries in it.")
item("NEWSPAPER", "a newspaper", "SHOP", ["newspaper"], get=True, ifs=1,
     exm="THE ORLIMOND GAZETTE. STRANGE LIGHTS AT THE OLD FORT. Since the company Seawolf Ltd bought "
         "the old fort last year, people have seen strange lights and heard loud noises at night. "
         "Colonel Viktor Krall, the boss of Seawolf, says it is only a fish farm.")
item("SHELF", "some shelves", "SHOP", ["shelf"], hid=True, plu=True,
     exm="Shelves full of bread, soap, beans, fishing hooks and candles. No batteries, though.")
item("P_SHOP", "the shop", "SHOP", ["shop"], hid=True, gtl="SHOP",
     exm="Mr Finch's little shop. It sells a bit of everything.")
# chapel
item("PLAQUE", "a plaque", "CHAPEL", ["plaque"], ["brass"], hid=True,
     exm="The brass plaque says IN MEMORY OF THE CREW OF THE SEA ROSE, LOST IN THE GREAT STORM OF 1953. "
         "THE SEA GIVES AND THE SEA TAKES.")
item("CANDLES", "some candles", "CHAPEL", ["candle"], hid=True, plu=True,
     exm="Small white candles. Their light is warm and calm.")
item("CWINDOW", "a window", "CHAPEL", ["pane"], hid=True,
     exm="A colourful glass window. It shows a lighthouse, a ship and a big black wolf under the sea.")
item("PEWS", "some pews", "CHAPEL", ["pew"], ["wooden"], hid=True, plu=True,
     exm="Old wooden pews, smooth and dark.")
item("P_CHAPEL", "the chapel", "CHAPEL", ["chapel"], hid=True, gtl="CHAPEL",
     exm="A small stone chapel, older than anything else in the village.")
# cottage
item("AGNES", "Agnes", "COTT", ["agnes"], ["old"], nm2="Agnes", psn="f",
     exm="Agnes is a small old woman with white hair and a kind face. She is looking at me with her eyes "
         "half closed, because she can't see very well.")
item("CAT", "a cat", "COTT", ["cat"], hid=True,
     exm="A fat ginger cat. It opens one eye, looks at me and closes it again.")
item("KETTLE", "a kettle", "COTT", ["kettle"], hid=True,
     exm="An old black kettle. The water is nearly boiling.")
item("PHOTOS", "some photos", "COTT", ["photo", "sailor"], hid=True, plu=True,
     exm="Old black and white photos of ships and sailors. In one of them a young Agnes stands proudly "
         "in front of the lighthouse.")
item("CHAIR", "a rocking chair", "COTT", ["chair"], ["rocking"], hid=True,
     exm="A rocking chair with a fat cat in it.")
item("P_COTT", "the cottage", "COTT", ["cottage"], hid=True, gtl="COTT",
     exm="The lighthouse keeper's little cottage.")
# cliff path
item("BUSHES", "some gorse bushes", "CLIFF", ["bush", "flower"], hid=True, plu=True,
     exm="Spiky bushes with little yellow flowers. They smell a bit like coconut.")
item("RABBIT", "a rabbit", "CLIFF", ["rabbit"], hid=True,
     exm="The rabbit has gone. I can just see its white tail.")
item("P_CLIFF", "the cliff path", "CLIFF", ["path"], ["cliff"], hid=True, gtl="CLIFF",
     exm="A narrow path along the top of the cliffs.")
# lighthouse
item("P_LH", "the lighthouse", "LHOUT", ["lighthouse"], hid=True, gtl="LHOUT",
     exm="A tall white tower with a red top. It was built more than a hundred years ago.")
item("LHDOOR", "a wooden door", "LHOUT", ["door"], ["wooden", "heavy"], hid=True,
     exm="A heavy wooden door with iron bands and a big brass lock.")
item("ANCHOR", "a rusty anchor", "LHOUT", ["anchor"], ["rusty"], hid=True,
     exm="A huge old anchor, red with rust. Nobody could carry that.")
item("LOGBOOK", "a logbook", "LHGF", ["logbook"], get=True,
     exm="The old keeper's logbook. The last page says NOV 3. SAW LIGHTS IN THE SEA CAVE AGAIN. THE OLD "
         "SMUGGLERS' CHEST IS STILL THERE, IN THE CHAMBER AT THE END. SOMEBODY FROM THE FORT HIDES THINGS "
         "IN IT. THE CAVE IS AS BLACK AS NIGHT. NEVER GO IN WITHOUT A GOOD LIGHT.")
item("OILSKIN", "an oilskin coat", "LHGF", ["slicker", "coat"], ["yellow"], get=True, wear=True,
     exm="A big yellow oilskin coat, the kind that fishermen wear in a storm.")
item("BAROMETER", "a barometer", "LHGF", ["barometer"], hid=True,
     exm="The needle of the old barometer points to STORMY.")
item("STAIRS", "a spiral staircase", "LHST", ["stairs"], ["spiral", "stone"], hid=True,
     exm="Stone steps that go round and round, up and down.")
item("SWINDOW", "a small window", "LHST", ["pane"], ["small"], hid=True,
     exm="Through the little window I can see the sea, black and silver under the moon.")
item("BIGLAMP", "the great lamp", "LHTOP", ["lamp"], ["great", "big"], hid=True,
     exm="The great lamp of the lighthouse. It is switched off tonight. Strange.")
item("TELESCOPE", "a telescope", "LHTOP", ["telescope"], ["brass", "big"], ifs=1,
     exm="A big brass telescope on a stand. It points north, towards the old fort.")
item("CUPBOARD", "a cupboard", "LHTOP", ["cabinet"], ["small"],
     exm="A small wooden cupboard. It is closed.")
item("BATTERIES", "a packet of batteries", OUT, ["battery", "packet"], get=True, two=True,
     exm="A packet of new batteries, still in their plastic.")
item("KEY", "a brass key", OUT, ["key"], ["brass", "big"], get=True,
     exm="A big old brass key. Agnes says it opens the door of the lighthouse.")
# beach and rock pools
item("SHELLS", "some shells", "BEACH", ["shell"], get=True, plu=True,
     exm="Pretty white and pink shells. They don't do anything, but they are nice.")
item("DRIFTWOOD", "some driftwood", "BEACH", ["driftwood", "wood"], get=True,
     exm="A piece of old grey wood from the sea. It is smooth and light.")
item("DINGHY", "a dinghy", "BEACH", ["dinghy"], ["old"], hid=True,
     exm="An old dinghy, upside down. It has a big hole in it. It won't take me anywhere.")
item("P_BEACH", "the beach", "BEACH", ["beach"], hid=True, gtl="BEACH",
     exm="A long sandy beach. In summer it must be lovely.")
item("POOLS", "some rock pools", "POOLS", ["pool"], hid=True, plu=True, gtl="POOLS",
     exm="Clear little pools with seaweed, tiny fish and a few crabs.")
item("CRAB", "a crab", "POOLS", ["crab"],
     exm="A small green crab. It waves its claws at me angrily.")
item("GLASSES", "some reading glasses", "POOLS", ["glasses"], ["reading"], get=True, plu=True, ifs=2,
     exm="A pair of old reading glasses with thick lenses. Somebody lost them here.")
# cave
item("CSIGN", "an old sign", "CMOUTH", ["sign"], ["old"], hid=True,
     exm="The old sign says DANGER. DEEP WATER. NO ENTRY. Somebody has written under it, in new paint, "
         "KEEP OUT. THIS MEANS YOU.")
item("P_CAVE", "the cave", "CMOUTH", ["cave"], hid=True, gtl="CMOUTH",
     exm="A big black hole in the cliff. The sea goes in and out of it.")
item("STALACTITES", "some stalactites", "CAVE", ["stalactite", "icicle"], hid=True, plu=True,
     exm="Long white stalactites hang from the roof like giant icicles.")
item("BARRELS", "some barrels", "SMUG", ["barrel"], ["old"], hid=True, plu=True,
     exm="Old barrels. They are all empty. Pity.")
item("BOTTLES", "some broken bottles", "SMUG", ["bottle"], hid=True, plu=True,
     exm="Broken rum bottles. I'd better not cut myself.")
item("CHEST", "a wooden chest", "SMUG", ["chest", "lid", "hinge"], ["wooden", "old", "big"], hid=True,
     exm="A big old wooden chest with iron corners. Somebody has oiled its hinges recently.")
item("PLIERS", "a pair of pliers", OUT, ["pliers"], get=True, two=True,
     exm="A pair of strong pliers with red grips. They look almost new.")
# crossroads, meadow, forest, hill
item("SIGNPOST", "a signpost", "CROSS", ["signpost"], ["wooden", "old"], hid=True, gtl="CROSS",
     exm="The signpost says NORTH, THE FORT (PRIVATE). WEST, SHEEP MEADOW. SOUTH, ORLIMOND VILLAGE.")
item("P_CROSS", "the crossroads", "CROSS", ["crossroads"], hid=True, gtl="CROSS",
     exm="Two roads meet here on the open moor.")
item("SHEEP", "some sheep", "MEADOW", ["sheep"], hid=True, plu=True, gtl="MEADOW",
     exm="Fat white sheep with black faces. Baaa.")
item("SWALL", "a stone wall", "MEADOW", ["wall"], ["stone", "low"], hid=True,
     exm="A low wall made of grey stones, without any cement. Clever.")
item("P_MEADOW", "the meadow", "MEADOW", ["meadow"], hid=True, gtl="MEADOW",
     exm="A big green field full of sheep.")
item("TREES", "some pine trees", "FOREST", ["tree", "pine"], ["pine", "tall"], hid=True, plu=True,
     exm="Tall dark pine trees. They smell of Christmas.")
item("MUSHROOMS", "some mushrooms", "FOREST", ["mushroom"], hid=True, plu=True,
     exm="Orange mushrooms with white spots. They look pretty, and very poisonous.")
item("SQUIRREL", "a squirrel", "FOREST", ["squirrel"], hid=True,
     exm="A red squirrel with a fluffy tail. It looks at me as if I were a nut.")
item("P_FOREST", "the forest", "FOREST", ["forest", "wood"], hid=True, gtl="FOREST",
     exm="A dark, quiet pine forest.")
item("VIEW", "a view", "HILL", ["view"], hid=True,
     exm="I can see the whole base. Behind a fence there are the old fort, a courtyard with trucks, a "
         "canteen and the headquarters. Workers in blue boiler suits walk to the gate. At the barrier the "
         "guard stops every worker, and each one says something to him before he lets them in. A "
         "password, I think. Nobody without a blue boiler suit goes near the gate.")
item("CAIRN", "a cairn", "HILL", ["cairn"], ["old"], hid=True,
     exm="A pile of old stones. Every walker puts one more stone on top. I add one too, for luck.")
item("P_HILL", "the hill", "HILL", ["hill"], hid=True, gtl="HILL",
     exm="A windy hill with a great view of the fort on the cliffs to the east.")
# road and gate
item("FENCE", "a fence", "BROAD", ["fence", "wire"], ["high", "barbed"], hid=True,
     exm="A high fence with barbed wire on top. I can't climb that.")
item("CAMERA", "a camera", "BROAD", ["camera"], hid=True,
     exm="A security camera. It is watching me. I smile and wave. Stupid, maybe.")
item("RSIGN", "a big sign", "BROAD", ["sign"], ["big"], hid=True,
     exm="SEAWOLF LTD. PRIVATE ROAD. NO VISITORS! TRESPASSERS WILL BE FED TO THE FISH.")
item("GUARD", "a guard", "GATE", ["guard", "badge", "gun"], nm2="the guard", psn="m",
     exm="The guard is a huge man with no neck. His name badge says SGT BRIGGS. He looks bored, but "
         "he watches the road very carefully.")
item("BARRIER", "a barrier", "GATE", ["barrier"], ["red", "white"], hid=True, gtl="GATE",
     exm="A red and white barrier across the road. The guard opens it from his hut.")
item("HUT", "a hut", "GATE", ["hut"], ["small"], hid=True,
     exm="The guard's little hut. Inside there is a chair, a telephone and a huge box of biscuits.")
item("P_BASE", "the base", "GATE", ["base"], hid=True, gtl="GATE",
     exm="The Seawolf base, the old fort with new grey buildings around it and a high fence.")
# courtyard
item("TRUCKS", "some trucks", "COURT", ["truck"], hid=True, plu=True,
     exm="Big grey army trucks. Their keys are not in them. I checked.")
item("FLAGPOLE", "a flagpole", "COURT", ["flagpole"], hid=True,
     exm="A tall flagpole. The flag shows a black wolf on a blue sea.")
item("WORKERS", "some workers", "COURT", ["worker"], hid=True, plu=True,
     exm="Men and women in blue boiler suits. They are too busy to look at me.")
item("P_COURT", "the courtyard", "COURT", ["courtyard"], hid=True, gtl="COURT",
     exm="The big courtyard in the middle of the base.")
# barracks
item("BEDS", "some bunk beds", "BARR", ["bed", "blanket"], hid=True, plu=True,
     exm="Metal bunk beds with grey blankets. Not very comfortable.")
item("LOCKERS", "some lockers", "BARR", ["locker", "sock"], ["steel"], hid=True, plu=True,
     exm="Tall metal lockers. Most of them are locked.")
item("POSTER", "a poster", "BARR", ["poster"], hid=True,
     exm="A poster with a picture of a smiling Colonel Krall. It says WORK HARD. EAT WELL. SUPPER WHEN "
         "THE BELL RINGS, AND NOT BEFORE!")
item("SAM", "Sam", "BARR", ["sam"], nm2="Sam", hid=True, psn="m",
     exm="Sam is fast asleep. He is smiling. Perhaps he is dreaming about supper.")
item("P_BARR", "the barracks", "BARR", ["barracks"], hid=True, gtl="BARR",
     exm="The sleeping quarters of the workers.")
# canteen
item("BERTHA", "Bertha", "CANT", ["bertha"], nm2="Bertha", psn="f",
     exm="Bertha is the cook. She is very big and very red in the face, and she holds a huge spoon like "
         "a weapon.")
item("BELL", "a brass bell", "CANT", ["bell", "sign", "rope"], ["brass", "big"],
     exm="A big, shiny brass bell with a short rope. Under it a small sign says SUPPER BELL.")
item("SOUP", "some soup", "CANT", ["soup", "bowl"], hid=True,
     exm="Fish soup. It smells surprisingly good.")
item("TABLES", "some tables", "CANT", ["table"], ["long"], hid=True, plu=True,
     exm="Long tables with plastic chairs.")
item("P_CANT", "the canteen", "CANT", ["canteen"], hid=True, gtl="CANT",
     exm="The canteen, where everybody in the base eats.")
# headquarters
item("PORTRAIT", "a portrait", "HQ", ["portrait", "medal"], ["big"], hid=True,
     exm="A portrait of Colonel Viktor Krall in a white uniform with a lot of medals. Under it, a little "
         "brass sign says OUR LEADER. BORN ON THE 17TH OF MARCH. He has cold grey eyes.")
item("RDESK", "a reception desk", "HQ", ["desk", "sign"], hid=True,
     exm="An empty desk with a telephone and a sign that says RECEPTION. Nobody is here.")
item("PLANT", "a plastic plant", "HQ", ["plant"], ["plastic"], hid=True,
     exm="A plastic plant covered with dust. Nobody has ever watered it, and nobody ever needed to.")
item("P_HQ", "the hall", "HQ", ["hall"], hid=True, gtl="HQ",
     exm="The hall of the headquarters building.")
# office
item("KRALL", "Colonel Krall", "OFFICE", ["colonel", "napkin"], nm2="Colonel Krall", psn="m",
     exm="Colonel Viktor Krall, the boss of Seawolf. A thin man with cold grey eyes and a white "
         "uniform.")
item("ODESK", "a desk", "OFFICE", ["desk"], ["heavy"], hid=True,
     exm="A heavy desk with a green lamp. There is nothing on it except a birthday card.")
item("BCARD", "a birthday card", "OFFICE", ["card", "cake"], ["birthday"], get=True,
     exm="A birthday card with a picture of a cake on it. Inside it says DEAR VIKTOR, HAPPY BIRTHDAY! "
         "AND PLEASE STOP USING YOUR BIRTHDAY FOR THE SAFE CODE, IT'S TOO EASY! LOVE, MOTHER.")
item("PAINTING", "a painting", "OFFICE", ["painting", "frame"], hid=True,
     exm="A painting of a stormy sea in a heavy gold frame. It is hanging a little crooked.")
item("SAFE", "a safe", OUT, ["safe"], ["small", "grey"],
     exm="A small grey safe in the wall. On its door there are ten buttons with the numbers 0 to 9. I "
         "need a code of four numbers to open it.")
item("KEYCARD", "a key card", OUT, ["card"], ["key", "plastic"], get=True,
     exm="A white plastic key card. It says SEAWOLF. LEVEL 5. SILO ACCESS.")
item("FILE", "a red file", OUT, ["file"], ["red"], get=True,
     exm="A red file. On the front it says TOP SECRET. OPERATION TRIDENT. I should read it.")
item("P_OFFICE", "the office", "OFFICE", ["office"], hid=True, gtl="OFFICE",
     exm="Colonel Krall's office.")
# radio room
item("RADIO", "a radio", "RADIO", ["radio", "dial"], ["big"], hid=True, gtl="RADIO",
     exm="A big radio with dials and lights. A voice comes out of it now and then, in between the "
         "hissing.")
item("HEADPHONES", "some headphones", "RADIO", ["headphones"], get=True, wear=True, plu=True,
     exm="Big black headphones with a microphone.")
item("PAD", "a message pad", "RADIO", ["pad"], get=True,
     exm="The last message on the pad says TO COLONEL KRALL. THE VOICE LOCK OF THE CONTROL ROOM HAS A NEW "
         "PASSWORD. IT IS IN THE TRIDENT FILE IN YOUR SAFE. THE COOK ASKS WHEN SHE CAN RING THE SUPPER "
         "BELL.")
# hangar and workshop
item("HELICOPTER", "a helicopter", "HANGAR", ["helicopter"], ["black"], hid=True,
     exm="A black helicopter with a wolf painted on the side. The pilot is not here.")
item("CRATES", "some crates", "HANGAR", ["crate"], ["wooden"], hid=True, plu=True,
     exm="Wooden crates with the words FISH FOOD on them. Fish food, really?")
item("LIFTDOORS", "some lift doors", "HANGAR", ["lift", "door"], ["steel"], hid=True, plu=True,
     exm="Big steel doors. Next to them there is a card reader with a small red light.")
item("READER", "a card reader", "HANGAR", ["reader"], hid=True,
     exm="A card reader with a slot for a key card and a small light.")
item("P_HANGAR", "the hangar", "HANGAR", ["hangar"], hid=True, gtl="HANGAR",
     exm="A huge hall inside the cliff.")
item("WORKBENCH", "a workbench", "WORK", ["workbench", "screw"], hid=True,
     exm="A long workbench covered with oil, screws and bits of wire.")
item("RACK", "a tool rack", "WORK", ["rack", "hammer", "saw", "spanner"], ["tool"], hid=True,
     exm="A board on the wall with the shapes of tools painted on it. A hammer, a saw and spanners hang "
         "in their places, but the shape of a pair of pliers is empty. Under it somebody has written "
         "PLIERS TAKEN TO THE CAVE. SAM.")
item("MANUAL", "a manual", "WORK", ["handbook"], get=True,
     exm="SAFETY MANUAL, SILO LEVEL. The fuse box in the silo corridor has two wires. RED WIRE, the "
         "lights and the laser alarm of the corridor. BLUE WIRE, the telephone. NEVER CUT THE RED WIRE. "
         "IT WILL TURN OFF THE LIGHTS AND THE ALARM!")
item("P_WORK", "the workshop", "WORK", ["workshop"], hid=True, gtl="WORK",
     exm="A workshop full of tools and oil.")
# lift and silo level
item("BUTTON", "a green button", "LIFT", ["button"], ["green", "big"], hid=True,
     exm="A big green button. There are no numbers, no floors. Just one button.")
item("BEAMS", "some laser beams", "LOWC", ["beam"], ["red", "thin"], hid=True, plu=True,
     exm="Thin red laser beams cross the corridor from the floor to the ceiling. If I walk through them, "
         "I'm sure an alarm will ring.")
item("FUSEBOX", "a fuse box", "LOWC", ["box", "sign"], ["fuse", "grey"], hid=True,
     exm="A grey metal fuse box. It has a small door with a sign that says DANGER. ELECTRICITY.")
item("REDWIRE", "a red wire", OUT, ["wire"], ["red", "thick"], hid=True,
     exm="A thick red wire inside the fuse box.")
item("BLUEWIRE", "a blue wire", OUT, ["wire"], ["blue", "thick"], hid=True,
     exm="A thick blue wire inside the fuse box.")
item("STEELDOOR", "a steel door", "STEEL", ["door"], ["steel", "big"], hid=True,
     exm="A huge steel door, as thick as a wall. There is no handle and no keyhole.")
item("MIC", "a microphone", "STEEL", ["microphone"], ["small", "voice"], hid=True,
     exm="A small microphone in the wall. The sign above it says VOICE CONTROL. SPEAK CLEARLY. I think I "
         "have to SAY the right word.")
item("CONSOLE", "a console", "CONTROL", ["console"], ["big"], ifs=2,
     exm="The main console. There is a keyboard and a small screen that says ENTER ABORT CODE. Next to "
         "the keyboard there is a large red button with the word LAUNCH on it.")
item("SCREEN", "a big screen", "CONTROL", ["screen"], ["big"], hid=True,
     exm="The big screen says OPERATION TRIDENT. TARGET, LONDON. Under it the countdown runs, minutes "
         "and seconds, and the seconds go down much too fast. My hands are cold.")
item("LAUNCHBUTTON", "a red button", "CONTROL", ["button"], ["red", "big", "launch"], hid=True,
     exm="A large red button with the word LAUNCH on it. I am NOT going to press that.")
item("MISSILE", "a missile", "GALLERY", ["missile"], hid=True,
     exm="The missile is as tall as a church. On its side I can read TRIDENT in big black letters. Cold "
         "steam comes off it. It is ready to fly.")
item("GWINDOW", "a window", "GALLERY", ["pane"], hid=True,
     exm="A thick glass window between the gallery and the silo.")
# topics
item("PASSWORD", "the password", OUT, ["password"], hid=True, nm2="the password")
item("COMPANY", "Seawolf", OUT, ["company"], hid=True, nm2="Seawolf")
# the torch after it is bought: without batteries, with batteries (off), switched on
item("TORCH0", "a torch", OUT, ["torch"], get=True,
     exm="A good strong torch. But it's empty, with no batteries in it.")
item("TORCH1", "a torch", OUT, ["torch"], get=True,
     exm="A good strong torch with new batteries in it. It is switched off.")
item("TORCH2", "a torch (switched on)", OUT, ["torch"], get=True,
     exm="My torch is switched on. It gives a strong white light.")
# state flags (hidden, out of play; OFF = 900, ON = 901)
for f in ["F_PETE_AWAKE", "F_PETE_TOLD", "F_DOG", "F_LHDOOR", "F_CUPBOARD", "F_CHEST", "F_SAFE",
          "F_LIFTDOORS", "F_LIFTDOWN", "F_FUSE", "F_RED", "F_BLUE", "F_STEEL", "F_ABORT"]:
    item(f, "a flag", OFF, hid=True)

# added after the first playtest (at the end, so that no item number above changes)
item("MENUFOOD", "some food", "CAFE", ["tea"], hid=True,
     exm="Tea, fish and chips and apple pie are crossed out on the menu. The kitchen is closed for the night.")
item("STEELSIGN", "a sign", "STEEL", ["sign"], hid=True,
     exm="The sign above the microphone says VOICE CONTROL. SPEAK CLEARLY.")

# added after the second playtest (at the end, so that no item number above changes)
item("CUPSTUFF", "some candles, matches and string", OUT, ["match", "box", "string", "candle"], hid=True,
     plu=True, two=True,
     exm="Candles, a box of matches and some string. Useful on a stormy evening.")
item("RUM", "some rum", "SMUG", ["rum"], hid=True,
     exm="There is no rum left in the broken bottles on the floor, only the smell of it.")
# things the room texts name, so that EXAMINE and TAKE find them
item("ENGINE", "an engine", "BOAT", ["engine"], hid=True,
     exm="The old engine is quiet now. Tom will need it to get home.")
item("SHOPGOODS", "some goods", "SHOP", ["tin", "bread", "soap", "bean", "candle"], hid=True, plu=True,
     exm="Bread, fishing hooks, soap, candles and tins of beans. Nothing a secret agent needs tonight.")
item("STOVE_COTT", "a stove", "COTT", ["stove"], hid=True,
     exm="An old black iron stove. The kettle on it is singing.")
item("STOVE_CANT", "a stove", "CANT", ["stove", "pot"], ["big"], hid=True,
     exm="A huge pot of fish soup is bubbling on the big stove.")
item("POLE", "a pole", "BROAD", ["pole"], ["tall"], hid=True,
     exm="A tall metal pole with a camera on top.")
item("TRACK", "a track", "CROSS", ["track"], hid=True,
     exm="A muddy track goes west across the fields, towards a meadow with sheep.")
item("CHANNEL", "a channel", "CAVE", ["channel", "water"], hid=True,
     exm="Black water moves quietly in the deep channel beside the path. I keep away from the edge.")
item("PASSAGE", "a passage", "CAVE", ["passage"], hid=True,
     exm="A narrow passage goes west, deeper into the rock.")
item("P_SMUG", "the chamber", "SMUG", ["chamber"], hid=True,
     exm="A small, dry chamber at the end of the cave, where smugglers once hid their goods.")
item("CORR_HQ", "a corridor", "HQ", ["corridor"], hid=True,
     exm="A wide corridor goes north to the hangar.")
item("P_LOWC", "the corridor", "LOWC", ["corridor"], ["long"], hid=True,
     exm="A long concrete corridor deep under the fort. The lift is at one end, a steel door at the other.")
item("CORR_STEEL", "a corridor", "STEEL", ["corridor"], hid=True,
     exm="The corridor goes back west to the lift.")
item("P_GALLERY", "the gallery", "GALLERY", ["gallery", "rail", "shaft"], hid=True, gtl="GALLERY",
     exm="A narrow metal gallery high up inside the silo, with a rail along it.")


# added after the third playtest: things the texts name, so that each answers at least to EXAMINE
item("PIPE", "a pipe", "BOAT", ["pipe"], hid=True,
     exm="Tom's old pipe. It went out long ago, but he keeps it in his mouth all the same.")
item("CAFE_TABLE", "a table", "CAFE", ["table"], ["small"], hid=True,
     exm="A small wooden table. Pete sits at it, next to an empty glass.")
item("CAFE_PHOTO", "a photo", "CAFE", ["photo"], hid=True,
     exm="A photo of a man in a white uniform, stuck in the middle of the dartboard with three darts in his "
         "face. Colonel Krall, I think. He isn't very popular here.")
item("HUTSTUFF", "some things in the hut", "GATE", ["telephone", "biscuit", "chair", "box"], hid=True, plu=True,
     exm="Through the window of the hut I can see a chair, a telephone and a huge box of biscuits. They "
         "belong to Briggs, and so does the hut.")
item("HQ_PHONE", "a telephone", "HQ", ["telephone"], ["black"], hid=True,
     exm="An old black telephone on the reception desk. It is silent. Who would I call, anyway?")
item("DESKLAMP", "a desk lamp", "OFFICE", ["lamp"], ["green"], hid=True,
     exm="A green desk lamp on the Colonel's desk. It is switched off.")
item("RADIO_TABLE", "a table", "RADIO", ["table"], ["steel"], hid=True,
     exm="A metal table in front of the radio, with a message pad and some headphones on it.")
item("CANT_CHAIRS", "some chairs", "CANT", ["chair"], ["plastic"], hid=True, plu=True,
     exm="Orange plastic chairs at the long tables. They are not very comfortable.")
item("SPOON", "a spoon", "CANT", ["spoon"], ["big", "wooden"], hid=True,
     exm="Bertha's huge wooden spoon. She holds it like a weapon, and I believe she would use it.")
item("EMLAMP", "an emergency lamp", "STEEL", ["lamp"], ["red", "emergency"], hid=True,
     exm="A red emergency lamp above the steel door. It glows like an angry eye.")
item("HOOK", "a hook", "LHGF", ["hook"], ["empty"], hid=True,
     exm="A strong iron hook on the wall, for a coat.")
item("ROCKS", "some rocks", "POOLS", ["rock"], ["black", "slippery"], hid=True, plu=True,
     exm="Black rocks, wet and slippery with seaweed. I climb over them very carefully.")
item("CARPET", "a carpet", "OFFICE", ["carpet"], ["thick", "red"], hid=True,
     exm="A thick red carpet. My dirty shoes leave marks on it. Oops.")
item("CLOCK", "a clock", "CANT", ["clock"], ["big"], hid=True,
     exm="A big clock above the kitchen door. It says a quarter to eleven. A little more than an hour until "
         "midnight!")
item("PETE_GLASS", "an empty glass", "CAFE", ["pint"], ["empty"], hid=True,
     exm="Pete's empty pint glass. There isn't a drop left in it.")
item("LH_LAMP", "the great lamp", "LHOUT", ["lamp"], ["great", "big"], hid=True,
     exm="High up at the top of the tower, the great lamp is dark tonight.")

# added after the fourth playtest: more things the texts name, each with a word of its own
item("JETTY_BOAT", "Tom's boat", "JETTY", ["boat", "engine"], ["fishing", "small"], hid=True, nm2="Tom's boat",
     exm="Tom's boat is only a small light far out on the dark water now. There is no way back.")
item("LH_ROPE", "some old rope", "LHGF", ["rope"], ["old"], hid=True,
     exm="A coil of old rope lies in the corner. It smells of tar and the sea.")
item("WORK_WIRE", "some bits of wire", "WORK", ["wire", "bit"], hid=True, plu=True,
     exm="Short bits of wire in all colours, left over from some repair.")
item("CIGARETTES", "some cigarettes", OUT, ["cigarette"], ["old"], hid=True, plu=True,
     exm="Old smugglers' cigarettes, as dry as dust. I don't smoke, and these would kill a horse.")
item("LH_OIL", "some oil", "LHGF", ["oil"], hid=True,
     exm="Old lamp oil. The whole ground floor smells of it.")
item("WORK_OIL", "some oil", "WORK", ["oil"], hid=True,
     exm="Black oil all over the workbench. I keep my sleeves out of it.")
item("MEADOW_FOREST", "the pine forest", "MEADOW", ["forest", "pine"], ["pine"], hid=True, gtl="FOREST",
     exm="A dark pine forest begins at the north end of the meadow. A path leads into it.")
item("ROAD", "the road", "CROSS", ["road"], hid=True,
     exm="A narrow road. It runs south to the village and north towards the old fort.")
item("CLIFFS", "the cliffs", "CLIFF", ["cliff"], hid=True, plu=True, gtl="CLIFF",
     exm="High dark cliffs. Far below, the sea washes softly over the rocks.")
item("SQ_CAFE", "the Blue Anchor", "SQ", ["anchor", "sign"], ["blue"], hid=True, gtl="CAFE",
     exm="The Blue Anchor is the cafe on the west side of the square. Warm light shines from its windows, and "
         "the sign over its door says THE BLUE ANCHOR under a painted blue anchor. (To go there, type WEST.)")
# the rooms the story calls rooms, by that name ("go to the radio room", "examine the room")
item("P_RADIO", "the radio room", "RADIO", ["room"], ["radio"], hid=True, gtl="RADIO",
     exm="A small room full of the hiss and crackle of the big radio.")
item("P_LHTOP", "the lamp room", "LHTOP", ["room"], ["lamp"], hid=True, gtl="LHTOP",
     exm="The lamp room at the top of the lighthouse, with windows all around the great lamp.")
item("P_CONTROL", "the control room", "CONTROL", ["room"], ["control"], hid=True, gtl="CONTROL",
     exm="The control room of the missile, full of screens and buttons.")
# "the room" anywhere else: the place Ed is in, worn like "myself" so that it is always at hand
item("ROOM", "the room", -99, ["room"], hid=True, nm2="the room")

ITEM_NUM = {it["sym"]: i for i, it in enumerate(ITEMS, start=1)}
