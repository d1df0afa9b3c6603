/*
 * Lets assistive technology read, select and move through a page view. Install registers a factory
 * that wraps a PageBrowser when Qt asks about one, and interface_cast hands out the text
 * interface. Offsets are document positions from 0 to characterCount, and those that place a
 * cursor are clamped to that range. No text state is stored here: the methods work on the view's
 * own cursor and document.
 */
#include "views/PageAccessible.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "views/PageBrowser.h"

namespace remont {
namespace {

QAccessibleInterface* PageFactory(const QString& /*className*/, QObject* object) {
  auto* view = qobject_cast<PageBrowser*>(object);
  return view ? new PageAccessible(view) : nullptr;
}

}  // namespace

PageAccessible::PageAccessible(PageBrowser* view) : QAccessibleWidget(view, QAccessible::Document) {}

void PageAccessible::Install() {
  static const bool installed = [] {
    QAccessible::installFactory(PageFactory);
    return true;
  }();
  (void)installed;
}

PageBrowser* PageAccessible::View() const { return static_cast<PageBrowser*>(widget()); }

QAccessible::State PageAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

void* PageAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The class has two bases, and the text one lies at its own address, so the cast must come
  // before the pointer turns into void*.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void PageAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const QTextCursor cursor = View()->textCursor();
  const bool any = selectionIndex == 0 && cursor.hasSelection();
  *startOffset = any ? cursor.selectionStart() : 0;
  *endOffset = any ? cursor.selectionEnd() : 0;
}

int PageAccessible::selectionCount() const { return View()->textCursor().hasSelection() ? 1 : 0; }

// A text cursor holds one selection, so adding one replaces whatever was selected.
void PageAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void PageAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  QTextCursor cursor = View()->textCursor();
  cursor.clearSelection();
  View()->setTextCursor(cursor);
}

void PageAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const int last = characterCount();
  QTextCursor cursor(View()->document());
  // The first call sets the anchor and the second the caret, so an end before the start selects
  // backwards. With 10 characters, 4 and 99 select 4 to 10.
  cursor.setPosition(std::clamp(startOffset, 0, last));
  cursor.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
  View()->setTextCursor(cursor);
}

int PageAccessible::cursorPosition() const { return View()->textCursor().position(); }

void PageAccessible::setCursorPosition(int position) {
  QTextCursor cursor(View()->document());
  cursor.setPosition(std::clamp(position, 0, characterCount()));
  View()->setTextCursor(cursor);
}

// Paragraphs end in a line break, one character as in the document.
QString PageAccessible::text(int startOffset, int endOffset) const {
  const QString all = View()->document()->toPlainText();
  // The start is bounded first because it is the lower bound for the end: of 10 characters, 8 to
  // 20 gives the last two and 8 to 3 gives none.
  const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
  const int end = std::clamp(endOffset, start, static_cast<int>(all.size()));
  return all.mid(start, end - start);
}

// The document counts its closing paragraph mark as a character; an empty page counts 1 there and
// 0 here.
int PageAccessible::characterCount() const { return std::max(0, View()->document()->characterCount() - 1); }

QRect PageAccessible::characterRect(int offset) const {
  QTextCursor cursor(View()->document());
  cursor.setPosition(std::clamp(offset, 0, characterCount()));
  QRect place = View()->cursorRect(cursor);
  // cursorRect answers in viewport coordinates, while screen readers expect screen ones.
  place.moveTopLeft(View()->viewport()->mapToGlobal(place.topLeft()));
  return place;
}

int PageAccessible::offsetAtPoint(const QPoint& point) const {
  return View()->cursorForPosition(View()->viewport()->mapFromGlobal(point)).position();
}

void PageAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
  // Moving the caret also drops any selection.
  setCursorPosition(startIndex);
  View()->ensureCursorVisible();
}

QString PageAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return {};
}

}  // namespace remont
