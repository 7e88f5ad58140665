// tallymora-score as a function: the whole program, callable in-process by tests
// and fuzz harnesses.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

/// Runs tallymora-score on the arguments after the program name, reading batch
/// input from `in` and writing answers to `out` and messages to `err`. Returns the
/// exit status: 0 a winning hand (or a batch whose every line was read), 1 a hand
/// that does not win, 2 bad input, or `in` that cannot be read or `out` that
/// cannot be written. Never throws for anything in the input.
int RunScore(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tools
