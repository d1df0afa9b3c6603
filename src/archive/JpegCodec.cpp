#include "archive/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "archive/LoadPicture.h"

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace remont {
namespace {

// Pictures beyond this many bytes are refused before any memory is taken, as Qt's
// own image readers do.
constexpr std::int64_t kMaxPictureBytes = 256LL * 1024 * 1024;

// libjpeg reports errors by calling error_exit, which must not return: it jumps back
// into the function that started the work. Those functions hold no C++ objects with
// destructors; what they produce lives in the caller's frame.
struct JpegError {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, error->Message);
  std::longjmp(error->Jump, 1);
}

// Warnings (a file cut short, extra bytes) are not worth a word on stderr.
void OnMessage(j_common_ptr, int) {}

void InitError(JpegError& error) {
  jpeg_std_error(&error.Manager);
  error.Manager.error_exit = OnError;
  error.Manager.emit_message = OnMessage;
  error.Message[0] = '\0';
}

// Adobe CMYK (stored inverted, the usual case) to RGB32 in place of a row.
void CmykRowToRgb(const JSAMPLE* cmyk, JDIMENSION width, bool inverted, QRgb* out) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
    int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
  }
}

// Fills *image; false with error->Message set when libjpeg gives up.
bool DecodeInto(const unsigned char* data, unsigned long size, QImage* image, JpegError* error) {
  jpeg_decompress_struct info;
  info.err = &error->Manager;
  if (setjmp(error->Jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  const bool gray = info.jpeg_color_space == JCS_GRAYSCALE;
  info.out_color_space = cmyk ? JCS_CMYK : gray ? JCS_GRAYSCALE : JCS_EXT_BGRX;
  jpeg_calc_output_dimensions(&info);
  const std::int64_t bytes = std::int64_t(info.output_width) * info.output_height * 4;
  if (bytes > kMaxPictureBytes) {
    std::snprintf(error->Message, sizeof error->Message, "picture too large (%ux%u)", info.output_width,
                  info.output_height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_start_decompress(&info);
  *image = QImage(int(info.output_width), int(info.output_height),
                  gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
  JSAMPARRAY scratch = cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                         info.output_width * 4, 1)
                            : nullptr;
  const bool inverted = info.saw_Adobe_marker;
  while (info.output_scanline < info.output_height) {
    auto* line = image->scanLine(int(info.output_scanline));
    if (cmyk) {
      jpeg_read_scanlines(&info, scratch, 1);
      CmykRowToRgb(scratch[0], info.output_width, inverted, reinterpret_cast<QRgb*>(line));
    } else {
      JSAMPROW row = line;
      jpeg_read_scanlines(&info, &row, 1);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

struct Compressed {
  unsigned char* Data = nullptr;
  unsigned long Size = 0;
};

// image is RGB32 or Grayscale8.
bool EncodeInto(const QImage* image, int quality, Compressed* out, JpegError* error) {
  jpeg_compress_struct info;
  info.err = &error->Manager;
  if (setjmp(error->Jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &out->Data, &out->Size);
  info.image_width = JDIMENSION(image->width());
  info.image_height = JDIMENSION(image->height());
  const bool gray = image->format() == QImage::Format_Grayscale8;
  info.input_components = gray ? 1 : 4;
  info.in_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_BGRX;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPLE*>(image->constScanLine(int(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

QImage DecodeJpeg(std::string_view bytes) {
  QImage image;
  JpegError error;
  InitError(error);
  if (!DecodeInto(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()),
                  &image, &error))
    throw PictureError(std::string("JPEG error: ") + error.Message);
  return image;
}

std::string EncodeJpeg(const QImage& image, int quality) {
  if (image.isNull()) throw PictureError("JPEG error: no picture to encode");
  const QImage input = image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_RGB32);
  Compressed out;
  JpegError error;
  InitError(error);
  const bool ok = EncodeInto(&input, std::clamp(quality, 1, 100), &out, &error);
  std::string bytes = ok ? std::string(reinterpret_cast<const char*>(out.Data), out.Size) : std::string();
  std::free(out.Data);
  if (!ok) throw PictureError(std::string("JPEG error: ") + error.Message);
  return bytes;
}

std::optional<std::string> BitmapToJpeg(const QImage* bitmap, int quality) {
  if (!bitmap) return std::nullopt;
  return EncodeJpeg(*bitmap, quality);
}

}  // namespace remont
