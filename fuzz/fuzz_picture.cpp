// Pictures are resources of the manual: JPEG through libjpeg, BMP and the rest through
// Qt's readers. Any bytes give a picture or none, never more than the page's budget of
// decoded bytes, and a JPEG decoded whole is of the size its header gives.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "pictures/JpegCodec.h"
#include "pictures/LoadPicture.h"

namespace {

// Decoded whole only while that stays quick.
constexpr std::int64_t kWholePixels = 1 << 20;

void DecodeWhole(const std::string& bytes) {
  const QSize own = remont::JpegSize(bytes);
  if (!own.isValid() || std::int64_t(own.width()) * own.height() > kWholePixels) return;
  try {
    const QImage image = remont::DecodeJpeg(bytes);
    Check(image.size() == own);
  } catch (const remont::PictureError& e) {
    Check(e.what()[0] != '\0');
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes are the size the page shows the picture at, 0 for none.
  const QSizeF shown(data[0], data[1]);
  const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  remont::PictureBudget budget;
  const QImage image = budget.Decode(bytes, shown);
  Check(image.sizeInBytes() <= remont::PictureBudget::kPageBytes);
  Check(budget.BytesLeft() == remont::PictureBudget::kPageBytes - image.sizeInBytes());
  DecodeWhole(bytes);
  return 0;
}
