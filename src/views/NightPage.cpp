/*
 * Recolours a document in place for the dark look. PaintPageForNight paints the root frame,
 * PaintFrames then walks the frames and tables inside it, and PaintText restyles the text. The old
 * colours are overwritten and not kept, so a caller who still needs the day's look must copy the
 * document first, as PageBrowser does for printing.
 */
#include "views/NightPage.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <vector>

namespace remont {
namespace {

const QColor kNightText(0xD8, 0xDE, 0xE9);
const QColor kNightLink(0x8F, 0xC1, 0xFF);

const QColor kNightBox(0x34, 0x3A, 0x44);

// A box or cell the page coloured stays a box, a shade lighter than the ground.
template <class Format>
void DarkenBackground(Format& format) {
  // Only a background the page set itself is replaced; a box without one stays clear and lets the
  // ground show through.
  if (format.hasProperty(QTextFormat::BackgroundBrush)) format.setBackground(QColor(kNightBox));
}

void PaintFrames(QTextFrame& frame) {
  for (QTextFrame* child : frame.childFrames()) {
    QTextFrameFormat format = child->frameFormat();
    DarkenBackground(format);
    if (format.hasProperty(QTextFormat::FrameBorderBrush)) format.setBorderBrush(QColor(kNightText));
    child->setFrameFormat(format);
    // Cells are not child frames, so they are visited by row and column. A cell spanning several
    // places is met more than once and just gets the same colour again.
    if (auto* table = qobject_cast<QTextTable*>(child))
      for (int row = 0; row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column) {
          QTextTableCell cell = table->cellAt(row, column);
          QTextCharFormat cellFormat = cell.format();
          DarkenBackground(cellFormat);
          cell.setFormat(cellFormat);
        }
    PaintFrames(*child);
  }
}

// The pieces are read first: restyling one may split or join those after it.
void PaintText(QTextDocument& page) {
  struct Piece {
    int Start;
    int Length;
    QTextCharFormat Format;
  };
  std::vector<Piece> pieces;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat blockFormat = block.blockFormat();
    if (blockFormat.hasProperty(QTextFormat::BackgroundBrush)) {
      blockFormat.clearBackground();
      QTextCursor(block).setBlockFormat(blockFormat);
    }
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      if (!piece.charFormat().isImageFormat()) pieces.push_back({piece.position(), piece.length(), piece.charFormat()});
    }
  }
  // setCharFormat replaces the whole format, so the stored copy carries the font along. Restyling
  // changes no text, so the recorded places hold: a piece at 12 of length 5 still spans 12 to 17.
  for (Piece& piece : pieces) {
    piece.Format.setForeground(QColor(piece.Format.isAnchor() ? kNightLink : kNightText));
    piece.Format.clearBackground();
    QTextCursor span(&page);
    span.setPosition(piece.Start);
    span.setPosition(piece.Start + piece.Length, QTextCursor::KeepAnchor);
    span.setCharFormat(piece.Format);
  }
}

}  // namespace

QColor NightPageGround() { return {0x22, 0x26, 0x2C}; }

void PaintPageForNight(QTextDocument& page) {
  QTextFrame* root = page.rootFrame();
  QTextFrameFormat rootFormat = root->frameFormat();
  rootFormat.setBackground(NightPageGround());
  root->setFrameFormat(rootFormat);
  PaintFrames(*root);
  PaintText(page);
}

}  // namespace remont
