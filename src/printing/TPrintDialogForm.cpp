/*
 * Runs a dialog from construction to modal result: a subclass puts its parts on Body and calls
 * SetClientSize, then ShowDialog blocks until EndDialog or a plain close. Body follows the client
 * area through resizeEvent, so the parts' coordinates do not depend on the frame.
 */
#include "printing/TPrintDialogForm.h"

#include <QGuiApplication>
#include <QScreen>

#include "controls/TSkinForm.h"
#include "interpreter/ModalRun.h"

namespace remont {

TPrintDialogForm::TPrintDialogForm(QWidget* owner) : TSkForm(owner) {
  Skin()->SetBorderIcons(IconBit(kbiClose));
  SetDialogMode(true);
  SetMoving(true);
  Body = new QWidget(this);
}

void TPrintDialogForm::SetClientSize(int width, int height) {
  const QMargins frame = contentsMargins();
  // The margins are the window's frame: with 4 pixels on either side, a client width of 245 needs
  // a window of 253.
  resize(width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r(QPoint(), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
}

int TPrintDialogForm::ShowDialog() { return ShowModal(*this).value_or(mrNone); }

void TPrintDialogForm::EndDialog(int result) {
  // Set before the close, so that the result is in place when the modal run ends.
  SetModalResult(*this, result);
  close();
}

void TPrintDialogForm::resizeEvent(QResizeEvent* event) {
  TSkForm::resizeEvent(event);
  Body->setGeometry(ClientRect());
}

}  // namespace remont
