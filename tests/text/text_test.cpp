/*
 * Tests the text layer: line splitting, the single-byte code page and its case tables,
 * case-insensitive search, comma-separated values, printed numbers, path resolution, block-wise
 * file reading, atomic file replacement and XDG folder choice. The code-page tables are checked
 * against ICU's windows-1250 converter for every byte. The search is checked against a brute-force
 * walk over random texts. Tests that touch the disk share the TempFolder fixture, which gives each
 * test its own empty folder and removes it afterwards.
 */
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "text/code_page.h"
#include "text/delimited_values.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/printed_number.h"
#include "text/text_file.h"
#include "text/user_folders.h"

namespace orlimond::text {
namespace {

// Only CR LF and a lone CR end a line, and a lone LF stays inside the line. A final terminator
// opens no empty last line, so "a\r\nb\r\n" gives two lines and the empty text gives none.
TEST(SplitLines, EndsAtCrLfOrLoneCrAndKeepsLoneLf) {
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\nb\r\nc", {"a\nb", "c"}},
      {"\r\n\r\nx\r\n", {"", "", "x"}},
      {"", {}},
      {"only", {"only"}},
  };
  // The content is streamed on failure so the failing case can be told apart.
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.content), c.lines) << c.content;
}

TEST(CodePage, CzechLettersRoundTripThroughUtf8) {
  const std::string utf8 = "Příliš žluťoučký kůň úpěl ďábelské ódy § °";
  const std::string bytes = FromUtf8(utf8);
  // The UTF-8 text takes two bytes for each accented letter, but after conversion each character
  // is a single byte.
  EXPECT_EQ(bytes.size(), 42u);  // one byte per character
  // Index 1 is the second character, ř, whose code-page byte is pinned here.
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xF8);  // ř
  EXPECT_EQ(ToUtf8(bytes), utf8);
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // A code point with no byte in the code page becomes one '?', and so does a UTF-8 sequence cut
  // short.
  EXPECT_EQ(FromUtf8("a\xE2\x82\xAC" "b\xF0\x9F\x98\x80"), "a\x80" "b?");  // euro exists, emoji does not
  EXPECT_EQ(FromUtf8("\xC3"), "?");  // a truncated sequence
}

// The built-in tables are those of ICU's windows-1250 converter and its simple case mapping.
TEST(CodePage, TablesAgreeWithIcu) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open("windows-1250", &status);
  ASSERT_TRUE(U_SUCCESS(status));
  // All 256 byte values are checked, so the tables must cover the whole range.
  for (unsigned value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    UChar units[4];
    status = U_ZERO_ERROR;
    // The converter is reset before each byte so no state from the byte before carries over.
    ucnv_reset(converter);
    const int32_t length = ucnv_toUChars(converter, units, 4, &byte, 1, &status);
    // Each byte must convert to exactly one UTF-16 unit, and the test stops at the first byte that
    // does not.
    ASSERT_TRUE(U_SUCCESS(status) && length == 1) << value;
    EXPECT_EQ(CodePointOf(static_cast<unsigned char>(value)), static_cast<char32_t>(units[0])) << value;
    // ByteOf must invert CodePointOf for each byte's code point.
    EXPECT_EQ(ByteOf(units[0]), static_cast<int>(value));
    // Each ICU case mapping is paired with the matching byte-wise function; the cast picks the
    // char overload of ToLower and ToUpper.
    for (const auto& [map, convert] : {std::pair{&u_tolower, static_cast<char (*)(char)>(&ToLower)},
                                       std::pair{&u_toupper, static_cast<char (*)(char)>(&ToUpper)}}) {
      const int mapped = ByteOf(static_cast<char32_t>(map(units[0])));
      // When ICU maps a letter to a code point outside the code page, ByteOf gives a negative
      // value and the byte must stay unchanged.
      EXPECT_EQ(static_cast<unsigned char>(convert(byte)), mapped < 0 ? value : static_cast<unsigned>(mapped)) << value;
    }
  }
  ucnv_close(converter);
}

TEST(LetterCase, FoldsTheWholeCodePage) {
  EXPECT_TRUE(EqualsIgnoringCase(FromUtf8("ŽLUŤOUČKÝ KŮŇ"), FromUtf8("žluťoučký kůň")));
  EXPECT_FALSE(EqualsIgnoringCase("lamp", "lamb"));
  EXPECT_EQ(ToLower(FromUtf8("ÁRIE")), FromUtf8("árie"));
  // The needle matches "GET" after "xx ", so the result is offset 3.
  EXPECT_EQ(FindIgnoringCase("xx GET:1/", "get:1"), 3u);
  EXPECT_EQ(FindIgnoringCase("abc", "abcd"), std::string::npos);
  EXPECT_TRUE(StartsWithIgnoringCase("ENCRYPTED", "encrypted"));
}

// The search finds what a plain walk with the case table finds, for every start position,
// in random texts of a few letters in both cases, Czech letters and other bytes.
TEST(LetterCase, FindAgreesWithAPlainWalk) {
  // Reference search: it compares the needle at every position from `from` on, which is slow but
  // plainly right.
  auto plainFind = [](std::string_view haystack, std::string_view needle, size_t from) -> size_t {
    for (size_t pos = from; pos + needle.size() <= haystack.size(); ++pos) {
      if (EqualsIgnoringCase(haystack.substr(pos, needle.size()), needle)) return pos;
    }
    return std::string_view::npos;
  };
  // The alphabet mixes ASCII letters in both cases, separators, Czech letters in both cases and
  // the bytes 0x00 and 0xFF. The explicit length of 2 keeps the NUL byte, which a plain literal
  // would end at.
  const std::string alphabet = "aAbB:/1" + FromUtf8("řŘšŠ") + std::string("\x00\xff", 2);
  // A fixed seed makes every run test the same texts.
  std::mt19937 random(7);
  auto text = [&](size_t length) {
    std::string out;
    for (size_t i = 0; i < length; ++i) out += alphabet[random() % alphabet.size()];
    return out;
  };
  for (int trial = 0; trial < 3000; ++trial) {
    const std::string haystack = text(random() % 40);
    const std::string needle = text(1 + random() % 3);
    // Start positions run one past the end of the haystack. From the haystack's size the search
    // still runs and finds nothing, since needles have 1 to 3 characters. Beyond the size it must
    // give npos.
    for (size_t from = 0; from <= haystack.size() + 1; ++from) {
      ASSERT_EQ(FindIgnoringCase(haystack, needle, from), from > haystack.size() ? std::string_view::npos : plainFind(haystack, needle, from))
          << haystack << " / " << needle << " from " << from;
    }
  }
  // An empty needle matches at the start position itself.
  EXPECT_EQ(FindIgnoringCase("abc", "", 2), 2u);
}

TEST(DelimitedValues, SeparatorsQuotesAndBlanks) {
  // Values are split at line breaks and commas, and blanks around them are trimmed. Quotes are
  // removed, and a comma inside quotes stays part of the value.
  const auto values = ReadAllValues("1\r\n  \"Yes\"\r\n 35 ,x, \"a,b\" \r\nlast");
  const std::vector<std::string> expected{"1", "Yes", "35", "x", "a,b", "last"};
  EXPECT_EQ(values, expected);
}

TEST(DelimitedValues, NumbersReadTheirLeadingDigits) {
  struct Case {
    const char* text;
    long value;
  };
  // After blanks, only a leading sign and digits count; text without digits, and the empty text,
  // read as 0.
  const Case cases[] = {{" 35 ", 35}, {"-99", -99}, {"abc", 0}, {"12abc", 12}, {"+7", 7}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(PrintedNumber, SignPositionAndTrailingSpace) {
  // A non-negative number gets a leading blank in the place of a minus sign. Every number ends in
  // a space, so numbers printed one after another stay apart.
  EXPECT_EQ(PrintedNumber(35), " 35 ");
  EXPECT_EQ(PrintedNumber(-1), "-1 ");
  EXPECT_EQ(PrintedNumber(12) + PrintedNumber(0), " 12  0 ");
  // SignedNumber keeps the sign place but adds no trailing space.
  EXPECT_EQ(SignedNumber(0), " 0");
}

// Each test gets a folder under the system temp directory, named after the random seed and the
// test's name, so two tests in one run never share a folder.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("orlimond-text-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears a folder left by an earlier run with the same seed and test name.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

using Paths = TempFolder;

TEST_F(Paths, ComponentsMatchWithoutRegardToCase) {
  std::filesystem::create_directories(root_ / "ORLIMOND" / "Data");
  std::ofstream(root_ / "ORLIMOND" / "Data" / "Items.DAT") << "x";
  // Each existing component is matched regardless of letter case and takes the spelling found on
  // disk.
  EXPECT_EQ(ResolvePath(root_, "Orlimond/data/items.dat"), root_ / "ORLIMOND" / "Data" / "Items.DAT");
  // A missing file keeps the given spelling below the folders found.
  EXPECT_EQ(ResolvePath(root_, "Orlimond/data/log.txt"), root_ / "ORLIMOND" / "Data" / "log.txt");
  EXPECT_EQ(ResolvePath(root_, "ORLIMOND/Data/Items.DAT"), root_ / "ORLIMOND" / "Data" / "Items.DAT");
  // A path from the top stays under the root, though it names a file outside.
  ASSERT_TRUE(std::filesystem::exists("/etc/passwd"));
  // A leading slash is read below the root, giving root/etc/passwd. The assert above only makes
  // sure the outside file really exists, so the case means something.
  EXPECT_EQ(ResolvePath(root_, "/etc/passwd"), root_ / "etc" / "passwd");
}

using ReadFile = TempFolder;

// A file is read in blocks: the lines come out as SplitLines makes them from the whole text,
// also when a CR LF, a lone CR or a long line falls across the end of a block.
TEST_F(ReadFile, LinesAsSplitLinesMakesThem) {
  // Puts a CR LF across each power of two from 4096 on (at places at-1 and at), a lone CR at at+5
  // and a lone LF at at+9. The text also ends in a lone CR.
  std::string large(300000, 'a');
  for (size_t at = 4096; at < large.size(); at *= 2) {
    large[at - 1] = '\r';
    large[at] = '\n';
    large[at + 5] = '\r';
    large[at + 9] = '\n';
  }
  large[large.size() - 1] = '\r';
  for (const std::string& content : {std::string("a\r\nb\r\n"), std::string("a\rb"), std::string("\r\n\r\nx"), std::string(),
                                     std::string(70000, 'b'), large}) {
    const auto path = root_ / "lines.dat";
    // Binary mode writes the CRs and LFs exactly as given.
    std::ofstream(path, std::ios::binary) << content;
    EXPECT_EQ(ReadLines(path), SplitLines(content)) << content.size() << " bytes";
  }
  // A missing file gives nullopt rather than an empty list of lines.
  EXPECT_EQ(ReadLines(root_ / "missing.dat"), std::nullopt);
}

using AtomicWrite = TempFolder;

TEST_F(AtomicWrite, ReplacesTheFileWhole) {
  const auto path = root_ / "quicksave.dat";
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  ASSERT_TRUE(WriteFileAtomically(path, "new\r\n"));
  EXPECT_EQ(ReadFileBytes(path), "new\r\n");
  // Only the target is left in the folder, so the temporary is not left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), {}), 1);  // no temporary left
}

TEST_F(AtomicWrite, AFailedWriteLeavesTheOldFile) {
  const auto path = root_ / "quicksave.dat";
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  // The folder does not exist, so this write must fail and return false without touching the file
  // written before.
  EXPECT_FALSE(WriteFileAtomically(root_ / "missing-folder" / "quicksave.dat", "new"));
  EXPECT_EQ(ReadFileBytes(path), "old");
}

// Plants a symbolic link at the name TemporaryFileOf gives for this process. The write must
// neither write through the link nor leave a link at the target.
TEST_F(AtomicWrite, NeverWritesThroughALinkAtItsTemporary) {
  const auto path = root_ / "quicksave.dat";
  const auto outside = root_ / "outside";
  // A link to a file that exists, and one to a file that does not yet.
  for (const bool outsideExists : {true, false}) {
    // In the second round the link points at nothing. create_symlink throws when the name is
    // taken, so that round also needs the first write to have removed the planted link.
    std::filesystem::remove(outside);
    if (outsideExists) {
      ASSERT_TRUE(WriteFileAtomically(outside, "precious"));
    }
    std::filesystem::create_symlink(outside, TemporaryFileOf(path, ::getpid()));
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    // The linked file keeps its content, and a dangling link's target is never created.
    EXPECT_EQ(ReadFileBytes(outside), outsideExists ? std::optional<std::string>("precious") : std::nullopt);
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular);
    EXPECT_EQ(ReadFileBytes(path), "new");
  }
}

// A relative value would put the player's settings under whatever folder the game started in.
TEST(UserFolders, AnXdgVariableCountsOnlyWhenAbsolute) {
  struct Case {
    const char* value;
    const char* home;
    const char* expected;
  };
  // Only a value starting with '/' counts. Relative, empty and unset values fall back to the home
  // folder plus ".config". With no home, or an empty one, the result is an empty path.
  for (const Case& c : {Case{"/cfg", "/home/ed", "/cfg"}, Case{"cfg", "/home/ed", "/home/ed/.config"},
                        Case{"./cfg", "/home/ed", "/home/ed/.config"}, Case{"", "/home/ed", "/home/ed/.config"},
                        Case{nullptr, "/home/ed", "/home/ed/.config"}, Case{"cfg", nullptr, ""}, Case{nullptr, "", ""}}) {
    // An unset value is printed as "(unset)", so a null pointer is never streamed.
    EXPECT_EQ(XdgFolder(c.value, c.home, ".config"), std::filesystem::path(c.expected)) << (c.value ? c.value : "(unset)");
  }
}

}  // namespace
}  // namespace orlimond::text
