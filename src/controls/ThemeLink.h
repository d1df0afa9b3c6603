#pragma once
// One loaded theme file. Theme files are Qt style sheets (UTF-8 text).
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace remont {

// Reads a theme file by its logical path; empty when it cannot be read.
using ThemeReader = std::function<std::optional<std::string>(const std::string& path)>;
std::optional<std::string> ReadThemeFromDisk(const std::string& path);

class ThemeLink : public QObject {
  Q_OBJECT
 public:
  ThemeLink(QObject* owner, ThemeReader reader);

  // Loads the file; false when it cannot be read (the previous style sheet stays).
  bool SetThemeFile(const std::string& path);
  const std::string& ThemeFile() const { return File; }
  const QString& StyleSheet() const { return Sheet; }

 private:
  ThemeReader Reader;
  std::string File;
  QString Sheet;
};

// The theme object a style sheet selects a control by: the dynamic property
// "themeObject", e.g. QPushButton[themeObject="dark"].
void SetThemeObject(QWidget* control, const std::string& name);
std::string ThemeObjectOf(const QWidget* control);

}  // namespace remont
