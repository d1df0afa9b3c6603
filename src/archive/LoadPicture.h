#pragma once
// The one place where pictures of resources are decoded.
#include <QImage>
#include <stdexcept>
#include <string>

namespace remont {

class ResourceLoader;

// The decoder could not make a picture of the bytes; the message says why.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ".bmp" (any case) is read as BMP, every other name as JPEG. Throws PictureError.
QImage LoadPicture(ResourceLoader& loader, const std::string& name);

}  // namespace remont
