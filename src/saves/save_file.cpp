/*
 * Converts a running game to and from the line layout of a save file, and moves those files
 * between disk and memory. Saving runs CaptureSaveData on the GameState to take a SaveData
 * snapshot, ComposeSaveFile turns it into lines, and the text helpers write them whole. Loading
 * goes back through ReadLines and ParseSaveFile, which drives a SaveReader cursor through
 * ParseInto, then CheckSaveFits against the current world and finally ApplySaveData. Slots add an
 * empty, damaged or game verdict on top of the same parse. The notes file skips the layout: one
 * encoded note per line, put into the rooms and then deleted.
 */
#include "saves/save_file.h"

#include "world/tagged_line.h"
#include "text/delimited_values.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/printed_number.h"
#include "text/text_file.h"

namespace orlimond::saves {
namespace {

using world::GameState;
using world::LoadError;

constexpr char kSectionSign = '\xA7';
constexpr char kDegreeSign = '\xB0';

// Reads numbers and whole text lines in the order a save file was written.
class SaveReader {
 public:
  SaveReader(const std::vector<std::string>& lines, std::string_view fileName) : lines_(lines), file_(fileName) {}

  // Numbers may share a line or spread over several. Blank lines and spaces are skipped, a token
  // ends at a space or comma, and the cursor stays mid-line when more follows. So "3, 7" yields 3
  // and then 7 from one line, while a line holding only "12" moves the cursor to the next line.
  bool Number(int& value, const char* what) {
    while (line_ < lines_.size()) {
      const std::string& text = lines_[line_];
      while (column_ < text.size() && text[column_] == ' ') ++column_;
      if (column_ < text.size()) break;
      NextLine();
    }
    // Reached only when every remaining line is blank; Fail then reports the last line.
    if (line_ >= lines_.size()) return Fail("the file ends before " + std::string(what));
    const std::string& text = lines_[line_];
    const size_t start = column_;
    while (column_ < text.size() && text[column_] != ' ' && text[column_] != ',') ++column_;
    const std::string token = text.substr(start, column_ - start);
    if (!IsWholeNumber(token)) return Fail(std::string(what) + " is not a number: \"" + token + "\"");
    // Clamp16 bounds the value, and stol cannot overflow because IsWholeNumber allows at most nine
    // digits.
    value = world::Clamp16(std::stol(token));
    // The delimiter after the number, and a line end after trailing spaces, are consumed.
    while (column_ < text.size() && text[column_] == ' ') ++column_;
    if (column_ < text.size() && text[column_] == ',') ++column_;
    // Moving on at the line end lets a following Text call start on a fresh line rather than read
    // an empty remainder.
    if (column_ >= text.size()) NextLine();
    return true;
  }

  // Takes the rest of the current line from the cursor, spaces and commas included, so it must
  // follow a Number that finished its line; an empty line is a valid empty value.
  bool Text(std::string& value, const char* what) {
    if (line_ >= lines_.size()) return Fail("the file ends before " + std::string(what));
    value = lines_[line_].substr(column_);
    NextLine();
    return true;
  }

  int LineNumber() const { return static_cast<int>(line_) + 1; }
  const world::LoadError& Error() const { return error_; }

 private:
  static bool IsWholeNumber(const std::string& token) {
    // For an empty token, token[0] is the terminating null and pos then equals the size, so it is
    // refused like a lone "-". "-12" passes; "1234567890" fails on length; "+5" and "1.5" fail the
    // digit test.
    size_t pos = token[0] == '-' ? 1 : 0;
    if (pos >= token.size() || token.size() - pos > 9) return false;
    for (; pos < token.size(); ++pos) {
      if (token[pos] < '0' || token[pos] > '9') return false;
    }
    return true;
  }
  void NextLine() {
    ++line_;
    column_ = 0;
  }
  bool Fail(std::string problem) {
    // Once the file runs out, LineNumber is one past the end; the clamp turns 11 into 10 for a
    // ten-line file, so the message names a real line.
    error_ = {file_, std::min(LineNumber(), static_cast<int>(lines_.size())), std::move(problem)};
    return false;
  }

  const std::vector<std::string>& lines_;
  std::string file_;
  size_t line_ = 0;
  size_t column_ = 0;
  world::LoadError error_;
};

// Fields are read in the exact order ComposeSaveFile writes them. A false return without a Fail
// message means a count was out of range or the end marker differed; ParseSaveFile supplies the
// words for those cases.
bool ParseInto(SaveReader& in, SaveData& data) {
  int itemCount = 0;
  if (!in.Text(data.roomName, "the room name") || !in.Number(data.score, "the score") ||
      !in.Number(data.currentRoom, "the current room") || !in.Number(data.turns, "the turn count") ||
      !in.Number(itemCount, "the item count")) {
    return false;
  }
  // The count sizes the resize below, so a negative or oversized count is refused before it.
  if (itemCount < 0 || itemCount > world::kMaxItems) return false;
  data.items.resize(static_cast<size_t>(itemCount));
  for (auto& item : data.items) {
    if (!in.Number(item[0], "an item's location") || !in.Number(item[1], "an item's seen state")) return false;
  }
  // history is a fixed-size array, so exactly its length in command and reply line pairs is read,
  // with no count in the file.
  for (auto& entry : data.history) {
    if (!in.Text(entry.command, "a history command") || !in.Text(entry.reply, "a history reply")) return false;
  }
  int roomCount = 0;
  if (!in.Number(roomCount, "the room count")) return false;
  if (roomCount < 0 || roomCount > world::kMaxRooms) return false;
  // R rooms are stored as R + 1 entries, index 0 included: a count of 3 reads four visit marks and
  // then four note lines.
  data.visits.resize(static_cast<size_t>(roomCount) + 1);
  for (int& visit : data.visits) {
    if (!in.Number(visit, "a visit mark")) return false;
  }
  data.notes.resize(static_cast<size_t>(roomCount) + 1);
  for (auto& note : data.notes) {
    if (!in.Text(note, "a room note")) return false;
  }
  std::string end;
  // Lines after "!end" are ignored here; lineCount lets CopySaveFile drop them.
  return in.Text(end, "the end marker") && end == "!end";
}

std::filesystem::path PathOf(const std::filesystem::path& root, std::string_view relative) {
  return text::ResolvePath(root, relative);
}

// A slot file as the file alone tells it: empty, a complete save file, or damaged.
SlotContent ReadSlotFile(const std::filesystem::path& root, std::string_view relativePath) {
  // The default, Kind::Empty with label kEmptySlot, is the answer for a missing or unreadable
  // file, a file with no lines, or one whose first line is "<empty>".
  SlotContent content;
  content.label = kEmptySlot;
  auto lines = text::ReadLines(PathOf(root, relativePath));
  if (!lines || lines->empty() || (*lines)[0] == kEmptySlot) return content;
  // Any other content is parsed, and a failed parse marks the slot damaged with its reason, not
  // empty.
  auto parsed = ParseSaveFile(*lines, relativePath);
  if (!parsed.data) {
    content.kind = SlotContent::Kind::Damaged;
    content.label = kDamagedSlot;
    content.problem = parsed.error;
    return content;
  }
  content.kind = SlotContent::Kind::Game;
  content.label = SlotLabelOf(*parsed.data);
  content.data = std::move(parsed.data);
  return content;
}

}  // namespace

// Slot 2 gives "Orlimond/saved/saved2.sav"; the number is not range-checked here.
std::string SlotFileName(int slot) { return "Orlimond/saved/saved" + std::to_string(slot) + ".sav"; }

SaveData CaptureSaveData(const world::GameState& state) {
  std::optional<std::string_view> roomLine;
  // Characters 3 and 4 of a room line carry its number; the first line whose number matches the
  // current room ends the search, and lines shorter than five characters are skipped.
  for (int room = 1; room <= state.RoomCount() && !roomLine; ++room) {
    std::string_view line = state.RoomLine(room);
    if (line.size() >= 5 && text::LeadingNumber(line.substr(3, 2)) == state.currentRoom) roomLine = line;
  }
  // Without that line there is no room name to store, so capture stops with an exception.
  if (!roomLine) throw world::CriticalError{};

  SaveData data;
  data.roomName = world::TagValue(*roomLine, "nme:");
  data.score = state.score;
  data.currentRoom = state.currentRoom;
  data.turns = state.turns;
  // Items are numbered from 1, so item k lands at data.items[k - 1].
  for (int item = 1; item <= state.ItemCount(); ++item) {
    const auto& record = state.items[static_cast<size_t>(item)];
    data.items.push_back({record.location, record.seen});
  }
  data.history = state.history;
  // Every entry of state.rooms is kept, index 0 included, so visits and notes hold one more entry
  // than the room count written to the file.
  for (const auto& room : state.rooms) {
    data.visits.push_back(room.visit);
    data.notes.push_back(room.note);
  }
  // The visit mark of index 0 is always stored as 0, whatever the state holds.
  data.visits[0] = 0;
  return data;
}

// The item and room counts tell ParseInto how many lines follow. visits and notes must be the same
// length, because the parser reads as many notes as visit marks.
std::vector<std::string> ComposeSaveFile(const SaveData& data) {
  std::vector<std::string> lines;
  lines.push_back(data.roomName);
  lines.push_back(text::PrintedNumber(data.score));
  lines.push_back(text::PrintedNumber(data.currentRoom));
  lines.push_back(text::PrintedNumber(data.turns));
  lines.push_back(text::PrintedNumber(static_cast<long>(data.items.size())));
  // Both values of an item go on one line; Number takes them one after the other from it.
  for (const auto& item : data.items) lines.push_back(text::PrintedNumber(item[0]) + text::PrintedNumber(item[1]));
  for (const auto& entry : data.history) {
    lines.push_back(entry.command);
    lines.push_back(entry.reply);
  }
  // The count written is R, one less than the visits written: five visit entries are stored with
  // count 4.
  lines.push_back(text::PrintedNumber(static_cast<long>(data.visits.size()) - 1));
  for (int visit : data.visits) lines.push_back(text::PrintedNumber(visit));
  for (const auto& note : data.notes) lines.push_back(note);
  lines.emplace_back("!end");
  return lines;
}

SaveParseResult ParseSaveFile(const std::vector<std::string>& lines, std::string_view fileName) {
  SaveParseResult result;
  SaveReader reader(lines, fileName);
  SaveData data;
  if (!ParseInto(reader, data)) {
    result.error = reader.Error();
    if (result.error.problem.empty()) {
      // Covers failures that ParseInto reports without a message. LineNumber() - 1 is the line
      // just consumed, the count or the end-marker line, because the reader has already moved past
      // it.
      result.error = {std::string(fileName), std::min(reader.LineNumber() - 1, static_cast<int>(lines.size())),
                      "not a saved game: a count is beyond the game's tables or the end marker \"!end\" is missing"};
    }
    return result;
  }
  // The reader stands just past "!end", so this counts the lines up to and including the marker.
  result.lineCount = reader.LineNumber() - 1;
  result.data = std::move(data);
  return result;
}

SaveParseResult ReadSaveFile(const std::filesystem::path& root, std::string_view relativePath) {
  auto lines = text::ReadLines(PathOf(root, relativePath));
  if (!lines) {
    SaveParseResult result;
    result.error = {std::string(relativePath), 0, "the file is missing or cannot be read"};
    return result;
  }
  return ParseSaveFile(*lines, relativePath);
}

std::optional<world::LoadError> CheckSaveFits(const world::GameState& state, const SaveData& data,
                                              std::string_view fileName) {
  // Both counts come from vector sizes; the room count leaves out index 0.
  const int itemCount = static_cast<int>(data.items.size());
  const int roomCount = static_cast<int>(data.visits.size()) - 1;
  if (itemCount > state.ItemCount()) {
    return world::LoadError{std::string(fileName), 5,
                     "the saved game has " + std::to_string(itemCount) + " items, but the world has " +
                         std::to_string(state.ItemCount())};
  }
  if (roomCount > state.RoomCount()) {
    // The room-count line follows the five header lines, the N item lines and the history pairs;
    // 46 + itemCount is its position.
    return world::LoadError{std::string(fileName), 46 + itemCount,
                     "the saved game has " + std::to_string(roomCount) + " rooms, but the world has " +
                         std::to_string(state.RoomCount())};
  }
  if (!state.IsRoom(data.currentRoom)) {
    return world::LoadError{std::string(fileName), 3,
                     "the current room " + std::to_string(data.currentRoom) + " is no room of the world"};
  }
  return std::nullopt;
}

std::optional<world::LoadError> ApplySaveData(world::GameState& state, const SaveData& data, std::string_view fileName) {
  // Every check runs before the first write, so a refused save leaves the state untouched.
  if (auto refused = CheckSaveFits(state, data, fileName)) return refused;
  const int itemCount = static_cast<int>(data.items.size());
  const int roomCount = static_cast<int>(data.visits.size()) - 1;
  state.score = data.score;
  state.currentRoom = data.currentRoom;
  state.turns = data.turns;
  // Only the saved items and rooms are overwritten; any the world has beyond them keep their
  // present values.
  for (int item = 1; item <= itemCount; ++item) {
    state.items[static_cast<size_t>(item)].location = data.items[static_cast<size_t>(item) - 1][0];
    state.items[static_cast<size_t>(item)].seen = data.items[static_cast<size_t>(item) - 1][1];
  }
  state.history = data.history;
  // Index 0 is copied too, matching the R + 1 entries the file holds.
  for (int room = 0; room <= roomCount; ++room) {
    state.rooms[static_cast<size_t>(room)].visit = data.visits[static_cast<size_t>(room)];
    state.rooms[static_cast<size_t>(room)].note = data.notes[static_cast<size_t>(room)];
  }
  return std::nullopt;
}

bool WriteQuickSave(const std::filesystem::path& root, const world::GameState& state) {
  // If CaptureSaveData throws CriticalError, nothing is written.
  const auto lines = ComposeSaveFile(CaptureSaveData(state));
  return text::WriteFileAtomically(PathOf(root, kQuickSaveFile), text::JoinLines(lines));
}

std::optional<world::LoadError> ReadQuickSave(const std::filesystem::path& root, world::GameState& state) {
  auto parsed = ReadSaveFile(root, kQuickSaveFile);
  // A read or parse failure returns before ApplySaveData, so the state is untouched.
  if (!parsed.data) return parsed.error;
  return ApplySaveData(state, *parsed.data, kQuickSaveFile);
}

std::string SlotLabelOf(const SaveData& data) { return data.roomName + " (" + text::SignedNumber(data.score) + "%)"; }

std::string ReadSlotLabel(const std::filesystem::path& root, std::string_view relativePath) {
  return ReadSlotFile(root, relativePath).label;
}

SlotContent ReadSlot(const std::filesystem::path& root, int slot, const world::GameState& game) {
  const std::string file = SlotFileName(slot);
  SlotContent content = ReadSlotFile(root, file);
  if (!content.data) return content;
  // A slot that parses but does not fit this world is shown as damaged, and its data is dropped so
  // it cannot be loaded.
  if (auto refused = CheckSaveFits(game, *content.data, file)) {
    content.kind = SlotContent::Kind::Damaged;
    content.label = kDamagedSlot;
    content.data.reset();
    content.problem = std::move(refused);
  }
  return content;
}

bool WriteSlot(const std::filesystem::path& root, int slot, const world::GameState& game) {
  const auto lines = ComposeSaveFile(CaptureSaveData(game));
  return text::WriteFileAtomically(PathOf(root, SlotFileName(slot)), text::JoinLines(lines));
}

bool CopySaveFile(const std::filesystem::path& root, std::string_view from, std::string_view to) {
  auto lines = text::ReadLines(PathOf(root, from));
  if (!lines) return false;
  auto parsed = ParseSaveFile(*lines, from);
  if (!parsed.data) return false;
  // lineCount runs up to and including "!end", so trailing lines of the source are not copied; the
  // target gets the source's own lines, not a recomposed file.
  lines->resize(static_cast<size_t>(parsed.lineCount));
  return text::WriteFileAtomically(PathOf(root, to), text::JoinLines(*lines));
}

// Each CR and comma is replaced byte for byte, so the length is kept. DecodeNote reverses this
// exactly only when the note held no kSectionSign or kDegreeSign bytes beforehand, since those
// also decode to CR and comma.
std::string EncodeNote(std::string_view note) {
  std::string stored(note);
  for (char& c : stored) {
    if (c == '\r') c = kSectionSign;
    if (c == ',') c = kDegreeSign;
  }
  return stored;
}

std::string DecodeNote(std::string_view stored) {
  std::string note(stored);
  for (char& c : note) {
    if (c == kSectionSign) c = '\r';
    if (c == kDegreeSign) c = ',';
  }
  return note;
}

bool WriteNotesFile(const std::filesystem::path& root, const std::vector<std::string>& notes) {
  return text::WriteFileAtomically(PathOf(root, kNotesFile), text::JoinLines(notes));
}

void SetNotes(world::GameState& state, const std::vector<std::string>& notes) {
  // Notes beyond the rooms are ignored, and rooms beyond the notes get an empty note, so an empty
  // vector clears every note.
  for (size_t room = 0; room < state.rooms.size(); ++room) state.rooms[room].note = room < notes.size() ? notes[room] : std::string();
}

bool ReloadNotes(const std::filesystem::path& root, world::GameState& state) {
  const auto path = PathOf(root, kNotesFile);
  auto lines = text::ReadLines(path);
  if (!lines) return false;
  SetNotes(state, *lines);
  // The file is removed only after a successful read, so its notes are applied once; a missing
  // file returns false and leaves the notes as they were.
  text::RemoveFile(path);
  return true;
}

}  // namespace orlimond::saves
