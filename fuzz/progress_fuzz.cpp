// Fuzzes the progress's import and the desktop log's reader (fuzz/checks.h).
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = fuzz::CheckProgressInput(reinterpret_cast<const char*>(data), size);
  if (!problem.empty()) {
    std::cerr << problem << "\n";
    std::abort();
  }
  return 0;
}
