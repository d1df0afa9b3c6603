#pragma once
// The page container of a window: one page per structure file, only the current one
// shown. Every page covers the container, also while the window is hidden, so that
// controls placed on a page see its real size.
#include <QWidget>
#include <functional>
#include <vector>

#include "controls/ControlPlacement.h"

class QMouseEvent;

namespace remont {

class StackPage : public QWidget {
  Q_OBJECT
 public:
  explicit StackPage(QWidget* parent = nullptr);
  // An invalid colour lets the theme paint the page.
  void SetColor(const QColor& color);
  QColor Color() const { return PageColor; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QColor PageColor;
};

class PageStack : public QWidget, public CustomLayout {
  Q_OBJECT
 public:
  // Starts with one page of its own, named "Default".
  explicit PageStack(QWidget* parent);

  int PageCount() const { return static_cast<int>(PageList.size()); }
  StackPage* Page(int index) const;
  StackPage* CurrentPage() const { return Page(Current); }
  int PageIndex() const { return Current; }
  void SetPageIndex(int index);
  // Appends a page and makes it the current one.
  StackPage* AddPage(const QString& name);

  // A press on the container's or a page's own area.
  std::function<void(QMouseEvent*)> OnMouseDown;

  void LayoutChildren() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  friend class StackPage;
  void KeepFocusIn(StackPage* page);
  std::vector<StackPage*> PageList;
  int Current = -1;
};

}  // namespace remont
