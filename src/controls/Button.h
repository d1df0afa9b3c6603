#pragma once
// The structure files' push button ("button").
#include <QPushButton>
#include <string>

#include "support/Text.h"

namespace remont {

class Button : public QPushButton {
  Q_OBJECT
 public:
  explicit Button(QWidget* parent);

  // Run by a click, with the button's height and screen origin.
  std::string ClickAction;

  void SetTextAlign(TextAlignment align);
  TextAlignment TextAlign() const { return Align; }
  void SetWordWrap(bool on);
  bool WordWrap() const { return Wrap; }

 protected:
  // The caption is drawn by us: the platform's button can neither wrap nor align it.
  void paintEvent(QPaintEvent* event) override;
  // Enter presses the focused button as Space does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TextAlignment Align = TextAlignment::Center;
  bool Wrap = false;
};

}  // namespace remont
