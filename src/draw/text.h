#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "draw/painter.h"

// Text set in lines for the screen and the pictures: line breaking with the Japanese
// rules, alignment and line heights, measured with the painter's one-line text, so every
// host breaks the same text at the same places.
namespace draw {

enum class Align { Left, Center, Right };

/// How a piece of text is set.
struct TextStyle {
  double size = 40.0;         ///< font size in user units
  bool bold = false;          ///< bold weight
  Align align = Align::Left;  ///< alignment of the lines within the width
  double width = -1.0;        ///< wrap width in user units; negative: no wrapping
  double lineSpacing = 0.0;   ///< line pitch as a multiple of the font's height; 0: the font's own
  Typeface face = Typeface::Sans;
};

/// A piece of a line drawn on its own: a run of ordinary text, or one full-width mark or
/// digit set narrower than its em box.
struct TextRun {
  std::string text;  ///< the characters
  double x = 0.0;    ///< where the run's origin stands, from the line's left edge
};

/// One line of a laid-out text.
struct TextLine {
  std::string text;           ///< the line's characters, without the break's white space
  double x = 0.0;             ///< left edge from the layout's left, after alignment
  double baseline = 0.0;      ///< from the layout's top
  double width = 0.0;         ///< logical width, marks and digits compressed
  std::vector<TextRun> runs;  ///< how the line is drawn
};

/// A text set in lines. Its box starts at (0, 0): `width` is the widest line's, `height`
/// the lines' pitch times their number (an empty text is one empty line).
struct TextLayout {
  Font font;
  std::vector<TextLine> lines;
  double width = 0.0;
  double height = 0.0;
};

/// "\r\n" and lone "\r" as "\n".
std::string NormalizeLineBreaks(std::string_view text);

/// The text without the line breaks ("\n", "\r\n", "\r") at its end, which would only add
/// empty lines below it.
std::string_view WithoutTrailingBreaks(std::string_view text);

/// Sets one line as it is drawn and returns its width. A Japanese font centres full-width
/// digits and puts the ink of brackets and punctuation in one half of the em box, which
/// leaves gaps; as a typesetter's proportional alternates and punctuation compression do,
/// a full-width digit takes its ink's width and a quarter em of room (at least 0.55 em,
/// at most its box), an opening bracket at the start of the line or after another mark
/// takes half an em, a closing bracket, comma or full stop before another mark or at the
/// end of the line takes half an em, a colon or semicolon takes half an em, and so does a
/// middle dot next to another mark or a digit. Everything else is set as the font sets
/// it. With `runs`, the pieces to draw.
double SetLine(Painter& painter, std::string_view line, const Font& font, std::vector<TextRun>* runs = nullptr);

/// The text broken into lines no wider than `width` (negative: only at "\n" breaks).
/// Lines fill greedily; a break may come after white space, between two characters of
/// Japanese text, or where a run of ASCII meets other text, but never before a closing
/// bracket, punctuation mark, prolonged sound mark or small kana, never after an opening
/// bracket, and never inside a run of ASCII letters and digits unless that word alone
/// is wider than the line (then it breaks between characters). The white space at a
/// break belongs to neither line.
std::vector<std::string> BreakLines(Painter& painter, std::string_view text, const Font& font, double width);

/// Lays out `text` ("\r\n" and "\r" count as "\n") in lines set in `style`.
TextLayout LayOutText(Painter& painter, std::string_view text, const TextStyle& style);

/// Draws the layout with its box's top-left corner at (x, y) in the current source.
void DrawText(Painter& painter, const TextLayout& layout, double x, double y);

}  // namespace draw
