/*
 * Gives each desktop test its own world. The constructor copies the fixture game folder into a
 * fresh working folder and starts a Shell on it, capturing reported messages and the requested
 * exit code in public fields. The Start helpers then drive the shell to the title or a new game.
 * CommandBox and Type look inside the game screen, so they need a game screen to exist first.
 */
#include "desktop_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace orlimond::testing {

void CopyGameFolder(const GameFolder& folder, const std::filesystem::path& from) {
  // Recursive copying takes the whole folder tree, and overwrite_existing replaces any file
  // already in the working folder.
  std::filesystem::copy(from / "Orlimond", folder.Path("Orlimond"),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

DesktopFixture::DesktopFixture() {
  CopyGameFolder(folder_, ORLIMOND_FIXTURE);
  shell_ = std::make_unique<desktop::Shell>(desktop::Shell::Options{folder_.root(), true, {}});
  shell_->reportFatal = [this](const QString& message) { fatal = message; };
  // Problems land in the same field as fatal errors, so `fatal` holds whichever message came last.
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
  // QVERIFY expands to a bare return on failure, which cannot compile in a function returning a
  // reference. The check therefore runs inside a void lambda, and a failure is recorded while
  // StartNewGame carries on.
  [this] { QVERIFY(QTest::qWaitForWindowExposed(shell_->mainWindow())); }();
  shell_->TitleNewGame();
  shell_->StoryStartGame();
  return *shell_->game();
}

QLineEdit* DesktopFixture::CommandBox() const { return shell_->game()->findChild<QLineEdit*>(QStringLiteral("txtEnterCommand")); }

void DesktopFixture::Type(const QString& line) {
  QLineEdit* command = CommandBox();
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

void Click(QWidget* parent, const QString& name) {
  QVERIFY2(parent, qPrintable(name));
  auto* target = parent->findChild<QWidget*>(name);
  QVERIFY2(target, qPrintable(name));
  QTest::mouseClick(target, Qt::LeftButton);
}

QString PlainTextOf(QWidget* parent, const QString& name) {
  auto* area = parent->findChild<QTextEdit*>(name);
  // A missing area yields the text "<no name>", so a comparison fails showing which widget was
  // absent instead of dereferencing null.
  return area ? area->toPlainText() : QStringLiteral("<no %1>").arg(name);
}

}  // namespace orlimond::testing
