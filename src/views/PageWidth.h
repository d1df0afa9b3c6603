#pragma once
// The width a laid-out page needs to be shown without cutting anything off.
//
// The rich-text engine rounds a table's columns to whole pixels but carries on only the
// last column's rounding error, not their sum: when the columns' shares end in quarters
// each one can gain a quarter pixel, and a table given a share of the page (width="100%")
// comes out a pixel or two wider than that share at some widths. Such a table is counted
// at the width it was given; anything else, and a table far wider than its share, at its
// own.
class QTextDocument;

namespace remont {

// Whole pixels, the page's margins included; at most the document's own width.
int PageWidthNeeded(const QTextDocument& document);

}  // namespace remont
