#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace host {

/// Writes a whole file or nothing: `write` fills a temporary file beside `path` (in the
/// same folder, so that the rename is atomic), which replaces `path` only when every byte
/// was written and the file closed cleanly. On failure the temporary file is removed,
/// `path` is left as it was, and `error` says what went wrong ("cannot write PATH: ...").
/// `write` returns false when it could not write everything. A symbolic link is followed:
/// its target is replaced (the temporary file beside it) and the link stays. Anything
/// else that is not a regular file (a device, a FIFO, a socket, a folder) is refused
/// before a byte is written: "cannot write PATH: not a regular file" ("Is a directory").
bool WriteFileAtomically(const std::string& path, const std::function<bool(std::FILE*)>& write, std::string& error);

}  // namespace host
