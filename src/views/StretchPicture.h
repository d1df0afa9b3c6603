#pragma once
// The resampler of the image control: bilinear, the whole source into the whole
// destination.
#include <QImage>

namespace remont {

// Fills destination, at its present size, with source resampled to that size; opaque.
// A null source or destination leaves destination as it is.
void StretchBitmap(const QImage& source, QImage& destination);

}  // namespace remont
