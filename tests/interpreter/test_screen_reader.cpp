// What a screen reader is told of each control type: the role and the name the
// accessibility bridge hands on, from the control's caption, its tied label, its hint or
// its structure-file name.
#include <QAccessible>
#include <QLabel>

#include "common/Ansi.h"
#include "controls/Label.h"
#include "controls/ToolButton.h"
#include "interpreter/ControlFixture.h"
#include "views/PageView.h"

namespace remont {
namespace {

class ScreenReaderTest : public test::ControlFixture {};

TEST_F(ScreenReaderTest, EveryControlTypeHasItsRoleAndAName) {
  struct Case {
    const char* Name;
    QAccessible::Role Role;
    const char* Spoken;  // UTF-8; empty: none, as for a panel nobody reaches
    // NoRole: whatever the frame of a panel is to Qt
  };
  const char* screen =
      "[lbl]\ntype=label\ncaption=Что искать:\n"
      "[lblTitle]\ntype=label\ncaption=Замена ремня\n"
      "[b]\ntype=button\ncaption=&Искать\nhint=Начать поиск\n"
      "[sb]\ntype=sp_button\ncaption=‹ Раздел\nhint=Предыдущий раздел\n"
      "[sb_group]\ntype=sp_button\ncaption=Кнопка\ngroup=1\n"
      "[sb_icon]\ntype=sp_button\nhint=Печать страницы\n"
      "[m]\ntype=pop_menu\ncaption=Один\naction=nil\n"
      "[sb_menu]\ntype=sp_button\ncaption=« Назад\nmenu=m\n"
      "[cb]\ntype=check_box\ncaption=Все\n"
      "[rb]\ntype=r_button\ncaption=В заголовках\n"
      "[e_label]\ntype=edit_box\nlabel=lbl\nhint=Слово или фраза\n"
      "[e_hint]\ntype=edit_box\nhint=Номер страницы\n"
      "[e_bare]\ntype=edit_box\n"
      "[se]\ntype=spin_edit\nhint=Число копий\n"
      "[lblOrder]\ntype=label\ncaption=Порядок:\n"
      "[co]\ntype=combo_box\nlabel=lblOrder\n"
      "[lb]\ntype=list_box\nhint=Найденные страницы\n"
      "[tr]\ntype=tree\nhint=Оглавление\n"
      "[html_see]\ntype=html\nlabel_title=lblTitle\n"
      "[tb]\ntype=track_bar\nhint=Положение ролика\n"
      "[pb]\ntype=progress_bar\nhint=Ход поиска\n"
      "[p]\ntype=panel\n";
  const Case cases[] = {
      {"b", QAccessible::Button, "Искать"},
      {"sb", QAccessible::Button, "‹ Раздел"},
      {"sb_group", QAccessible::Button, "Кнопка"},
      {"sb_icon", QAccessible::Button, "Печать страницы"},
      {"sb_menu", QAccessible::ButtonMenu, "« Назад"},
      {"cb", QAccessible::CheckBox, "Все"},
      {"rb", QAccessible::RadioButton, "В заголовках"},
      {"e_label", QAccessible::EditableText, "Что искать:"},
      {"e_hint", QAccessible::EditableText, "Номер страницы"},
      {"e_bare", QAccessible::EditableText, "e_bare"},
      {"se", QAccessible::SpinBox, "Число копий"},
      {"co", QAccessible::ComboBox, "Порядок:"},
      {"lb", QAccessible::List, "Найденные страницы"},
      {"tr", QAccessible::Tree, "Оглавление"},
      {"html_see", QAccessible::Document, "Замена ремня"},
      {"tb", QAccessible::Slider, "Положение ролика"},
      {"pb", QAccessible::ProgressBar, "Ход поиска"},
      {"lbl", QAccessible::StaticText, "Что искать:"},
      {"p", QAccessible::NoRole, ""},
  };
  auto s = Build(screen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    QWidget* control = Control(*s, c.Name);
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(spoken, nullptr);
    if (c.Role != QAccessible::NoRole) {
      EXPECT_EQ(spoken->role(), c.Role);
    }
    EXPECT_EQ(spoken->text(QAccessible::Name), QString::fromUtf8(c.Spoken));
  }
  EXPECT_TRUE(Errors().empty());
}

// A speed button is pressed, not ticked: only one of a group says it is checked, and a
// press through the bridge runs its click as a mouse click does.
TEST_F(ScreenReaderTest, ASpeedButtonIsAPushButtonThatAPressClicks) {
  auto s = Build("[plain]\ntype=sp_button\ncaption=Поиск\n[grouped]\ntype=sp_button\ngroup=1\n");
  auto* plain = Get<ToolButton>(*s, "plain");
  auto* grouped = Get<ToolButton>(*s, "grouped");
  QAccessibleInterface* plainSpoken = QAccessible::queryAccessibleInterface(plain);
  QAccessibleInterface* groupedSpoken = QAccessible::queryAccessibleInterface(grouped);
  EXPECT_FALSE(plainSpoken->state().checkable);
  EXPECT_TRUE(groupedSpoken->state().checkable);
  plain->SetDown(true);
  grouped->SetDown(true);
  EXPECT_FALSE(plainSpoken->state().checked);
  EXPECT_TRUE(plainSpoken->state().pressed);
  EXPECT_TRUE(groupedSpoken->state().checked);
  int clicks = 0;
  QObject::connect(plain, &ToolButton::clicked, [&] { ++clicks; });
  QAccessibleActionInterface* actions = plainSpoken->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
  plain->setEnabled(false);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
}

// A label made after the page view names it too, and its text follows the page.
TEST_F(ScreenReaderTest, APageViewIsNamedByItsTitleLabel) {
  auto s = Build("[html_see]\ntype=html\n[lblTitle]\ntype=label\nhtml_title=html_see\n");
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(Control(*s, "html_see"));
  Get<Label>(*s, "lblTitle")->setText(QString::fromUtf8("Двигатель"));
  EXPECT_EQ(spoken->text(QAccessible::Name), QString::fromUtf8("Двигатель"));
}

// A reader browses the page: its text, where the caret is and what is selected.
TEST_F(ScreenReaderTest, APageViewIsADocumentWhoseTextAReaderReads) {
  auto s = Build("[html_see]\ntype=html\n");
  auto* view = Get<PageView>(*s, "html_see");
  view->LoadHtmlText(test::A("<h2>Снятие</h2><p>Отверните болты.</p>"));
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(view);
  EXPECT_EQ(spoken->role(), QAccessible::Document);
  EXPECT_TRUE(spoken->state().readOnly);
  QAccessibleTextInterface* text = spoken->textInterface();
  ASSERT_NE(text, nullptr);
  const QString all = QString::fromUtf8("Снятие\nОтверните болты.");
  EXPECT_EQ(text->characterCount(), all.size());
  EXPECT_EQ(text->text(0, text->characterCount()), all);
  text->setSelection(0, 7, 16);
  EXPECT_EQ(view->textCursor().selectedText(), QString::fromUtf8("Отверните"));
  int start = 0, end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(7, 16));
  text->setCursorPosition(3);
  EXPECT_EQ(text->cursorPosition(), 3);
  EXPECT_EQ(text->selectionCount(), 0);
}

}  // namespace
}  // namespace remont
