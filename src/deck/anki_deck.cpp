/*
 * Turns the player's review list into a deck and writes it out. ExportAnki loads the list, and
 * CollectDeck turns each word into a UTF-8 note, adding each picture and recording to the deck
 * only once. WriteApkg then builds the collection in a temporary file beside the package and zips
 * it, and finally the text export is written beside the package. NoteFields alone escapes fields
 * to HTML and formats media, and both the collection and the text export use it, so the two carry
 * the same field text.
 */
#include "deck/anki_deck.h"

#include <chrono>
#include <cstdio>
#include <iterator>
#include <optional>
#include <set>

#include "deck/anki_collection.h"
#include "deck/apkg_archive.h"
#include "dictionary/transcription.h"
#include "dictionary/word_media.h"
#include "text/code_page.h"
#include "text/text_file.h"

namespace orlimond::deck {
namespace {

namespace fs = std::filesystem;

// Escapes byte by byte. Multi-byte UTF-8 sequences pass untouched, since none of their bytes
// equals these ASCII characters.
std::string Html(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Ipa(const std::string& transcription) {
  std::string sounds;
  // Maps each glyph of the converted transcription to its symbol.
  for (char glyph : dictionary::ConvertTranscription(transcription)) sounds += dictionary::GlyphFor(glyph).symbol;
  // A transcription that yields no symbols gives an empty field rather than "[]".
  return sounds.empty() ? "" : "[" + sounds + "]";
}

// Adds the file under its own name once; the name, or empty when there is no file.
std::string AddMedia(DeckContent& deck, std::set<std::string>& names, const std::optional<fs::path>& file) {
  if (!file) return {};
  const std::string name = file->filename().string();
  // The set is keyed by file name alone, so when two words share a picture it is added once and
  // both notes name it.
  if (names.insert(name).second) deck.media.push_back({name, *file});
  return name;
}

}  // namespace

DeckContent CollectDeck(const fs::path& root, const review::ReviewList& list) {
  DeckContent deck;
  std::set<std::string> names;
  for (const review::ReviewWord& word : list.words) {
    DeckNote note{text::ToUtf8(word.english), text::ToUtf8(word.czech), Ipa(word.transcription),
                  text::ToUtf8(word.sentence), "", "", word.cards};
    if (!word.picture.empty()) note.picture = AddMedia(deck, names, dictionary::WordPicturePath(root, word.picture));
    if (!word.recording.empty()) {
      // A recording is first resolved to a sound name; an empty result leaves the note without
      // sound.
      const std::string sound = dictionary::ResolveWordSound(root, word.recording);
      if (!sound.empty()) note.sound = AddMedia(deck, names, dictionary::WordSoundPath(root, sound));
    }
    deck.notes.push_back(std::move(note));
  }
  return deck;
}

std::vector<std::string> NoteFields(const DeckNote& note) {
  return {Html(note.english),
          Html(note.czech),
          Html(note.transcription),
          Html(note.sentence),
          note.picture.empty() ? "" : "<img src=\"" + Html(note.picture) + "\">",
          note.sound.empty() ? "" : "[sound:" + note.sound + "]"};
}

std::string TextExport(const DeckContent& deck) {
  std::string out = "#separator:tab\n#html:true\n#deck:Orlimond\n#tags:orlimond\n#columns:";
  for (size_t i = 0; i < std::size(kFieldNames); ++i) out += (i ? "\t" : "") + std::string(kFieldNames[i]);
  out += "\n";
  for (const DeckNote& note : deck.notes) {
    const auto fields = NoteFields(note);
    for (size_t i = 0; i < fields.size(); ++i) {
      std::string field = fields[i];
      for (char& c : field) {
        // Tabs and line breaks inside a field become spaces, since each note is one line of
        // tab-separated columns.
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
      }
      out += (i ? "\t" : "") + field;
    }
    out += "\n";
  }
  return out;
}

std::string WriteApkg(const fs::path& file, const DeckContent& deck, int64_t nowMs) {
  // The collection is built in FILE.collection.tmp and removed afterwards, whether or not the
  // archive was written.
  const fs::path collection = fs::path(file).concat(".collection.tmp");
  std::string problem = WriteCollection(collection, deck, nowMs);
  if (problem.empty()) problem = WriteArchive(file, collection, deck.media);
  std::error_code ignored;
  fs::remove(collection, ignored);
  return problem;
}

fs::path TextExportPath(const fs::path& file) {
  fs::path textFile = fs::path(file).replace_extension(".txt");
  // deck.apkg gives deck.txt, but deck.txt would map to itself, so it becomes deck.txt.txt.
  return textFile == file ? fs::path(file).concat(".txt") : textFile;
}

std::string ExportAnki(const fs::path& root, const fs::path& file) {
  const review::LoadedReviewList loaded = review::LoadReviewList(root);
  if (!loaded.problem.empty()) return loaded.problem;
  if (loaded.list.words.empty()) return "The review list holds no words yet: look words up while playing.";
  const DeckContent deck = CollectDeck(root, loaded.list);
  // The export time in milliseconds since the epoch seeds every note and card id.
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  if (std::string problem = WriteApkg(file, deck, now.count()); !problem.empty()) return problem;
  const fs::path textFile = TextExportPath(file);
  if (!text::WriteFileAtomically(textFile, TextExport(deck))) return textFile.string() + " cannot be written.";
  return {};
}

}  // namespace orlimond::deck
