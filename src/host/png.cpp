#include "host/png.h"

#include "host/atomic_file.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <png.h>

namespace host {

namespace {

// libpng reports errors through longjmp; the message is kept for the one-line reason.
struct Writer {
  std::FILE* out = nullptr;
  std::string message;
  int writeErrno = 0;  ///< set when writing to the file failed, not the encoding
};

void OnWrite(png_structp png, png_bytep data, png_size_t length) {
  auto* writer = static_cast<Writer*>(png_get_io_ptr(png));
  if (std::fwrite(data, 1, length, writer->out) != length) {
    writer->writeErrno = errno != 0 ? errno : EIO;
    png_error(png, "write failed");
  }
}

void OnFlush(png_structp png) { std::fflush(static_cast<Writer*>(png_get_io_ptr(png))->out); }

void OnError(png_structp png, png_const_charp message) {
  static_cast<Writer*>(png_get_error_ptr(png))->message = message;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// One row of the surface as PNG bytes: Cairo keeps native-endian 0xAARRGGBB,
// premultiplied; PNG wants R, G, B (, A) with straight alpha.
void ConvertRow(const unsigned char* in, int width, bool alpha, unsigned char* out) {
  const auto* px = reinterpret_cast<const std::uint32_t*>(in);
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = px[x];
    const unsigned a = p >> 24;
    unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    if (alpha) {
      if (a == 0) {
        r = g = b = 0;
      } else if (a < 255) {
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
      }
      *out++ = static_cast<unsigned char>(r);
      *out++ = static_cast<unsigned char>(g);
      *out++ = static_cast<unsigned char>(b);
      *out++ = static_cast<unsigned char>(a);
    } else {
      *out++ = static_cast<unsigned char>(r);
      *out++ = static_cast<unsigned char>(g);
      *out++ = static_cast<unsigned char>(b);
    }
  }
}

bool Opaque(cairo_surface_t* surface) {
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return true;
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < height; ++y) {
    const auto* px = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      if ((px[x] >> 24) != 0xff) return false;
    }
  }
  return true;
}

// Writes the PNG stream to `out`; false with the reason. A failed write to the file
// leaves `error` empty and errno saying why.
bool Encode(cairo_surface_t* surface, std::FILE* out, std::string& error) {
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const bool alpha = !Opaque(surface);
  Writer writer;
  writer.out = out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writer, OnError, OnWarning);
  if (png == nullptr) {
    error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * (alpha ? 4 : 3));
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    if (writer.writeErrno != 0) {
      errno = writer.writeErrno;  // the file's own failure, reported as such
    } else {
      error = writer.message.empty() ? "out of memory" : writer.message;
    }
    return false;
  }
  png_set_write_fn(png, &writer, OnWrite, OnFlush);
  // The fastest deflate level and no row filter: the screens and pictures are large flat
  // areas, which deflate finds as they are. Measured on the 166 pictures, this is faster
  // than the Sub filter or adaptive filtering and its files are smaller than either.
  png_set_compression_level(png, 1);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    ConvertRow(data + static_cast<std::ptrdiff_t>(y) * stride, width, alpha, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(cairo_surface_t* surface, const std::string& file, std::string& error) {
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) {
    error = "cannot write " + file + ": not an RGB image";
    return false;
  }
  cairo_surface_flush(surface);
  std::string reason;
  const bool ok = WriteFileAtomically(
      file, [&](std::FILE* out) { return Encode(surface, out, reason); }, error);
  // A failure inside the encoder that is not a failed write says so in libpng's words.
  if (!ok && !reason.empty()) error = "cannot write " + file + ": " + reason;
  return ok;
}

}  // namespace host
