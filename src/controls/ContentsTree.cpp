/*
 * Shows a contents list as a tree and moves through its pages by selection, neighbour steps and a
 * history. Text from a resource or from lines goes through Rebuild, which parses it into records
 * and hands them to the model. A change of selection runs SelectionChanged, which adds to the
 * history unless RecordingOn is off and then updates the neighbour buttons. Pages and actions are
 * turned back into nodes by searching the records. Clicked is a separate signal, emitted after key
 * and mouse releases and after the tree's own moves through MoveTo.
 */
#include "controls/ContentsTree.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "archive/ArchiveMessages.h"
#include "archive/ResourceLoader.h"
#include "controls/ControlLook.h"
#include "pictures/LoadPicture.h"
#include "platform/QtColor.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

// The row under the mouse: underlined, in the tree's hot colour, in the tree's own
// font (a fixed default face would make the row jump when the tree has another font).
class HotRowDelegate : public QStyledItemDelegate {
 public:
  explicit HotRowDelegate(ContentsTree* tree) : QStyledItemDelegate(tree), Tree(tree) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_MouseOver)) return;
    option->font.setUnderline(true);
    option->palette.setColor(QPalette::Text, Tree->HotColor);
    // A selected row draws its text in this role, so it turns hot like the others.
    option->palette.setColor(QPalette::HighlightedText, Tree->HotColor);
  }

 private:
  ContentsTree* Tree;
};

// White pixels are transparent (the picture is its own mask); other sizes are fitted
// into the node picture's square.
QIcon NodeIcon(const QImage& picture) {
  // The loop writes whole QRgb values, which needs this 32-bit format. White is cleared before any
  // scaling, because smooth scaling would blend it into near-white edges that the exact test
  // misses.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) line[x] = 0;
  }
  const int size = ContentsTree::kImageSize;
  if (image.width() != size || image.height() != size) {
    // The shorter side leaves a margin that the offsets split in two: a picture twice as wide as
    // high gets a quarter of the square above it and a quarter below.
    QImage fitted = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image = QImage(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage((size - fitted.width()) / 2, (size - fitted.height()) / 2, fitted);
  }
  const QPixmap pixmap = QPixmap::fromImage(image);
  QIcon icon;
  icon.addPixmap(pixmap, QIcon::Normal);
  // Without a pixmap of its own for this mode, Qt would derive one and tint the picture on the
  // selected row.
  icon.addPixmap(pixmap, QIcon::Selected);
  return icon;
}

// Selections made by the tree itself go unrecorded; recording comes back however the
// change ends.
class RecordingPause {
 public:
  // The value found is put back, not simply true, so a pause inside another one does not switch
  // recording on too early.
  explicit RecordingPause(bool& on) : On(on), Was(on) { On = false; }
  ~RecordingPause() { On = Was; }
  RecordingPause(const RecordingPause&) = delete;
  RecordingPause& operator=(const RecordingPause&) = delete;

 private:
  bool& On;
  bool Was;
};

// The text FillFromLines parses: every line followed by a break, so an empty last
// line still makes its node.
std::string LinesText(const StringList& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace

ContentsTree::ContentsTree(ResourceLoader& loader, QWidget* parent)
    : QTreeView(parent), Loader(loader), Model(new ContentsModel(ImageList, this)) {
  // Must come before the connection to selectionModel() below, since setting a model gives the
  // view a new selection model.
  setModel(Model);
  setHeaderHidden(true);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // mouseDoubleClickEvent does the toggling itself.
  setExpandsOnDoubleClick(false);
  setFrameShape(QFrame::NoFrame);
  setIconSize(QSize(kImageSize, kImageSize));
  // Hover has to be reported with no button down, or the delegate would not see State_MouseOver as
  // the mouse moves.
  setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_Hover);
  setItemDelegate(new HotRowDelegate(this));
  // Gives the inactive colour group the active highlight from the start, so the selection looks
  // the same with and without the focus.
  SetSelectColor(palette().color(QPalette::Active, QPalette::Highlight));
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ContentsTree::SelectionChanged);
  // Expanding or collapsing changes which nodes are visible next to the selection.
  connect(this, &QTreeView::expanded, this, &ContentsTree::UpdateNavButtons);
  connect(this, &QTreeView::collapsed, this, &ContentsTree::UpdateNavButtons);
}

void ContentsTree::LoadContents(const std::string& name) {
  std::string text;
  Loader.LoadResource(text, name);
  Rebuild(text);
}

void ContentsTree::FillFromLines(const StringList& lines) { Rebuild(LinesText(lines)); }

void ContentsTree::Rebuild(std::string_view contents) {
  // Emptying the tree is no selection of the user's: the history stays as it is.
  const RecordingPause pause(RecordingOn);
  std::vector<ContentsRecord> records;
  // One node a line; a list broken by CR alone only makes the records grow as read.
  records.reserve(static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')) + 1);
  // Pictures are looked up while the text is read, so ImageList already holds every picture the
  // records name when Reset takes sizes from it.
  ReadContentsList(contents, ContentsFormat::Tree, [&](ContentsNode&& node) {
    const int image = node.Picture.empty() ? -1 : ImageIndexOf(node.Picture);
    records.push_back({std::move(node.Caption), std::move(node.Page), image, node.Parent});
  });
  Redraw([&] {
    Model->Reset(std::move(records));
    // A model reset drops the view's open nodes, so the always-expanded mode has to open them
    // again.
    if (OpenBlockOn) expandAll();
  });
}

int ContentsTree::ImageIndexOf(const std::string& name) {
  // Names differing only in case or outer spaces share one picture: " Book.bmp" and "book.bmp"
  // have the same key. The name is still loaded as it was written. Rebuild does not empty this
  // store, so a later list reuses pictures and remembered failures.
  const std::string key = AnsiLowerCase(Trim(name));
  if (auto found = ImageIndex.find(key); found != ImageIndex.end()) return found->second;
  int index = -1;
  try {
    const QImage picture = LoadPicture(Loader, name);
    if (!picture.isNull()) {
      ImageList.push_back(NodeIcon(picture));
      index = static_cast<int>(ImageList.size()) - 1;
    }
  } catch (const PictureError& error) {
    // The node goes without a picture. A missing resource was reported by the loader; one
    // that is there is damaged, which the author would otherwise never learn.
    if (Loader.ResourceExists(name)) Loader.Prompts().ShowMessage(DamagedPictureText(name, error.what()));
  }
  // A failure is remembered too, so a missing picture is reported once, not per node.
  ImageIndex[key] = index;
  return index;
}

QModelIndex ContentsTree::SelectedNode() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? QModelIndex() : selected.first();
}

const ContentsRecord* ContentsTree::RecordOf(const QModelIndex& node) const {
  const int record = Model->RecordOf(node);
  return record < 0 ? nullptr : &Records()[static_cast<std::size_t>(record)];
}

QModelIndex ContentsTree::NodeOf(int record) const { return Model->IndexOf(record); }

QModelIndex ContentsTree::NodeAt(int row, const QModelIndex& parent) const { return Model->index(row, 0, parent); }

int ContentsTree::RootCount() const { return Model->rowCount(); }

std::string ContentsTree::SelectedPage() const {
  const ContentsRecord* record = RecordOf(SelectedNode());
  return record ? record->Page : std::string();
}

std::string ContentsTree::SelectedAction() const {
  const std::string page = SelectedPage();
  // A node without a page has no action, and SelectionChanged takes the empty text as nothing to
  // record.
  return page.empty() ? std::string() : FillAction(ActionTemplate, page, false);
}

std::string ContentsTree::SelectedCaption() const {
  const ContentsRecord* record = RecordOf(SelectedNode());
  return record ? record->Caption : std::string();
}

// The first match in list order wins when several nodes share a page.
QModelIndex ContentsTree::FindByPage(const std::string& name) const {
  const std::vector<ContentsRecord>& records = Records();
  for (std::size_t i = 0; i < records.size(); ++i)
    if (SameTextLatin(records[i].Page, name)) return NodeOf(static_cast<int>(i));
  return {};
}

// Actions are not stored with the records but filled in from each page for the comparison.
// ActionTemplate counts as it stands now, so an action recorded under another template may find no
// node.
QModelIndex ContentsTree::FindByAction(const std::string& action) const {
  const std::vector<ContentsRecord>& records = Records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string& page = records[i].Page;
    if (!page.empty() && SameTextLatin(FillAction(ActionTemplate, page, false), action))
      return NodeOf(static_cast<int>(i));
  }
  return {};
}

void ContentsTree::SearchCaptions(const std::string& text, StringList& results) const {
  // An empty needle would be found in every caption.
  if (text.empty()) return;
  const std::string needle = AnsiLowerCase(text);
  for (const ContentsRecord& record : Records())
    if (AnsiLowerCase(record.Caption).find(needle) != std::string::npos)
      results.push_back(record.Caption + "=" + record.Page);
}

void ContentsTree::SelectNode(const QModelIndex& node) {
  // An index without a record, such as a failed search returns, clears the selection. The current
  // index is reset as well, because clearSelection leaves it in place.
  if (Model->RecordOf(node) < 0) {
    clearSelection();
    setCurrentIndex(QModelIndex());
    return;
  }
  // In single selection mode this also selects the node, and so leads to SelectionChanged.
  setCurrentIndex(node);
  scrollTo(node);
}

void ContentsTree::SelectPage(const std::string& page) { SelectNode(FindByPage(page)); }

void ContentsTree::SelectionChanged() {
  if (RecordingOn) {
    // A new selection starts again from the newest entry, even when its node has no page and adds
    // nothing.
    HistoryPosition = 0;
    const std::string action = SelectedAction();
    if (!action.empty()) {
      // The two lists run in opposite directions: after the pages A, B and C, the actions are A,
      // B, C and the captions C, B, A. The oldest entry is therefore dropped at the front of one
      // and at the back of the other, and both must change together.
      HistoryActions.push_back(action);
      HistoryCaptions.insert(HistoryCaptions.begin(), SelectedCaption());
      if (HistoryActions.size() > kHistoryMaxCount) {
        HistoryActions.erase(HistoryActions.begin());
        HistoryCaptions.pop_back();
      }
    }
  }
  UpdateNavButtons();
}

std::string ContentsTree::HistoryAction(int position) const {
  if (position < 0 || position >= HistoryCount()) return {};
  // Position 0 is the newest entry: with three actions it reads index 2, and position 2 reads
  // index 0. Positions thus index HistoryCaptions directly.
  return HistoryActions[static_cast<std::size_t>(HistoryCount() - 1 - position)];
}

void ContentsTree::GoHistory(int position) {
  if (RootCount() == 0 || position < 0 || position > HistoryCount() - 1) return;
  // Going back must not add an entry or reset HistoryPosition. The pause lasts until the method
  // returns, so it also covers whatever runs directly on Clicked.
  const RecordingPause pause(RecordingOn);
  HistoryPosition = position;
  if (const QModelIndex node = FindByAction(HistoryAction(position)); node.isValid()) MoveTo(node);
}

std::string ContentsTree::NodePath(const QModelIndex& node) const {
  std::string path;
  // Climbs from the node to its root and puts each caption in front, so the path reads from the
  // root down, parted by tabs: "Part", a tab, "Chapter".
  for (QModelIndex at = node; at.isValid(); at = at.parent()) {
    const ContentsRecord* record = RecordOf(at);
    path = (record ? record->Caption : std::string()) + (path.empty() ? "" : "\t" + path);
  }
  return path;
}

// Captions identify the nodes, not record numbers, which shift when lines are added to the list.
// Nodes with equal paths cannot be told apart, and RestorePlace opens them all.
StringList ContentsTree::OpenNodePaths() const {
  StringList paths;
  for (std::size_t i = 0; i < Records().size(); ++i)
    if (const QModelIndex node = NodeOf(static_cast<int>(i)); isExpanded(node)) paths.push_back(NodePath(node));
  return paths;
}

void ContentsTree::RestorePlace(const StringList& openPaths, const std::string& selectedAction,
                                const StringList& recent) {
  // Covers the whole method: the selection made below must not enter the history, which is then
  // replaced.
  const RecordingPause pause(RecordingOn);
  for (std::size_t i = 0; i < Records().size(); ++i) {
    const QModelIndex node = NodeOf(static_cast<int>(i));
    if (std::find(openPaths.begin(), openPaths.end(), NodePath(node)) != openPaths.end()) expand(node);
  }
  // An action that finds no node leaves the selection as it is.
  if (const QModelIndex node = FindByAction(selectedAction); node.isValid()) SelectNode(node);
  HistoryActions.clear();
  HistoryCaptions.clear();
  HistoryPosition = 0;
  // The actions are expected oldest first, the order of HistoryActions. Those without a node in
  // the present list are left out, and captions are taken afresh from the records.
  for (const std::string& action : recent) {
    const QModelIndex node = FindByAction(action);
    if (!node.isValid()) continue;
    HistoryActions.push_back(action);
    HistoryCaptions.insert(HistoryCaptions.begin(), RecordOf(node)->Caption);
  }
  // Trimmed only after the unknown actions are gone, so they do not use up places. The newest
  // entries stay.
  while (HistoryActions.size() > kHistoryMaxCount) {
    HistoryActions.erase(HistoryActions.begin());
    HistoryCaptions.pop_back();
  }
}

// Selecting in code emits no Clicked by itself, so it is added here to make the move count like a
// click. It comes after the selection, so receivers already find the new node selected.
void ContentsTree::MoveTo(const QModelIndex& node) {
  SelectNode(node);
  emit Clicked();
}

void ContentsTree::GoNext() {
  const QModelIndex selected = SelectedNode();
  // indexBelow goes by the rows laid out: from a closed branch it leads past the children to the
  // next visible row, from an open one to the first child.
  if (const QModelIndex next = indexBelow(selected); selected.isValid() && next.isValid()) MoveTo(next);
}

void ContentsTree::GoPrev() {
  const QModelIndex selected = SelectedNode();
  if (const QModelIndex prev = indexAbove(selected); selected.isValid() && prev.isValid()) MoveTo(prev);
}

void ContentsTree::ShowOrHide() {
  // True only when the tree itself was hidden, not when merely its parent is out of sight. The
  // place is saved on hiding and given back on showing.
  if (isHidden()) {
    show();
    move(SavedLeft, SavedTop);
    return;
  }
  SavedLeft = x();
  SavedTop = y();
  hide();
}

void ContentsTree::Redraw(const std::function<void()>& change) { WithoutPainting(this, change); }

void ContentsTree::SetOpenBlock(bool on) {
  OpenBlockOn = on;
  // This bars only expanding and collapsing by the user; expandAll still works after it. Switching
  // the mode off leaves the nodes open.
  setItemsExpandable(!on);
  if (on) Redraw([this] { expandAll(); });
  // drawBranches depends on OpenBlockOn, so the expand buttons need a repaint even when no node
  // changes.
  viewport()->update();
}

void ContentsTree::ExpandAllNodes() {
  Redraw([this] { expandAll(); });
  // Rows opened above the selected node push it down, possibly out of view.
  if (const QModelIndex selected = SelectedNode(); selected.isValid()) scrollTo(selected);
}

void ContentsTree::CollapseAllNodes() {
  Redraw([this] { collapseAll(); });
}

void ContentsTree::SetNextButton(QWidget* button) {
  NextBtn = button;
  // The button gets its state at once, not at the next change of selection.
  UpdateNavButtons();
}

void ContentsTree::SetPrevButton(QWidget* button) {
  PrevBtn = button;
  UpdateNavButtons();
}

void ContentsTree::UpdateNavButtons() {
  const QModelIndex selected = SelectedNode();
  // With nothing selected there are no neighbours to ask for, and the buttons keep their state.
  if (!selected.isValid()) return;
  if (NextBtn) NextBtn->setEnabled(indexBelow(selected).isValid());
  if (PrevBtn) PrevBtn->setEnabled(indexAbove(selected).isValid());
}

void ContentsTree::SetSelectColor(const QColor& color) {
  SelectCol = color;
  // Starts from the current palette, so the roles not set here keep their colours.
  QPalette colours = palette();
  // The selection stays visible while the tree does not have the focus, its text in the
  // tree's text or background colour, whichever reads on the colour chosen.
  const QColor text = ReadableOn(color, colours.color(QPalette::Text), colours.color(QPalette::Base));
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Highlight, color);
    colours.setColor(group, QPalette::HighlightedText, text);
  }
  setPalette(colours);
}

void ContentsTree::SetBordered(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }

void ContentsTree::keyReleaseEvent(QKeyEvent* event) {
  QTreeView::keyReleaseEvent(event);
  // A held key sends repeated releases that are skipped: running down ten nodes with the arrow key
  // changes the selection ten times but emits Clicked once, at the end.
  if (!event->isAutoRepeat()) emit Clicked();
}

void ContentsTree::mouseReleaseEvent(QMouseEvent* event) {
  // The base class goes first, so its own handling of the release is done before receivers of
  // Clicked run.
  QTreeView::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit Clicked();
}

void ContentsTree::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
  // One level only: the children keep their own state.
  const QModelIndex selected = SelectedNode();
  if (!selected.isValid()) return;
  // The state is turned round: an open node closes and a closed one opens. Its index is copied
  // into the lambda.
  Redraw([this, selected] { setExpanded(selected, !isExpanded(selected)); });
}

void ContentsTree::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
  // Always-expanded mode shows no expand buttons.
  if (!OpenBlockOn) QTreeView::drawBranches(painter, rect, index);
}

void ContentsTree::SetPopupMenu(QMenu* menu) { ContextMenu = menu; }

void ContentsTree::contextMenuEvent(QContextMenuEvent* event) {
  if (ContextMenu) ContextMenu->popup(event->globalPos());
  // Accepted even without a menu, so the request does not travel on to the parent widget.
  event->accept();
}

}  // namespace remont
