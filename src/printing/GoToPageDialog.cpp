/*
 * Asks for a page number in a small modal form. AskGoPage builds the form on the stack, sets its
 * limit and value, runs it and reads the spin box only after OK. The buttons end the form through
 * two click methods, and Escape shares the cancelling one.
 */
#include "printing/GoToPageDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>

#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SpinBox.h"
#include "platform/QtText.h"
#include "printing/PrintTexts.h"

namespace remont {

GoToPageDialog::GoToPageDialog(QWidget* owner) : SkinnedDialog(owner) {
  setObjectName("GoPageForm");
  setWindowTitle(ToWide(print::GoPageCaption()));
  QFont bold("Tahoma");
  bold.setBold(true);
  setFont(bold);
  SetClientSize(231, 138);
  lbIMessage = new Label(Body);
  lbIMessage->setGeometry(8, 8, 217, 13);
  lbIMessage->SetTextAlign(TextAlignment::Center);
  lbIMessage->SetCaption(print::GoPageCaption());
  auto* group = new QGroupBox(Body);
  group->setObjectName("GroupBox");
  group->setGeometry(8, 32, 217, 65);
  PageNum = new SpinBox(group);
  PageNum->setObjectName("PageNum");
  PageNum->setGeometry(72, 24, 81, 23);
  PageNum->SetMinLimit(1);
  PageNum->setValue(1);
  OKBtn = new Button(Body);
  OKBtn->setGeometry(40, 104, 75, 25);
  OKBtn->setText(ToWide(print::OkCaption()));
  OKBtn->setDefault(true);
  CancelBtn = new Button(Body);
  CancelBtn->setGeometry(120, 104, 75, 25);
  CancelBtn->setText(ToWide(print::CancelCaption()));
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

void GoToPageDialog::keyReleaseEvent(QKeyEvent* event) {
  // Returns at once, so the base class does not see a key that has already ended the dialog.
  if (event->key() == Qt::Key_Escape) return CancelBtnClick();
  SkinnedDialog::keyReleaseEvent(event);
}

std::optional<int> AskGoPage(QWidget* owner, int value, int maximum) {
  // The replaced owner also decides the message font below: if it is not a SkinnedWindow, the
  // label keeps the font it was built with.
  if (QWidget* modal = QApplication::activeModalWidget()) owner = modal;
  GoToPageDialog form(owner);
  if (auto* window = qobject_cast<SkinnedWindow*>(owner)) {
    form.lbIMessage->setFont(window->MessageFont().Font);
    QPalette palette = form.lbIMessage->palette();
    palette.setColor(QPalette::WindowText, window->MessageFont().Color);
    form.lbIMessage->setPalette(palette);
  }
  // The limit goes in before the value, so that value meets this document's maximum and not an
  // earlier one.
  form.PageNum->SetMaxLimit(maximum);
  form.PageNum->setValue(value);
  if (form.ShowDialog() != kModalOk) return std::nullopt;
  return form.PageNum->value();
}

}  // namespace remont
