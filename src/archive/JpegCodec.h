#pragma once
// JPEG through libjpeg-turbo. A damaged file ends as a PictureError, never as an exit
// of the process.
#include <QImage>
#include <optional>
#include <string>
#include <string_view>

namespace remont {

QImage DecodeJpeg(std::string_view bytes);
// Quality 1 to 100 (values outside are clamped).
std::string EncodeJpeg(const QImage& image, int quality);
// The JPEG bytes of the bitmap; nothing when there is no bitmap.
std::optional<std::string> BitmapToJpeg(const QImage* bitmap, int quality);

}  // namespace remont
