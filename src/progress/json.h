#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace progress::json {

/// A parsed JSON value: the small reader the progress files need (no library: the
/// store is the standard library only).
struct Value;
using Array = std::vector<Value>;
using Object = std::map<std::string, Value, std::less<>>;
struct Number {
  std::string text;  ///< as written; Integer() reads it
};
struct Value {
  std::variant<std::nullptr_t, bool, Number, std::string, Array, Object> v;

  const Object* AsObject() const { return std::get_if<Object>(&v); }
  const Array* AsArray() const { return std::get_if<Array>(&v); }
  const std::string* AsString() const { return std::get_if<std::string>(&v); }
  const bool* AsBool() const { return std::get_if<bool>(&v); }
  /// The value when it is a number written as an integer in int64's range.
  std::optional<std::int64_t> AsInteger() const;
};

/// Parses one whole document into `out`; on malformed text returns false and sets
/// `error` to where it failed. Nesting deeper than 64 levels is refused.
bool Parse(std::string_view text, Value& out, std::string* error = nullptr);

/// Appends `s` as a JSON string literal (quotes included; control characters escaped,
/// UTF-8 kept as it is).
void AppendString(std::string& out, std::string_view s);

}  // namespace progress::json
