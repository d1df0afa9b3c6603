#pragma once
// The caption bar the skinned frame draws: system menu icon, title and the border
// icons. Style sheets colour it (background, color, font) and its buttons
// (qproperty-hoverColor, qproperty-pressedColor) and set its height
// (qproperty-captionHeight).
#include <QColor>
#include <QWidget>

#include "controls/WindowFrame.h"

namespace remont {

class WindowCaption : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor hoverColor READ HoverColor WRITE SetHoverColor)
  Q_PROPERTY(QColor pressedColor READ PressedColor WRITE SetPressedColor)
  Q_PROPERTY(int captionHeight READ CaptionHeight WRITE SetCaptionHeight)

 public:
  WindowCaption(WindowFrame* skin, SkinnedWindow* window);

  // The icons a caption can show, in their place from the right edge.
  static constexpr BorderIcon kRightIcons[] = {CloseIcon, MaximizeIcon, MinimizeIcon, HelpIcon};
  // An empty rectangle when the icon is not shown.
  QRect ButtonRect(BorderIcon icon) const;
  // The icon at pos, or CustomIcon for the caption's free area.
  BorderIcon IconAt(const QPoint& pos) const;

  QColor HoverColor() const { return Hover; }
  void SetHoverColor(const QColor& c) {
    Hover = c;
    update();
  }
  QColor PressedColor() const { return Pressed; }
  void SetPressedColor(const QColor& c) {
    Pressed = c;
    update();
  }
  int CaptionHeight() const { return Height; }
  void SetCaptionHeight(int h);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Run(BorderIcon icon);
  void DrawGlyph(QPainter& p, BorderIcon icon, const QRect& box) const;

  WindowFrame* Skin;
  SkinnedWindow* Window;
  QColor Hover{255, 255, 255, 60};
  QColor Pressed{0, 0, 0, 80};
  int Height = 24;
  BorderIcon HoverIcon = CustomIcon;
  BorderIcon PressedIcon = CustomIcon;
};

}  // namespace remont
