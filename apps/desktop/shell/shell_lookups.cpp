// Looking words up, hearing them and reading aloud, wherever the game shows text.

#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTextEdit>

#include "dictionary/lookup.h"
#include "dictionary/phrase_lookup.h"
#include "dictionary/story_lookup.h"
#include "dictionary/word_media.h"
#include "speech/spoken_words.h"
#include "text/paths.h"
#include "windows/dictionary_window.h"
#include "shell/shell.h"
#include "words/text_lookup.h"

namespace orlimond::desktop {

namespace {

// Apostrophes count as letters, so a word such as "don't" stays one word when phrases are matched.
bool IsPhraseLetter(QChar c) { return c.isLetter() || c == QLatin1Char('\''); }

// The words of a line as game text, and the index of the one at `position` (-1 when none).
std::pair<std::vector<std::string>, int> WordsOfLine(const QString& line, int position) {
  std::vector<std::string> words;
  int index = -1;
  for (int i = 0; i < line.size();) {
    if (!IsPhraseLetter(line[i])) {
      ++i;
      continue;
    }
    const int start = i;
    while (i < line.size() && IsPhraseLetter(line[i])) ++i;
    // The position may fall on the word or just after its last letter; in "go north", positions 0
    // to 2 give index 0, and positions 3 to 8 give index 1.
    if (position >= start && position <= i) index = static_cast<int>(words.size());
    // Words are kept in the game's code page, the form in which dictionary::PhraseAt receives
    // them.
    words.push_back(ToGameText(line.mid(start, i - start)));
  }
  return {std::move(words), index};
}

}  // namespace

void Shell::AttachLookups(TextLookup* lookup) {
  lookup->SetPhraseFinder([this](const QString& line, int position) {
    const auto [words, index] = WordsOfLine(line, position);
    // A position that falls on no word gives an empty string.
    if (index < 0) return QString();
    return FromGameText(dictionary::PhraseAt(store_->root(), words, static_cast<size_t>(index)));
  });
  connect(lookup, &TextLookup::wordDoubleClicked, this, [this](const QString& word, const QString& line) {
    // With Verbant's setting the double-click's selection has gone to Verbant already.
    if (!externalDictionary_.IsSet()) OpenDictionaryOn(word, line);
  });
  // The external program gets the word alone, while the built-in dictionary also gets the line, so
  // that its story search can run.
  connect(lookup, &TextLookup::lookUpWord, this, [this](const QString& word, const QString& line) {
    if (externalDictionary_.IsSet()) {
      LookUpExternally(word);
    } else {
      OpenDictionaryOn(word, line);
    }
  });
  // Hearing, reading aloud and the pace switch go straight to the Shell's own methods.
  connect(lookup, &TextLookup::hearWord, this, &Shell::HearWord);
  connect(lookup, &TextLookup::readAloud, this, &Shell::ReadAloud);
  connect(lookup, &TextLookup::readAloudKey, this, &Shell::ReadAloudKey);
  connect(lookup, &TextLookup::switchPace, this, &Shell::SwitchPace);
  connect(lookup, &TextLookup::menuShown, this, [this](QMenu* menu) {
    // The entry is added each time a menu is shown, so its check mark always follows the current
    // pace.
    QAction* slow = menu->addAction(QStringLiteral("Read slowly\tShift+F2"), this, &Shell::SwitchPace);
    slow->setObjectName(QStringLiteral("actReadSlowly"));
    slow->setCheckable(true);
    slow->setChecked(pace_ == speech::Pace::Slow);
  });
}

void Shell::OpenDictionaryOn(const QString& word, const std::optional<QString>& line) {
  OpenDictionary();
  auto* window = qobject_cast<DictionaryWindow*>(dialog_.data());
  // When OpenDictionary leaves no dictionary window in front, nothing more is set up.
  if (!window) return;
  // Closed, it leaves the player where the word was asked for: at the command box.
  connect(window, &DictionaryWindow::closeChosen, this, [this] {
    // Focus goes back to the command box only when the game screen is the one lblOpWin names and
    // it is enabled; otherwise it is left where it falls.
    if (game_ && ScreenOfOpWin() == game_ && game_->isEnabled()) {
      if (auto* command = game_->findChild<QLineEdit*>(QStringLiteral("txtEnterCommand"))) command->setFocus();
    }
  });
  // English and the word are put into the window's controls before either search runs.
  window->findChild<QRadioButton*>(QStringLiteral("optEn"))->setChecked(true);
  window->findChild<QLineEdit*>(QStringLiteral("text1"))->setText(word);
  if (line) {
    // A word of the game's text: the sense of its sentence there.
    window->RunStorySearch(dictionary::SentenceWith(ToGameText(*line), ToGameText(word)));
  } else {
    window->RunSearch();
  }
}

void Shell::DictionaryChosen() {
  if (externalDictionary_.IsSet()) {
    // With nothing selected, the external program is sent the word "Orlimond".
    LookUpExternally(QStringLiteral("Orlimond"));
  } else {
    OpenDictionary();
  }
}

void Shell::HearWord(const QString& word) {
  // The recording of the word's first entry, as the dictionary window would play it.
  dictionary::DictionaryLookup lookup(store_->root());
  // The word is lower-cased, converted to the code page and normalised, the same way the
  // dictionary's English search takes it.
  const std::string text = dictionary::NormaliseEnglishText(ToGameText(word.toLower()));
  lookup.LookUpEnglish(text);
  const dictionary::DictionaryEntry& entry = lookup.history().entries[1];
  // The recorded name from the sound field is used, and the headword names the sound when that
  // field is empty.
  const std::string recorded = dictionary::SplitSoundField(entry.soundField).recordedName;
  const std::string sound = dictionary::ResolveWordSound(store_->root(), recorded.empty() ? entry.headword : recorded);
  // When a sound file is found, speech is stopped first so the two do not overlap; otherwise the
  // word is spoken, as written and not lower-cased.
  if (const auto file = sound.empty() ? std::nullopt : dictionary::WordSoundPath(store_->root(), sound)) {
    reader_.Stop();
    wordSound_->Play(*file);
    return;
  }
  SpeakWord(ToGameText(word));
}

void Shell::SpeakWord(const std::string& codePageWord) {
  // A spoken word kept earlier in the spoken-words folder is played like a recording; without one,
  // the reader speaks the word at the current pace.
  const auto cached = speech::SpokenWordFile(text::ResolvePath(store_->root(), dictionary::kSpokenWordsFolder), codePageWord);
  if (cached) {
    reader_.Stop();
    wordSound_->Play(*cached);
  } else {
    reader_.Read(codePageWord, pace_);
  }
}

void Shell::ReadAloud(const QString& text) { reader_.Read(ToGameText(text), pace_); }

void Shell::ReadAloudKey() {
  QWidget* screen = ScreenOfOpWin();
  std::string text;
  // The game screen with a game loaded reads what readChoice_ picks from the game state, a text
  // screen reads all of its text area, and any other screen leaves the text empty.
  if (screen && screen == game_ && game_->hasGame()) {
    text = readChoice_.Next(game_->game().state());
  } else if (auto* textScreen = qobject_cast<TextScreen*>(screen)) {
    text = ToGameText(textScreen->textArea()->toPlainText());
  }
  reader_.StopOrRead(text, pace_);
}

void Shell::SwitchPace() {
  pace_ = pace_ == speech::Pace::Slow ? speech::Pace::Normal : speech::Pace::Slow;
  // A failed save only brings a warning; the new pace still holds for this run.
  if (!speech::SavePace(pace_)) qWarning("The reading pace could not be remembered.");
}

}  // namespace orlimond::desktop
