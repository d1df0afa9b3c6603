#pragma once
// The structure files' edit box ("edit_box"). In digits-only mode it drops every typed
// character that is not a digit, can keep a number no smaller than its minimum, and can
// pass its own number on as the minimum of a linked box.
#include <QLineEdit>
#include <QPointer>
#include <string>

namespace remont {

class LineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit LineEdit(QWidget* parent);

  // Run when Enter is pressed in the box.
  std::string EnterAction;
  int MinValue = 0;
  bool OnlyNumber = false;

  // 0 for an empty text, a text that is not a whole number, or outside digits-only mode.
  int NumberValue() const;
  void SetNumberValue(int n);
  void SetMinValue(int n);
  // Only a digits-only box can be linked; anything else unlinks.
  void SetMinLink(LineEdit* box);
  LineEdit* MinLink() const { return Link; }
  void PushMin();

 signals:
  // Every key press, before the box handles it; key is a Qt::Key.
  void KeyDown(int key, Qt::KeyboardModifiers shift);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  QPointer<LineEdit> Link;
};

}  // namespace remont
