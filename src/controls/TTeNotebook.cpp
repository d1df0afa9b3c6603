/*
 * Keeps a stack of pages that all fill the container's contents area, with one visible at a time.
 * Adding a page selects it, and a resize goes through Realign to fit the pages again. Presses on a
 * page or on the container end in the same OnMouseDown handler.
 */
#include "controls/TTeNotebook.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace remont {

TTePage::TTePage(QWidget* parent) : QWidget(parent) {}

void TTePage::SetColor(const QColor& color) {
  PageColor = color;
  update();
}

void TTePage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (PageColor.isValid()) {
    p.fillRect(rect(), PageColor);
    return;
  }
  QStyleOption opt;
  opt.initFrom(this);
  // A plain QWidget subclass has to draw this itself for a style sheet background to appear.
  style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
}

void TTePage::mousePressEvent(QMouseEvent* event) {
  auto* book = qobject_cast<TTeNotebook*>(parentWidget());
  if (book && book->OnMouseDown) book->OnMouseDown(event);
  // Accepting stops the press from going on to the notebook, which would call OnMouseDown a second
  // time.
  event->accept();
}

TTeNotebook::TTeNotebook(QWidget* parent) : QWidget(parent) {
  setObjectName("Pages");
  AddPage("Default");
}

TTePage* TTeNotebook::Page(int index) const {
  return index >= 0 && index < PageCount() ? PageList[size_t(index)] : nullptr;
}

void TTeNotebook::SetPageIndex(int index) {
  // An index out of range leaves the current page shown.
  if (index < 0 || index >= PageCount()) return;
  Current = index;
  for (int i = 0; i < PageCount(); ++i) PageList[size_t(i)]->setVisible(i == Current);
}

TTePage* TTeNotebook::AddPage(const QString& name) {
  auto* page = new TTePage(this);
  page->setObjectName(name);
  page->setGeometry(contentsRect());
  PageList.push_back(page);
  SetPageIndex(PageCount() - 1);
  return page;
}

void TTeNotebook::LayoutChildren() {
  for (TTePage* page : PageList) {
    QSize old = page->size();
    page->setGeometry(contentsRect());
    if (page->size() != old) Realign(page);
  }
}

void TTeNotebook::resizeEvent(QResizeEvent*) { Realign(this); }

void TTeNotebook::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(event);
  event->accept();
}

}  // namespace remont
