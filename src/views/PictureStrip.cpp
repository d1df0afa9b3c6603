/*
 * Shows a list of entries as a strip of links in an embedded page view and keeps one of them
 * selected. Clicks, arrow keys and the two outside buttons all arrive at StripAction, which
 * selects the entry, rebuilds the page and passes the entry's target on through OnAction. The page
 * is generated anew from Strip at each selection, so the scroll position has to be carried across
 * the rebuild. Items must be loaded before a selection can take effect.
 */
#include "views/PictureStrip.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include "archive/ResourceLoader.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/Paths.h"
#include "views/PageView.h"

namespace remont {

PictureStrip::PictureStrip(ResourceLoader& loader, ShellServices& shell, QWidget* parent)
    : QWidget(parent), Loader(loader), Html(new PageView(loader, shell, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Html);
  // Makes the view send picture links to OnAction, and so to StripAction, instead of a picture
  // window.
  Html->PicturesInWindow = false;
  Html->OnAction = [this](const ParsedAction& action) { StripAction(action); };
  connect(Html, &QTextBrowser::highlighted, this,
          [this](const QUrl& url) { StripHover(url.isEmpty() ? std::string() : ReferenceText(url)); });
  Html->installEventFilter(this);
  Html->SetNoSelect(true);
  Html->SetShowHorzBar(true);
  Html->SetShowVertBar(false);
}

void PictureStrip::LoadItems(const std::string& name) {
  std::string text;
  Loader.LoadResource(text, name);
  Strip.Items = SplitLines(text);
  NormalizeStripItems(Strip.Items, Hints, AppDir());
  BuildStrip();
}

void PictureStrip::BuildStrip() {
  // With no entries the page shown before stays.
  if (Strip.Items.empty()) return;
  Html->LoadHtmlLines(BuildStripLines(Strip));
}

void PictureStrip::SelectIndex(int index) {
  // An index past either end is ignored, which lets callers add or subtract one without checking.
  if (index < 0 || index > LastIndex()) return;
  Strip.CurrentIndex = index;
  SelectName(StripTarget(Strip.Items[index]));
}

// A clicked link comes back with its drive letter upper case: names match in any case.
int PictureStrip::FindItem(const std::string& target) const {
  // Searched from the end: among entries with the same target the last one is found.
  for (int i = LastIndex(); i >= 0; --i)
    if (SameText(StripTarget(Strip.Items[i]), target)) return i;
  return -1;
}

void PictureStrip::SelectName(const std::string& target) {
  const int index = FindItem(target);
  if (index < 0) return;
  const int stretch = StretchStart(Strip);
  const int before = Strip.CurrentIndex;
  Strip.CurrentName = StripTarget(Strip.Items[index]);
  Strip.CurrentIndex = index;
  // Read before BuildStrip loads the page again, so that it can be put back afterwards.
  const int position = Html->HorzPosition();
  BuildStrip();
  UpdateStripButtons();
  // In the same stretch the strip stays where it was; a new one shows from the end the
  // selection came in by.
  if (StretchStart(Strip) == stretch)
    Html->SetHorzPosition(position);
  else
    Html->SetHorzPosition(index > before ? 0 : Html->horizontalScrollBar()->maximum());
}

void PictureStrip::UpdateStripButtons() {
  if (PrevBtn) PrevBtn->setEnabled(Strip.CurrentIndex != 0);
  if (NextBtn) NextBtn->setEnabled(Strip.CurrentIndex < LastIndex());
}

void PictureStrip::StripAction(const ParsedAction& action) {
  std::string target = action.Action;
  if (target == "next" || target == "prev") {
    // With entry 4 current, "next" asks for 5. At an end the selection stays, and the current
    // entry's action is raised once more.
    SelectIndex(Strip.CurrentIndex + (target == "next" ? 1 : -1));
    target = Strip.CurrentName;
  }
  // The entry's own spelling goes on, not the clicked link's.
  if (const int index = FindItem(target); index >= 0) target = StripTarget(Strip.Items[index]);
  // With the prefix "p" the receiver gets "p*" and the target. A target that matches no entry is
  // still passed on, though the selection does not move.
  std::string out = ActionPrefix.empty() ? std::string() : ActionPrefix + "*";
  // The page is rebuilt under the pointer; no second click may reach it meanwhile.
  Html->setEnabled(false);
  SelectName(target);
  out += target;
  if (OnAction) OnAction(ParsedAction{out, 0, 0, 0});
  Html->setEnabled(true);
  // Disabling a widget takes its keyboard focus away, so focus is given back only once the view is
  // enabled; otherwise the arrow keys would stop stepping after one use.
  FocusView();
}

void PictureStrip::Step(int delta) {
  SelectIndex(Strip.CurrentIndex + delta);
  StripAction(ParsedAction{Strip.CurrentName, 0, 0, 0});
}

void PictureStrip::FocusView() {
  // A hidden strip must not claim the focus.
  if (Html->isVisible()) Html->setFocus();
}

std::string PictureStrip::HintOf(const std::string& target) const {
  // The first line for the target wins, and its hint is what follows "="; no match gives an empty
  // text and so no tool tip.
  for (const std::string& line : Hints)
    if (SameText(StripTarget(line), target)) return TextAfter(line, "=");
  return {};
}

void PictureStrip::StripHover(const std::string& link) {
  if (!link.empty()) {
    Html->viewport()->setCursor(ZoomCursor);
    Html->setToolTip(ToWide(HintOf(link)));
  } else {
    Html->viewport()->unsetCursor();
    Html->setToolTip({});
    // Clearing the tool tip only prevents the next one; a tip already on screen has to be hidden
    // separately.
    QToolTip::hideText();
  }
}

void PictureStrip::SetScroll(bool on) { Html->SetShowHorzBar(on); }

void PictureStrip::SetColor(const QColor& color) {
  QPalette colours = Html->palette();
  // Base is the palette role a text view fills its background with.
  colours.setColor(QPalette::Base, color);
  Html->setPalette(colours);
}

void PictureStrip::SetNextButton(QAbstractButton* button) {
  NextBtn = button;
  if (button) connect(button, &QAbstractButton::clicked, this, [this] { Step(1); });
  // The button takes its enabled state at once, without waiting for the next selection.
  UpdateStripButtons();
}

void PictureStrip::SetPrevButton(QAbstractButton* button) {
  PrevBtn = button;
  if (button) connect(button, &QAbstractButton::clicked, this, [this] { Step(-1); });
  UpdateStripButtons();
}

bool PictureStrip::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Html || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Right) Step(1);
  if (key == Qt::Key_Left) Step(-1);
  FocusView();
  // Left and Right are consumed, or the view would also scroll by them; other keys go on to the
  // view.
  return key == Qt::Key_Right || key == Qt::Key_Left;
}

}  // namespace remont
