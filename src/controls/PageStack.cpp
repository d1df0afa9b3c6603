/*
 * Holds pages that all fill the container and shows the one at Current. Adding a page also selects
 * it, and a selection first switches visibility and then repairs the keyboard focus. Presses on a
 * page or on the container end in the same OnMouseDown callback.
 */
#include "controls/PageStack.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "controls/ThemeLink.h"

namespace remont {

StackPage::StackPage(QWidget* parent) : QWidget(parent) { SetObjectType(this, kPageObjectType); }

void StackPage::SetColor(const QColor& color) {
  PageColor = color;
  update();
}

void StackPage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (PageColor.isValid()) {
    p.fillRect(rect(), PageColor);
    return;
  }
  QStyleOption opt;
  opt.initFrom(this);
  style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
}

void StackPage::mousePressEvent(QMouseEvent* event) {
  auto* book = qobject_cast<PageStack*>(parentWidget());
  if (book && book->OnMouseDown) book->OnMouseDown(event);
  // Accepted, so the press does not travel on to the container, which would report it a second
  // time.
  event->accept();
}

PageStack::PageStack(QWidget* parent) : QWidget(parent) {
  setObjectName("Pages");
  // Moves Current from -1 to 0, so a page is current from the start.
  AddPage("Default");
}

StackPage* PageStack::Page(int index) const {
  return index >= 0 && index < PageCount() ? PageList[size_t(index)] : nullptr;
}

void PageStack::SetPageIndex(int index) {
  if (index < 0 || index >= PageCount()) return;
  Current = index;
  for (int i = 0; i < PageCount(); ++i) PageList[size_t(i)]->setVisible(i == Current);
  KeepFocusIn(PageList[size_t(Current)]);
}

// The focus of a page hidden with it goes to the first control of the page shown, in
// the order Tab goes: the keyboard goes on working, and the focus mark shows where.
void PageStack::KeepFocusIn(StackPage* page) {
  // Does nothing while the page is not on screen, or while the focus is still on a visible widget,
  // perhaps one outside the pages.
  const QWidget* focused = window()->focusWidget();
  if (!page->isVisible() || (focused && focused->isVisible())) return;
  // The focus chain is a ring through the whole window: controls outside the page are passed over,
  // and coming back to the page ends the walk.
  for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

StackPage* PageStack::AddPage(const QString& name) {
  auto* page = new StackPage(this);
  page->setObjectName(name);
  page->setGeometry(contentsRect());
  PageList.push_back(page);
  SetPageIndex(PageCount() - 1);
  return page;
}

void PageStack::LayoutChildren() {
  for (StackPage* page : PageList) {
    QSize old = page->size();
    page->setGeometry(contentsRect());
    // Hidden pages are resized too, but only a page whose size changed has its controls laid out
    // again.
    if (page->size() != old) Realign(page);
  }
}

void PageStack::resizeEvent(QResizeEvent*) { Realign(this); }

void PageStack::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(event);
  event->accept();
}

}  // namespace remont
