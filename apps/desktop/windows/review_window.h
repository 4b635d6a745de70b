#pragma once
// The review window frmReview: the looked-up words' cards due today, one at a time. Space
// turns an English card; a Czech card is answered by typing the English and Enter. Keys 1 to
// 4 (or the buttons, each with the card's next interval) grade Again, Hard, Good or Easy, and
// the grade is written to the review list at once. Tab shows the learner's progress in place
// of the card, as the window does once nothing is due.

#include <array>
#include <optional>

#include "review/review_session.h"
#include "windows/dialog_window.h"

class QLineEdit;

namespace orlimond::desktop {

class ProgressChart;
class WordSoundPlayer;

class ReviewWindow : public DialogWindow {
  Q_OBJECT

 public:
  // `sound` plays the cards' recordings; none keeps the window silent.
  ReviewWindow(QWidget* parent, const ControlStore& store, WordSoundPlayer* sound);

  const review::ReviewSession& session() const { return session_; }
  bool turned() const { return turned_; }
  bool progressShown() const { return progressShown_; }
  void Turn();
  // Grades the shown card once it is turned; false before.
  bool GradeCard(review::Grade grade);

 signals:
  void closed();
  // A grade that could not be written.
  void problem(const QString& message);

 protected:
  // Space turns, 1 to 4 grade, Tab shows the progress or the card again, Esc closes; Enter
  // grades Good on a turned card.
  bool WindowKey(int key) override;

 private:
  void ConnectParts();
  void ShowCard();
  void ShowDone();
  void ShowProgress(bool shown);
  void ShowPicture(const std::string& pictureName);
  void PlayRecording(const std::string& recording);
  void CheckTypedAnswer();

  const ControlStore& store_;
  WordSoundPlayer* sound_;
  review::ReviewSession session_;
  bool turned_ = false;
  bool progressShown_ = false;
  ProgressChart* chart_;
  ClickableLabel* progressLink_;
  QLabel* counter_;
  QLabel* front_;
  QLabel* sentence_;
  QLineEdit* answer_;
  QLabel* back_;
  QLabel* picture_;
  QLabel* hint_;
  ClickableLabel* hear_;
  std::array<ClickableLabel*, 4> grades_{};
  std::array<size_t, 4> gradeFrames_{};
};

}  // namespace orlimond::desktop
