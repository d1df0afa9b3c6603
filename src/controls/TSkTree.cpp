#include "controls/TSkTree.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "archive/ArchiveMessages.h"
#include "archive/LoadPicture.h"
#include "archive/Resources.h"
#include "controls/ControlLook.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

// The row under the mouse: underlined, in the tree's hot colour, in the tree's own
// font (a fixed default face would make the row jump when the tree has another font).
class HotRowDelegate : public QStyledItemDelegate {
 public:
  explicit HotRowDelegate(TSkTree* tree) : QStyledItemDelegate(tree), Tree(tree) {}

 protected:
  // The base call fills in the option first and would overwrite changes made before it. Both text
  // roles are set, so a selected row under the mouse turns hot as well.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_MouseOver)) return;
    option->font.setUnderline(true);
    option->palette.setColor(QPalette::Text, Tree->HotColor);
    option->palette.setColor(QPalette::HighlightedText, Tree->HotColor);
  }

 private:
  TSkTree* Tree;
};

// White pixels are transparent (the picture is its own mask); other sizes are fitted
// into the node picture's square.
QIcon NodeIcon(const QImage& picture) {
  // ARGB32 gives every pixel an alpha byte and lets a scan line be read as QRgb. The test ignores
  // alpha and takes exact white alone; 0 is fully transparent.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) line[x] = 0;
  }
  const int size = TSkTree::ImageSize;
  if (image.width() != size || image.height() != size) {
    // Scaling comes after the masking, because smooth scaling blends white into its neighbours and
    // the test for exact white would then miss it. A 32 by 16 picture becomes 16 by 8 and is drawn
    // 4 pixels down in the square.
    QImage fitted = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image = QImage(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage((size - fitted.width()) / 2, (size - fitted.height()) / 2, fitted);
  }
  const QPixmap pixmap = QPixmap::fromImage(image);
  QIcon icon;
  icon.addPixmap(pixmap, QIcon::Normal);
  // Without a pixmap of its own for the selected state, Qt would derive a tinted one from the
  // normal picture.
  icon.addPixmap(pixmap, QIcon::Selected);
  return icon;
}

// A node carries the index of its record, so finding the record needs no lookup, and
// holds its caption itself: the item's own text storage takes two more allocations a
// node, which a long contents list pays at start and again at exit.
class NodeItem : public QTreeWidgetItem {
 public:
  static constexpr int Kind = UserType + 1;
  NodeItem(QString caption, std::size_t record) : QTreeWidgetItem(Kind), Record(record), Caption(std::move(caption)) {}

  QVariant data(int column, int role) const override {
    if (IsCaption(column, role)) return Caption;
    return QTreeWidgetItem::data(column, role);
  }
  void setData(int column, int role, const QVariant& value) override {
    if (!IsCaption(column, role)) return QTreeWidgetItem::setData(column, role, value);
    QString caption = value.toString();
    if (caption == Caption) return;
    Caption = std::move(caption);
    emitDataChanged();
  }

  const std::size_t Record;

 private:
  static bool IsCaption(int column, int role) {
    return column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole);
  }
  QString Caption;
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

TSkTree::TSkTree(ResourceLoader& loader, QWidget* parent) : QTreeWidget(parent), Loader(loader) {
  setColumnCount(1);
  setHeaderHidden(true);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setExpandsOnDoubleClick(false);
  setFrameShape(QFrame::NoFrame);
  setIconSize(QSize(ImageSize, ImageSize));
  setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_Hover);
  setItemDelegate(new HotRowDelegate(this));
  SetSelectColor(palette().color(QPalette::Active, QPalette::Highlight));
  connect(this, &QTreeWidget::itemSelectionChanged, this, &TSkTree::SelectionChanged);
  // Expanding or collapsing changes which nodes are visible next to the selection.
  connect(this, &QTreeWidget::itemExpanded, this, &TSkTree::UpdateNavButtons);
  connect(this, &QTreeWidget::itemCollapsed, this, &TSkTree::UpdateNavButtons);
}

void TSkTree::LoadContents(const std::string& name) {
  std::string text;
  Loader.LoadResource(text, name);
  Rebuild(text);
}

void TSkTree::FillFromLines(const StringList& lines) { Rebuild(LinesText(lines)); }

void TSkTree::Rebuild(std::string_view contents) {
  // Emptying the tree is no selection of the user's: the history stays as it is.
  const bool recording = RecordingOn;
  RecordingOn = false;
  clear();
  RecordList.clear();
  // One node a line; a list broken by CR alone only makes the records grow as read.
  RecordList.reserve(static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')) + 1);
  // Each node is made as its line is read and placed under its parent while the
  // parent is still detached, which costs no model update; the roots then go in at once.
  QList<QTreeWidgetItem*> roots;
  ReadContentsList(contents, ContentsFormat::Tree, [&](ContentsNode&& node) {
    auto* item = new NodeItem(ToWide(node.Caption), RecordList.size());
    if (!node.Picture.empty()) {
      const int image = ImageIndexOf(node.Picture);
      if (image >= 0) item->setIcon(0, ImageList[static_cast<std::size_t>(image)]);
    }
    if (node.Parent < 0)
      roots.append(item);
    else
      RecordList[static_cast<std::size_t>(node.Parent)].Node->addChild(item);
    RecordList.push_back({std::move(node.Caption), std::move(node.Page), item});
  });
  Redraw([&] {
    // A sorted tree would take the roots one at a time.
    const bool sorting = isSortingEnabled();
    if (sorting) setSortingEnabled(false);
    addTopLevelItems(roots);
    if (OpenBlockOn) expandAll();
    if (sorting) setSortingEnabled(true);
  });
  RecordingOn = recording;
}

// The cache key is trimmed and lower-cased, so " Book.bmp" and "book.bmp" share one entry.
// ImageList is appended to and never shortened here, so indexes handed out earlier stay valid when
// another list is loaded.
int TSkTree::ImageIndexOf(const std::string& name) {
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

QTreeWidgetItem* TSkTree::SelectedNode() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

const TSkTree::TData* TSkTree::RecordOf(const QTreeWidgetItem* node) const {
  const auto* item = dynamic_cast<const NodeItem*>(node);
  if (!item || item->Record >= RecordList.size()) return nullptr;
  const TData& record = RecordList[item->Record];
  return record.Node == node ? &record : nullptr;
}

std::string TSkTree::SelectedPage() const {
  const TData* record = RecordOf(SelectedNode());
  return record ? record->Page : std::string();
}

// A node without a page has no action, which is how headings stay out of the history.
std::string TSkTree::SelectedAction() const {
  const std::string page = SelectedPage();
  return page.empty() ? std::string() : FillAction(ActionTemplate, page, false);
}

std::string TSkTree::SelectedCaption() const {
  const TData* record = RecordOf(SelectedNode());
  return record ? record->Caption : std::string();
}

QTreeWidgetItem* TSkTree::FindByPage(const std::string& name) const {
  for (const TData& record : RecordList)
    if (SameTextLatin(record.Page, name)) return record.Node;
  return nullptr;
}

QTreeWidgetItem* TSkTree::FindByAction(const std::string& action) const {
  for (const TData& record : RecordList)
    if (!record.Page.empty() && SameTextLatin(FillAction(ActionTemplate, record.Page, false), action))
      return record.Node;
  return nullptr;
}

void TSkTree::SearchCaptions(const std::string& text, StringList& results) const {
  if (text.empty()) return;
  const std::string needle = AnsiLowerCase(text);
  for (const TData& record : RecordList)
    if (AnsiLowerCase(record.Caption).find(needle) != std::string::npos)
      results.push_back(record.Caption + "=" + record.Page);
}

void TSkTree::SelectNode(QTreeWidgetItem* node) {
  if (!node) {
    clearSelection();
    setCurrentItem(nullptr);
    return;
  }
  setCurrentItem(node);
  scrollToItem(node);
}

void TSkTree::SelectPage(const std::string& page) { SelectNode(FindByPage(page)); }

void TSkTree::SelectionChanged() {
  if (RecordingOn) {
    // A new selection returns the position to the newest entry, even when the node has no page and
    // adds nothing.
    HistoryPosition = 0;
    const std::string action = SelectedAction();
    if (!action.empty()) {
      // The two lists run in opposite directions: actions grow at the back, captions at the front.
      // The 21st entry therefore drops the first action and the last caption, which belong to the
      // same oldest entry.
      HistoryActions.push_back(action);
      HistoryCaptions.insert(HistoryCaptions.begin(), SelectedCaption());
      if (HistoryActions.size() > HistoryMaxCount) {
        HistoryActions.erase(HistoryActions.begin());
        HistoryCaptions.pop_back();
      }
    }
  }
  UpdateNavButtons();
}

// Converts a newest-first position to the oldest-first list: with 3 entries, position 0 reads
// index 2 and position 2 reads index 0.
std::string TSkTree::HistoryAction(int position) const {
  if (position < 0 || position >= HistoryCount()) return {};
  return HistoryActions[static_cast<std::size_t>(HistoryCount() - 1 - position)];
}

void TSkTree::GoHistory(int position) {
  if (topLevelItemCount() == 0 || position < 0 || position > HistoryCount() - 1) return;
  struct RecordingOff {
    bool& On;
    explicit RecordingOff(bool& on) : On(on) { On = false; }
    ~RecordingOff() { On = true; }
  } off(RecordingOn);
  HistoryPosition = position;
  if (QTreeWidgetItem* node = FindByAction(HistoryAction(position))) MoveTo(node);
}

void TSkTree::MoveTo(QTreeWidgetItem* node) {
  SelectNode(node);
  emit Clicked();
}

void TSkTree::GoNext() {
  QTreeWidgetItem* selected = SelectedNode();
  if (QTreeWidgetItem* next = selected ? itemBelow(selected) : nullptr) MoveTo(next);
}

void TSkTree::GoPrev() {
  QTreeWidgetItem* selected = SelectedNode();
  if (QTreeWidgetItem* prev = selected ? itemAbove(selected) : nullptr) MoveTo(prev);
}

void TSkTree::ShowOrHide() {
  if (isHidden()) {
    show();
    move(SavedLeft, SavedTop);
    return;
  }
  // The place is saved before hiding and restored after showing, so a move made while the tree was
  // hidden is undone.
  SavedLeft = x();
  SavedTop = y();
  hide();
}

void TSkTree::Redraw(const std::function<void()>& change) { WithoutPainting(this, change); }

void TSkTree::SetOpenBlock(bool on) {
  OpenBlockOn = on;
  // This stops the user from expanding or collapsing through the view; calls such as expandAll
  // still work. Turning the mode off leaves the nodes open as they are.
  setItemsExpandable(!on);
  if (on) Redraw([this] { expandAll(); });
  viewport()->update();
}

void TSkTree::ExpandAllNodes() {
  Redraw([this] { expandAll(); });
  if (QTreeWidgetItem* selected = SelectedNode()) scrollToItem(selected);
}

void TSkTree::CollapseAllNodes() {
  Redraw([this] { collapseAll(); });
}

void TSkTree::SetNextButton(QWidget* button) {
  NextBtn = button;
  UpdateNavButtons();
}

void TSkTree::SetPrevButton(QWidget* button) {
  PrevBtn = button;
  UpdateNavButtons();
}

void TSkTree::UpdateNavButtons() {
  QTreeWidgetItem* selected = SelectedNode();
  if (!selected) return;
  if (NextBtn) NextBtn->setEnabled(itemBelow(selected) != nullptr);
  if (PrevBtn) PrevBtn->setEnabled(itemAbove(selected) != nullptr);
}

void TSkTree::SetSelectColor(const QColor& color) {
  SelectCol = color;
  QPalette colours = palette();
  // The selection stays visible while the tree does not have the focus.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    colours.setColor(group, QPalette::Highlight, color);
  setPalette(colours);
}

void TSkTree::SetBordered(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }

void TSkTree::keyReleaseEvent(QKeyEvent* event) {
  QTreeWidget::keyReleaseEvent(event);
  if (!event->isAutoRepeat()) emit Clicked();
}

void TSkTree::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit Clicked();
}

void TSkTree::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
  // One level only: the children keep their own state.
  QTreeWidgetItem* selected = SelectedNode();
  if (!selected) return;
  Redraw([selected] { selected->setExpanded(!selected->isExpanded()); });
}

void TSkTree::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
  // Always-expanded mode shows no expand buttons.
  if (!OpenBlockOn) QTreeWidget::drawBranches(painter, rect, index);
}

}  // namespace remont
