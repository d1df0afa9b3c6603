#pragma once
// Small files that claim large pictures: a real picture whose header is patched.
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <string>

#include "pictures/JpegCodec.h"

namespace remont::test {

// An 8 x 8 JPEG of one colour whose frame header claims width x height; libjpeg decodes
// what the scan holds and fills the rest.
inline std::string ClaimingJpeg(int width, int height, const QColor& colour = Qt::gray) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(colour);
  std::string jpeg = EncodeJpeg(image, 75);
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == 0xC0) {
      jpeg[i + 5] = static_cast<char>(height >> 8);
      jpeg[i + 6] = static_cast<char>(height & 0xFF);
      jpeg[i + 7] = static_cast<char>(width >> 8);
      jpeg[i + 8] = static_cast<char>(width & 0xFF);
      break;
    }
  return jpeg;
}

// An 8 x 8 BMP whose header claims width x height.
inline std::string ClaimingBmp(int width, int height) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  std::string bmp = bytes.toStdString();
  for (int k = 0; k < 4; ++k) {
    bmp[std::size_t(18 + k)] = static_cast<char>((width >> (8 * k)) & 0xFF);
    bmp[std::size_t(22 + k)] = static_cast<char>((height >> (8 * k)) & 0xFF);
  }
  return bmp;
}

}  // namespace remont::test
