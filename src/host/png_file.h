#pragma once

#include <cairo.h>

#include <string>

namespace host {

/// Writes a Cairo image surface as a PNG file, whole or not at all (WriteFileAtomically);
/// false with `error` set when it could not.
bool WritePngFile(cairo_surface_t* surface, const std::string& path, std::string& error);

}  // namespace host
