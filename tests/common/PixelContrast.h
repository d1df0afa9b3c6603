#pragma once
// How well the text a control draws reads on its ground, from its pixels alone.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "platform/QtColor.h"

namespace remont::test {

// The ground is the colour most pixels have; the text's strokes are the pixels farthest
// from it, which the middle of a glyph reaches whatever its edges blend.
inline std::pair<QColor, double> GroundAndTextContrast(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb ground = 0;
  int most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) std::tie(ground, most) = std::tie(colour, count);
  double best = 1;
  for (const auto& entry : counts) best = std::max(best, ContrastRatio(QColor(entry.first), QColor(ground)));
  return {QColor(ground), best};
}

}  // namespace remont::test
