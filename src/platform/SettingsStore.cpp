#include "platform/SettingsStore.h"

#include <QDir>
#include <QDirIterator>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include "platform/PlatformTexts.h"
#include "platform/QtText.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

// QSettings reads "/" and "\" in a name as groups; a registry value name may hold both.
QString ValueName(const std::string& name) {
  QString n = ToWide(name);
  n.replace('%', "%25").replace('/', "%2F").replace('\\', "%5C");
  return n;
}

// QSettings saves "X.ini" under the lock "X.ini.lock" through a temporary "X.ini.XXXXXX".
const QRegularExpression& LeftoverName() {
  static const QRegularExpression name("^(.+\\.ini)\\.(lock|[A-Za-z0-9]{6})$");
  return name;
}

}  // namespace

QtSettingsStore::QtSettingsStore(QString folder, UserPrompts* prompts) : Folder(std::move(folder)), Prompts(prompts) {}

QString QtSettingsStore::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/remont";
}

QString QtSettingsStore::FileFor(const std::string& key) const {
  QStringList parts;
  for (const QString& part : ToWide(key).split('\\', Qt::SkipEmptyParts)) {
    QString p = part.trimmed();
    p.replace('/', '_');
    if (!p.isEmpty() && p != "." && p != "..") parts << p;
  }
  if (parts.isEmpty()) parts << "default";
  return Folder + "/" + parts.join('/') + ".ini";
}

std::optional<std::string> QtSettingsStore::Read(const std::string& key, const std::string& name) const {
  QSettings s(FileFor(key), QSettings::IniFormat);
  QVariant v = s.value(ValueName(name));
  if (!v.isValid()) return std::nullopt;
  return ToAnsi(v.toString());
}

// QSettings writes the whole file anew into a temporary file beside it and renames that
// over the old one, so a program killed meanwhile leaves the old file or the new one.
bool QtSettingsStore::Apply(const std::string& key, const std::vector<SettingsChange>& changes) {
  QString file = FileFor(key);
  QDir().mkpath(QFileInfo(file).absolutePath());
  QSettings s(file, QSettings::IniFormat);
  s.setAtomicSyncRequired(true);
  for (const SettingsChange& change : changes)
    if (change.Value)
      s.setValue(ValueName(change.Name), ToWide(*change.Value));
    else
      s.remove(ValueName(change.Name));
  s.sync();
  if (s.status() == QSettings::NoError) return true;
  if (Prompts && !FailureTold) Prompts->ShowMessage(platform::SettingsNotSaved(ToAnsi(file)));
  FailureTold = true;
  return false;
}

// Only names of ours, only regular files. The temporaries are removed holding the lock
// QSettings writes them under; a lock of a live program is not taken, so its save goes on.
void QtSettingsStore::SweepLeftovers() const {
  QSet<QString> settingsFiles;
  QDirIterator it(Folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo file(it.next());
    const auto match = LeftoverName().match(file.fileName());
    if (match.hasMatch()) settingsFiles.insert(file.absoluteDir().filePath(match.captured(1)));
  }
  for (const QString& settingsFile : settingsFiles) {
    QLockFile lock(settingsFile + ".lock");
    lock.setStaleLockTime(0);  // stale only when its program has ended, however old
    if (!lock.tryLock(0)) continue;
    const QFileInfo file(settingsFile);
    for (const QFileInfo& copy :
         file.absoluteDir().entryInfoList({file.fileName() + ".??????"}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
      if (LeftoverName().match(copy.fileName()).hasMatch()) QFile::remove(copy.absoluteFilePath());
  }
}

}  // namespace remont
