/*
 * Serves the contents records to a view with no object per node: an index carries its record's
 * number as internal id, and the parent and children are worked out from that number. Reset takes
 * the records over and builds the lookups that the other methods read, all inside one model reset.
 * It needs each parent to stand before its children in the list.
 */
#include "controls/ContentsModel.h"

#include <QPixmap>

#include "platform/QtText.h"

namespace remont {
namespace {

// The place of a parent's children in the grouped array: the roots (parent -1) first.
std::size_t GroupOf(int parent) { return parent < 0 ? 0 : static_cast<std::size_t>(parent) + 1; }

}  // namespace

// Two zeros make the group of the roots empty, so ChildrenOf(-1) has a start and an end to read
// before the first Reset.
ContentsModel::ContentsModel(const std::vector<QIcon>& images, QObject* parent)
    : QAbstractItemModel(parent), Images(images), Start(2, 0) {}

void ContentsModel::Reset(std::vector<ContentsRecord>&& records) {
  beginResetModel();
  List = std::move(records);
  // Children grouped by parent in one array: counted, summed, then placed in the order
  // of the list, which is each parent's order of its children.
  Start.assign(List.size() + 2, 0);
  // Start holds plain counts here, and the count so far is the record's row. Parents -1, 0, 0, -1
  // give the rows 0, 0, 1, 1 and the counts 2, 2, 0, 0, 0, 0.
  for (ContentsRecord& record : List) record.Row = Start[GroupOf(record.Parent)]++;
  int total = 0;
  // Each count becomes the sum of those before it; the extra last entry closes the last record's
  // group. The counts above turn into 0, 2, 4, 4, 4, 4, and Children then becomes 0, 3, 1, 2.
  for (int& start : Start) {
    const int count = start;
    start = total;
    total += count;
  }
  Children.assign(List.size(), 0);
  for (std::size_t i = 0; i < List.size(); ++i) {
    const ContentsRecord& record = List[i];
    const int place = Start[GroupOf(record.Parent)] + record.Row;
    Children[static_cast<std::size_t>(place)] = static_cast<int>(i);
  }
  KeepPicturePlaces();
  endResetModel();
}

void ContentsModel::KeepPicturePlaces() {
  PictureLevels.clear();
  Blank = QIcon();
  for (ContentsRecord& record : List) {
    // A parent comes before its children.
    record.Level = record.Parent < 0 ? 0 : List[static_cast<std::size_t>(record.Parent)].Level + 1;
    if (record.Image < 0) continue;
    const auto level = static_cast<std::size_t>(record.Level);
    if (PictureLevels.size() <= level) PictureLevels.resize(level + 1);
    PictureLevels[level] = true;
    // The first picture met sets the size for all levels, or 16 by 16 when its icon reports no
    // size.
    if (Blank.isNull()) {
      QPixmap empty(Images[static_cast<std::size_t>(record.Image)].availableSizes().value(0, QSize(16, 16)));
      empty.fill(Qt::transparent);
      Blank = QIcon(empty);
    }
  }
}

const int* ContentsModel::ChildrenOf(int record, int& count) const {
  const std::size_t group = GroupOf(record);
  count = Start[group + 1] - Start[group];
  return Children.data() + Start[group];
}

int ContentsModel::RecordOf(const QModelIndex& index) const {
  // The bound refuses an index kept from a longer list. A smaller number would name whatever
  // record holds it now, so indexes must not be kept across Reset.
  if (!index.isValid() || index.model() != this || index.internalId() >= List.size()) return -1;
  return static_cast<int>(index.internalId());
}

QModelIndex ContentsModel::IndexOf(int record) const {
  if (record < 0 || static_cast<std::size_t>(record) >= List.size()) return {};
  return createIndex(List[static_cast<std::size_t>(record)].Row, 0, static_cast<quintptr>(record));
}

QModelIndex ContentsModel::index(int row, int column, const QModelIndex& parent) const {
  const int owner = RecordOf(parent);
  // An invalid parent stands for the roots and rightly has owner -1; a valid index without a
  // record must not be taken for them.
  if (column != 0 || row < 0 || (parent.isValid() && owner < 0)) return {};
  int count = 0;
  const int* children = ChildrenOf(owner, count);
  if (row >= count) return {};
  return createIndex(row, 0, static_cast<quintptr>(children[row]));
}

QModelIndex ContentsModel::parent(const QModelIndex& child) const {
  const int record = RecordOf(child);
  return record < 0 ? QModelIndex() : IndexOf(List[static_cast<std::size_t>(record)].Parent);
}

int ContentsModel::rowCount(const QModelIndex& parent) const {
  const int owner = RecordOf(parent);
  if (parent.isValid() && owner < 0) return 0;
  int count = 0;
  ChildrenOf(owner, count);
  return count;
}

int ContentsModel::columnCount(const QModelIndex& /*parent*/) const { return 1; }

QVariant ContentsModel::data(const QModelIndex& index, int role) const {
  const int record = RecordOf(index);
  if (record < 0) return {};
  const ContentsRecord& node = List[static_cast<std::size_t>(record)];
  if (role == Qt::DisplayRole || role == Qt::EditRole) return ToWide(node.Caption);
  if (role == Qt::DecorationRole && node.Image >= 0) return Images[static_cast<std::size_t>(node.Image)];
  if (role == Qt::DecorationRole && static_cast<std::size_t>(node.Level) < PictureLevels.size() &&
      PictureLevels[static_cast<std::size_t>(node.Level)])
    return Blank;
  return {};
}

bool ContentsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const int record = RecordOf(index);
  if (record < 0 || (role != Qt::DisplayRole && role != Qt::EditRole)) return false;
  std::string caption = ToAnsi(value.toString());
  std::string& current = List[static_cast<std::size_t>(record)].Caption;
  // An unchanged caption counts as success, but the views are not told to repaint.
  if (caption == current) return true;
  current = std::move(caption);
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

}  // namespace remont
