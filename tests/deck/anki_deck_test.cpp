/*
 * Checks the export of the saved review list into an Anki package and a matching tab-separated
 * text file. SetUp writes three words, one carrying a review schedule, plus some picture and sound
 * files, and each test calls ExportAnki on that folder. The package is opened with libzip, its
 * collection database is written out and queried with sqlite3, and the helpers turn archive
 * entries and rows into plain strings for comparison. The last test covers a target that cannot be
 * written and a folder with no words.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zip.h>

#include <map>
#include <nlohmann/json.hpp>

#include "deck/anki_collection.h"
#include "deck/anki_deck.h"
#include "support/game_folder.h"
#include "text/code_page.h"
#include "text/text_file.h"

namespace orlimond::deck {
namespace {

using testing::GameFolder;

// Every entry of a zip archive and its bytes.
std::map<std::string, std::string> ReadArchive(const std::filesystem::path& file) {
  // An archive that cannot be opened gives an empty map, so the callers' checks for named entries
  // fail.
  std::map<std::string, std::string> entries;
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
  if (!archive) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    // The buffer is sized from the entry's stat size and filled by one zip_fread.
    std::string bytes(stat.size, '\0');
    zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    zip_fread(entry, bytes.data(), stat.size);
    zip_fclose(entry);
    entries[stat.name] = bytes;
  }
  zip_close(archive);
  return entries;
}

// Each column is read as text with SQL NULL as an empty string; a statement that does not prepare
// gives no rows.
std::vector<std::vector<std::string>> Rows(const std::filesystem::path& database, const char* sql) {
  std::vector<std::vector<std::string>> rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        const auto* value = sqlite3_column_text(statement, c);
        row.emplace_back(value ? reinterpret_cast<const char*>(value) : "");
      }
      rows.push_back(row);
    }
  }
  // Finalize and close run on every path, the failed prepare included.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Empty parts are kept: "a,,b" gives "a", "", "b", a trailing separator gives a last empty part
// and an empty string one empty part, so a note's six fields stay six when some are empty.
std::vector<std::string> Split(const std::string& joined, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = joined.find(separator); at != std::string::npos; at = joined.find(separator, start)) {
    parts.push_back(joined.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(joined.substr(start));
  return parts;
}

class AnkiDeckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only some of the named media exist: lamp's sound is asked for as "lamp.wav" and the door's
    // as "door.br.wav", but the files are lamp.am.wav and door.wav, and tea has no files at all.
    folder_.WriteBytes("Dictionary/PicBank/lamp.png", "PNG lamp");
    folder_.WriteBytes("Dictionary/SndBank/lamp.am.wav", "RIFF lamp");
    folder_.WriteBytes("Dictionary/SndBank/door.wav", "RIFF door");
    review::ReviewList list;
    review::AddWord(list, review::MakeReviewWord({"lamp", "n.", text::FromUtf8("lampa"), "", "lamp.png", "lamp.wav|lomp"},
                                                 false, "An old <lamp> & a \"door\".", 5));
    // This word is given Czech first (flag true), yet its note comes out with "door" first and the
    // Czech word second.
    review::AddWord(list, review::MakeReviewWord({text::FromUtf8("dveře"), "", "door", "", "", "door.br.wav"}, true, "", 5));
    review::AddWord(list, review::MakeReviewWord({"tea", "", text::FromUtf8("čaj"), "", "tea.png", "tea.wav"}, false, "", 5));
    // "lamp" English to Czech: reviewed three times, once forgotten, last on day 20, due on day 32.
    list.words[0].cards[0] = review::Card{3, 1, {12.5, 6.1}, 20, 32};
    ASSERT_TRUE(review::WriteReviewList(folder_.root(), list));
  }

  GameFolder folder_;
};

TEST_F(AnkiDeckTest, ThePackageHoldsEveryNoteItsFieldsTwoCardsEachAndItsMedia) {
  const auto deckFile = folder_.Path("out/words.apkg");
  // The output folder is made first; an export into a missing folder fails, as the last test
  // shows.
  std::filesystem::create_directories(deckFile.parent_path());
  ASSERT_EQ(ExportAnki(folder_.root(), deckFile), "");

  const auto entries = ReadArchive(deckFile);
  ASSERT_TRUE(entries.count("collection.anki2") && entries.count("media"));
  const auto media = nlohmann::json::parse(entries.at("media"));
  std::map<std::string, std::string> mediaBytes;
  // The media entry maps each archive entry name to a file name; this rebuilds file name to bytes,
  // and tea's missing files add nothing.
  for (const auto& [number, name] : media.items()) mediaBytes[name.get<std::string>()] = entries.at(number);
  EXPECT_EQ(mediaBytes, (std::map<std::string, std::string>{
                            {"lamp.png", "PNG lamp"}, {"lamp.am.wav", "RIFF lamp"}, {"door.wav", "RIFF door"}}));

  const auto collection = folder_.Path("collection.anki2");
  // Rows opens a path, so the database bytes are first written to a file.
  folder_.WriteBytes("collection.anki2", entries.at("collection.anki2"));
  const auto notes = Rows(collection, "SELECT flds, sfld, csum, mid, guid FROM notes ORDER BY id");
  ASSERT_EQ(notes.size(), 3u);
  // Fields are joined with the 0x1f separator; the sentence is HTML-escaped, the picture becomes
  // an img tag, the sound a [sound:] tag, and the transcription is bracketed.
  EXPECT_EQ(Split(notes[0][0], '\x1f'),
            (std::vector<std::string>{"lamp", "lampa", "[l\xc9\x92mp]", "An old &lt;lamp&gt; &amp; a &quot;door&quot;.",
                                      "<img src=\"lamp.png\">", "[sound:lamp.am.wav]"}));
  EXPECT_EQ(Split(notes[1][0], '\x1f'), (std::vector<std::string>{"door", "dve\xc5\x99" "e", "", "", "", "[sound:door.wav]"}));
  EXPECT_EQ(Split(notes[2][0], '\x1f'), (std::vector<std::string>{"tea", "\xc4\x8d" "aj", "", "", "", ""}));
  EXPECT_EQ(notes[0][1], "lamp");
  // The first 8 hex digits of SHA-1("lamp"), 0xbc4edcce.
  EXPECT_EQ(notes[0][2], "3159284942");
  EXPECT_EQ(notes[0][3], std::to_string(kNoteTypeId));
  EXPECT_NE(notes[0][4], notes[1][4]);

  const auto cards = Rows(collection,
                          "SELECT n.sfld, c.ord, c.did, c.type, c.queue, c.due, c.ivl, c.factor, c.reps, c.lapses, c.data "
                          "FROM cards c JOIN notes n ON n.id = c.nid ORDER BY c.id");
  // Three notes with two cards each, ord 0 and 1.
  ASSERT_EQ(cards.size(), 6u);
  // The reviewed card keeps its schedule: due 27 days after the collection's first day (day 5),
  // its 12 days' interval, an ease drawn from difficulty 6.1, its reviews, lapse and memory.
  EXPECT_EQ(cards[0], (std::vector<std::string>{"lamp", "0", std::to_string(kDeckId), "2", "2", "27", "12", "2253", "3", "1",
                                                "{\"s\":12.5000,\"d\":6.1000}"}));
  // A new card has type, queue, interval, ease, reviews and lapses at 0 and empty data; due 1 is
  // the first note's position.
  EXPECT_EQ(cards[1], (std::vector<std::string>{"lamp", "1", std::to_string(kDeckId), "0", "0", "1", "0", "0", "0", "0", ""}));
  // Cards are ordered by id, so cards[5] is the second card of the third note, "tea".
  EXPECT_EQ(cards[5][5], "3") << "a new card's due is its note's position";
  for (const char* table : {"revlog", "graves"}) {
    EXPECT_EQ(Rows(collection, (std::string("SELECT count(*) FROM ") + table).c_str()),
              (std::vector<std::vector<std::string>>{{"0"}}));
  }
  const auto col = Rows(collection, "SELECT ver, models, decks, crt FROM col");
  ASSERT_EQ(col.size(), 1u);
  EXPECT_EQ(col[0][0], "11");
  // crt is the first day in seconds: 5 × 86400 = 432000.
  EXPECT_EQ(col[0][3], std::to_string(5 * 86400));
  const auto types = nlohmann::json::parse(col[0][1]);
  const auto& type = types.at(std::to_string(kNoteTypeId));
  // Six fields per note and two card templates, one per card ord.
  EXPECT_EQ(type.at("flds").size(), 6u);
  EXPECT_EQ(type.at("tmpls").size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(col[0][2]).at(std::to_string(kDeckId)).at("name"), "Orlimond");
}

TEST_F(AnkiDeckTest, TheTextExportHasAnkisHeadersAndOneLinePerNote) {
  const auto deckFile = folder_.Path("words.apkg");
  // The text file goes beside the package under the name TextExportPath gives, words.txt for
  // words.apkg.
  ASSERT_EQ(ExportAnki(folder_.root(), deckFile), "");
  // The size check only sets a floor, since a file ending in a newline leaves a last empty part.
  const auto lines = Split(text::ReadFileBytes(folder_.Path("words.txt")).value_or(""), '\n');
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "#separator:tab");
  EXPECT_EQ(lines[1], "#html:true");
  EXPECT_EQ(lines[4], "#columns:English\tCzech\tTranscription\tSentence\tPicture\tSound");
  // The empty transcription, sentence and picture stay as empty tab-separated columns.
  EXPECT_EQ(lines[6], "door\tdve\xc5\x99" "e\t\t\t\t[sound:door.wav]");
  // A target already ending in .txt gets a second .txt, so the text file never takes the package's
  // own name.
  EXPECT_EQ(TextExportPath("a/deck.txt"), "a/deck.txt.txt");
}

TEST_F(AnkiDeckTest, AnExportThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
  // The folder "missing" does not exist; the export reports it and does not create it.
  EXPECT_NE(ExportAnki(folder_.root(), folder_.Path("missing/words.apkg")).find("cannot be written"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("missing")));
  // A new folder with no review list has no words to export.
  GameFolder empty;
  EXPECT_NE(ExportAnki(empty.root(), empty.Path("words.apkg")).find("holds no words"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(empty.Path("words.apkg")));
}

}  // namespace
}  // namespace orlimond::deck
