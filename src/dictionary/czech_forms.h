#pragma once
// The dictionary forms of Czech words as a learner types them: "kávu" is a form of "káva", "psovi"
// of "pes", and "dum" is "dům" typed without its accents. The data's CzeForms files hold the forms.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orlimond::dictionary {

// Czech and Czech without its accents are the same word here: "klic" is "klíč".
std::string WithoutAccents(std::string_view codePageText);

// One letter without its accent: "č" is "c"; every other character is itself.
char WithoutAccent(char codePageLetter);

// The accented Czech letters that stand on `plain` ("e": é, ě), in the order of the alphabet.
std::vector<char> AccentedLettersOn(char plain);

// The dictionary forms (code page) of a typed Czech word, in the data's order. A word typed with
// accents is matched with them where the data has that spelling; without accents it matches
// every spelling. Empty when the data has no such form or no forms files.
std::vector<std::string> CzechDictionaryForms(const std::filesystem::path& root, std::string_view codePageWord);

// The forms file a lookup of `codePageWord` reads, relative to the root.
std::string CzechFormsFile(std::string_view codePageWord);

}  // namespace orlimond::dictionary
