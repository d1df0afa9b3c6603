/*
 * Decodes pictures in two ways. LoadPicture reads a named resource at its full size and throws
 * when the bytes are bad. PictureBudget decodes for display: Fit chooses a size from what is shown
 * and what is left of the budget, the JPEG or Qt path decodes to about that size, and Decode then
 * charges the result to Left, so earlier pictures shrink later ones.
 */
#include "pictures/LoadPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>

#include "archive/ResourceLoader.h"
#include "pictures/JpegCodec.h"
#include "support/CodePage.h"

namespace remont {
namespace {

bool IsJpeg(std::string_view bytes) {
  return bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8;
}

// Widened before multiplying, so large dimensions don't overflow int.
std::int64_t PixelBytes(QSize size) { return std::int64_t(size.width()) * size.height() * 4; }

// What a picture too large to read shows: a grey patch of its own size.
QImage Placeholder(QSize own) {
  QImage patch(own.scaled(PictureBudget::kThumbnailSide, PictureBudget::kThumbnailSide, Qt::KeepAspectRatio)
                   .expandedTo(QSize(1, 1)),
               QImage::Format_RGB32);
  patch.fill(QColor(224, 224, 224));
  // The ratio lets the small patch lay out at the picture's width: 100 pixels standing for 20000
  // give 0.005, and 100 / 0.005 is 20000 again.
  patch.setDevicePixelRatio(double(patch.width()) / own.width());
  return patch;
}

}  // namespace

QSize PictureBudget::Fit(QSize own, QSizeF shown) const {
  QSizeF fit = own;
  // Pictures keep their proportions: stretched by the page, they are drawn from pixels
  // that cover what is shown.
  if (shown.width() > 0 && shown.height() > 0)
    fit = QSizeF(own).scaled(shown, Qt::KeepAspectRatioByExpanding);
  else if (shown.width() > 0)
    fit = QSizeF(shown.width(), own.height() * shown.width() / own.width());
  else if (shown.height() > 0)
    fit = QSizeF(own.width() * shown.height() / own.height(), shown.height());
  fit = fit.boundedTo(own);
  // A scaled decode may come out up to twice the fit on each side (libjpeg scales by n/8
  // and covers the fit); only the picture's own size is exact.
  const double bytes = fit.width() * fit.height() * 4;
  // With 480000 bytes left, a 400x300 fit of a larger picture counts as 4 * 480000, so each side
  // is multiplied by sqrt(1/4), giving 200x150; doubled by the decoder, that is exactly 480000
  // bytes.
  if ((fit == QSizeF(own) ? bytes : 4 * bytes) > double(Left))
    fit *= std::sqrt(double(std::max<std::int64_t>(Left, 0)) / (4 * bytes));
  // A spent budget still yields a thumbnail, so Left can fall below zero; the max above keeps the
  // root's argument from going negative.
  if (std::max(fit.width(), fit.height()) < kThumbnailSide)
    fit = QSizeF(own).scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio).boundedTo(own);
  return QSize(int(std::ceil(fit.width())), int(std::ceil(fit.height()))).expandedTo(QSize(1, 1));
}

QImage PictureBudget::Decode(std::string_view bytes, QSizeF shown) {
  QImage image;
  if (IsJpeg(bytes)) {
    const QSize own = JpegSize(bytes);
    try {
      if (own.isValid()) image = DecodeJpeg(bytes, Fit(own, shown));
    } catch (const PictureError&) {
    }
  } else {
    image = DecodeWithQt(bytes, shown);
  }
  // A failed decode leaves a null image, which has zero bytes and costs nothing.
  Left -= image.sizeInBytes();
  return image;
}

QImage PictureBudget::DecodeWithQt(std::string_view bytes, QSizeF shown) {
  QBuffer buffer;
  // The buffer borrows the bytes without copying, so they must outlive the reader.
  buffer.setData(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // Qt takes this limit in megabytes, hence the shift by 20.
  reader.setAllocationLimit(int(kWholeDecodeBytes >> 20));
  const QSize own = reader.size();
  if (!own.isValid()) return reader.read();
  if (PixelBytes(own) > kWholeDecodeBytes) return Placeholder(own);
  const QSize fit = Fit(own, shown);
  if (fit != own) reader.setScaledSize(fit);
  QImage image = reader.read();
  if (!image.isNull() && image.size() != own) image.setDevicePixelRatio(double(image.width()) / own.width());
  return image;
}

QImage LoadPicture(ResourceLoader& loader, const std::string& name) {
  const std::size_t dot = name.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : AnsiLowerCase(name.substr(dot));
  const LoadedResource pack(loader, name);
  // Every name not ending in .bmp, in any case, is read as JPEG, even one with no extension.
  if (extension != ".bmp") return DecodeJpeg(pack.Bytes());
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(pack.Bytes().data()), int(pack.Bytes().size()), "BMP"))
    throw PictureError("Bitmap image is not valid");
  return image;
}

}  // namespace remont
