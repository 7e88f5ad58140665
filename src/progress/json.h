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

class Reader;

/// Reads one document piece by piece, as strictly as Parse, so that a large one need not
/// be held parsed whole: containers are entered one at a time, and the values inside are
/// read whole (or checked and dropped). A malformed text makes every call after it fail;
/// Failed() and Error() say so.
class Cursor {
 public:
  explicit Cursor(std::string_view text);
  ~Cursor();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  /// When the next value is an object (an array), enters it; false, reading nothing, when
  /// it is another kind of value.
  bool EnterObject();
  bool EnterArray();
  /// In an object entered: the next key, with its ':' read; nullopt at the end of the
  /// object (which is then left) or on malformed text (a key twice in one object is).
  std::optional<std::string> NextKey();
  /// In an array entered: true when another element follows; false at the end of the
  /// array (which is then left) or on malformed text.
  bool NextElement();
  /// The next value whole into `out`, or checked and not kept when out is nullptr.
  bool Read(Value* out);
  /// Every container is left and only white space follows: the document is whole.
  bool AtEnd();
  bool Failed() const;
  const std::string& Error() const;

 private:
  std::unique_ptr<Reader> reader_;
};

/// Appends `s` as a JSON string literal (quotes included; control characters escaped,
/// UTF-8 kept as it is).
void AppendString(std::string& out, std::string_view s);

}  // namespace progress::json
