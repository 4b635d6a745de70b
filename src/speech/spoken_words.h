#pragma once
// Words without a recording, spoken by espeak-ng and kept as WAV files in a small cache, so that
// a word asked for again is heard at once.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "speech/speech.h"

namespace orlimond::speech {

// The most files the cache keeps; the least recently made go first.
inline constexpr std::size_t kSpokenWordsKept = 300;

// The samples of mono 16-bit PCM WAV bytes (as WavFile and the dictionary's recordings are), or
// nothing for any other content.
std::optional<Pcm> ParseWav(std::string_view bytes);

// The cached WAV file of a code-page word (letters, apostrophes, hyphens and blanks) in the
// cache folder `folder`, spoken and written first when missing. Nothing when the word is no such
// word, speech is not available or the file cannot be written.
std::optional<std::filesystem::path> SpokenWordFile(const std::filesystem::path& folder, std::string_view codePageWord);

}  // namespace orlimond::speech
