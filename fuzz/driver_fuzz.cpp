// Fuzzes the headless driver's input: the bytes are the lines of a script, read by the
// driver's line reader and run command by command on a freshly booted scene. Every
// answer must be one line of valid JSON; the sanitizers catch the rest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "host/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::Options options;
  options.headless = true;
  options.seed = 1;
  host::HeadlessDriver driver(options);
  driver.screenshot = nullptr;  // no files written while fuzzing
  driver.maxFrames = 600;       // a long wait is refused quickly instead of run
  host::LineReader reader(host::BytesSource(reinterpret_cast<const char*>(data), size), 256);
  std::ostringstream out, err;
  const int status = driver.Run(reader, out, err, "the input");
  if (status != 0 && status != 1) std::abort();  // bytes in memory never fail to read
  std::istringstream answers(out.str());
  for (std::string line; std::getline(answers, line);) {
    if (!nlohmann::json::accept(line)) {
      std::cerr << "not JSON: " << line << "\n";
      std::abort();
    }
  }
  return 0;
}
