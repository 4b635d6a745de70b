/*
 * Adapts Qt to the dictionary module's interfaces and runs the look-up of a selection.
 * QtSettingsStore reads and writes per-user settings through QSettings under a "section/key" name,
 * and DetachedStarter starts a program detached with its arguments converted from game text.
 * ExternalDictionary normalises a Qt selection to game text and hands it to LookUpExternally
 * together with those two adapters. A failed start is reported through a replaceable callback.
 * Each settings call opens a fresh QSettings object, so no settings state is held between calls.
 */
#include "words/external_dictionary.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStringList>

#include "widgets/widgets.h"

namespace orlimond::desktop {
namespace {

// Joins section and key with '/', the separator QSettings uses for groups: section "set" and key
// "path" give "set/path".
QString KeyOf(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

// Per-user settings of an application, as QSettings stores them for an organisation of that name.
QSettings SettingsOf(const std::string& app) { return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(app)); }

}  // namespace

const QString ExternalDictionary::kFailureMessage = QStringLiteral("Nastala chyba při pokusu o otevření slovníku programu Verbant");

std::optional<std::string> QtSettingsStore::Get(const std::string& app, const std::string& section, const std::string& key) const {
  const QVariant value = SettingsOf(app).value(KeyOf(section, key));
  // A key absent from the store gives an invalid QVariant, which is returned as no value rather
  // than an empty string, so callers can tell an unset key from one set to "".
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

void QtSettingsStore::Set(const std::string& app, const std::string& section, const std::string& key, const std::string& value) {
  SettingsOf(app).setValue(KeyOf(section, key), QString::fromStdString(value));
}

void QtSettingsStore::Remove(const std::string& app, const std::string& section, const std::string& key) {
  SettingsOf(app).remove(KeyOf(section, key));
}

bool DetachedStarter::Start(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList list;
  // Each argument is converted with FromGameText; the program path itself goes through
  // fromStdString.
  for (const std::string& argument : arguments) list << FromGameText(argument);
  return QProcess::startDetached(QString::fromStdString(program), list);
}

ExternalDictionary::ExternalDictionary() {
  // The default report is an information box over whichever window is active at the time of the
  // failure.
  reportFailure = [](const QString& message) {
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Orlimond"), message);
  };
}

bool ExternalDictionary::IsSet() { return !dictionary::ExternalDictionaryPath(settings_).empty(); }

dictionary::LookUpOutcome ExternalDictionary::LookUp(const QString& selected) {
  QString plain = selected;
  // A selection across lines holds paragraph separators; they part words like blanks.
  plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
  // Non-breaking spaces become plain blanks so the look-up parts words at them as at ordinary
  // spaces.
  plain.replace(QChar::Nbsp, QLatin1Char(' '));
  std::string text = ToGameText(plain);
  const auto outcome = dictionary::LookUpExternally(text, settings_, starter_);
  // Only the Failed outcome is reported, and only while reportFailure holds a callable; every
  // outcome is still returned to the caller.
  if (outcome == dictionary::LookUpOutcome::Failed && reportFailure) reportFailure(kFailureMessage);
  return outcome;
}

}  // namespace orlimond::desktop
