#pragma once
// What a screen reader is told of a page view: a document, read-only, whose text it can
// read and move through. Qt tells it a text browser is a label, which readers announce
// as such and do not offer to browse.
#include <QAccessibleWidget>

namespace remont {

class PageBrowser;

class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit PageAccessible(PageBrowser* view);
  // Makes Qt ask this class for every page view; once is enough.
  static void Install();

  QAccessible::Role role() const override { return QAccessible::Document; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  PageBrowser* View() const;
};

}  // namespace remont
