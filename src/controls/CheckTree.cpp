/*
 * Shows a contents list as a tree whose rows may carry a page and a check box. FillFromText builds
 * the items and RecordList together; a row with a page stores its record's number, which leads
 * RecordOf to the page, while FindByPage searches the other way. Qt's signals do the rest: a new
 * current row opens its branch, an opened top-level branch closes the others, and a changed
 * selection is reported. Quiet holds that report back, AutoExpand permits the opening and
 * Collapsing stops re-entry. A change of CheckBoxes shows at the next filling.
 */
#include "controls/CheckTree.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "archive/ResourceLoader.h"
#include "contents/ContentsList.h"
#include "controls/ControlLook.h"
#include "platform/QtText.h"
#include "support/CodePage.h"

namespace remont {
namespace {

// Holds the row's position in RecordList; a row without a page has no value here.
constexpr int kRecordRole = Qt::UserRole + 1;

// The row under the mouse on the tree's track colour.
class TrackDelegate : public QStyledItemDelegate {
 public:
  explicit TrackDelegate(CheckTree* tree) : QStyledItemDelegate(tree), Tree(tree) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // A selected row keeps its selection colour, and an invalid track colour switches the effect
    // off.
    if ((option->state & QStyle::State_MouseOver) && Tree->TrackColor.isValid() &&
        !(option->state & QStyle::State_Selected))
      option->backgroundBrush = Tree->TrackColor;
  }

 private:
  CheckTree* Tree;
};

}  // namespace

CheckTree::CheckTree(ResourceLoader& loader, QWidget* parent) : QTreeWidget(parent), Loader(loader) {
  setColumnCount(1);
  setHeaderHidden(true);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A double click inverts the check mark instead, see mouseDoubleClickEvent.
  setExpandsOnDoubleClick(false);
  setRootIsDecorated(false);
  // Hover needs mouse moves without a pressed button, in the tree and in its viewport.
  setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_Hover);
  setItemDelegate(new TrackDelegate(this));
  connect(this, &QTreeWidget::itemExpanded, this, &CheckTree::OneOpenBranch);
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { Focused(item); });
  connect(this, &QTreeWidget::itemSelectionChanged, this, &CheckTree::SelectionChanged);
}

void CheckTree::LoadContents(const std::string& name) {
  std::string text;
  // A missing resource leaves the text empty, so the tree is then emptied.
  Loader.LoadResource(text, name);
  FillFromText(text);
}

void CheckTree::FillFromText(std::string_view contents) {
  // The former value is put back at the end, so a caller that was already quiet stays so.
  const bool quiet = Quiet;
  Quiet = true;
  clear();
  RecordList.clear();
  // One item per node in list order, because a node names its parent by that index.
  std::vector<QTreeWidgetItem*> items;
  QList<QTreeWidgetItem*> roots;
  ReadContentsList(contents, ContentsFormat::TreeEx, [&](ContentsNode&& node) {
    auto* item = new QTreeWidgetItem(QStringList(ToWide(node.Caption)));
    if (node.Parent < 0)
      roots.append(item);
    else
      items[static_cast<std::size_t>(node.Parent)]->addChild(item);
    items.push_back(item);
    // A row without a page gets neither a record nor a check box.
    if (node.Page.empty()) return;
    // Taken before the record is added, so the size is the position it is about to get.
    item->setData(0, kRecordRole, static_cast<qulonglong>(RecordList.size()));
    RecordList.push_back({std::move(node.Page), item});
    if (CheckBoxes) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(0, Qt::Unchecked);
    }
  });
  // The roots join the tree together with their finished branches, so it is not notified of each
  // row on its own.
  addTopLevelItems(roots);
  Quiet = quiet;
}

const CheckTree::CheckItemData* CheckTree::RecordOf(const QTreeWidgetItem* item) const {
  if (!item) return nullptr;
  const QVariant index = item->data(0, kRecordRole);
  if (!index.isValid() || index.toULongLong() >= RecordList.size()) return nullptr;
  const CheckItemData& record = RecordList[index.toULongLong()];
  // The record must point back at the same item: a clone would carry the number too, but has no
  // record of its own.
  return record.Item == item ? &record : nullptr;
}

std::string CheckTree::SelectedPage() const {
  // A row can stay current after the selection is cleared, so the current item alone does not
  // tell.
  if (selectedItems().isEmpty()) return {};
  const CheckItemData* record = RecordOf(currentItem());
  return record ? record->Page : std::string();
}

QTreeWidgetItem* CheckTree::FindByPage(const std::string& name) const {
  // Searched in list order, so of several rows with the same page the first is found.
  for (const CheckItemData& record : RecordList)
    if (SameTextLatin(record.Page, name)) return record.Item;
  return nullptr;
}

void CheckTree::GoTo(QTreeWidgetItem* item) {
  if (!item) return;
  setCurrentItem(item);
  scrollToItem(item);
}

// Moves to the page without emitting ItemSelected; a page not found leaves the selection alone.
// AutoExpand still holds, so a row with children opens.
void CheckTree::SelectPage(const std::string& page) {
  const bool quiet = Quiet;
  Quiet = true;
  GoTo(FindByPage(page));
  Quiet = quiet;
}

void CheckTree::Move(QTreeWidgetItem* to) {
  if (!to) return;
  // Stepping onto a closed branch must not open it, or the next step would lead into its children
  // instead of past it.
  AutoExpand = false;
  setCurrentItem(to);
  scrollToItem(to);
  AutoExpand = true;
}

void CheckTree::GoNext() {
  // itemBelow goes by the rows on view, skipping the children of closed branches, and gives null
  // at the last row.
  if (QTreeWidgetItem* item = currentItem()) Move(itemBelow(item));
}

void CheckTree::GoPrev() {
  if (QTreeWidgetItem* item = currentItem()) Move(itemAbove(item));
}

// isHidden tells whether this widget itself was hidden; isVisible would also be false while only a
// parent is hidden.
void CheckTree::ShowOrHide() { setVisible(isHidden()); }

bool CheckTree::HasCheckBox(const QTreeWidgetItem* item) {
  // The flag is not enough, since a QTreeWidgetItem has it by default. Only a row given a check
  // state shows a box.
  return item && (item->flags() & Qt::ItemIsUserCheckable) && item->data(0, Qt::CheckStateRole).isValid();
}

void CheckTree::SetFocusedChecked(bool on) {
  QTreeWidgetItem* item = currentItem();
  if (HasCheckBox(item)) item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void CheckTree::ToggleFocusedCheck() {
  QTreeWidgetItem* item = currentItem();
  if (HasCheckBox(item)) SetFocusedChecked(item->checkState(0) != Qt::Checked);
}

void CheckTree::SetAllChecked(bool on) {
  for (const CheckItemData& record : RecordList)
    if (HasCheckBox(record.Item)) record.Item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void CheckTree::CheckAll() { SetAllChecked(true); }
void CheckTree::UncheckAll() { SetAllChecked(false); }

// Opening a top-level branch closes every other branch, all levels; below the top
// level nothing closes.
void CheckTree::OneOpenBranch(QTreeWidgetItem* item) {
  // Expanding the item again below emits itemExpanded once more, and without the flag this would
  // call itself without end.
  if (Collapsing || !item || item->parent()) return;
  Collapsing = true;
  WithoutPainting(this, [this, item] {
    collapseAll();
    // collapseAll closed this branch as well.
    item->setExpanded(true);
  });
  Collapsing = false;
}

void CheckTree::Focused(QTreeWidgetItem* item) {
  if (AutoExpand && item && item->childCount() > 0) item->setExpanded(true);
}

void CheckTree::SelectionChanged() {
  // Noted even while Quiet, as mouseReleaseEvent has to know of any change.
  SelectedSincePress = true;
  if (!Quiet && !selectedItems().isEmpty()) emit ItemSelected();
}

void CheckTree::keyPressEvent(QKeyEvent* event) {
  // Emitted before the tree handles the key, so a directly connected receiver still finds the old
  // row current.
  emit KeyDown(event->key(), event->modifiers());
  // The check mark is the interpreter's to invert: the view's own toggle would undo it.
  if (event->key() == Qt::Key_Space) {
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void CheckTree::mousePressEvent(QMouseEvent* event) {
  // Reset before the base class handles the press, because the selection changes in there.
  SelectedSincePress = false;
  QTreeWidget::mousePressEvent(event);
}

void CheckTree::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  // A press that changed the selection was already reported through ItemSelected; Clicked covers
  // the one that changed nothing, such as on the row already selected.
  if (event->button() == Qt::LeftButton && !SelectedSincePress) emit Clicked();
}

void CheckTree::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  ToggleFocusedCheck();
}

void CheckTree::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
  if (ExpandMarks) QTreeWidget::drawBranches(painter, rect, index);
}

void CheckTree::SetExpandMarks(bool on) {
  ExpandMarks = on;
  // Makes room for the marks beside the top-level rows, which otherwise start at the edge.
  setRootIsDecorated(on);
  viewport()->update();
}

void CheckTree::SetColor(QPalette::ColorRole role, const QColor& color, bool activeOnly) {
  QPalette colours = palette();
  // With activeOnly the inactive and disabled groups keep their colours, so a selection set this
  // way looks different once the window loses focus.
  if (activeOnly)
    colours.setColor(QPalette::Active, role, color);
  else
    colours.setColor(role, color);
  setPalette(colours);
}

void CheckTree::SetBackColor(const QColor& color) { SetColor(QPalette::Base, color); }
void CheckTree::SetTextColor(const QColor& color) { SetColor(QPalette::Text, color); }
void CheckTree::SetSelectBackColor(const QColor& color) { SetColor(QPalette::Highlight, color, true); }
void CheckTree::SetSelectTextColor(const QColor& color) { SetColor(QPalette::HighlightedText, color, true); }

void CheckTree::SetScrollColor(const QColor& color) {
  // The bars get palettes of their own, so the colours of the rows stay as they are.
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Button, color);
    colours.setColor(QPalette::Window, color);
    bar->setPalette(colours);
  }
}

void CheckTree::SetBordered(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }

}  // namespace remont
