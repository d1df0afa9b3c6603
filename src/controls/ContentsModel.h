#pragma once
// The contents tree's nodes as a model over their own records: the view asks only for
// the rows it lays out, so a long contents list costs its records and nothing per node
// that is not shown, neither at start nor at exit.
#include <QAbstractItemModel>
#include <QIcon>
#include <string>
#include <vector>

namespace remont {

struct ContentsRecord {
  std::string Caption;
  std::string Page;  // trimmed; empty when the node opens nothing
  int Image = -1;    // index into the tree's pictures, -1 for none
  int Parent = -1;   // record of the parent, -1 for a root node
  int Row = 0;       // place among the parent's children, set by Reset
  int Level = 0;     // depth, 0 for a root node, set by Reset
};

class ContentsModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  // images stay the tree's; a record's Image indexes them.
  ContentsModel(const std::vector<QIcon>& images, QObject* parent);

  // Replaces every record, in the order of the contents list (a parent before its
  // children).
  void Reset(std::vector<ContentsRecord>&& records);
  const std::vector<ContentsRecord>& Records() const { return List; }
  // The empty picture of the nodes that keep a picture's place.
  const QIcon& BlankPicture() const { return Blank; }
  // -1 for an invalid index or one of another model.
  int RecordOf(const QModelIndex& index) const;
  QModelIndex IndexOf(int record) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  // The children of record r are Children[Start[r + 1]] up to Children[Start[r + 2]];
  // the roots come first, as the children of record -1.
  const int* ChildrenOf(int record, int& count) const;

  // What a node without a picture shows on a level where other nodes have one: an empty
  // picture of the same size, so that the level's captions stand in one column.
  void KeepPicturePlaces();

  const std::vector<QIcon>& Images;
  std::vector<bool> PictureLevels;
  QIcon Blank;
  std::vector<ContentsRecord> List;
  std::vector<int> Children;
  std::vector<int> Start;
};

}  // namespace remont
