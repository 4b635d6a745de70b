/*
 * Converts case and compares and searches without regard to case over code-page bytes, one byte at
 * a time through detail::kLowerCase and kUpperCase. FindIgnoringCase compares through the
 * lower-case table. To find candidate starts quickly, it uses a partner table built at compile
 * time from kLowerCase. Each byte's partner is the other byte that folds with it, so memchr can
 * scan for both forms of the needle's first byte.
 */
#include "text/letter_case.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace orlimond::text {
namespace {

using detail::CaseTable;

// For every byte, the one other byte of the same letter in the other case, the byte itself
// when it has none, or -1 when more than two bytes fold together.
using Partners = std::array<int, 256>;

const Partners& PartnerTable() {
  static constexpr Partners partners = [] {
    const CaseTable& lower = detail::kLowerCase;
    // Only the first three members are stored; counts keeps counting, so more than two is still
    // detected.
    std::array<std::array<int, 3>, 256> members{};  // bytes folding to each lower-case byte
    std::array<int, 256> counts{};
    for (unsigned value = 0; value < 256; ++value) {
      const auto folded = static_cast<unsigned char>(lower[value]);
      if (counts[folded] < 3) members[folded][static_cast<size_t>(counts[folded])] = static_cast<int>(value);
      // Each byte folds to something, so every folded byte has a count of at least 1.
      ++counts[folded];
    }
    Partners table{};
    for (unsigned value = 0; value < 256; ++value) {
      const auto folded = static_cast<unsigned char>(lower[value]);
      table[value] = static_cast<int>(value);
      // When exactly two bytes x and y fold together, x's partner is y and y's is x; a byte alone
      // keeps itself.
      if (counts[folded] == 2) {
        table[value] = members[folded][0] == static_cast<int>(value) ? members[folded][1] : members[folded][0];
      } else if (counts[folded] > 2) {
        // With more than two, -1 makes FindIgnoringCase fall back to a plain scan.
        table[value] = -1;
      }
    }
    return table;
  }();
  return partners;
}

}  // namespace

std::string ToLower(std::string_view s) {
  std::string out(s);
  const CaseTable& table = detail::kLowerCase;
  // Maps byte for byte, so the length is unchanged.
  for (char& c : out) c = table[static_cast<unsigned char>(c)];
  return out;
}

std::string ToUpper(std::string_view s) {
  std::string out(s);
  const CaseTable& table = detail::kUpperCase;
  for (char& c : out) c = table[static_cast<unsigned char>(c)];
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Byte-for-byte folding keeps lengths, so texts of different sizes never match.
  if (a.size() != b.size()) return false;
  const CaseTable& table = detail::kLowerCase;
  for (size_t i = 0; i < a.size(); ++i) {
    if (table[static_cast<unsigned char>(a[i])] != table[static_cast<unsigned char>(b[i])]) return false;
  }
  return true;
}

bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsIgnoringCase(s.substr(0, prefix.size()), prefix);
}

size_t FindIgnoringCase(std::string_view haystack, std::string_view needle, size_t from) {
  // A `from` past the end gives npos; `from` equal to the size with an empty needle returns the
  // size.
  if (from > haystack.size()) return std::string_view::npos;
  if (needle.empty()) return from;
  if (needle.size() > haystack.size() - from) return std::string_view::npos;
  const CaseTable& lower = detail::kLowerCase;
  const Partners& partners = PartnerTable();
  const unsigned char first = static_cast<unsigned char>(needle[0]);
  const char* const base = haystack.data();
  // A haystack of 10 bytes and a needle of 3 give starts 0 to 7, so end is 8.
  const size_t end = haystack.size() - needle.size() + 1;  // the last start position, plus one
  auto restMatches = [&](size_t pos) {
    for (size_t i = 1; i < needle.size(); ++i) {
      if (lower[static_cast<unsigned char>(base[pos + i])] != lower[static_cast<unsigned char>(needle[i])]) return false;
    }
    return true;
  };
  // The next position at or after `pos` holding c, or `end`.
  auto next = [&](size_t pos, char c) {
    if (pos >= end) return end;
    // Scans only possible start positions; restMatches compares the remaining bytes.
    const void* found = std::memchr(base + pos, c, end - pos);
    return found == nullptr ? end : static_cast<size_t>(static_cast<const char*>(found) - base);
  };
  // The first byte folds with more than one other byte, so each position is compared through the
  // table.
  if (partners[first] < 0) {
    for (size_t pos = from; pos < end; ++pos) {
      if (lower[static_cast<unsigned char>(base[pos])] == lower[first] && restMatches(pos)) return pos;
    }
    return std::string_view::npos;
  }
  // The first character is one of at most two bytes; each is found with memchr.
  const char one = static_cast<char>(first);
  const char other = static_cast<char>(partners[first]);
  size_t atOne = next(from, one);
  // A byte with no other case form has itself as partner, so only one scan runs.
  size_t atOther = other == one ? end : next(from, other);
  while (atOne < end || atOther < end) {
    // The earlier candidate is tried first, so the first match is returned; after a miss, the scan
    // that found it moves past pos.
    const size_t pos = std::min(atOne, atOther);
    if (restMatches(pos)) return pos;
    if (pos == atOne) atOne = next(pos + 1, one);
    if (pos == atOther) atOther = next(pos + 1, other);
  }
  return std::string_view::npos;
}

bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle) {
  return FindIgnoringCase(haystack, needle) != std::string_view::npos;
}

}  // namespace orlimond::text
