#pragma once
// The structure files' label ("label").
#include <QLabel>
#include <string>

#include "support/Text.h"

namespace remont {

class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent);

  // Code page 1251 text; the size follows it while AutoSize is on.
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetAutoSize(bool on);
  bool AutoSize() const { return Auto; }
  void SetTextAlign(TextAlignment align);
  // On: underlined, blue, hand cursor. Off: no font styles, the window-text colour of the
  // platform, the default cursor. The theme sees the dynamic property "url".
  void SetUrlLook(bool on);

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool Auto = false;
};

}  // namespace remont
