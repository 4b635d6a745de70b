// Times the desktop game on the shipped story: from the Enter key in the command box to the
// game screen painted again, per kind of turn. A measuring tool, not a test: it prints the
// median and the worst of each kind.
//   QT_QPA_PLATFORM=offscreen build/desktop_turn_timing [turns per kind]

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "desktop_fixture.h"

namespace {

// Counts the widgets painted.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
  int paints = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int turns = argc > 1 ? std::max(2, std::atoi(argv[1])) : 100;
  orlimond::testing::GameFolder folder;
  orlimond::testing::CopyGameFolder(folder, ORLIMOND_GAME);
  // No tip of the day, which would take the keys.
  folder.Write("Orlimond/data/ini.dat", {" 1 ", "No", " 0 ", " 0 ", " 0 "});
  orlimond::desktop::Shell shell({folder.root(), true, {}});
  shell.StartWithoutSplash();
  if (!QTest::qWaitForWindowExposed(shell.mainWindow())) return 1;
  shell.TitleNewGame();
  shell.StoryStartGame();
  if (!shell.game()) return 1;
  auto* command = shell.game()->findChild<QLineEdit*>(QStringLiteral("txtEnterCommand"));
  auto enter = [&](const char* line) {
    command->setText(QString::fromLatin1(line));
    QTest::keyClick(command, Qt::Key_Return);
  };
  for (const char* line : {"read letter", "n", "n", "n"}) enter(line);
  QApplication::processEvents();
  PaintCounter counter;
  app.installEventFilter(&counter);

  struct Kind {
    const char* name;
    std::vector<const char*> lines;
  };
  const std::vector<Kind> kinds{{"walk", {"s", "n"}},
                                {"look", {"look"}},
                                {"take/drop", {"drop letter", "take letter"}},
                                {"take all/drop all", {"drop all", "take all"}},
                                {"three sentences", {"drop letter and take letter and look"}}};
  for (const Kind& kind : kinds) {
    std::vector<double> turnTimes, paintedTimes, paints;
    for (int i = 0; i < turns; ++i) {
      QElapsedTimer timer;
      timer.start();
      enter(kind.lines[static_cast<size_t>(i) % kind.lines.size()]);
      if (!shell.game()->isEnabled()) {
        std::printf("a window opened after \"%s\"; measuring stops\n", kind.lines[static_cast<size_t>(i) % kind.lines.size()]);
        return 1;
      }
      const double turn = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      counter.paints = 0;
      QApplication::processEvents();  // paints what the turn changed
      paints.push_back(counter.paints);
      turnTimes.push_back(turn);
      paintedTimes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%-18s Enter to painted: median %.2f ms, worst %.2f ms (the key and the turn: median %.2f ms; "
                "%.0f widgets painted)\n",
                kind.name, Median(paintedTimes), *std::max_element(paintedTimes.begin(), paintedTimes.end()),
                Median(turnTimes), Median(paints));
  }
  return 0;
}
