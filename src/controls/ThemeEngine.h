#pragma once
// A screen's default theme: every control on the screen's page that has no theme of its
// own follows it, through the style sheet cascade.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string>

namespace remont {

class ThemeLink;

class ThemeEngine : public QObject {
  Q_OBJECT
 public:
  explicit ThemeEngine(QWidget* window);

  // Takes the loaded theme of link.
  void SetThemeFile(const ThemeLink& link);
  const std::string& ThemeFile() const { return File; }
  const QString& StyleSheet() const { return Sheet; }
  // The widget whose controls follow this theme (the screen's page).
  void Attach(QWidget* target);

 private:
  void Apply();

  std::string File;
  QString Sheet;
  QPointer<QWidget> Target;
};

}  // namespace remont
