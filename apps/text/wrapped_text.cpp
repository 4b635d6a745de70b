#include "wrapped_text.h"

#include <algorithm>
#include <vector>

#include "world/markup.h"
#include "text/code_page.h"

namespace orlimond::apps {
namespace {

constexpr std::string_view kBold = "\x1b[1m";
constexpr std::string_view kPlain = "\x1b[0m";
constexpr std::string_view kUnderline = "\x1b[4m";

// Puts words on lines. A word is made of pieces that may differ in style; words are separated
// by one or more spaces.
class LineFiller {
 public:
  // `firstIndent` starts the first line of a paragraph, `indent` the lines after it.
  LineFiller(const Layout& layout, size_t firstIndent, size_t indent)
      : layout_(layout), firstIndent_(firstIndent), indent_(indent), taken_(layout.startColumn) {}

  void AddText(std::string_view utf8, bool highlight) {
    const std::string shown = ShownText(utf8);
    auto isGap = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
    for (size_t at = 0; at < shown.size();) {
      if (isGap(shown[at])) {
        EndWord();
        ++at;
        continue;
      }
      size_t end = at;
      while (end < shown.size() && !isGap(shown[end])) ++end;
      if (word_.empty() || word_.back().highlight != highlight) word_.push_back({highlight, {}});
      word_.back().text.append(shown, at, end - at);
      at = end;
    }
  }

  // Ends the line under way; with no line under way, adds an empty line.
  void EndLine() {
    EndWord();
    BreakLine();
  }

  void EndParagraph() {
    EndWord();
    if (lineStarted_) EndLine();
    paragraphLine_ = 0;
  }

  std::string Finish() {
    EndWord();
    SetBold(false);
    while (!out_.empty() && out_.back() == '\n') out_.pop_back();
    return std::move(out_);
  }

 private:
  struct Piece {
    bool highlight;
    std::string text;
  };

  void EndWord() {
    if (word_.empty()) return;
    size_t length = 0;
    for (const Piece& piece : word_) length += Columns(piece.text);
    if (lineStarted_ && column_ + 1 + length > layout_.width) {
      BreakLine();
      ++paragraphLine_;
    }
    if (!lineStarted_) {
      const size_t wanted = paragraphLine_ > 0 ? indent_ : firstIndent_;
      // A word that does not fit after the text already on the line starts a line of its own.
      if (taken_ > 0 && taken_ + wanted + length > layout_.width) BreakLine();
      const size_t margin = taken_ + wanted + length <= layout_.width ? wanted : 0;
      out_.append(margin, ' ');
      column_ = taken_ + margin;
      lineStarted_ = true;
    } else {
      out_ += ' ';
      ++column_;
    }
    for (const Piece& piece : word_) {
      SetBold(piece.highlight);
      out_ += piece.text;
    }
    column_ += length;
    word_.clear();
  }

  // Every line ends in the plain style, so that nothing after it turns bold.
  void BreakLine() {
    SetBold(false);
    out_ += '\n';
    column_ = 0;
    taken_ = 0;
    lineStarted_ = false;
  }

  void SetBold(bool bold) {
    if (!layout_.styled || bold == bold_) return;
    out_ += bold ? kBold : kPlain;
    bold_ = bold;
  }

  const Layout& layout_;
  size_t firstIndent_;
  size_t indent_;
  size_t taken_;  // columns of the line under way taken before the first word
  std::string out_;
  std::vector<Piece> word_;
  size_t column_ = 0;
  size_t paragraphLine_ = 0;
  bool lineStarted_ = false;
  bool bold_ = false;
};

size_t LeadingIndent(std::string_view line) {
  const size_t text = line.find_first_not_of(' ');
  if (text == std::string_view::npos) return 0;
  return line.substr(text, 2) == "- " ? text + 2 : text;
}

}  // namespace

size_t Columns(std::string_view utf8) {
  size_t columns = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if ((byte & 0xC0) == 0x80) continue;
    // U+0300 to U+036F, the combining diacritical marks, are CC 80 to CD AF.
    const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
    if (byte == 0xCC || (byte == 0xCD && next <= 0xAF)) continue;
    ++columns;
  }
  return columns;
}

std::string WrapMarkup(std::string_view markup, const Layout& layout, bool removeCues, size_t indent) {
  return WrapUtf8Markup(text::ToUtf8(markup), layout, removeCues, indent);
}

std::string WrapUtf8Markup(std::string_view markup, const Layout& layout, bool removeCues, size_t indent) {
  LineFiller filler(layout, 0, indent);
  bool paragraphStart = true;
  bool onlySpaces = false;  // the paragraph so far holds only spaces
  for (const auto& run : world::RenderMarkup(markup, removeCues)) {
    if (run.style == world::TextStyle::ParagraphEnd) {
      // A paragraph of spaces alone is an empty line.
      if (onlySpaces) filler.EndLine();
      if (!paragraphStart) filler.EndParagraph();
      paragraphStart = true;
      onlySpaces = false;
      continue;
    }
    const bool blank = run.text.find_first_not_of(' ') == std::string::npos;
    onlySpaces = blank && (paragraphStart || onlySpaces);
    filler.AddText(run.text, run.style == world::TextStyle::Highlight);
    paragraphStart = false;
  }
  return filler.Finish();
}

std::string WrapPlain(std::string_view utf8, const Layout& layout) {
  std::string out;
  Layout lineLayout = layout;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view line = utf8.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out += WrapParagraph(line, lineLayout, LeadingIndent(line));
    out += '\n';
    lineLayout.startColumn = 0;
    start = end + 1;
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::string WrapParagraph(std::string_view utf8, const Layout& layout, size_t indent) {
  const size_t lead = std::min(utf8.find_first_not_of(' '), utf8.size());
  LineFiller filler(layout, lead, indent);
  filler.AddText(utf8.substr(lead), false);
  return filler.Finish();
}

std::string Bold(std::string_view utf8, const Layout& layout) {
  if (!layout.styled) return std::string(utf8);
  return std::string(kBold) + std::string(utf8) + std::string(kPlain);
}

std::string Underlined(std::string_view utf8, const Layout& layout) {
  if (!layout.styled) return std::string(utf8);
  return std::string(kUnderline) + std::string(utf8) + std::string(kPlain);
}

}  // namespace orlimond::apps
