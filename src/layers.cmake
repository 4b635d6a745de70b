# The core's layers, from the bottom up: each names the layers it stands on.
orlimond_core_layer(text)                            # code page, files, values and numbers
orlimond_core_layer(world text)                      # world files, game state, room description, host
orlimond_core_layer(language world)                  # lexicon, parser, scripted rules
orlimond_core_layer(saves world)                     # saved games, slots, the map and its notes
orlimond_core_layer(dictionary world)                # look-ups, transcription, media, lessons, tips
orlimond_core_layer(speech world)                    # reading aloud
orlimond_core_layer(review dictionary)               # words to review and their schedule
orlimond_core_layer(deck review)                     # the review list as an Anki deck
orlimond_core_layer(play language saves review)      # the turn cycle and built-in commands
