#include "progress/json.h"

#include <charconv>
#include <set>
#include <utility>

namespace progress::json {

std::optional<std::int64_t> Value::AsInteger() const {
  const Number* n = std::get_if<Number>(&v);
  if (n == nullptr) return std::nullopt;
  std::int64_t out = 0;
  const char* first = n->text.data();
  const char* last = first + n->text.size();
  auto [ptr, ec] = std::from_chars(first, last, out);
  if (ec != std::errc{} || ptr != last) return std::nullopt;
  return out;
}

namespace {

constexpr int kMaxDepth = 64;

}  // namespace

class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  bool Document(Value& out) {
    if (!Parse(&out, 0)) return false;
    Space();
    if (i_ != s_.size()) return Fail("text after the end of the document");
    return true;
  }
  std::string error;

  // Piece by piece (Cursor): containers entered one level at a time.
  bool Enter(char open) {
    if (!error.empty()) return false;
    if (static_cast<int>(frames_.size()) > kMaxDepth) return Fail("nesting too deep");
    Space();
    if (i_ >= s_.size() || s_[i_] != open) return false;
    ++i_;
    frames_.push_back(Frame{open == '{', true, {}});
    return true;
  }
  std::optional<std::string> NextKey() {
    if (!error.empty() || frames_.empty() || !frames_.back().object) return std::nullopt;
    if (!Next('}')) return std::nullopt;
    if (i_ >= s_.size() || s_[i_] != '"') {
      Fail("expected a key");
      return std::nullopt;
    }
    std::string key;
    if (!ParseString(key)) return std::nullopt;
    Space();
    if (i_ >= s_.size() || s_[i_] != ':') {
      Fail("expected ':'");
      return std::nullopt;
    }
    ++i_;
    if (!frames_.back().keys.insert(key).second) {
      Fail("duplicate key");
      return std::nullopt;
    }
    return key;
  }
  bool NextElement() {
    if (!error.empty() || frames_.empty() || frames_.back().object) return false;
    return Next(']');
  }
  bool ReadValue(Value* out) { return error.empty() && Parse(out, static_cast<int>(frames_.size())); }
  bool AtEnd() {
    Space();
    if (!error.empty()) return false;
    if (!frames_.empty()) return Fail("unexpected end");
    if (i_ != s_.size()) return Fail("text after the end of the document");
    return true;
  }

 private:
  struct Frame {
    bool object;
    bool first;
    std::set<std::string, std::less<>> keys;
  };

  // Before a member or an element of the innermost container: true when one follows
  // (its separator consumed), false at the container's end (consumed, the container left)
  // or on malformed text.
  bool Next(char close) {
    Frame& frame = frames_.back();
    Space();
    if (i_ < s_.size() && s_[i_] == close && frame.first) {
      ++i_;
      frames_.pop_back();
      return false;
    }
    if (!frame.first) {
      if (i_ < s_.size() && s_[i_] == close) {
        ++i_;
        frames_.pop_back();
        return false;
      }
      if (i_ >= s_.size() || s_[i_] != ',') return Fail(close == '}' ? "expected ',' or '}'" : "expected ',' or ']'");
      ++i_;
      Space();
    }
    frame.first = false;
    return true;
  }

  bool Fail(const char* what) {
    if (error.empty()) error = std::string(what) + " at byte " + std::to_string(i_);
    return false;
  }
  void Space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  bool Literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }

  // One value at nesting `depth`, into `out`; with out nullptr it is checked as strictly
  // and nothing of it is kept.
  bool Parse(Value* out, int depth) {
    if (depth > kMaxDepth) return Fail("nesting too deep");
    Space();
    if (i_ >= s_.size()) return Fail("unexpected end");
    const char c = s_[i_];
    if (c == '{') return ParseObject(out ? &out->v.emplace<Object>() : nullptr, depth);
    if (c == '[') return ParseArray(out ? &out->v.emplace<Array>() : nullptr, depth);
    if (c == '"') {
      scratch_.clear();
      return ParseString(out ? out->v.emplace<std::string>() : scratch_);
    }
    if (Literal("true")) {
      if (out) out->v = true;
      return true;
    }
    if (Literal("false")) {
      if (out) out->v = false;
      return true;
    }
    if (Literal("null")) {
      if (out) out->v = nullptr;
      return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber(out ? &out->v.emplace<Number>() : nullptr);
    return Fail("unexpected character");
  }

  bool ParseObject(Object* object, int depth) {
    std::set<std::string, std::less<>> keys;  // the keys of an object not kept
    ++i_;
    Space();
    if (i_ < s_.size() && s_[i_] == '}') {
      ++i_;
      return true;
    }
    for (;;) {
      Space();
      if (i_ >= s_.size() || s_[i_] != '"') return Fail("expected a key");
      std::string key;
      if (!ParseString(key)) return false;
      Space();
      if (i_ >= s_.size() || s_[i_] != ':') return Fail("expected ':'");
      ++i_;
      if (object != nullptr) {
        if (object->count(key) != 0) return Fail("duplicate key");
        if (!Parse(&(*object)[key], depth + 1)) return false;
      } else {
        if (!keys.insert(std::move(key)).second) return Fail("duplicate key");
        if (!Parse(nullptr, depth + 1)) return false;
      }
      Space();
      if (i_ < s_.size() && s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (i_ < s_.size() && s_[i_] == '}') {
        ++i_;
        return true;
      }
      return Fail("expected ',' or '}'");
    }
  }

  bool ParseArray(Array* array, int depth) {
    ++i_;
    Space();
    if (i_ < s_.size() && s_[i_] == ']') {
      ++i_;
      return true;
    }
    for (;;) {
      if (!Parse(array ? &array->emplace_back() : nullptr, depth + 1)) return false;
      Space();
      if (i_ < s_.size() && s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (i_ < s_.size() && s_[i_] == ']') {
        ++i_;
        return true;
      }
      return Fail("expected ',' or ']'");
    }
  }

  bool ParseNumber(Number* number) {
    const std::size_t start = i_;
    if (s_[i_] == '-') ++i_;
    auto digits = [&] {
      const std::size_t from = i_;
      while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
      return i_ - from;
    };
    if (i_ < s_.size() && s_[i_] == '0') {
      ++i_;
    } else if (digits() == 0) {
      return Fail("bad number");
    }
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      if (digits() == 0) return Fail("bad number");
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      if (digits() == 0) return Fail("bad number");
    }
    if (number) number->text = std::string(s_.substr(start, i_ - start));
    return true;
  }

  std::optional<unsigned> Hex4() {
    if (i_ + 4 > s_.size()) return std::nullopt;
    unsigned v = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = s_[i_++];
      v <<= 4;
      if (c >= '0' && c <= '9') {
        v |= static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        v |= static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        v |= static_cast<unsigned>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
    }
    return v;
  }

  static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // The byte length of a well-formed UTF-8 sequence at i_, or 0.
  std::size_t Utf8Length() const {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s_[i_ + k]); };
    const unsigned char c = b(0);
    std::size_t n = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4;
    } else {
      return 0;
    }
    if (i_ + n > s_.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
      if ((b(k) & 0xC0) != 0x80) return 0;
    }
    if (c == 0xE0 && b(1) < 0xA0) return 0;   // overlong
    if (c == 0xED && b(1) >= 0xA0) return 0;  // a surrogate
    if (c == 0xF0 && b(1) < 0x90) return 0;   // overlong
    if (c == 0xF4 && b(1) >= 0x90) return 0;  // beyond U+10FFFF
    return n;
  }

  bool ParseString(std::string& out) {
    ++i_;
    for (;;) {
      if (i_ >= s_.size()) return Fail("unterminated string");
      const unsigned char c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') {
        ++i_;
        return true;
      }
      if (c < 0x20) return Fail("control character in a string");
      if (c >= 0x80) {
        const std::size_t n = Utf8Length();
        if (n == 0) return Fail("invalid UTF-8");
        out.append(s_.substr(i_, n));
        i_ += n;
        continue;
      }
      if (c != '\\') {
        out += static_cast<char>(c);
        ++i_;
        continue;
      }
      if (++i_ >= s_.size()) return Fail("unterminated string");
      const char e = s_[i_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          std::optional<unsigned> cp = Hex4();
          if (!cp) return Fail("bad \\u escape");
          if (*cp >= 0xDC00 && *cp <= 0xDFFF) return Fail("lone surrogate");
          if (*cp >= 0xD800 && *cp <= 0xDBFF) {
            if (!Literal("\\u")) return Fail("lone surrogate");
            std::optional<unsigned> low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return Fail("lone surrogate");
            *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
          }
          AppendUtf8(out, *cp);
          break;
        }
        default: return Fail("bad escape");
      }
    }
  }

  std::string_view s_;
  std::size_t i_ = 0;
  std::string scratch_;
  std::vector<Frame> frames_;
};

bool Parse(std::string_view text, Value& out, std::string* error) {
  Reader reader(text);
  if (reader.Document(out)) return true;
  if (error != nullptr) *error = reader.error;
  return false;
}

Cursor::Cursor(std::string_view text) : reader_(std::make_unique<Reader>(text)) {}
Cursor::~Cursor() = default;
bool Cursor::EnterObject() { return reader_->Enter('{'); }
bool Cursor::EnterArray() { return reader_->Enter('['); }
std::optional<std::string> Cursor::NextKey() { return reader_->NextKey(); }
bool Cursor::NextElement() { return reader_->NextElement(); }
bool Cursor::Read(Value* out) { return reader_->ReadValue(out); }
bool Cursor::AtEnd() { return reader_->AtEnd(); }
bool Cursor::Failed() const { return !reader_->error.empty(); }
const std::string& Cursor::Error() const { return reader_->error; }

void AppendString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char ch : s) {
    const unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

}  // namespace progress::json
