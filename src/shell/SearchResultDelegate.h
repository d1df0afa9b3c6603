#pragma once
// A line of the ranked result list: the caption, cut with "…" where the list is narrow,
// and the number of hits on the first row; the snippet round the best hit, its words
// in bold, on the second.
#include <QStyledItemDelegate>

namespace remont {

class SearchResultDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // Item data of a result line.
  static constexpr int kHitsRole = Qt::UserRole + 40;
  static constexpr int kSnippetRole = Qt::UserRole + 41;
  // QPoint(start, length) per marked word of the snippet.
  static constexpr int kMarksRole = Qt::UserRole + 42;

  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace remont
