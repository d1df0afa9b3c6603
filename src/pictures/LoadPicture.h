#pragma once
// The one place where pictures of resources are decoded.
#include <QImage>
#include <QSizeF>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace remont {

class ResourceLoader;

// The decoder could not make a picture of the bytes; the message says why.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Pictures decoded for one page share a budget of decoded bytes: each is decoded at the
// size it is shown, and once the budget runs short, smaller still, down to a thumbnail.
// So a page of small files that claim huge pictures stays within the budget.
class PictureBudget {
 public:
  static constexpr std::int64_t kPageBytes = std::int64_t{128} << 20;
  // The longer side of a picture the budget has no room for.
  static constexpr int kThumbnailSide = 32;
  // Qt's readers decode the whole picture before scaling it: larger ones are not read.
  static constexpr std::int64_t kWholeDecodeBytes = std::int64_t{64} << 20;

  // A new page.
  void Reset() { Left = kPageBytes; }
  std::int64_t BytesLeft() const { return Left; }
  // By content: JPEG through libjpeg, anything else through Qt's readers. shown is the
  // size the page gives the picture, a side of 0 where it gives none. A null image when
  // the bytes are no picture. The image's device independent size is the picture's own
  // size, so the page is laid out as it would be with the whole picture.
  QImage Decode(std::string_view bytes, QSizeF shown);

 private:
  // The size to decode at: what is shown, within what is left.
  QSize Fit(QSize own, QSizeF shown) const;
  QImage DecodeWithQt(std::string_view bytes, QSizeF shown);

  std::int64_t Left = kPageBytes;
};

// ".bmp" (any case) is read as BMP, every other name as JPEG. Throws PictureError.
QImage LoadPicture(ResourceLoader& loader, const std::string& name);

}  // namespace remont
