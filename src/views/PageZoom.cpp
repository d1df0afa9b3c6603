#include "views/PageZoom.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace remont {
namespace {

struct FormatRange {
  int Start = 0;
  int Length = 0;
  QTextCharFormat Format;
};

// Collected first: setting a format merges fragments under the walk.
std::vector<FormatRange> Fragments(const QTextDocument& document) {
  std::vector<FormatRange> ranges;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      ranges.push_back({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
  return ranges;
}

// The resolved font is the one drawn, whether the page set a size in points, in pixels
// or as an HTML size step; the scaled one is set in the same unit.
void ScaleFont(QTextCharFormat& format, double factor) {
  const QFont drawn = format.font();
  format.clearProperty(QTextFormat::FontSizeAdjustment);
  if (drawn.pointSizeF() > 0) {
    format.clearProperty(QTextFormat::FontPixelSize);
    format.setFontPointSize(drawn.pointSizeF() * factor);
  } else if (drawn.pixelSize() > 0) {
    format.setProperty(QTextFormat::FontPixelSize, std::max(1, qRound(drawn.pixelSize() * factor)));
  }
}

QSizeF OwnSize(QTextDocument& document, const QTextImageFormat& image) {
  const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
  const QImage picture = resource.value<QImage>();
  return picture.isNull() ? QSizeF() : picture.deviceIndependentSize();
}

bool HasGivenSize(const QTextImageFormat& image) {
  return image.hasProperty(QTextFormat::ImageWidth) || image.hasProperty(QTextFormat::ImageHeight);
}

// A side the page did not give follows the picture's own ratio.
void ScalePicture(QTextDocument& document, QTextImageFormat& image, double factor) {
  QSizeF size(image.hasProperty(QTextFormat::ImageWidth) ? image.width() : 0,
              image.hasProperty(QTextFormat::ImageHeight) ? image.height() : 0);
  if (size.width() <= 0 || size.height() <= 0) {
    const QSizeF own = OwnSize(document, image);
    if (own.isEmpty()) return;
    if (size.width() > 0)
      size.setHeight(own.height() * size.width() / own.width());
    else if (size.height() > 0)
      size.setWidth(own.width() * size.height() / own.height());
    else
      size = own;
  }
  image.setWidth(size.width() * factor);
  image.setHeight(size.height() * factor);
}

void Apply(QTextDocument& document, const FormatRange& range) {
  QTextCursor cursor(&document);
  cursor.setPosition(range.Start);
  cursor.setPosition(range.Start + range.Length, QTextCursor::KeepAnchor);
  cursor.setCharFormat(range.Format);
}

}  // namespace

int ClampZoom(int percent) { return std::clamp(percent, kZoomSteps.front(), kZoomSteps.back()); }

int NextZoomStep(int percent, int direction) {
  if (direction > 0) {
    const auto* next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next == kZoomSteps.end() ? kZoomSteps.back() : *next;
  }
  const auto* below = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  return below == kZoomSteps.begin() ? kZoomSteps.front() : *(below - 1);
}

// Pictures with a given size go first: the page's pictures are decoded at the size shown,
// which is taken from the formats at the first picture asked for.
void ScaleDocument(QTextDocument& document, double factor) {
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  std::vector<FormatRange> ranges = Fragments(document);
  std::stable_partition(ranges.begin(), ranges.end(), [](const FormatRange& range) {
    return !range.Format.isImageFormat() || HasGivenSize(range.Format.toImageFormat());
  });
  QTextCursor edit(&document);
  edit.beginEditBlock();
  for (FormatRange& range : ranges) {
    if (range.Format.isImageFormat()) {
      QTextImageFormat image = range.Format.toImageFormat();
      ScalePicture(document, image, factor);
      range.Format = image;
    } else {
      ScaleFont(range.Format, factor);
    }
    Apply(document, range);
  }
  edit.endEditBlock();
  document.setUndoRedoEnabled(undo);
}

}  // namespace remont
