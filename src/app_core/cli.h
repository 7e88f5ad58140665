#pragma once

#include <string>
#include <variant>

#include "app_core/options.h"

namespace app_core {

/// A command line that cannot be used: the one-line message for standard error.
struct OptionsError {
  std::string message;
};

/// Reads the command line of `tallymora`; `--help` comes back as an OptionsError whose
/// message is the help text and whose `help` flag is set.
struct ParsedOptions {
  std::variant<Options, OptionsError> result;
  bool help = false;
};

ParsedOptions ParseOptions(int argc, const char* const* argv);

/// A finite decimal number as a person writes it: "2", "-2.5", ".5", "1e3"; no
/// hexadecimal, no "inf" or "nan", no sign but a leading minus, no spaces.
bool ParseDecimal(const std::string& text, double& out);
/// "YYYY-MM-DDTHH:MM:SS" → a local date and time; false for an invalid date.
bool ParseLocalTime(const std::string& text, engine::LocalTime& out);

}  // namespace app_core
