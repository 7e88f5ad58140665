#include "host/png_file.h"

#include <cstdio>

#include "host/atomic_file.h"

namespace host {

namespace {

cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                  : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

bool WritePngFile(cairo_surface_t* surface, const std::string& path, std::string& error) {
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  const bool written = WriteFileAtomically(
      path,
      [&](std::FILE* out) {
        status = cairo_surface_write_to_png_stream(surface, WriteToFile, out);
        return status == CAIRO_STATUS_SUCCESS;
      },
      error);
  // A failure inside Cairo that left errno unset says so in Cairo's words.
  if (!written && status != CAIRO_STATUS_SUCCESS && status != CAIRO_STATUS_WRITE_ERROR) {
    error = "cannot write " + path + ": " + cairo_status_to_string(status);
  }
  return written;
}

}  // namespace host
