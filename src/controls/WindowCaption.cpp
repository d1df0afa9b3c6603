/*
 * Draws a window's title bar and turns mouse input on it into window commands. Painting and hit
 * testing both take their rectangles from ButtonRect, so a button is clicked exactly where it is
 * drawn. Chosen icons go through Run to the window's SystemCommand, except the system menu, which
 * the frame opens itself. Presses on the free area are handed to the frame as the start of a
 * resize or a move.
 */
#include "controls/WindowCaption.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include "controls/SkinnedWindow.h"
#include "controls/ThemeLink.h"

namespace remont {
namespace {

// Gives 0 for an icon without a command, which makes Run do nothing. The maximize button restores
// while the window is maximized.
unsigned CommandOf(BorderIcon icon, FrameWindowState state) {
  switch (icon) {
    case CloseIcon:
      return SystemClose;
    case MinimizeIcon:
      return SystemMinimize;
    case MaximizeIcon:
      return state == FrameWindowState::Maximized ? SystemRestore : SystemMaximize;
    case HelpIcon:
      return SystemContextHelp;
    default:
      return 0;
  }
}

}  // namespace

WindowCaption::WindowCaption(WindowFrame* skin, SkinnedWindow* window) : QWidget(window), Skin(skin), Window(window) {
  setObjectName("caption");
  SetObjectType(this, kCaptionObjectType);
  setAttribute(Qt::WA_StyledBackground);
  // Without tracking Qt reports moves only while a button is held, and no icon would light up
  // under the pointer.
  setMouseTracking(true);
}

void WindowCaption::SetCaptionHeight(int h) {
  Height = std::max(12, h);
  Realign(Window);
}

// Packs the shown icons from the right edge, so a hidden one leaves no gap. In a caption 200 wide
// and 24 high the side is 20: the first icon starts at x 178, the next at 156.
QRect WindowCaption::ButtonRect(BorderIcon icon) const {
  int side = height() - 4;
  if (icon == SystemMenuIcon) return Skin->HasIcon(SystemMenuIcon) ? QRect(2, 2, side, side) : QRect();
  int right = width() - 2;
  for (BorderIcon i : kRightIcons) {
    if (!Skin->HasIcon(i)) continue;
    QRect r(right - side, 2, side, side);
    if (i == icon) return r;
    right -= side + 2;
  }
  return {};
}

BorderIcon WindowCaption::IconAt(const QPoint& pos) const {
  for (BorderIcon i : {SystemMenuIcon, CloseIcon, MaximizeIcon, MinimizeIcon, HelpIcon})
    if (ButtonRect(i).contains(pos)) return i;
  return CustomIcon;
}

void WindowCaption::DrawGlyph(QPainter& p, BorderIcon icon, const QRect& box) const {
  // A quarter is cut off each side: a 20 pixel box leaves a 10 pixel glyph.
  QRect r = box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4);
  p.setPen(QPen(palette().color(QPalette::WindowText), 1.6));
  p.setBrush(Qt::NoBrush);
  switch (icon) {
    case CloseIcon:
      p.drawLine(r.topLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomLeft());
      break;
    case MaximizeIcon:
      if (Skin->WindowState() == FrameWindowState::Maximized) {
        int d = r.width() / 4;
        p.drawRect(r.adjusted(d, 0, 0, -d));
        p.drawRect(r.adjusted(0, d, -d, 0));
      } else {
        p.drawRect(r);
      }
      break;
    case MinimizeIcon:
      p.drawLine(r.bottomLeft(), r.bottomRight());
      break;
    case HelpIcon: {
      QFont f = font();
      f.setBold(true);
      p.setFont(f);
      p.drawText(box, Qt::AlignCenter, "?");
      break;
    }
    case SystemMenuIcon: {
      QIcon wicon = Window->windowIcon();
      if (!wicon.isNull()) {
        wicon.paint(&p, box.adjusted(2, 2, -2, -2));
      } else {
        for (int k = 0; k < 3; ++k) {
          int y = r.top() + k * r.height() / 2;
          p.drawLine(r.left(), y, r.right(), y);
        }
      }
      break;
    }
    default:
      break;
  }
}

void WindowCaption::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOption opt;
  opt.initFrom(this);
  // A widget with its own paintEvent has to draw this primitive for the style sheet's background
  // to show.
  style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
  p.setRenderHint(QPainter::Antialiasing);
  int textLeft = 6;
  int textRight = width() - 6;
  for (BorderIcon i : {SystemMenuIcon, CloseIcon, MaximizeIcon, MinimizeIcon, HelpIcon}) {
    QRect r = ButtonRect(i);
    if (r.isEmpty()) continue;
    if (i == PressedIcon)
      p.fillRect(r, Pressed);
    else if (i == HoverIcon)
      p.fillRect(r, Hover);
    DrawGlyph(p, i, r);
    // The title gets what the icons leave: with a system menu icon ending at x 21 it starts at 27.
    if (i == SystemMenuIcon)
      textLeft = r.right() + 6;
    else
      textRight = std::min(textRight, r.left() - 6);
  }
  p.setPen(palette().color(QPalette::WindowText));
  p.setFont(font());
  QRect text(textLeft, 0, std::max(0, textRight - textLeft), height());
  p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
             fontMetrics().elidedText(Window->windowTitle(), Qt::ElideRight, text.width()));
}

void WindowCaption::Run(BorderIcon icon) {
  if (icon == SystemMenuIcon) {
    Skin->ShowSystemMenu(mapToGlobal(QPoint(0, height())));
    return;
  }
  if (unsigned command = CommandOf(icon, Skin->WindowState())) Window->SystemCommand(command);
}

void WindowCaption::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPoint pos = event->position().toPoint();
  BorderIcon icon = IconAt(pos);
  // The menu opens on the press; the other icons wait for the release, so that sliding off a
  // button cancels it.
  if (icon == SystemMenuIcon) {
    Run(icon);
    return;
  }
  if (icon != CustomIcon) {
    PressedIcon = icon;
    update();
    return;
  }
  // The border reaches into the caption's edge, so sizing comes before moving.
  QPoint inWindow = mapTo(Window, pos);
  if (Qt::Edges e = Skin->EdgesAt(inWindow)) {
    Skin->BeginResize(e, event->globalPosition().toPoint());
    return;
  }
  if (Skin->WindowState() != FrameWindowState::Maximized) Skin->BeginMove(event->globalPosition().toPoint());
}

void WindowCaption::mouseMoveEvent(QMouseEvent* event) {
  BorderIcon icon = IconAt(event->position().toPoint());
  if (icon != HoverIcon) {
    HoverIcon = icon;
    update();
  }
}

void WindowCaption::mouseReleaseEvent(QMouseEvent* event) {
  // Cleared before Run, so the button no longer counts as pressed while the command works.
  BorderIcon pressed = PressedIcon;
  PressedIcon = CustomIcon;
  update();
  if (pressed != CustomIcon && IconAt(event->position().toPoint()) == pressed) Run(pressed);
}

void WindowCaption::mouseDoubleClickEvent(QMouseEvent* event) {
  // A window without a maximize icon can't be maximized by a double click either; on an icon the
  // double click does nothing.
  if (IconAt(event->position().toPoint()) != CustomIcon || !Skin->HasIcon(MaximizeIcon)) return;
  Window->SystemCommand(CommandOf(MaximizeIcon, Skin->WindowState()));
}

void WindowCaption::leaveEvent(QEvent*) {
  HoverIcon = CustomIcon;
  update();
}

}  // namespace remont
