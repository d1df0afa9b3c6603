#include "pictures/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pictures/LoadPicture.h"
#include "support/CodePage.h"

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
  bool TooLarge = false;
};

// The user is told in the program's words; libjpeg's own are English and technical.
std::string Ansi(std::string_view utf8) { return Utf8ToAnsi(utf8).value_or(std::string(utf8)); }

PictureError DecodeFailure(const JpegError& error) {
  if (error.TooLarge) return PictureError(Ansi("Рисунок JPEG слишком велик: ") + error.Message);
  return PictureError(Ansi("Файл не является рисунком JPEG"));
}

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

// The smallest n/8 of the picture that still covers fit (n from 1 to 8).
void ChooseScale(jpeg_decompress_struct& info, QSize fit) {
  info.scale_num = 8;
  info.scale_denom = 8;
  if (!fit.isValid()) return;
  for (unsigned n = 1; n < 8; ++n) {
    info.scale_num = n;
    jpeg_calc_output_dimensions(&info);
    if (int(info.output_width) >= fit.width() && int(info.output_height) >= fit.height()) return;
  }
  info.scale_num = 8;
}

// One decoded row into the picture: copied as it is, or every step-th pixel of it when
// even 1/8 is larger than the picture made.
void PutRow(const JSAMPLE* row, int components, bool cmyk, bool inverted, const JDIMENSION* columns, int width,
            uchar* out) {
  const auto size = std::size_t(components);
  for (int x = 0; x < width; ++x) {
    const JSAMPLE* from = row + columns[x] * size;
    if (cmyk)
      CmykRowToRgb(from, 1, inverted, reinterpret_cast<QRgb*>(out) + x);
    else
      std::memcpy(out + std::size_t(x) * size, from, size);
  }
}

// The one set-up of a decoder over bytes: libjpeg's errors jump back here, the header is
// read, and read(info) does the rest; the decoder is destroyed however that ends. False
// with error.Message set when libjpeg gives up or read refuses. read holds nothing with a
// destructor: a jump passes over its frame.
template <class Read>
bool ReadJpeg(std::string_view bytes, JpegError& error, Read read) {
  InitError(error);
  jpeg_decompress_struct info;
  info.err = &error.Manager;
  if (setjmp(error.Jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const bool done = read(info);
  jpeg_destroy_decompress(&info);
  return done;
}

// Fills *image from a decoder whose header is read; false with error->Message set when
// the picture would be too large.
bool DecodeInto(jpeg_decompress_struct& info, QSize fit, QImage* image, JpegError* error) {
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  const bool gray = info.jpeg_color_space == JCS_GRAYSCALE;
  info.out_color_space = cmyk ? JCS_CMYK : gray ? JCS_GRAYSCALE : JCS_EXT_BGRX;
  const QSize own(int(info.image_width), int(info.image_height));
  ChooseScale(info, fit);
  jpeg_calc_output_dimensions(&info);
  // Below 1/8, rows and columns are picked from the 1/8 rows as they come.
  QSize made(int(info.output_width), int(info.output_height));
  if (fit.isValid() && (made.width() > 2 * fit.width() || made.height() > 2 * fit.height()))
    made = made.scaled(fit.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
  const std::int64_t bytes = std::int64_t(made.width()) * made.height() * 4;
  if (bytes > kMaxPictureBytes) {
    std::snprintf(error->Message, sizeof error->Message, "%ux%u", info.output_width, info.output_height);
    error->TooLarge = true;
    return false;
  }
  jpeg_start_decompress(&info);
  *image = QImage(made, gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
  const bool direct = !cmyk && made.width() == int(info.output_width) && made.height() == int(info.output_height);
  const int components = cmyk ? 4 : gray ? 1 : 4;
  JSAMPARRAY scratch = direct ? nullptr
                              : (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                          info.output_width * JDIMENSION(components), 1);
  // From libjpeg's pool: a jump out of here must leave nothing to destroy.
  auto* columns = static_cast<JDIMENSION*>((*info.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                                    sizeof(JDIMENSION) * std::size_t(made.width())));
  for (int x = 0; x < made.width(); ++x)
    columns[x] = JDIMENSION(std::uint64_t(x) * info.output_width / std::uint64_t(made.width()));
  const bool inverted = info.saw_Adobe_marker;
  int nextRow = 0;
  while (info.output_scanline < info.output_height) {
    if (direct) {
      JSAMPROW row = image->scanLine(int(info.output_scanline));
      jpeg_read_scanlines(&info, &row, 1);
      continue;
    }
    const auto y = std::uint64_t(info.output_scanline);
    jpeg_read_scanlines(&info, scratch, 1);
    // The picture's row that this decoded row is the first source of, if any.
    if (nextRow < made.height() && y == std::uint64_t(nextRow) * info.output_height / std::uint64_t(made.height()))
      PutRow(scratch[0], components, cmyk, inverted, columns, made.width(), image->scanLine(nextRow++));
  }
  jpeg_finish_decompress(&info);
  if (made != own) image->setDevicePixelRatio(double(made.width()) / own.width());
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

QImage DecodeJpeg(std::string_view bytes, QSize fit) {
  QImage image;
  JpegError error;
  if (!ReadJpeg(bytes, error, [&](jpeg_decompress_struct& info) { return DecodeInto(info, fit, &image, &error); }))
    throw DecodeFailure(error);
  return image;
}

QSize JpegSize(std::string_view bytes) {
  QSize own;
  JpegError error;
  const bool read = ReadJpeg(bytes, error, [&](jpeg_decompress_struct& info) {
    own = QSize(int(info.image_width), int(info.image_height));
    return true;
  });
  return read ? own : QSize();
}

std::string EncodeJpeg(const QImage& image, int quality) {
  if (image.isNull()) throw PictureError(Ansi("Нет рисунка для записи в JPEG"));
  const QImage input =
      image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_RGB32);
  Compressed out;
  JpegError error;
  InitError(error);
  const bool ok = EncodeInto(&input, std::clamp(quality, 1, 100), &out, &error);
  std::string bytes = ok ? std::string(reinterpret_cast<const char*>(out.Data), out.Size) : std::string();
  std::free(out.Data);
  if (!ok) throw PictureError(Ansi("Не удалось записать рисунок JPEG"));
  return bytes;
}

std::optional<std::string> BitmapToJpeg(const QImage* bitmap, int quality) {
  if (!bitmap) return std::nullopt;
  return EncodeJpeg(*bitmap, quality);
}

}  // namespace remont
