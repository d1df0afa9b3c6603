#include "views/PageView.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "archive/ResourceLoader.h"
#include "controls/PageTree.h"
#include "pages/PageNames.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/Paths.h"
#include "support/ShellServices.h"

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
  const std::string head = low.substr(0, low.find('#'));
  const std::string ext = FileExtension(head);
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
  return ActionPrefix.empty() ? text : ActionPrefix + "*" + text;
}

void PageView::RaiseAction(const std::string& action) {
  if (OnAction) OnAction(ParsedAction{action, 0, 0, 0});
}

void PageView::SyncTree(const std::string& name) {
  // Names are made absolute against the program folder, which StripAppDir cuts off again.
  if (auto* treeEx = dynamic_cast<PageTree*>(LinkedTreeEx.data())) {
    SyncWith(*treeEx, StripAppDir(FullPath(name)));
  } else if (LinkedTree) {
    std::string full = FullPath(name);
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
  SetHorzPosition(HorzPosition() + (PressX - at.x()) / 10);
  GoToPosition(VertPosition() + (PressY - at.y()) / 10);
}

void PageView::contextMenuEvent(QContextMenuEvent* event) {
  if (ContextMenu) ContextMenu->popup(event->globalPos());
  event->accept();
}

}  // namespace remont
