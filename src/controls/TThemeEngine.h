#pragma once
// A screen's default theme: every control on the screen's page that has no theme of its
// own follows it, through the style sheet cascade.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string>

namespace remont {

class TThemeLink;

class TThemeEngine : public QObject {
  Q_OBJECT
 public:
  explicit TThemeEngine(QWidget* window);

  // Takes the loaded theme of link.
  void SetThemeFile(const TThemeLink& link);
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
