#pragma once
// espeak-ng through its library, in this one process: IPA transcriptions and WAV recordings.

#include <string>
#include <string_view>

namespace orlimond::builder {

enum class Accent { British, American };

class Speech {
 public:
  Speech();
  ~Speech();
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  // The IPA of a text, words separated by blanks.
  std::string Ipa(Accent accent, std::string_view text);

  // espeak-ng's own phoneme codes of a text, which Record can speak back.
  std::string PhonemeCodes(Accent accent, std::string_view text);

  // A mono 16-bit WAV file of the text, or of phoneme codes, with the silence around it trimmed.
  std::string Record(Accent accent, std::string_view textOrCodes, bool phonemeCodes);

 private:
  void Use(Accent accent);
  bool accentSet_ = false;
  Accent accent_ = Accent::British;
  int sampleRate_ = 0;
};

}  // namespace orlimond::builder
