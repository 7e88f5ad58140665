#pragma once

#include <string>

#include <cairo.h>

// PNG files of Cairo image surfaces, written with libpng at its fastest compression.
namespace host {

/// Writes an ARGB32 or RGB24 image surface as a PNG file: RGB when every pixel is opaque,
/// else RGBA with straight alpha. The file is written beside its place under a temporary
/// name and renamed into place, so a failed write (a full disk) leaves no partial file.
/// Returns false with a one-line reason.
bool WritePng(cairo_surface_t* surface, const std::string& file, std::string& error);

}  // namespace host
