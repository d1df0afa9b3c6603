#include "platform/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "platform/QtText.h"

namespace remont {
namespace {

// QSettings reads "/" and "\" in a name as groups; a registry value name may hold both.
QString ValueName(const std::string& name) {
  QString n = ToWide(name);
  n.replace('%', "%25").replace('/', "%2F").replace('\\', "%5C");
  return n;
}

}  // namespace

QtSettingsStore::QtSettingsStore(QString folder) : Folder(std::move(folder)) {}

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

void QtSettingsStore::Write(const std::string& key, const std::string& name, const std::string& value) {
  QString file = FileFor(key);
  QDir().mkpath(QFileInfo(file).absolutePath());
  QSettings s(file, QSettings::IniFormat);
  s.setValue(ValueName(name), ToWide(value));
  s.sync();
}

void QtSettingsStore::Remove(const std::string& key, const std::string& name) {
  QSettings s(FileFor(key), QSettings::IniFormat);
  s.remove(ValueName(name));
  s.sync();
}

}  // namespace remont
