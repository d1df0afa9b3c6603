#pragma once
// Per-user settings under a key the structure files name ("reg_dat"): string values by
// name, as the system stores positions and favourites. Keys, names and values are code
// page 1251 text.
#include <optional>
#include <string>

#include <QString>

namespace remont {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Empty when the value does not exist.
  virtual std::optional<std::string> Read(const std::string& key, const std::string& name) const = 0;
  // Creates the key when it is missing; the value is on disk when this returns.
  virtual void Write(const std::string& key, const std::string& name, const std::string& value) = 0;
  virtual void Remove(const std::string& key, const std::string& name) = 0;
  bool Exists(const std::string& key, const std::string& name) const { return Read(key, name).has_value(); }
};

// One INI file per key, named after it: "Software\Maker\Manual" is
// <folder>/Software/Maker/Manual.ini. The folder defaults to the user's config folder.
class QtSettingsStore : public SettingsStore {
 public:
  explicit QtSettingsStore(QString folder = DefaultFolder());
  static QString DefaultFolder();

  std::optional<std::string> Read(const std::string& key, const std::string& name) const override;
  void Write(const std::string& key, const std::string& name, const std::string& value) override;
  void Remove(const std::string& key, const std::string& name) override;

  QString FileFor(const std::string& key) const;

 private:
  QString Folder;
};

}  // namespace remont
