#include "draw/text.h"

#include <algorithm>

namespace draw {

namespace {

// One character of the text: its code point and where its bytes start.
struct Char {
  char32_t code;
  std::size_t at;
};

// Decodes UTF-8; a byte that does not start a well-formed character stands for itself
// (U+FFFD) and the next byte is read afresh, so no text is refused and a bad lead byte
// takes nothing after it. Overlong forms, surrogates and code points past U+10FFFF are
// not well formed.
std::vector<Char> Decode(std::string_view text) {
  std::vector<Char> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t code = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
      extra = 3, code = lead & 0x07;
    } else if (lead >= 0xE0) {
      extra = 2, code = lead & 0x0F;
    } else if (lead >= 0xC0) {
      extra = 1, code = lead & 0x1F;
    }
    bool ok = lead < 0x80 || (lead >= 0xC0 && lead < 0xF8);
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        ok = false;
      } else {
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      }
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (ok && (code < kLeast[extra] || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF)) ok = false;
    if (!ok) {
      out.push_back({U'\uFFFD', i});
      ++i;
      continue;
    }
    out.push_back({code, i});
    i += 1 + extra;
  }
  return out;
}

// The text with every malformed byte written as U+FFFD, so that the lines handed to a
// painter are UTF-8 that every host reads alike.
std::string WellFormed(const std::string& text) {
  const std::vector<Char> chars = Decode(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const std::size_t end = i + 1 < chars.size() ? chars[i + 1].at : text.size();
    if (chars[i].code == U'\uFFFD') {
      out += "\xEF\xBF\xBD";
    } else {
      out.append(text, chars[i].at, end - chars[i].at);
    }
  }
  return out;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// A character of an ASCII word: a run of these is not broken unless it alone is wider
// than the line.
bool IsAsciiWord(char32_t c) { return c > 0x20 && c < 0x7F; }

// Characters that never start a line: closing brackets, punctuation, the prolonged
// sound mark, iteration marks and small kana.
bool IsClosing(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．）」』】〕〉》〙〗〟’”］｝｠・ーｰ…‥：；！？%％"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      U"ゝゞヽヾ々〻"
      U")]},.;:!?'\"";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Characters that never end a line: opening brackets.
bool IsOpening(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（「『【〔〈《〘〖〝‘“［｛｟([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Full-width marks and digits whose glyph fills only part of its em box.
enum class Mark { None, Opening, Closing, Middle, Digit };

Mark MarkOf(char32_t c) {
  static constexpr std::u32string_view kOpen = U"（「『【〔〈《〘〖〝［｛｟";
  static constexpr std::u32string_view kClose = U"、。，．）」』】〕〉》〙〗〟］｝｠";
  static constexpr std::u32string_view kMiddle = U"・：；";
  if (c >= U'\uFF10' && c <= U'\uFF19') return Mark::Digit;
  if (kOpen.find(c) != std::u32string_view::npos) return Mark::Opening;
  if (kClose.find(c) != std::u32string_view::npos) return Mark::Closing;
  if (kMiddle.find(c) != std::u32string_view::npos) return Mark::Middle;
  return Mark::None;
}

// A bracket or punctuation mark, whose neighbour decides its width.
bool IsPunctuation(Mark m) { return m == Mark::Opening || m == Mark::Closing || m == Mark::Middle; }

// Whether a line may break before chars[i] (0 < i < size).
bool BreakBefore(const std::vector<Char>& chars, std::size_t i) {
  const char32_t prev = chars[i - 1].code, cur = chars[i].code;
  if (IsSpace(cur)) return false;  // the break comes after the white space
  if (IsClosing(cur)) return false;
  if (IsSpace(prev)) return true;
  if (IsOpening(prev)) return false;
  if (IsAsciiWord(prev) && IsAsciiWord(cur)) return false;
  return true;
}

// The part of the text from `from` to `to`, without the white space at its end.
std::string_view Trimmed(std::string_view text, const std::vector<Char>& chars, std::size_t from, std::size_t to) {
  std::size_t end = to;
  while (end > from && IsSpace(chars[end - 1].code)) --end;
  const std::size_t a = chars[from].at;
  const std::size_t b = end < chars.size() ? chars[end].at : text.size();
  return text.substr(a, b - a);
}

// Breaks one paragraph (no "\n" in it) into lines.
void BreakParagraph(Painter& painter, std::string_view text, const Font& font, double width,
                    std::vector<std::string>& out) {
  const std::vector<Char> chars = Decode(text);
  if (chars.empty() || width < 0.0) {
    out.emplace_back(text);
    return;
  }
  std::vector<std::size_t> breaks;  // character indices a line may end before
  for (std::size_t i = 1; i < chars.size(); ++i) {
    if (BreakBefore(chars, i)) breaks.push_back(i);
  }
  breaks.push_back(chars.size());
  auto fits = [&](std::size_t from, std::size_t to) {
    return SetLine(painter, Trimmed(text, chars, from, to), font) <= width;
  };

  std::size_t start = 0;
  while (start < chars.size()) {
    auto first = std::upper_bound(breaks.begin(), breaks.end(), start);
    std::size_t end = 0;
    if (fits(start, breaks.back())) {
      end = breaks.back();
    } else if (fits(start, *first)) {
      // The widest run of whole pieces that fits: widths only grow along a line.
      auto lo = first, hi = breaks.end() - 1;  // lo fits, hi does not
      while (hi - lo > 1) {
        auto mid = lo + (hi - lo) / 2;
        (fits(start, *mid) ? lo : hi) = mid;
      }
      end = *lo;
    } else {
      // One piece alone is wider than the line: it breaks between characters, at least
      // one on each line.
      end = start + 1;
      while (end < *first && fits(start, end + 1)) ++end;
    }
    out.emplace_back(Trimmed(text, chars, start, end));
    // The white space at a break belongs to neither line.
    start = end;
    while (start < chars.size() && IsSpace(chars[start].code)) ++start;
  }
}

}  // namespace

double SetLine(Painter& painter, std::string_view line, const Font& font, std::vector<TextRun>* runs) {
  if (runs != nullptr) runs->clear();
  const std::vector<Char> chars = Decode(line);
  const double em = font.size;
  double x = 0.0;
  std::size_t runStart = 0;  // first character of the ordinary run being gathered
  auto byteAt = [&](std::size_t i) { return i < chars.size() ? chars[i].at : line.size(); };
  auto flush = [&](std::size_t end) {
    if (end <= runStart) return;
    const std::string_view text = line.substr(byteAt(runStart), byteAt(end) - byteAt(runStart));
    if (runs != nullptr) runs->push_back(TextRun{std::string(text), x});
    x += painter.Measure(text, font).advance;
  };
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const Mark mark = MarkOf(chars[i].code);
    if (mark == Mark::None) continue;
    flush(i);
    runStart = i + 1;
    const Mark before = i > 0 ? MarkOf(chars[i - 1].code) : Mark::None;
    const Mark after = i + 1 < chars.size() ? MarkOf(chars[i + 1].code) : Mark::None;
    auto isDigit = [&](std::size_t k) {
      return k < chars.size() &&
             (MarkOf(chars[k].code) == Mark::Digit || (chars[k].code >= U'0' && chars[k].code <= U'9'));
    };
    const std::string_view glyph = line.substr(chars[i].at, byteAt(i + 1) - chars[i].at);
    double drawAt = x, advance = em;
    switch (mark) {
      case Mark::Opening:  // ink in the right half
        if (i == 0 || IsPunctuation(before)) drawAt = x - em / 2.0, advance = em / 2.0;
        break;
      case Mark::Closing:  // ink in the left half
        if (i + 1 == chars.size() || IsPunctuation(after)) advance = em / 2.0;
        break;
      case Mark::Middle: {  // ink in the middle; narrow digits beside it leave gaps too
        // A colon or semicolon always; a middle dot beside another middle mark or a digit.
        // Beside a bracket the dot keeps its box: the bracket gives up its half instead,
        // so "（親）・ロン" spaces its dot as "東場・東家" does.
        const bool colon = chars[i].code != U'・';
        const bool tight =
            colon || before == Mark::Middle || after == Mark::Middle || (i > 0 && isDigit(i - 1)) || isDigit(i + 1);
        if (tight) drawAt = x - em / 4.0, advance = em / 2.0;
        break;
      }
      case Mark::Digit: {
        const TextExtents ink = painter.Measure(glyph, font);
        const double inkWidth = ink.inkRight - ink.inkLeft;
        advance = std::min(ink.advance, std::max(inkWidth + 0.24 * em, 0.55 * em));
        drawAt = x + (advance - inkWidth) / 2.0 - ink.inkLeft;
        break;
      }
      case Mark::None: break;
    }
    if (runs != nullptr) runs->push_back(TextRun{std::string(glyph), drawAt});
    x += advance;
  }
  flush(chars.size());
  return x;
}

std::string_view WithoutTrailingBreaks(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string NormalizeLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::vector<std::string> BreakLines(Painter& painter, std::string_view text, const Font& font, double width) {
  const std::string normal = WellFormed(NormalizeLineBreaks(text));
  std::vector<std::string> lines;
  std::string_view rest = normal;
  for (;;) {
    const std::size_t nl = rest.find('\n');
    BreakParagraph(painter, rest.substr(0, nl), font, width, lines);
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  return lines;
}

TextLayout LayOutText(Painter& painter, std::string_view text, const TextStyle& style) {
  TextLayout layout;
  layout.font = Font{style.size, style.bold, style.face};
  const FontMetrics metrics = painter.Metrics(layout.font);
  const double lineHeight = metrics.ascent + metrics.descent;
  const double pitch = style.lineSpacing > 0.0 ? style.lineSpacing * lineHeight : lineHeight;
  for (std::string& line : BreakLines(painter, text, layout.font, style.width)) {
    TextLine l;
    l.width = line.empty() ? 0.0 : SetLine(painter, line, layout.font, &l.runs);
    l.baseline = static_cast<double>(layout.lines.size()) * pitch + metrics.ascent;
    l.text = std::move(line);
    layout.width = std::max(layout.width, l.width);
    layout.lines.push_back(std::move(l));
  }
  layout.height = static_cast<double>(layout.lines.size()) * pitch;
  const double box = style.width >= 0.0 ? style.width : layout.width;
  for (TextLine& l : layout.lines) {
    l.x = style.align == Align::Left ? 0.0 : style.align == Align::Center ? (box - l.width) / 2.0 : box - l.width;
  }
  return layout;
}

void DrawText(Painter& painter, const TextLayout& layout, double x, double y) {
  for (const TextLine& line : layout.lines) {
    for (const TextRun& run : line.runs) painter.FillText(run.text, layout.font, x + line.x + run.x, y + line.baseline);
  }
}

}  // namespace draw
