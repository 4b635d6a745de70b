/*
 * Builds the deck's SQLite collection file. WriteCollection deletes any old file, opens a new
 * database and creates the schema. Then, inside one transaction, it inserts the single col row and
 * a note with two cards for each DeckNote. The col row's JSON columns (configuration, note types,
 * decks and deck options) are assembled as strings by small builders that quote values through
 * Json. The creation day worked out from the cards' last reviews feeds both the col row and every
 * review card's due day, so both must get the same value. Every note and card id and every
 * modification time comes from the one nowMs passed in.
 */
#include "deck/anki_collection.h"

#include <nettle/sha1.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <array>
#include <memory>

namespace orlimond::deck {
namespace {

namespace fs = std::filesystem;

// Hashes the bytes with nettle's SHA-1 in a single update and returns the 20-byte digest; both the
// note guid and the field checksum come from it.
std::array<uint8_t, SHA1_DIGEST_SIZE> Sha1(std::string_view bytes) {
  sha1_ctx context;
  sha1_init(&context);
  sha1_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
  std::array<uint8_t, SHA1_DIGEST_SIZE> digest{};
  sha1_digest(&context, digest.size(), digest.data());
  return digest;
}

// Run as one multi-statement exec before any insert. The column order here is the order that the
// positional INSERTs in InsertCollection and InsertNotes fill, so adding or moving a column means
// changing those statements too.
constexpr const char* kSchema = R"(
CREATE TABLE col (id integer primary key, crt integer not null, mod integer not null, scm integer not null,
  ver integer not null, dty integer not null, usn integer not null, ls integer not null, conf text not null,
  models text not null, decks text not null, dconf text not null, tags text not null);
CREATE TABLE notes (id integer primary key, guid text not null, mid integer not null, mod integer not null,
  usn integer not null, tags text not null, flds text not null, sfld integer not null, csum integer not null,
  flags integer not null, data text not null);
CREATE TABLE cards (id integer primary key, nid integer not null, did integer not null, ord integer not null,
  mod integer not null, usn integer not null, type integer not null, queue integer not null, due integer not null,
  ivl integer not null, factor integer not null, reps integer not null, lapses integer not null,
  left integer not null, odue integer not null, odid integer not null, flags integer not null, data text not null);
CREATE TABLE revlog (id integer primary key, cid integer not null, usn integer not null, ease integer not null,
  ivl integer not null, lastIvl integer not null, factor integer not null, time integer not null,
  type integer not null);
CREATE TABLE graves (usn integer not null, oid integer not null, type integer not null);
CREATE INDEX ix_notes_usn on notes (usn);
CREATE INDEX ix_cards_usn on cards (usn);
CREATE INDEX ix_revlog_usn on revlog (usn);
CREATE INDEX ix_cards_nid on cards (nid);
CREATE INDEX ix_cards_sched on cards (did, queue, due);
CREATE INDEX ix_revlog_cid on revlog (cid);
CREATE INDEX ix_notes_csum on notes (csum);
)";

// Quotes text as a JSON string, escaping quote and backslash with a backslash and turning a line
// break into \n, so a"b becomes "a\"b". Every other byte is copied unchanged.
std::string Json(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

// One card template object, with FRONT as qfmt and BACK as afmt. ORD must equal the ord that
// InsertNotes gives the matching card of each note, 0 or 1.
std::string Template(const char* name, int ord, const std::string& front, const std::string& back) {
  return "{\"name\":" + Json(name) + ",\"ord\":" + std::to_string(ord) + ",\"qfmt\":" + Json(front) +
         ",\"afmt\":" + Json(back) + ",\"did\":null,\"bqfmt\":\"\",\"bafmt\":\"\"}";
}

// The models JSON: one note type keyed and identified by kNoteTypeId. Its fields are named and
// numbered in kFieldNames order, which is the order NoteFields produces and InsertNotes joins.
std::string NoteTypes(int64_t now) {
  std::string fields;
  for (size_t i = 0; i < std::size(kFieldNames); ++i) {
    fields += std::string(i ? "," : "") + "{\"name\":" + Json(kFieldNames[i]) + ",\"ord\":" + std::to_string(i) +
              ",\"sticky\":false,\"rtl\":false,\"font\":\"Arial\",\"size\":20,\"media\":[]}";
  }
  // Template 0 shows English with transcription, sound and sentence, and answers with Czech and
  // the picture. Template 1 shows Czech and asks for the English to be typed.
  const std::string there = Template("English to Czech", 0, "{{English}} {{Transcription}}<br>{{Sound}}<br><i>{{Sentence}}</i>",
                                     "{{FrontSide}}<hr id=answer>{{Czech}}<br>{{Picture}}");
  const std::string back = Template("Czech to English", 1, "{{Czech}}<br>{{type:English}}",
                                    "{{FrontSide}}<hr id=answer>{{English}} {{Transcription}}<br>{{Sound}}<br>"
                                    "{{Picture}}<br><i>{{Sentence}}</i>");
  const std::string id = std::to_string(kNoteTypeId);
  return "{\"" + id + "\":{\"id\":" + id + ",\"name\":\"Orlimond word\",\"type\":0,\"mod\":" + std::to_string(now) +
         ",\"usn\":-1,\"sortf\":0,\"did\":" + std::to_string(kDeckId) + ",\"tmpls\":[" + there + "," + back +
         "],\"flds\":[" + fields + "],\"css\":" + Json(".card { font-family: Arial; font-size: 24px; text-align: center; }") +
         ",\"latexPre\":\"\",\"latexPost\":\"\",\"latexsvg\":false,\"req\":[[0,\"any\",[0]],[1,\"any\",[1]]],"
         "\"tags\":[],\"vers\":[]}}";
}

// One entry of the decks JSON object, keyed and identified by ID; the caller joins entries with
// commas inside braces. Its conf 1 names the single options group that DeckOptions writes under
// key "1".
std::string Deck(int64_t id, const char* name, int64_t now) {
  return "\"" + std::to_string(id) + "\":{\"id\":" + std::to_string(id) + ",\"name\":" + Json(name) +
         ",\"desc\":\"\",\"mod\":" + std::to_string(now) +
         ",\"usn\":-1,\"collapsed\":false,\"browserCollapsed\":false,\"newToday\":[0,0],\"revToday\":[0,0],"
         "\"lrnToday\":[0,0],\"timeToday\":[0,0],\"dyn\":0,\"conf\":1,\"extendNew\":10,\"extendRev\":50}";
}

// The dconf JSON, holding only the options group with id 1, which each deck entry names through
// conf.
std::string DeckOptions(int64_t now) {
  return "{\"1\":{\"id\":1,\"name\":\"Default\",\"mod\":" + std::to_string(now) +
         ",\"usn\":-1,\"maxTaken\":60,\"autoplay\":true,\"timer\":0,\"replayq\":true,\"dyn\":false,"
         "\"new\":{\"delays\":[1,10],\"ints\":[1,4,0],\"initialFactor\":2500,\"order\":1,\"perDay\":20,"
         "\"bury\":false},\"rev\":{\"perDay\":200,\"ease4\":1.3,\"maxIvl\":36500,\"hardFactor\":1.2,"
         "\"bury\":false},\"lapse\":{\"delays\":[10],\"mult\":0,\"minInt\":1,\"leechFails\":8,"
         "\"leechAction\":1}}}";
}

// The conf JSON, whose current deck and current note type are kDeckId and kNoteTypeId.
std::string Configuration() {
  return "{\"nextPos\":1,\"estTimes\":true,\"activeDecks\":[1],\"sortType\":\"noteFld\",\"timeLim\":0,"
         "\"sortBackwards\":false,\"addToCur\":true,\"curDeck\":" + std::to_string(kDeckId) +
         ",\"newSpread\":0,\"dueCounts\":true,\"curModel\":" + std::to_string(kNoteTypeId) + ",\"collapseTime\":1200}";
}

// Drops everything from each '<' through the next '>', so "<b>cat</b>" becomes "cat". An unclosed
// '<' drops the rest of the field, and a '>' outside a tag is kept.
std::string StripHtml(const std::string& field) {
  std::string out;
  bool inTag = false;
  for (char c : field) {
    if (c == '<') inTag = true;
    if (!inTag) out += c;
    if (c == '>') inTag = false;
  }
  return out;
}

// A stable note identity: the same word exported again updates its note.
std::string Guid(const DeckNote& note) {
  // The unit separator between the parts keeps "ab"+"c" and "a"+"bc" from hashing alike. Only
  // English and Czech are hashed, so a changed transcription, sentence or media keeps the note's
  // guid.
  const auto digest = Sha1("orlimond\x1f" + note.english + "\x1f" + note.czech);
  std::string guid = "or";
  // The guid is "or" followed by the first 8 digest bytes in lowercase hex, 18 characters in all.
  for (size_t i = 0; i < 8; ++i) {
    char hex[3];
    // Each byte becomes two hex digits; the three-byte buffer also holds the terminator.
    std::snprintf(hex, sizeof hex, "%02x", digest[i]);
    guid += hex;
  }
  return guid;
}

// Owns the connection. The destructor closes it on every return path of WriteCollection, including
// after a failed open.
struct Database {
  sqlite3* db = nullptr;
  ~Database() { sqlite3_close(db); }
  std::string Problem(const fs::path& file) const {
    // When the open could not even allocate a handle, db stays null, and the message then reports
    // running out of memory.
    return file.string() + " cannot be written: " + (db ? sqlite3_errmsg(db) : "out of memory");
  }
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Wraps the prepared statement so that it is finalized when it leaves scope. A failed prepare
// leaves the pointer null, and callers test for that through the Statement's boolean conversion.
Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement, &sqlite3_finalize);
}

// Steps an INSERT once, then resets it so the same statement can take the next row. Only
// SQLITE_DONE counts as success. Bindings outlive the reset, and that is why callers rebind every
// parameter for each row.
bool Run(sqlite3_stmt* statement) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  return done;
}

// The collection begins on the first day a card was added or reviewed, so that no review card
// is due before it.
review::Day CreationDay(const DeckContent& deck, int64_t nowMs) {
  // Starts from today in whole days since the epoch (nowMs 1700000000000 gives day 19675) and
  // lowers it to the earliest lastReview of every card of every note.
  review::Day first = static_cast<review::Day>(nowMs / 1000 / 86400);
  for (const DeckNote& note : deck.notes) {
    for (const review::Card& card : note.cards) first = std::min(first, card.lastReview);
  }
  return first;
}

// Writes the one col row, with id 1. crt is the creation day in seconds since the epoch (day 19675
// gives 1699920000), mod and scm are nowMs, and the four JSON columns are built from the time in
// whole seconds.
bool InsertCollection(sqlite3* db, int64_t nowMs, review::Day creationDay) {
  const Statement col = Prepare(db, "INSERT INTO col VALUES (1,?,?,?,11,0,0,0,?,?,?,?,'{}')");
  if (!col) return false;
  const int64_t now = nowMs / 1000;
  const std::string conf = Configuration(), models = NoteTypes(now), dconf = DeckOptions(now);
  const std::string decks = "{" + Deck(1, "Default", now) + "," + Deck(kDeckId, "Orlimond", now) + "}";
  // The multiplication is done in 64 bits.
  sqlite3_bind_int64(col.get(), 1, int64_t{creationDay} * 86400);
  sqlite3_bind_int64(col.get(), 2, nowMs);
  sqlite3_bind_int64(col.get(), 3, nowMs);
  // SQLITE_TRANSIENT makes SQLite copy each string at bind time, since the strings are locals that
  // go away when the function returns.
  sqlite3_bind_text(col.get(), 4, conf.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(col.get(), 5, models.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(col.get(), 6, decks.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(col.get(), 7, dconf.c_str(), -1, SQLITE_TRANSIENT);
  return Run(col.get());
}

// Both statements are prepared once and reused for every row. Note i gets id nowMs+i, and its
// cards follow all the note ids at nowMs+N+2i+ord. With 3 notes, the notes take nowMs to nowMs+2,
// note 0's cards take +3 and +4, note 1's take +5 and +6, and note 2's take +7 and +8.
bool InsertNotes(sqlite3* db, const DeckContent& deck, int64_t nowMs, review::Day creationDay) {
  const Statement note = Prepare(db, "INSERT INTO notes VALUES (?,?,?,?,-1,' orlimond ',?,?,?,0,'')");
  const Statement card = Prepare(db, "INSERT INTO cards VALUES (?,?,?,?,?,-1,?,?,?,?,?,?,?,0,0,0,0,?)");
  if (!note || !card) return false;
  for (size_t i = 0; i < deck.notes.size(); ++i) {
    const auto fields = NoteFields(deck.notes[i]);
    std::string joined;
    // The fields are joined with the 0x1f unit separator in kFieldNames order.
    for (size_t f = 0; f < fields.size(); ++f) joined += (f ? "\x1f" : "") + fields[f];
    const std::string guid = Guid(deck.notes[i]);
    // The sort field and the checksum both come from field 0, the English, with its tags removed.
    const std::string sortField = StripHtml(fields[0]);
    const int64_t id = nowMs + static_cast<int64_t>(i);
    sqlite3_bind_int64(note.get(), 1, id);
    sqlite3_bind_text(note.get(), 2, guid.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(note.get(), 3, kNoteTypeId);
    sqlite3_bind_int64(note.get(), 4, nowMs / 1000);
    sqlite3_bind_text(note.get(), 5, joined.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(note.get(), 6, sortField.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(note.get(), 7, FieldChecksum(fields[0]));
    // A failed insert returns at once. WriteCollection then skips COMMIT, and the open transaction
    // is rolled back when the connection closes.
    if (!Run(note.get())) return false;
    for (int ord = 0; ord < 2; ++ord) {
      // Ids are creation times in milliseconds: the cards' follow the notes'.
      sqlite3_bind_int64(card.get(), 1, nowMs + static_cast<int64_t>(deck.notes.size() + 2 * i) + ord);
      sqlite3_bind_int64(card.get(), 2, id);
      sqlite3_bind_int64(card.get(), 3, kDeckId);
      sqlite3_bind_int(card.get(), 4, ord);
      sqlite3_bind_int64(card.get(), 5, nowMs / 1000);
      // New cards get due positions 1, 2, 3 and so on in note order, both cards of a note sharing
      // one. cards[ord] is the card whose direction matches template ord.
      const AnkiSchedule schedule = ScheduleOf(deck.notes[i].cards[static_cast<size_t>(ord)], static_cast<int64_t>(i) + 1, creationDay);
      sqlite3_bind_int(card.get(), 6, schedule.type);
      sqlite3_bind_int(card.get(), 7, schedule.queue);
      sqlite3_bind_int64(card.get(), 8, schedule.due);
      sqlite3_bind_int(card.get(), 9, schedule.interval);
      sqlite3_bind_int(card.get(), 10, schedule.factor);
      sqlite3_bind_int(card.get(), 11, schedule.reps);
      sqlite3_bind_int(card.get(), 12, schedule.lapses);
      sqlite3_bind_text(card.get(), 13, schedule.data.c_str(), -1, SQLITE_TRANSIENT);
      if (!Run(card.get())) return false;
    }
  }
  return true;
}

}  // namespace

// A card never reviewed stays new: type and queue 0, due set to its position, every other number 0
// and data empty. A reviewed card becomes type and queue 2, with due counted from creationDay, so
// due day 19700 with creation day 19675 gives 25. Its interval is the gap from its last review to
// its due day, at least 1.
AnkiSchedule ScheduleOf(const review::Card& card, int64_t newPosition, review::Day creationDay) {
  AnkiSchedule schedule;
  if (card.reviews == 0) {
    schedule.due = newPosition;
    return schedule;
  }
  schedule.type = schedule.queue = 2;
  schedule.due = card.due - creationDay;
  schedule.interval = std::max(1, card.due - card.lastReview);
  // SM-2 has no difficulty: its ease is drawn from FSRS's, 350% for the easiest card (1), 130%
  // for the hardest (10), about 250% in the middle.
  const double difficulty = std::clamp(card.memory.difficulty, 1.0, 10.0);
  // Out-of-range difficulties take the nearest end. Difficulty 4 gives 3500 − 3·2200/9 ≈ 2766.7,
  // rounded to 2767.
  schedule.factor = static_cast<int>(std::lround(3500 - (difficulty - 1) * 2200 / 9));
  schedule.reps = card.reviews;
  schedule.lapses = card.lapses;
  char data[80];
  // The difficulty written here is the clamped one, the same value that set the factor.
  std::snprintf(data, sizeof data, "{\"s\":%.4f,\"d\":%.4f}", card.memory.stability, difficulty);
  schedule.data = data;
  return schedule;
}

// Packs the first four digest bytes big-endian into a value from 0 to 2^32−1, so a digest starting
// 12 34 56 78 gives 0x12345678.
int64_t FieldChecksum(const std::string& sortField) {
  const auto digest = Sha1(StripHtml(sortField));
  return int64_t(digest[0]) << 24 | int64_t(digest[1]) << 16 | int64_t(digest[2]) << 8 | int64_t(digest[3]);
}

// Removes any old file first, because opening it would keep its tables and the CREATE TABLE
// statements would then fail; an error from the removal is ignored. The chain stops at its first
// failure, and any failure, including the open, returns the connection's message. An empty string
// means success.
std::string WriteCollection(const fs::path& file, const DeckContent& deck, int64_t nowMs) {
  std::error_code ignored;
  fs::remove(file, ignored);
  Database database;
  if (sqlite3_open(file.c_str(), &database.db) != SQLITE_OK) return database.Problem(file);
  if (sqlite3_exec(database.db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(database.db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK ||
      !InsertCollection(database.db, nowMs, CreationDay(deck, nowMs)) ||
      !InsertNotes(database.db, deck, nowMs, CreationDay(deck, nowMs)) ||
      sqlite3_exec(database.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return database.Problem(file);
  }
  return {};
}

}  // namespace orlimond::deck
