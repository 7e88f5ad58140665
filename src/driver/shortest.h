#pragma once

namespace driver {

/// A float as the double of its shortest decimal form, so 0.25098041f reads 0.2509804
/// and not 0.250980406999588: the fewest significant digits that read back as the same
/// float, the closest such decimal when there are several. It is what std::to_chars
/// gives, and is std::to_chars where the standard library has it for floats.
double ShortestDecimal(float value);

/// The same, worked out with printf and strtof for the standard libraries that have no
/// floating-point to_chars (the browser build's), so that both builds answer with the
/// same numbers. Slow: a few formatted writes and reads a float.
double ShortestDecimalBySearch(float value);

}  // namespace driver
