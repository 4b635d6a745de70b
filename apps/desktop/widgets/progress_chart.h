#pragma once
// The learner's progress drawn in one panel: the counts of words met, looked up, in review,
// known and due on the left, and the reviews of the last days as bars on the right.

#include <QStringList>
#include <QWidget>

#include "review/progress.h"

namespace orlimond::desktop {

class ProgressChart : public QWidget {
  Q_OBJECT

 public:
  explicit ProgressChart(QWidget* parent);

  void SetProgress(review::Progress progress);
  const review::Progress& progress() const { return progress_; }

  // The figures as the panel writes them, "label<TAB>count".
  QStringList Rows() const;
  // Where the bar of the day (0: the oldest shown) stands; empty for a day without reviews.
  QRect BarRect(size_t day) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect BarArea() const;
  int MostReviews() const;

  review::Progress progress_;
};

}  // namespace orlimond::desktop
