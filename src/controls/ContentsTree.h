#pragma once
// The manual's contents tree: one node per line of a contents list, each node may open
// a page. It keeps the last 20 pages selected, moves through the visible nodes and
// keeps a next and a previous button enabled to match.
#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QTreeView>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "contents/ContentsList.h"
#include "controls/ContentsModel.h"
#include "controls/PageTree.h"
#include "support/Text.h"

class QMenu;

namespace remont {

class ResourceLoader;

// A node is an index of the tree's model; an invalid index is no node.
class ContentsTree : public QTreeView, public PageTree {
  Q_OBJECT
 public:
  // One record per node, in the order of the contents list.

  static constexpr int kHistoryMaxCount = 20;
  static constexpr int kImageSize = 16;

  ContentsTree(ResourceLoader& loader, QWidget* parent = nullptr);

  // Replaces the nodes from a contents list resource; history and pictures stay.
  void LoadContents(const std::string& name);
  void FillFromLines(const StringList& lines);
  // Index into Images of a picture resource, loaded the first time its name is asked
  // for; -1 when it cannot be loaded.
  int ImageIndexOf(const std::string& name);

  std::string SelectedPage() const override;
  std::string SelectedAction() const;
  std::string SelectedCaption() const;
  QModelIndex SelectedNode() const;
  const ContentsRecord* RecordOf(const QModelIndex& node) const;
  // The node of Records()[record].
  QModelIndex NodeOf(int record) const;
  // The row-th child of parent (none: a root node).
  QModelIndex NodeAt(int row, const QModelIndex& parent = {}) const;
  int RootCount() const;
  // The page compared ignoring only Latin case.
  QModelIndex FindByPage(const std::string& name) const;
  QModelIndex FindByAction(const std::string& action) const;
  // Caption "=" page of every node whose caption contains text, both lower-cased.
  void SearchCaptions(const std::string& text, StringList& results) const;

  // Selects node (none: clears the selection) and brings it into view.
  void SelectNode(const QModelIndex& node);
  void SelectPage(const std::string& page) override;

  // Position 0 is the newest entry. Positions outside the history are ignored.
  void GoHistory(int position);
  std::string HistoryAction(int position) const;
  int HistoryPos() const { return HistoryPosition; }
  int HistoryCount() const { return static_cast<int>(HistoryActions.size()); }
  // Oldest first.
  const StringList& HistoryActionList() const { return HistoryActions; }
  // Newest first.
  const StringList& HistoryCaptionList() const { return HistoryCaptions; }
  bool Recording() const { return RecordingOn; }

  // The open nodes, each as the captions from its root node down, joined by tabs.
  StringList OpenNodePaths() const;
  // Back as a reader left it: the nodes of the paths opened, the node of the action
  // selected and the recent list (actions oldest first); what the tree no longer holds is
  // left out. Nothing of it is recorded as a visit.
  void RestorePlace(const StringList& openPaths, const std::string& selectedAction, const StringList& recent);

  void GoNext();
  void GoPrev();
  void ShowOrHide();
  void SetOpenBlock(bool on);
  bool OpenBlock() const { return OpenBlockOn; }
  void ExpandAllNodes();
  void CollapseAllNodes();

  // Buttons enabled only while the selected node has a next / previous visible node.
  void SetNextButton(QWidget* button);
  void SetPrevButton(QWidget* button);
  QWidget* NextButton() const { return NextBtn; }
  QWidget* PrevButton() const { return PrevBtn; }
  void UpdateNavButtons();

  void SetSelectColor(const QColor& color);
  QColor SelectColor() const { return SelectCol; }
  void SetBordered(bool on);
  // Opened by the context-menu click or key, over the node it selects.
  void SetPopupMenu(QMenu* menu);

  // The template run for a node; "insert" in it stands for the node's page.
  std::string ActionTemplate;
  // The row under the mouse is drawn underlined in this colour.
  QColor HotColor = Qt::red;

  const std::vector<QIcon>& Images() const { return ImageList; }
  // Lower-cased, trimmed picture name -> index in Images (-1: could not be loaded).
  const std::map<std::string, int>& ImageNames() const { return ImageIndex; }
  const std::vector<ContentsRecord>& Records() const { return Model->Records(); }
  int SavedLeft = 0;
  int SavedTop = 0;

 signals:
  // A click, a released key, or a move the tree made itself; the owner opens
  // SelectedAction.
  void Clicked();

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Rebuild(std::string_view contents);
  void SelectionChanged();
  void MoveTo(const QModelIndex& node);
  void Redraw(const std::function<void()>& change);
  std::string NodePath(const QModelIndex& node) const;

  ResourceLoader& Loader;
  std::vector<QIcon> ImageList;
  ContentsModel* Model;
  std::map<std::string, int> ImageIndex;
  StringList HistoryActions;
  StringList HistoryCaptions;
  int HistoryPosition = 0;
  bool RecordingOn = true;
  bool OpenBlockOn = false;
  QColor SelectCol;
  QPointer<QWidget> NextBtn;
  QPointer<QWidget> PrevBtn;
  QPointer<QMenu> ContextMenu;
};

}  // namespace remont
