/*
 * Draws the review progress panel: SetProgress stores a review::Progress and asks for a repaint,
 * and paintEvent draws a rounded panel, the five figures that Rows writes down the left side, and
 * one bar per day inside the area BarArea keeps on the right. BarRect is where each bar's place is
 * worked out, both for painting and for callers that ask for it. The widget lets mouse events
 * through to whatever lies under it.
 */
#include "widgets/progress_chart.h"

#include <algorithm>

#include <QPainter>

#include "widgets/look.h"

namespace orlimond::desktop {
namespace {

constexpr int kMargin = 10;
constexpr int kFiguresWidth = 196;
constexpr QColor kPanel{0x13, 0x1D, 0x30};
constexpr int kRowHeight = 24;
constexpr int kTitleHeight = 20;
constexpr int kDayLabelHeight = 16;
constexpr QColor kBar{0x7B, 0xE1, 0xF7};
constexpr QColor kTodayBar{0xF2, 0xDC, 0x9B};
constexpr QColor kAxis{0x6E, 0x84, 0xA8};

QString DayLabel(review::Day day) {
  const QString date = QString::fromStdString(review::DayText(day));  // YYYY-MM-DD
  // Day and month are read from the YYYY-MM-DD text, and toInt drops their leading zeros; month 03
  // and day 07 give "7.3.".
  return QStringLiteral("%1.%2.").arg(date.mid(8, 2).toInt()).arg(date.mid(5, 2).toInt());
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void ProgressChart::SetProgress(review::Progress progress) {
  progress_ = std::move(progress);
  update();
}

QStringList ProgressChart::Rows() const {
  return {QStringLiteral("Words met in the story\t%1").arg(progress_.wordsMet),
          QStringLiteral("Looked up\t%1").arg(progress_.lookedUp),
          QStringLiteral("In review\t%1").arg(progress_.inReview),
          QStringLiteral("Known (both ways)\t%1").arg(progress_.known),
          QStringLiteral("Due today\t%1").arg(progress_.dueToday)};
}

QRect ProgressChart::BarArea() const {
  // The figures column, a 20-pixel gap, the title plus 14 pixels and the day labels are all kept
  // out of the bar area; a 600 × 200 panel gives the rectangle from (226, 44) that is 364 wide and
  // 130 high.
  const QRect inside = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
  return QRect(inside.left() + kFiguresWidth + 20, inside.top() + kTitleHeight + 14, inside.width() - kFiguresWidth - 20,
               inside.height() - kTitleHeight - 14 - kDayLabelHeight);
}

int ProgressChart::MostReviews() const {
  int most = 0;
  for (const auto& [day, count] : progress_.reviewsPerDay) most = std::max(most, count);
  return most;
}

QRect ProgressChart::BarRect(size_t day) const {
  const int days = static_cast<int>(progress_.reviewsPerDay.size());
  const int most = MostReviews();
  // An empty rectangle comes back for a day past the end, for a chart with no reviews at all, and
  // for a day without reviews, so the divisions below never see zero.
  if (day >= progress_.reviewsPerDay.size() || most == 0 || progress_.reviewsPerDay[day].second == 0) return {};
  const QRect area = BarArea();
  // Integer division: 364 pixels over 30 days gives 12-pixel slots, and the 4 pixels left over
  // stay blank at the right.
  const int slot = area.width() / days;
  // Heights are proportional to the busiest day but at least one pixel; with 130 pixels, a busiest
  // day of 20 and a count of 3, the bar is 19 high.
  const int height = std::max(1, area.height() * progress_.reviewsPerDay[day].second / most);
  // QRect's bottom is inclusive, so a top of bottom − height + 1 ends each bar exactly on the
  // area's last row; the 1-pixel inset on each side leaves gaps between neighbours.
  return QRect(area.left() + slot * static_cast<int>(day) + 1, area.bottom() - height + 1, slot - 2, height);
}

void ProgressChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The panel covers the card's frames of the window's picture.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(kAxis);
  painter.setBrush(kPanel);
  // The half-pixel inset puts the antialiased one-pixel outline on whole pixels inside the widget.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  // Antialiasing is switched off again so the text and bars are drawn on whole pixels.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(ArialFont(9, true));
  const QStringList rows = Rows();
  for (int i = 0; i < rows.size(); ++i) {
    // Each row is split back into its label and its count at the tab that Rows put in.
    const QStringList parts = rows[i].split(QLatin1Char('\t'));
    const QRect row(kMargin, kMargin + i * kRowHeight, kFiguresWidth, kRowHeight);
    painter.setPen(colour::kNormalText);
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, parts[0]);
    painter.setPen(colour::kHighlightText);
    painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, parts[1]);
  }

  const QRect area = BarArea();
  painter.setPen(colour::kNormalText);
  painter.drawText(QRect(area.left(), kMargin, area.width(), kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Reviews, last %1 days").arg(progress_.reviewsPerDay.size()));
  painter.setPen(kAxis);
  // The axis runs one pixel below the bar area, so the bars stand on it rather than covering it.
  painter.drawLine(area.bottomLeft() + QPoint(0, 1), area.bottomRight() + QPoint(0, 1));
  // With no days, only the title and the axis are drawn, and the day labels below are never
  // reached, since front() needs at least one day.
  if (progress_.reviewsPerDay.empty()) return;
  const int most = MostReviews();
  painter.setFont(ArialFont(7.5, true));
  for (size_t day = 0; day < progress_.reviewsPerDay.size(); ++day) {
    const QRect bar = BarRect(day);
    if (bar.isEmpty()) continue;
    // The last entry of the list is today, whose bar takes its own colour.
    const bool today = day + 1 == progress_.reviewsPerDay.size();
    painter.fillRect(bar, today ? kTodayBar : kBar);
    // A number is written only over the busiest days and over today, so the labels do not crowd
    // over narrow bars.
    if (progress_.reviewsPerDay[day].second == most || today) {
      painter.setPen(colour::kHighlightText);
      painter.drawText(QRect(bar.left() - 8, bar.top() - 14, bar.width() + 16, 13), Qt::AlignCenter,
                       QString::number(progress_.reviewsPerDay[day].second));
    }
  }
  painter.setPen(colour::kNormalText);
  const QRect labels(area.left(), area.bottom() + 3, area.width(), kDayLabelHeight - 3);
  // Only the two ends of the axis are labelled: the oldest day's date on the left and "today" on
  // the right.
  painter.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter, DayLabel(progress_.reviewsPerDay.front().first));
  painter.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("today"));
}

}  // namespace orlimond::desktop
