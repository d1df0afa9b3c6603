#pragma once
// JPEG through libjpeg-turbo. A damaged file ends as a PictureError, never as an exit
// of the process.
#include <QImage>
#include <optional>
#include <string>
#include <string_view>

namespace remont {

// At the picture's own size, or, with a valid fit, at no more than about fit: libjpeg
// scales by n/8 while decoding, so the picture is never whole in memory when it is shown
// smaller. A scaled picture keeps its own size as its device independent size.
QImage DecodeJpeg(std::string_view bytes, QSize fit = {});
// The size the frame header gives; an invalid size when the bytes are not a JPEG.
QSize JpegSize(std::string_view bytes);
// Quality 1 to 100 (values outside are clamped).
std::string EncodeJpeg(const QImage& image, int quality);
// The JPEG bytes of the bitmap; nothing when there is no bitmap.
std::optional<std::string> BitmapToJpeg(const QImage* bitmap, int quality);

}  // namespace remont
