#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/ui.h"

namespace testing_support {

/// A generous estimate of a one-line text's width in design units: CJK and full-width
/// characters take one em, ASCII takes 0.62 em (wider than any digit or bracket of the
/// app's font), and bold adds a little.
inline float EstimatedWidth(std::string_view text, float fontSize, bool bold) {
  float ems = 0.0f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ems += 0.62f;
    } else if ((byte & 0xC0) != 0x80) {
      ems += 1.0f;  // the lead byte of a multi-byte character
    }
  }
  return ems * fontSize * (bold ? 1.04f : 1.0f);
}

/// How many lines one line of text takes when the screen fills its lines phrase by
/// phrase (phrases set apart by ideographic spaces outside full-width brackets), as the
/// renderer does for a label that does not fit on one line.
inline int EstimatedPhraseLines(std::string_view text, float fontSize, bool bold, float width) {
  constexpr std::string_view kSpace = "\u3000";
  const float space = EstimatedWidth(kSpace, fontSize, bold);
  int lines = 1, depth = 0;
  float line = 0.0f, phrase = 0.0f;
  auto endPhrase = [&] {
    if (line > 0.0f && line + space + phrase > width) {
      ++lines;
      line = phrase;
    } else {
      line += (line > 0.0f ? space : 0.0f) + phrase;
    }
    lines += std::max(0, static_cast<int>(std::ceil(line / width)) - 1);  // a phrase wider than the line
    phrase = 0.0f;
  };
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    std::size_t length = 1;
    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
    if (rest.starts_with(kSpace) && depth == 0) {
      endPhrase();
    } else {
      if (rest.starts_with("\uff08")) ++depth;
      if (rest.starts_with("\uff09") && depth > 0) --depth;
      phrase += EstimatedWidth(rest.substr(0, length), fontSize, bold);
    }
    i += length;
  }
  endPhrase();
  return lines;
}

/// How many lines a text takes in a box `width` units wide: each "\r\n" line wraps on
/// its own, between phrases where it has them.
inline int EstimatedLines(std::string_view text, float fontSize, bool bold, float width) {
  int lines = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n");
    const std::string_view line = text.substr(0, end);
    const float w = EstimatedWidth(line, fontSize, bold);
    if (w > width && line.find("\u3000") != std::string_view::npos) {
      lines += EstimatedPhraseLines(line, fontSize, bold, width);
    } else {
      lines += std::max(1, static_cast<int>(std::ceil(w / width)));
    }
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 2);
  }
}

/// The height a text needs at its font size: one line needs its glyphs' height (the
/// renderer lets the font's line gap overhang the box), more lines the font's line
/// height of 1.45 em each.
inline float NeededHeight(int lines, float fontSize) {
  return lines == 1 ? 1.2f * fontSize : static_cast<float>(lines) * 1.45f * fontSize;
}

/// Whether `text` fits a box of width × height at the label's size, so that the
/// renderer draws it at that size and does not shrink it.
inline bool FitsBox(std::string_view text, const engine::TextLabel& label, float width, float height) {
  const int lines = EstimatedLines(text, label.fontSize, label.bold, width);
  return NeededHeight(lines, label.fontSize) <= height;
}

}  // namespace testing_support
