#pragma once
// The dictionary window frmDictionary: English and Czech-English lookups shown one entry at a
// time with translation, definition, transcription, recording and picture; paging through the
// recent lookups; collecting entries into the Lexora lesson, written when the window closes.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QPixmap>
#include <QPlainTextEdit>

#include "dictionary/lesson.h"
#include "dictionary/lookup.h"
#include "widgets/widgets.h"
#include "words/word_sound.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace orlimond::desktop {

class ControlStore;

// txtDef: an editable definition whose double-clicked word is handed on.
class DefinitionBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit DefinitionBox(QWidget* parent);

 signals:
  void wordChosen(const QString& word);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class DictionaryWindow : public Screen {
  Q_OBJECT

 public:
  static constexpr QSize kSize{357, 453};

  DictionaryWindow(QWidget* parent, ControlStore& store, std::unique_ptr<WordSoundPlayer> player = NewWordSoundPlayer());
  ~DictionaryWindow() override;

  // What the window keeps of the entry on display, out of sight (code page).
  struct KeptTexts {
    std::string grammarNote;    // lblGrm
    std::string transcription;  // lblTsc, in glyph notation once drawn
    std::string soundFile;      // lblSnd, a file of the sound bank
    std::string pictureFile;    // lblPic
  };

  const dictionary::LookupHistory& history() const { return lookup_.history(); }
  const dictionary::LessonList& lesson() const { return lesson_; }
  const KeptTexts& kept() const { return kept_; }

  // Search: the entry box's text in the language chosen.
  void RunSearch();
  // Search for a word of the game's text standing in `sentence`: the game's sense first.
  void RunStorySearch(const std::string& sentence);

 signals:
  // The close spot or Esc: the shell re-enables the window that opened this one and closes it.
  void closeChosen();
  // An English headword without a recording, to be spoken by the speech module.
  void speakWord(const QString& word);

 protected:
  // Searches for a text left in the entry box; shows the Lexora notice when Lexora is missing.
  void Activated() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  void ConnectParts();
  void LoadGlyphImages();
  bool English() const;
  // The header names the direction of the look-ups.
  void ShowDirection();
  bool SearchCzechInstead(const std::string& typed);
  void MarkCurrentMatch(int k);

  // The headword, translation and definition of the current entry, what both layouts show.
  const dictionary::DictionaryEntry& ShowEntryTexts();
  void ShowEnglishEntry();
  void ShowCzechEntry();
  void ShowNoMatch(bool english);
  void KeepForReview(const std::string& typed);
  void PageOlder();
  void PageNewer();
  void ChooseMatch(int k);
  void ShowPageButtons();
  void ShowFirstButtons(int matchCount);
  void ShowMatchButton(int n);

  // Finds the recording of the name (the headword when empty); shows the icon and plays it. An
  // English headword without one is spoken instead.
  void FindSound(const std::string& recordedName, const std::string& headword, QWidget* icon);
  void PlayWordSound(const std::string& file);
  void SpeakWord();
  void PlayPendingSound();
  void Replay();
  void DrawTranscription(const std::string& stored);
  bool ShowWordPicture(const std::string& pictureFile);
  void PlacePicture();
  void SetPictureShown(bool shown);
  void UpdateAddToLesson(dictionary::EntryLayout layout);
  void AddToLesson();
  void ClearSelection();
  // UnloadDictionary: the lesson file, when something was added.
  void Unload();

  ControlStore& store_;
  std::unique_ptr<WordSoundPlayer> player_;
  dictionary::DictionaryLookup lookup_;
  std::optional<std::string> storySentence_;  // set for the one search RunStorySearch runs
  dictionary::LessonList lesson_;
  KeptTexts kept_;
  std::filesystem::path pendingSound_;
  std::string pendingSpoken_;  // the headword to speak when the delay ends, without a recording
  std::string spokenWord_;     // the current entry's headword when it has no recording
  bool unloaded_ = false;
  bool pictureReady_ = false;
  QPixmap loadedPicture_;
  std::map<std::string, QPixmap, std::less<>> glyphs_;

  QLabel* direction_ = nullptr;
  QLabel* otherDirection_ = nullptr;
  QRadioButton* englishOption_ = nullptr;
  QRadioButton* czechOption_ = nullptr;
  QLineEdit* searchBox_ = nullptr;
  QPushButton* searchButton_ = nullptr;
  QLabel* headword_ = nullptr;
  QLabel* translation_ = nullptr;
  ClickableLabel* translationCover_ = nullptr;
  QWidget* transcriptionStrip_ = nullptr;
  std::array<QLabel*, 20> glyphSlots_{};
  ClickableLabel* englishSoundIcon_ = nullptr;
  ClickableLabel* czechSoundIcon_ = nullptr;
  std::array<QPushButton*, 9> matchButtons_{};
  DefinitionBox* definition_ = nullptr;
  QWidget* pictureFrame_ = nullptr;
  QLabel* wordPicture_ = nullptr;
  QWidget* lexoraNotice_ = nullptr;
  QFrame* installPrompt_ = nullptr;
  QPushButton* addToLesson_ = nullptr;
  QPushButton* olderPage_ = nullptr;
  QPushButton* newerPage_ = nullptr;
  QTimer* selectionTimer_ = nullptr;
  QTimer* soundTimer_ = nullptr;
  QTimer* pictureTimer_ = nullptr;
};

}  // namespace orlimond::desktop
