#include "controls/WindowCaption.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include "controls/SkinnedWindow.h"

namespace remont {
namespace {

unsigned CommandOf(BorderIcon icon, FrameWindowState state) {
  switch (icon) {
    case kbiClose:
      return SC_CLOSE;
    case kbiMinimize:
      return SC_MINIMIZE;
    case kbiMaximize:
      return state == FrameWindowState::kwsMaximized ? SC_RESTORE : SC_MAXIMIZE;
    case kbiHelp:
      return SC_CONTEXTHELP;
    default:
      return 0;
  }
}

}  // namespace

WindowCaption::WindowCaption(WindowFrame* skin, SkinnedWindow* window) : QWidget(window), Skin(skin), Window(window) {
  setObjectName("caption");
  setAttribute(Qt::WA_StyledBackground);
  setMouseTracking(true);
}

void WindowCaption::SetCaptionHeight(int h) {
  Height = std::max(12, h);
  Realign(Window);
}

QRect WindowCaption::ButtonRect(BorderIcon icon) const {
  int side = height() - 4;
  if (icon == kbiSystemMenu) return Skin->HasIcon(kbiSystemMenu) ? QRect(2, 2, side, side) : QRect();
  int right = width() - 2;
  for (BorderIcon i : RightIcons) {
    if (!Skin->HasIcon(i)) continue;
    QRect r(right - side, 2, side, side);
    if (i == icon) return r;
    right -= side + 2;
  }
  return {};
}

BorderIcon WindowCaption::IconAt(const QPoint& pos) const {
  for (BorderIcon i : {kbiSystemMenu, kbiClose, kbiMaximize, kbiMinimize, kbiHelp})
    if (ButtonRect(i).contains(pos)) return i;
  return kbiCustom;
}

void WindowCaption::DrawGlyph(QPainter& p, BorderIcon icon, const QRect& box) const {
  QRect r = box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4);
  p.setPen(QPen(palette().color(QPalette::WindowText), 1.6));
  p.setBrush(Qt::NoBrush);
  switch (icon) {
    case kbiClose:
      p.drawLine(r.topLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomLeft());
      break;
    case kbiMaximize:
      if (Skin->WindowState() == FrameWindowState::kwsMaximized) {
        int d = r.width() / 4;
        p.drawRect(r.adjusted(d, 0, 0, -d));
        p.drawRect(r.adjusted(0, d, -d, 0));
      } else {
        p.drawRect(r);
      }
      break;
    case kbiMinimize:
      p.drawLine(r.bottomLeft(), r.bottomRight());
      break;
    case kbiHelp: {
      QFont f = font();
      f.setBold(true);
      p.setFont(f);
      p.drawText(box, Qt::AlignCenter, "?");
      break;
    }
    case kbiSystemMenu: {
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
  style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
  p.setRenderHint(QPainter::Antialiasing);
  int textLeft = 6;
  int textRight = width() - 6;
  for (BorderIcon i : {kbiSystemMenu, kbiClose, kbiMaximize, kbiMinimize, kbiHelp}) {
    QRect r = ButtonRect(i);
    if (r.isEmpty()) continue;
    if (i == PressedIcon)
      p.fillRect(r, Pressed);
    else if (i == HoverIcon)
      p.fillRect(r, Hover);
    DrawGlyph(p, i, r);
    if (i == kbiSystemMenu)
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
  if (icon == kbiSystemMenu) {
    Skin->ShowSystemMenu(mapToGlobal(QPoint(0, height())));
    return;
  }
  if (unsigned command = CommandOf(icon, Skin->WindowState())) Window->SystemCommand(command);
}

void WindowCaption::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPoint pos = event->position().toPoint();
  BorderIcon icon = IconAt(pos);
  if (icon == kbiSystemMenu) {
    Run(icon);
    return;
  }
  if (icon != kbiCustom) {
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
  if (Skin->WindowState() != FrameWindowState::kwsMaximized) Skin->BeginMove(event->globalPosition().toPoint());
}

void WindowCaption::mouseMoveEvent(QMouseEvent* event) {
  BorderIcon icon = IconAt(event->position().toPoint());
  if (icon != HoverIcon) {
    HoverIcon = icon;
    update();
  }
}

void WindowCaption::mouseReleaseEvent(QMouseEvent* event) {
  BorderIcon pressed = PressedIcon;
  PressedIcon = kbiCustom;
  update();
  if (pressed != kbiCustom && IconAt(event->position().toPoint()) == pressed) Run(pressed);
}

void WindowCaption::mouseDoubleClickEvent(QMouseEvent* event) {
  if (IconAt(event->position().toPoint()) != kbiCustom || !Skin->HasIcon(kbiMaximize)) return;
  Window->SystemCommand(CommandOf(kbiMaximize, Skin->WindowState()));
}

void WindowCaption::leaveEvent(QEvent*) {
  HoverIcon = kbiCustom;
  update();
}

}  // namespace remont
