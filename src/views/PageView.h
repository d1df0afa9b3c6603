#pragma once
// The page view that structure files place ("html"): links become actions, shell
// calls or page loads; a contents tree and a title label follow the page; dragging the
// page can scroll it.
#include <QMenu>
#include <QPointer>
#include <functional>
#include <string>

#include "controls/ContentsTree.h"
#include "controls/Label.h"
#include "support/ActionParser.h"
#include "views/PageBrowser.h"

namespace remont {

class ShellServices;
class PageTree;

class PageView : public PageBrowser {
  Q_OBJECT
 public:
  PageView(ResourceLoader& loader, ShellServices& shell, QWidget* parent = nullptr);

  // Put with "*" before the action text of "$" links.
  std::string ActionPrefix;
  // Picture links open the enlarged-picture window; off, they go to OnAction.
  bool PicturesInWindow = true;
  int MinWidth = 0;
  int MinHeight = 0;
  // Actions from links; Height, X and Y are zero.
  std::function<void(const ParsedAction&)> OnAction;
  // The enlarged-picture window: page shown, picture as the link wrote it. While none
  // is set, picture links go to OnAction as with PicturesInWindow off.
  std::function<void(const std::string& page, const std::string& picture)> OnShowPicture;
  // Takes over the mouse press (the window drags instead; no drag-to-pan).
  std::function<void(QMouseEvent*)> OnMouseDown;

  // At most one tree is kept in step; the extended one wins. Both may go before the view.
  QPointer<ContentsTree> LinkedTree;
  QPointer<QWidget> LinkedTreeEx;  // a PageTree
  QPointer<Label> TitleLabel;

  // Dragging the page scrolls it; the page then selects no text.
  void SetDragScroll(bool on);
  bool DragScroll() const { return DragScrollOn; }
  // Context menu of the page; none shows no menu.
  void SetPopupMenu(QMenu* menu) { ContextMenu = menu; }

  // Ctrl+plus, Ctrl+minus and Ctrl+0 anywhere in the window while the view shows, unless
  // the window's own keys take them; Ctrl+wheel over the view.
  void StepZoom(int direction);
  // direction 0: back to normal size.

  // Selects the linked tree's node for a page name.
  void SyncTree(const std::string& name);
  void LinkClick(const std::string& target, bool& handled) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RaiseAction(const std::string& action);
  std::string WithPrefix(const std::string& text) const;
  void ShowLinkedPicture(const std::string& target);
  void UpdateTitle();
  bool TakeZoomKey(const QKeyEvent& key);

  ShellServices& Shell;
  QPointer<QMenu> ContextMenu;
  QPointer<QWindow> KeySource;
  bool DragScrollOn = false;
  bool Dragging = false;
  int PressX = 0;
  int PressY = 0;
};

}  // namespace remont
