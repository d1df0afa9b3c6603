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

// What a style sheet selects a widget by instead of its C++ class, which a rename changes
// under a theme's feet: the dynamic property "objectType". An object the factory makes
// carries its structure file's type word ([objectType="panel"]); the window and the parts
// of it that no structure file names carry the fixed words below. No Qt class has a
// property of this name, unlike "type".
inline constexpr char kObjectTypeProperty[] = "objectType";
inline constexpr char kWindowObjectType[] = "form";  // the word of a window's own section
inline constexpr char kCaptionObjectType[] = "caption";
inline constexpr char kPageObjectType[] = "page";  // a page of the window's page stack
void SetObjectType(QWidget* widget, const std::string& word);
std::string ObjectTypeOf(const QWidget* widget);

}  // namespace remont
