// Qt's own dialogs speak the user's language, and Russian when the locale names none.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>

#include "platform/QtPrompts.h"
#include "platform/ToolkitTranslation.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

TEST(ToolkitTranslation, FollowsTheLocaleAndFallsBackToRussian) {
  struct Case {
    QLocale User;
    QLocale::Language Expected;
  };
  const Case cases[] = {
      {QLocale::c(), QLocale::Russian},                                // LANG unset, C, POSIX
      {QLocale(QLocale::Russian, QLocale::Russia), QLocale::Russian},  //
      {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::English},
      {QLocale(QLocale::German, QLocale::Germany), QLocale::German},
      {QLocale(QLocale::Zulu, QLocale::SouthAfrica), QLocale::Russian},  // Qt has no words in it
  };
  for (const Case& c : cases) EXPECT_EQ(ToolkitLanguage(c.User).language(), c.Expected) << c.User.name().toStdString();
  // Qt's built-in texts are already English, so there is nothing to install and no translator to
  // own.
  EXPECT_EQ(InstallToolkitTranslation(*qApp, QLocale(QLocale::English, QLocale::UnitedKingdom)), nullptr);
}

// The captions of the buttons of the dialog that opens, which is then closed with Escape.
QStringList ButtonsOfNextDialog(const std::function<void()>& open) {
  // The timer must be running before open() is called, because open() blocks inside the dialog and
  // only the dialog's own event loop can fire it. The locals captured by reference outlive the
  // dialog for the same reason.
  QStringList captions;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible()) return;
    // Stopped before anything else, so that a later tick cannot collect the captions twice.
    poll.stop();
    // Hidden and textless buttons are passed over, and the mnemonic mark is dropped: "&Open" is
    // noted as "Open". This has to precede Escape, which ends the dialog.
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
      if (button->isVisible() && !button->text().isEmpty()) captions << button->text().remove('&');
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  poll.start(20);
  open();
  return captions;
}

TEST(ToolkitTranslation, FileAndPrintDialogsAreInRussianWithoutALocale) {
  // Owned here: deleting a QTranslator also removes it from the application, so later tests do not
  // inherit Russian texts.
  const std::unique_ptr<QTranslator> russian(InstallToolkitTranslation(*qApp, QLocale::c()));
  ASSERT_NE(russian, nullptr) << "Qt's translations are not installed (qt6-translations-l10n)";
  QtPrompts prompts;
  const QStringList file = ButtonsOfNextDialog([&] { prompts.AskOpenFile("*.txt"); });
  EXPECT_TRUE(file.contains(QString::fromUtf8("Открыть"))) << file.join('|').toStdString();
  EXPECT_TRUE(file.contains(QString::fromUtf8("Отмена"))) << file.join('|').toStdString();
  PrintRequest request;
  const QStringList print = ButtonsOfNextDialog([&] { prompts.AskPrint(request); });
  EXPECT_TRUE(print.contains(QString::fromUtf8("Печать"))) << print.join('|').toStdString();
  EXPECT_TRUE(print.contains(QString::fromUtf8("Отмена"))) << print.join('|').toStdString();
  // Looks for a button left in English beside the translated ones.
  EXPECT_FALSE(print.contains("Cancel"));
}

}  // namespace
}  // namespace remont
