#include <iostream>
#include <variant>

#include "host/cli.h"
#include "host/headless.h"

int main(int argc, char** argv) {
  const host::ParsedOptions parsed = host::ParseOptions(argc, argv);
  if (const auto* error = std::get_if<host::OptionsError>(&parsed.result)) {
    if (parsed.help) {
      std::cout << error->message;
      return 0;
    }
    std::cerr << "tallymora: " << error->message << "\n";
    return 2;
  }
  const host::Options& options = std::get<host::Options>(parsed.result);
  if (options.headless) return host::RunHeadless(options);
  std::cerr << "tallymora: no window in this build; starting the headless driver on standard input\n";
  return host::RunHeadless(options);
}
