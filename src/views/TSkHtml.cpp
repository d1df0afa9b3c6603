/*
 * Adds link handling, drag scrolling and a synchronised page tree to the HTML view. LinkClick
 * sorts a target by its form and sends it to the shell, to the OnAction or OnShowPicture
 * callbacks, or to the linked tree; its handled flag tells the base view whether the link is dealt
 * with. A mouse press starts a drag, moves scroll by the distance from the press point, and the
 * release ends it. Title and scroll bars are refreshed whenever the history changes.
 */
#include "views/TSkHtml.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "archive/Resources.h"
#include "controls/TPageTree.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/Paths.h"
#include "support/Services.h"
#include "views/PageNames.h"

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

void SyncWith(TPageTree& tree, const std::string& page) {
  // The comparison keeps a page that is already selected from being selected again.
  if (!SameText(tree.SelectedPage(), page)) tree.SelectPage(page);
}

}  // namespace

TSkHtml::TSkHtml(ResourceLoader& loader, ShellServices& shell, QWidget* parent)
    : THtmlEx(loader, parent), Shell(shell) {
  connect(this, &THtmlEx::HistoryChanged, this, &TSkHtml::UpdateTitle);
}

void TSkHtml::SetDragScroll(bool on) {
  DragScrollOn = on;
  // Dragging would otherwise mark text, so selection is off while drag scrolling is on.
  SetNoSelect(on);
}

void TSkHtml::LinkClick(const std::string& target, bool& handled) {
  handled = false;
  if (target.empty()) return;
  const std::string low = LatinLowerCase(target);
  // The part after "#" is cut off first, so "a.htm#top" still has the extension ".htm".
  const std::string head = low.substr(0, low.find('#'));
  const std::string ext = FileExtension(head);
  // Web addresses are tested before the extension, so one that ends in ".jpg" goes to the shell
  // and not to the picture branch.
  if (IsWebLink(low)) {
    Shell.ShellOpen(target, "", "open");
    handled = true;
  } else if (target[0] == '$') {
    // With ActionPrefix "p", "$next" is raised as "p*next"; without one it is just "next".
    RaiseAction(WithPrefix(target.substr(1)));
    // Followed by the view, "$name" would be looked for as a file and reported missing.
    handled = true;
  } else if (ext == ".swf") {
    // The path is resolved against the folder of the page shown, so the receiver of the action
    // need not know that page.
    RaiseAction("swf*" + JoinPath(target, FileFolder(CurrentFile())));
  } else if (IsLinkedPicture(ext)) {
    ShowLinkedPicture(target);
    handled = true;
  } else if (ext == ".htm" || ext == ".html") {
    // The tree only follows along here: handled stays false, which leaves loading the page to the
    // view.
    SyncTree(head);
  } else if (target[0] != '#') {
    Shell.ShellOpen(target, "", "open");
  }
}

void TSkHtml::ShowLinkedPicture(const std::string& target) {
  // Without an OnShowPicture callback the picture is raised as an action even when
  // PicturesInWindow is set.
  if (PicturesInWindow && OnShowPicture)
    OnShowPicture(CurrentFile(), target);
  else
    RaiseAction(WithPrefix(target));
}

std::string TSkHtml::WithPrefix(const std::string& text) const {
  return ActionPrefix.empty() ? text : ActionPrefix + "*" + text;
}

void TSkHtml::RaiseAction(const std::string& action) {
  if (OnAction) OnAction(RHelpAction{action, 0, 0, 0});
}

void TSkHtml::SyncTree(const std::string& name) {
  // Names are made absolute against the program folder, which StripAppDir cuts off again.
  if (auto* treeEx = dynamic_cast<TPageTree*>(LinkedTreeEx.data())) {
    SyncWith(*treeEx, StripAppDir(FullPath(name)));
  } else if (LinkedTree) {
    std::string full = FullPath(name);
    // A name that is no resource under its full path is taken as relative to the folder of the
    // page shown.
    if (!Loader.ResourceExists(full)) full = JoinPath(name, FileFolder(CurrentFile()));
    SyncWith(*LinkedTree, StripAppDir(full));
  }
}

void TSkHtml::UpdateTitle() {
  if (TitleLabel) TitleLabel->setText(ToWide(HistoryTitle(HistoryPos())));
  UpdateScrollBars();
}

void TSkHtml::mousePressEvent(QMouseEvent* event) {
  THtmlEx::mousePressEvent(event);
  // A set OnMouseDown takes the press over completely, so no drag starts.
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

void TSkHtml::mouseReleaseEvent(QMouseEvent* event) {
  THtmlEx::mouseReleaseEvent(event);
  Dragging = false;
}

void TSkHtml::mouseMoveEvent(QMouseEvent* event) {
  THtmlEx::mouseMoveEvent(event);
  if (!Dragging || !DragScrollOn) return;
  // The press point stays: the further the pointer is from it, the faster the page goes.
  const QPoint at = event->position().toPoint();
  // A tenth of the distance is added per move event: 35 pixels left of the press point scrolls 3
  // to the right. Less than 10 pixels divides to 0 and moves nothing.
  SetHorzPosition(HorzPosition() + (PressX - at.x()) / 10);
  GoToPosition(VertPosition() + (PressY - at.y()) / 10);
}

void TSkHtml::contextMenuEvent(QContextMenuEvent* event) {
  if (PopupMenu) PopupMenu->popup(event->globalPos());
  // The event is accepted even without a PopupMenu, so it doesn't pass on to the parent widget.
  event->accept();
}

}  // namespace remont
