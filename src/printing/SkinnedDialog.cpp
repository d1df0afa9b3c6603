/*
 * Gives the printing dialogs a fixed-size skinned frame, a Body widget for their controls and a
 * modal result.
 */
#include "printing/SkinnedDialog.h"

#include <QGuiApplication>
#include <QScreen>

#include "controls/WindowFrame.h"
#include "interpreter/ModalRun.h"

namespace remont {

SkinnedDialog::SkinnedDialog(QWidget* owner) : SkinnedWindow(owner) {
  Skin()->SetBorderIcons(IconBit(CloseIcon));
  SetDialogMode(true);
  SetMoving(true);
  Body = new QWidget(this);
}

void SkinnedDialog::SetClientSize(int width, int height) {
  // The frame is added to the client size: 245 wide with margins of 4 on each side gives 253.
  const QMargins frame = contentsMargins();
  resize(width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r(QPoint(), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
}

int SkinnedDialog::ShowDialog() { return ShowModal(*this).value_or(kModalNone); }

void SkinnedDialog::EndDialog(int result) {
  // Stored before close() so that the result is already in place when the window goes away.
  SetModalResult(*this, result);
  close();
}

void SkinnedDialog::resizeEvent(QResizeEvent* event) {
  SkinnedWindow::resizeEvent(event);
  // Body has no layout to size it, so it follows the client area here.
  Body->setGeometry(ClientRect());
}

}  // namespace remont
