/*
 * Wraps a hunspell handle behind a pimpl and converts between UTF-8 and the dictionary's encoding
 * with iconv when that encoding is not UTF-8. FirstRejected splits a translation into words and
 * asks hunspell about each. Stems asks hunspell for one word's stems and decodes them. The
 * constructor opens both converters and the handle, and the destructor closes them.
 */
#include "czech_spelling.h"

#include <hunspell/hunspell.h>
#include <iconv.h>

#include <stdexcept>
#include <vector>

#include "learner_core.h"

namespace orlimond::builder {

struct CzechSpelling::Impl {
  Hunhandle* handle = nullptr;
  // Stays (iconv_t)-1 for a UTF-8 dictionary, and then Encode passes text through unchanged.
  iconv_t toDictionary = reinterpret_cast<iconv_t>(-1);  // when the dictionary is not UTF-8

  std::string Encode(const std::string& utf8) const {
    if (toDictionary == reinterpret_cast<iconv_t>(-1)) return utf8;
    // Leaves room for two output bytes per input byte, plus four.
    std::vector<char> out(utf8.size() * 2 + 4);
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size(), outLeft = out.size();
    char* outPtr = out.data();
    // Resets the conversion state, so an earlier call cannot affect this one.
    iconv(toDictionary, nullptr, nullptr, nullptr, nullptr);
    // Any failure gives an empty string; FirstRejected treats that as a rejected word, and Stems
    // returns no stems.
    if (iconv(toDictionary, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return {};
    return std::string(out.data(), out.size() - outLeft);
  }

  std::string Decode(const std::string& text) const {
    if (fromDictionary == reinterpret_cast<iconv_t>(-1)) return text;
    // Leaves room for four UTF-8 bytes per input byte, plus four.
    std::vector<char> out(text.size() * 4 + 4);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size(), outLeft = out.size();
    char* outPtr = out.data();
    iconv(fromDictionary, nullptr, nullptr, nullptr, nullptr);
    if (iconv(fromDictionary, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return {};
    return std::string(out.data(), out.size() - outLeft);
  }

  iconv_t fromDictionary = reinterpret_cast<iconv_t>(-1);
};

CzechSpelling::CzechSpelling(const std::filesystem::path& affix, const std::filesystem::path& words)
    : impl_(std::make_unique<Impl>()) {
  // Both files must exist before hunspell is asked to load them; the message names the package
  // that provides them.
  if (!std::filesystem::exists(affix) || !std::filesystem::exists(words)) {
    throw std::runtime_error("no Czech spelling dictionary at " + words.string() + " (package hunspell-cs)");
  }
  impl_->handle = Hunspell_create(affix.c_str(), words.c_str());
  if (!impl_->handle) throw std::runtime_error("cannot load " + words.string());
  const std::string encoding = Hunspell_get_dic_encoding(impl_->handle);
  // Only these two spellings skip conversion. If iconv_open fails, it returns (iconv_t)-1, and the
  // text then passes through unconverted.
  if (encoding != "UTF-8" && encoding != "utf-8") {
    impl_->toDictionary = iconv_open(encoding.c_str(), "UTF-8");
    impl_->fromDictionary = iconv_open("UTF-8", encoding.c_str());
  }
}

CzechSpelling::~CzechSpelling() {
  // Only converters that were opened are closed.
  if (impl_->toDictionary != reinterpret_cast<iconv_t>(-1)) iconv_close(impl_->toDictionary);
  if (impl_->fromDictionary != reinterpret_cast<iconv_t>(-1)) iconv_close(impl_->fromDictionary);
  Hunspell_destroy(impl_->handle);
}

std::string CzechSpelling::FirstRejected(const std::string& translation, const std::string& headword) const {
  const std::string ownName = LowerAscii(headword);
  std::string word;
  // The extra pass at i == size reads a space, which flushes the last word.
  for (size_t i = 0; i <= translation.size(); ++i) {
    const unsigned char c = i < translation.size() ? static_cast<unsigned char>(translation[i]) : ' ';
    // Letters: ASCII ones and every byte of a multibyte UTF-8 character.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80 || (c == '-' && !word.empty())) {
      word += static_cast<char>(c);
      continue;
    }
    while (!word.empty() && word.back() == '-') word.pop_back();
    // The headword itself, compared with ASCII case folded, is never checked.
    if (!word.empty() && LowerAscii(word) != ownName) {
      const std::string encoded = impl_->Encode(word);
      if (encoded.empty() || Hunspell_spell(impl_->handle, encoded.c_str()) == 0) return word;
    }
    word.clear();
  }
  return {};
}

std::vector<std::string> CzechSpelling::Stems(const std::string& word) const {
  std::vector<std::string> stems;
  const std::string encoded = impl_->Encode(word);
  if (encoded.empty()) return stems;
  char** list = nullptr;
  // Hunspell allocates the list, which must be freed with Hunspell_free_list. A stem that fails to
  // decode becomes an empty string in the result.
  const int count = Hunspell_stem(impl_->handle, &list, encoded.c_str());
  for (int i = 0; i < count; ++i) stems.push_back(impl_->Decode(list[i]));
  if (list) Hunspell_free_list(impl_->handle, &list, count);
  return stems;
}

}  // namespace orlimond::builder
