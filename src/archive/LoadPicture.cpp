/*
 * Fetches a resource's bytes through the loader and picks the decoder from the name's extension,
 * not from the bytes.
 */
#include "archive/LoadPicture.h"

#include "archive/JpegCodec.h"
#include "archive/Resources.h"
#include "support/CodePage.h"

namespace remont {

QImage LoadPicture(ResourceLoader& loader, const std::string& name) {
  const std::size_t dot = name.rfind('.');
  // Keeps the dot: "A.BMP" gives ".bmp"; a name without a dot gives an empty extension and so goes
  // to DecodeJpeg.
  const std::string extension = dot == std::string::npos ? std::string() : AnsiLowerCase(name.substr(dot));
  const TPack pack(loader, name);
  if (extension != ".bmp") return DecodeJpeg(pack.Bytes());
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(pack.Bytes().data()), int(pack.Bytes().size()), "BMP"))
    throw PictureError("Bitmap image is not valid");
  return image;
}

}  // namespace remont
