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

  // Code page 1251 text; the size follows it while AutoSize is on. A single line too
  // wide for a label of fixed size is drawn cut with "…" and shown whole in the tooltip
  // when the label has none of its own; the text itself stays whole.
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // What the label draws of its text.
  QString ShownText() const;
  void SetAutoSize(bool on);
  void SetWordWrap(bool on);
  bool AutoSize() const { return Auto; }
  void SetTextAlign(TextAlignment align);
  // On: underlined, blue, hand cursor. Off: no font styles, the window-text colour of the
  // platform, the default cursor. The theme sees the dynamic property "url".
  void SetUrlLook(bool on);

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextRoom() const;
  void UpdateElidedTip();

  bool Auto = false;
  QString ElidedTip;
};

}  // namespace remont
