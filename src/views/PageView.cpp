/*
 * Turns clicks on a page's links into shell calls, actions or page loads, and adds panning, a
 * context menu and zoom to the browser underneath. LinkClick sorts a target by its form and
 * reports through handled whether the click is dealt with; page links also move the linked
 * contents tree. The three mouse handlers share the press point and the Dragging flag. Zoom comes
 * in from the wheel and from a key filter on the window's surface, and both end in StepZoom.
 */
#include "views/PageView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include "archive/ResourceLoader.h"
#include "controls/PageTree.h"
#include "controls/ShortCut.h"
#include "controls/SkinnedWindow.h"
#include "pages/PageNames.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/Paths.h"
#include "support/ShellServices.h"
#include "views/PageZoom.h"

namespace remont {
namespace {

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Web addresses go to the shell, whatever case they are written in.
bool IsWebLink(const std::string& lowTarget) {
  return Contains(lowTarget, "http:") || Contains(lowTarget, "https:") || Contains(lowTarget, "ftp:");
}

bool IsLinkedPicture(const std::string& ext) {
  return ext == ".jpg" || ext == ".gif" || ext == ".bmp" || ext == ".png";
}

// The zoom key a press is: +1 or -1 a step, 2 back to normal, 0 no zoom key.
int ZoomKeyOf(const QKeyEvent& key) {
  // Shift as well: "+" is Shift+"=" on many layouts.
  const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  // Control must be the one modifier left: Ctrl+Alt+plus is no zoom key.
  if (mods != Qt::ControlModifier) return 0;
  switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return 1;
    case Qt::Key_Minus:
      return -1;
    case Qt::Key_0:
      return 2;
    default:
      return 0;
  }
}

// A page already selected is left alone, so SelectPage runs only on a real change.
void SyncWith(PageTree& tree, const std::string& page) {
  if (!SameText(tree.SelectedPage(), page)) tree.SelectPage(page);
}

}  // namespace

PageView::PageView(ResourceLoader& loader, ShellServices& shell, QWidget* parent)
    : PageBrowser(loader, parent), Shell(shell) {
  connect(this, &PageBrowser::HistoryChanged, this, &PageView::UpdateTitle);
}

void PageView::SetDragScroll(bool on) {
  DragScrollOn = on;
  SetNoSelect(on);
}

void PageView::LinkClick(const std::string& target, bool& handled) {
  handled = false;
  if (target.empty()) return;
  const std::string low = LatinLowerCase(target);
  // Without a "#", find gives npos and substr keeps the whole target. "Page.HTM#part" becomes
  // "page.htm", so an anchor does not hide the extension.
  const std::string head = low.substr(0, low.find('#'));
  const std::string ext = FileExtension(head);
  // Tested before the extension: a web address ending in ".htm" or ".jpg" must reach the shell,
  // not the tree or the picture window.
  if (IsWebLink(low)) {
    Shell.ShellOpen(target, "", "open");
    handled = true;
  } else if (target[0] == '$') {
    RaiseAction(WithPrefix(target.substr(1)));
    // Followed by the view, "$name" would be looked for as a file and reported missing.
    handled = true;
  } else if (ext == ".swf") {
    RaiseAction("swf*" + JoinPath(target, FileFolder(CurrentFile())));
  } else if (IsLinkedPicture(ext)) {
    ShowLinkedPicture(target);
    handled = true;
  } else if (ext == ".htm" || ext == ".html") {
    // handled stays false: the tree only follows, and loading the page is left to the browser.
    SyncTree(head);
  } else if (target[0] != '#') {
    Shell.ShellOpen(target, "", "open");
  }
}

void PageView::ShowLinkedPicture(const std::string& target) {
  if (PicturesInWindow && OnShowPicture)
    OnShowPicture(CurrentFile(), target);
  else
    RaiseAction(WithPrefix(target));
}

std::string PageView::WithPrefix(const std::string& text) const {
  // With the prefix "p", the link "$name" becomes the action "p*name"; without one it is plain
  // "name".
  return ActionPrefix.empty() ? text : ActionPrefix + "*" + text;
}

void PageView::RaiseAction(const std::string& action) {
  // Calling an empty std::function throws, so with no receiver set the action is dropped.
  if (OnAction) OnAction(ParsedAction{action, 0, 0, 0});
}

void PageView::SyncTree(const std::string& name) {
  // Names are made absolute against the program folder, which StripAppDir cuts off again.
  if (auto* treeEx = dynamic_cast<PageTree*>(LinkedTreeEx.data())) {
    SyncWith(*treeEx, StripAppDir(FullPath(name)));
  } else if (LinkedTree) {
    std::string full = FullPath(name);
    // A name not found from the program folder is taken as relative to the folder of the page
    // shown.
    if (!Loader.ResourceExists(full)) full = JoinPath(name, FileFolder(CurrentFile()));
    SyncWith(*LinkedTree, StripAppDir(full));
  }
}

void PageView::UpdateTitle() {
  if (TitleLabel) TitleLabel->SetCaption(HistoryTitle(HistoryPos()));
  UpdateScrollBars();
}

void PageView::mousePressEvent(QMouseEvent* event) {
  PageBrowser::mousePressEvent(event);
  // Returns before Dragging is set, so moves that follow a press taken over here do not pan the
  // page.
  if (OnMouseDown) {
    OnMouseDown(event);
    return;
  }
  if (!DragScrollOn) return;
  const QPoint at = event->position().toPoint();
  PressX = at.x();
  PressY = at.y();
  Dragging = true;
  event->accept();
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
  PageBrowser::mouseReleaseEvent(event);
  Dragging = false;
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
  PageBrowser::mouseMoveEvent(event);
  if (!Dragging || !DragScrollOn) return;
  // The press point stays: the further the pointer is from it, the faster the page goes.
  const QPoint at = event->position().toPoint();
  // Integer division leaves the page still within 9 pixels of the press point. Pressed at x 200
  // with the pointer at 150, each move event adds 5 to the position.
  SetHorzPosition(HorzPosition() + (PressX - at.x()) / 10);
  GoToPosition(VertPosition() + (PressY - at.y()) / 10);
}

void PageView::contextMenuEvent(QContextMenuEvent* event) {
  if (ContextMenu) ContextMenu->popup(event->globalPos());
  // Accepted even without a menu, so the event does not go on to the parent widget.
  event->accept();
}

void PageView::StepZoom(int direction) { SetZoom(direction == 0 ? kZoomNormal : NextZoomStep(Zoom(), direction)); }

bool PageView::TakeZoomKey(const QKeyEvent& key) {
  const int zoomKey = ZoomKeyOf(key);
  if (zoomKey == 0 || !isVisible()) return false;
  // A key the window has bound for its current page is left unconsumed here, so the window's own
  // shortcut still gets it.
  if (const auto* form = qobject_cast<const SkinnedWindow*>(window())) {
    const ShortCutCode code = ShortCutOf(VirtualKey(key.key()), key.modifiers());
    if (form->HotKeys().Find(code, form->CurrentPageIndex()) >= 0) return false;
  }
  // StepZoom knows normal size as 0, while here 0 already means no zoom key; hence the 2.
  StepZoom(zoomKey == 2 ? 0 : zoomKey);
  return true;
}

void PageView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) return PageBrowser::wheelEvent(event);
  // One event is one step, however large its delta; a purely sideways turn has a y of 0 and
  // changes nothing.
  if (const int steps = event->angleDelta().y(); steps != 0) StepZoom(steps > 0 ? 1 : -1);
  event->accept();
}

// The window's surface sees a key before the focused control, as the window's own keys do.
void PageView::showEvent(QShowEvent* event) {
  PageBrowser::showEvent(event);
  QWindow* handle = window()->windowHandle();
  // The window's surface can differ from one showing to the next, as after a move to another
  // window. The filter then leaves the old surface first, or keys pressed there would still zoom
  // this view.
  if (handle == KeySource) return;
  if (KeySource) KeySource->removeEventFilter(this);
  KeySource = handle;
  if (KeySource) KeySource->installEventFilter(this);
}

bool PageView::eventFilter(QObject* watched, QEvent* event) {
  // Returning true ends the key's way, so the focused control does not see a zoom key that was
  // used.
  if (watched == KeySource && event->type() == QEvent::KeyPress && TakeZoomKey(*static_cast<QKeyEvent*>(event)))
    return true;
  return PageBrowser::eventFilter(watched, event);
}

}  // namespace remont
