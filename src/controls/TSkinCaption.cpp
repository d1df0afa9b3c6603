/*
 * Draws a window's title bar and turns mouse actions on it into window commands, moves and
 * resizes. ButtonRect is the one source of button geometry, shared by painting and hit testing, so
 * the two cannot drift apart. A press on a button is remembered in PressedIcon and carried out on
 * release, except for the system menu, which opens at once. Presses elsewhere go to the skin as a
 * resize or a move.
 */
#include "controls/TSkinCaption.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include "controls/TSkForm.h"

namespace remont {
namespace {

// The maximize button doubles as restore when the window is maximized. Icons without a command
// give 0, which Run takes as nothing to do.
unsigned CommandOf(TBorderIcon icon, TWindowState state) {
  switch (icon) {
    case kbiClose:
      return SC_CLOSE;
    case kbiMinimize:
      return SC_MINIMIZE;
    case kbiMaximize:
      return state == TWindowState::kwsMaximized ? SC_RESTORE : SC_MAXIMIZE;
    case kbiHelp:
      return SC_CONTEXTHELP;
    default:
      return 0;
  }
}

}  // namespace

TSkinCaption::TSkinCaption(TSkinForm* skin, TSkForm* window) : QWidget(window), Skin(skin), Window(window) {
  setObjectName("caption");
  setAttribute(Qt::WA_StyledBackground);
  // Without tracking, moves arrive only while a button is held, and the hover highlight would not
  // follow the mouse.
  setMouseTracking(true);
}

void TSkinCaption::SetCaptionHeight(int h) {
  // Heights below 12 are raised to 12, so the button side, height less 4, is at least 8 at that
  // height.
  Height = std::max(12, h);
  Realign(Window);
}

// Lays buttons out from the right in RightIcons order, skipping absent ones so they leave no gap.
// At 200 by 24 the side is 20: the first button starts at x 178, the next at 156. An absent icon
// gives an empty rectangle.
QRect TSkinCaption::ButtonRect(TBorderIcon icon) const {
  int side = height() - 4;
  if (icon == kbiSystemMenu) return Skin->HasIcon(kbiSystemMenu) ? QRect(2, 2, side, side) : QRect();
  int right = width() - 2;
  for (TBorderIcon i : RightIcons) {
    if (!Skin->HasIcon(i)) continue;
    QRect r(right - side, 2, side, side);
    if (i == icon) return r;
    right -= side + 2;
  }
  return {};
}

// kbiCustom stands for no button here and in HoverIcon and PressedIcon.
TBorderIcon TSkinCaption::IconAt(const QPoint& pos) const {
  for (TBorderIcon i : {kbiSystemMenu, kbiClose, kbiMaximize, kbiMinimize, kbiHelp})
    if (ButtonRect(i).contains(pos)) return i;
  return kbiCustom;
}

void TSkinCaption::DrawGlyph(QPainter& p, TBorderIcon icon, const QRect& box) const {
  // Takes a quarter off every side: a 20 pixel box leaves a 10 pixel glyph.
  QRect r = box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4);
  p.setPen(QPen(palette().color(QPalette::WindowText), 1.6));
  p.setBrush(Qt::NoBrush);
  switch (icon) {
    case kbiClose:
      p.drawLine(r.topLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomLeft());
      break;
    case kbiMaximize:
      if (Skin->WindowState() == TWindowState::kwsMaximized) {
        // Two overlapping frames, the first to the upper right and the second to the lower left,
        // show that the button will restore.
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

void TSkinCaption::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOption opt;
  opt.initFrom(this);
  // A plain QWidget subclass with its own paintEvent has to draw its style sheet background
  // itself.
  style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
  p.setRenderHint(QPainter::Antialiasing);
  int textLeft = 6;
  int textRight = width() - 6;
  for (TBorderIcon i : {kbiSystemMenu, kbiClose, kbiMaximize, kbiMinimize, kbiHelp}) {
    QRect r = ButtonRect(i);
    if (r.isEmpty()) continue;
    // Pressed is tested first, as the pressed button is usually under the mouse too.
    if (i == PressedIcon)
      p.fillRect(r, Pressed);
    else if (i == HoverIcon)
      p.fillRect(r, Hover);
    DrawGlyph(p, i, r);
    // The title gets the room between the system menu and the leftmost of the other buttons, with
    // a 6 pixel gap; in a narrow window its width stops at 0.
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

void TSkinCaption::Run(TBorderIcon icon) {
  if (icon == kbiSystemMenu) {
    Skin->ShowSystemMenu(mapToGlobal(QPoint(0, height())));
    return;
  }
  if (unsigned command = CommandOf(icon, Skin->WindowState())) Window->SystemCommand(command);
}

void TSkinCaption::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPoint pos = event->position().toPoint();
  TBorderIcon icon = IconAt(pos);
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
  // A maximized window is not dragged.
  if (Skin->WindowState() != TWindowState::kwsMaximized) Skin->BeginMove(event->globalPosition().toPoint());
}

void TSkinCaption::mouseMoveEvent(QMouseEvent* event) {
  TBorderIcon icon = IconAt(event->position().toPoint());
  if (icon != HoverIcon) {
    HoverIcon = icon;
    update();
  }
}

void TSkinCaption::mouseReleaseEvent(QMouseEvent* event) {
  TBorderIcon pressed = PressedIcon;
  PressedIcon = kbiCustom;
  update();
  // Releasing away from the pressed button cancels it. Run comes last, after the state is cleared,
  // so nothing here touches the caption once the command has run.
  if (pressed != kbiCustom && IconAt(event->position().toPoint()) == pressed) Run(pressed);
}

void TSkinCaption::mouseDoubleClickEvent(QMouseEvent* event) {
  // Double clicks on buttons are left out, and a window without a maximize button does not react.
  if (IconAt(event->position().toPoint()) != kbiCustom || !Skin->HasIcon(kbiMaximize)) return;
  Window->SystemCommand(CommandOf(kbiMaximize, Skin->WindowState()));
}

void TSkinCaption::leaveEvent(QEvent*) {
  // No move event arrives once the mouse is outside, so the highlight is cleared here.
  HoverIcon = kbiCustom;
  update();
}

}  // namespace remont
