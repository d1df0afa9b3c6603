#include "views/StretchPicture.h"

namespace remont {

void StretchBitmap(const QImage& source, QImage& destination) {
  if (source.isNull() || destination.isNull()) return;
  // Qt's smooth transformation interpolates bilinearly when growing and averages the
  // covered source pixels when shrinking, as a linear stretch filter does.
  destination = source.convertToFormat(QImage::Format_RGB32)
                    .scaled(destination.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace remont
