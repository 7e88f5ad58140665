#pragma once

#include <string>

namespace app_core {

/// Whether an address may be opened outside the app (by the desktop's opener, or in a
/// new tab of the browser): http or https, with a host, and no spaces or control
/// characters.
bool IsWebAddress(const std::string& url);

}  // namespace app_core
