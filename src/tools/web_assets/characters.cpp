#include "tools/web_assets/characters.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "text/table.h"

namespace web_assets {

CharacterSet DecodeUtf8(std::string_view utf8) {
  CharacterSet out;
  std::size_t i = 0;
  auto fail = [&](const char* what) {
    throw std::invalid_argument("not UTF-8 at byte " + std::to_string(i) + ": " + what);
  };
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      c = lead & 0x07;
    } else {
      fail("stray byte");
    }
    if (i + static_cast<std::size_t>(extra) >= utf8.size() && extra > 0) fail("truncated sequence");
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((cont & 0xC0) != 0x80) fail("truncated sequence");
      c = (c << 6) | (cont & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[extra]) fail("overlong sequence");
    if (c >= 0xD800 && c <= 0xDFFF) fail("surrogate");
    if (c > 0x10FFFF) fail("beyond U+10FFFF");
    out.insert(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

CharacterSet SourceCharacters(const std::filesystem::path& root) {
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    throw std::runtime_error("cannot read the source folder " + root.string());
  }
  CharacterSet out;
  std::filesystem::recursive_directory_iterator it(root, ec), end;
  if (ec) throw std::runtime_error("cannot read the source folder " + root.string() + ": " + ec.message());
  for (; it != end; it.increment(ec)) {
    if (ec) throw std::runtime_error("cannot read the source folder " + root.string() + ": " + ec.message());
    const std::filesystem::path& path = it->path();
    const std::string ext = path.extension().string();
    if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".html" && ext != ".js")) continue;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read " + path.string());
    try {
      for (char32_t c : DecodeUtf8(text.str())) {
        if (c >= 0x80) out.insert(c);
      }
    } catch (const std::invalid_argument& e) {
      throw std::runtime_error(path.string() + ": " + e.what());
    }
  }
  return out;
}

CharacterSet SansCharacters(const std::filesystem::path& root) {
  CharacterSet out;
  for (char32_t c = 0x20; c <= 0x7E; ++c) out.insert(c);
  out.insert(U'\u3000');
  for (char32_t c = U'０'; c <= U'９'; ++c) out.insert(c);
  CharacterSet found = SourceCharacters(root);
  found.merge(TableCharacters());
  for (char32_t c : found) {
    // C1 controls and the invisible formatting marks have no glyph to keep.
    if (c < 0xA0) continue;
    out.insert(c);
  }
  return out;
}

CharacterSet TableCharacters() {
  CharacterSet out;
  for (std::string_view language : text::Languages()) {
    for (std::string_view key : text::Keys(language)) {
      for (char32_t c : DecodeUtf8(text::GetIn(language, key))) {
        if (c >= 0x80) out.insert(c);
      }
    }
  }
  return out;
}

CharacterSet SerifCharacters() { return DecodeUtf8("一二三四五六七八九萬東南西北發中"); }

std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string UnicodesFile(const CharacterSet& characters) {
  std::string out;
  char hex[16];
  for (char32_t c : characters) {
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c));
    out += hex;
    if (c > 0x20) {
      out += "  # ";
      out += EncodeUtf8(c);
    }
    out += '\n';
  }
  return out;
}

}  // namespace web_assets
