#pragma once
// The structure files' panel ("panel"): a skinned container without caption or border
// that can keep itself centred in its parent.
#include <QFrame>
#include <string>

namespace remont {

class Panel : public QFrame {
  Q_OBJECT
 public:
  explicit Panel(QWidget* parent);

  // Run on a double click.
  std::string ClickAction;
  // Where the panel was when ShowOrHide last hid it.
  int SavedLeft = 0;
  int SavedTop = 0;

  bool CenterHorz() const;
  bool CenterVert() const;
  // Switched on, the panel is centred at once and again after every resize of its parent.
  void SetCenterHorz(bool on);
  void SetCenterVert(bool on);
  void Center();
  void ShowOrHide();

 signals:
  void DoubleClicked();
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace remont
