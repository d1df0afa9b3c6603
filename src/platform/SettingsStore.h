#pragma once
// Per-user settings under a key the structure files name ("reg_dat"): string values by
// name, as the system stores positions and favourites. Keys, names and values are code
// page 1251 text.
#include <optional>
#include <string>
#include <vector>

#include <QString>

namespace remont {

class UserPrompts;

// One value to store; without a value, the value is removed.
struct SettingsChange {
  std::string Name;
  std::optional<std::string> Value;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Empty when the value does not exist.
  virtual std::optional<std::string> Read(const std::string& key, const std::string& name) const = 0;
  // Every change at once, creating the key when it is missing: what is stored under the
  // key is replaced whole when this returns, or, when that fails (false), left as it was.
  virtual bool Apply(const std::string& key, const std::vector<SettingsChange>& changes) = 0;
  bool Write(const std::string& key, const std::string& name, const std::string& value) {
    return Apply(key, {{name, value}});
  }
  bool Remove(const std::string& key, const std::string& name) { return Apply(key, {{name, std::nullopt}}); }
  bool Exists(const std::string& key, const std::string& name) const { return Read(key, name).has_value(); }
};

// One INI file per key, named after it: "Software\Maker\Manual" is
// <folder>/Software/Maker/Manual.ini. The folder defaults to the user's config folder.
// A file that cannot be written is told to the user once, through prompts when given.
class QtSettingsStore : public SettingsStore {
 public:
  explicit QtSettingsStore(QString folder = DefaultFolder(), UserPrompts* prompts = nullptr);
  static QString DefaultFolder();

  std::optional<std::string> Read(const std::string& key, const std::string& name) const override;
  bool Apply(const std::string& key, const std::vector<SettingsChange>& changes) override;

  QString FileFor(const std::string& key) const;
  // Removes what a run killed while saving left beside a settings file: the file's lock
  // and its finished temporary copy, once no running program holds that lock.
  void SweepLeftovers() const;

 private:
  QString Folder;
  UserPrompts* Prompts;
  bool FailureTold = false;
};

}  // namespace remont
