#include "desktop_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace orlimond::testing {

DesktopFixture::DesktopFixture() {
  std::filesystem::copy(ORLIMOND_FIXTURE "/Orlimond", folder_.Path("Orlimond"),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  shell_ = std::make_unique<desktop::Shell>(desktop::Shell::Options{folder_.root(), true});
  shell_->reportFatal = [this](const QString& message) { fatal = message; };
  shell_->reportProblem = [this](const QString& message) { fatal = message; };
  QObject::connect(shell_.get(), &desktop::Shell::programEnded, [this](int code) { ended = code; });
}

void DesktopFixture::StartAtTitle() {
  shell_->StartWithoutSplash();
  QVERIFY(QTest::qWaitForWindowExposed(shell_->mainWindow()));
  QTRY_COMPARE(shell_->title()->animationTick(), 5);
}

desktop::GameScreen& DesktopFixture::StartNewGame() {
  shell_->StartWithoutSplash();
  [this] { QVERIFY(QTest::qWaitForWindowExposed(shell_->mainWindow())); }();
  shell_->TitleNewGame();
  shell_->StoryStartGame();
  return *shell_->game();
}

void DesktopFixture::Type(const QString& line) {
  auto* command = shell_->game()->findChild<QLineEdit*>(QStringLiteral("txtEnterCommand"));
  command->setFocus();
  QTest::keyClicks(command, line);
  QTest::keyClick(command, Qt::Key_Return);
}

QWidget* DesktopFixture::Window(const QString& name) const {
  // A closed window lingers, hidden, until it is deleted.
  for (QWidget* window : shell_->mainWindow()->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
    if (window->isVisible()) return window;
  }
  return nullptr;
}

QString PlainTextOf(QWidget* parent, const QString& name) {
  auto* area = parent->findChild<QTextEdit*>(name);
  return area ? area->toPlainText() : QStringLiteral("<no %1>").arg(name);
}

}  // namespace orlimond::testing
