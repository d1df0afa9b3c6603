#include "views/PageWidth.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace remont {
namespace {

// The most the rounding can add: half a pixel a column.
constexpr double kRoundingPerColumn = 0.5;

// An empty block reaches nowhere, wherever the engine left its layout.
double BlockRight(const QTextBlock& block) {
  const QTextLayout* layout = block.layout();
  double right = 0;
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    if (line.naturalTextWidth() > 0)
      right = std::max(right, layout->position().x() + line.x() + line.naturalTextWidth());
  }
  return right;
}

// How much wider than its share of the text width the table came out; 0 when it was
// given no share or grew by more than the rounding can add.
double RoundingExcess(const QTextTable& table, double width, double textWidth) {
  const QTextLength given = table.format().width();
  if (given.type() != QTextLength::PercentageLength) return 0;
  const double excess = width - given.value(textWidth);
  return excess > 0 && excess <= kRoundingPerColumn * table.columns() ? excess : 0;
}

}  // namespace

int PageWidthNeeded(const QTextDocument& document) {
  const int own = static_cast<int>(std::ceil(document.size().width()));
  QTextFrame* root = document.rootFrame();
  const QTextFrameFormat frame = root->frameFormat();
  const double left = frame.leftMargin() + frame.border() + frame.padding();
  const double right = frame.rightMargin() + frame.border() + frame.padding();
  const double textWidth = document.textWidth() - left - right;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  bool rounded = false;
  double widest = 0;  // from the text's left edge
  for (auto it = root->begin(); !it.atEnd(); ++it) {
    if (QTextFrame* child = it.currentFrame()) {
      const QRectF box = layout->frameBoundingRect(child);
      if (const auto* table = qobject_cast<const QTextTable*>(child)) {
        // The engine places a table by its first cell; one wider than the text starts at
        // the text's left edge.
        const double excess = RoundingExcess(*table, box.width(), textWidth);
        rounded = rounded || excess > 0;
        widest = std::max(widest, box.width() - excess);
      } else {
        widest = std::max(widest, box.right() - left);
      }
    } else {
      widest = std::max(widest, BlockRight(it.currentBlock()) - left);
    }
  }
  if (!rounded) return own;
  return std::min(own, static_cast<int>(std::ceil(left + widest + right)));
}

}  // namespace remont
