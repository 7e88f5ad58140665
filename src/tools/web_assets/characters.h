#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

// The characters the web build's fonts must hold. The browser ships subsets of the Noto
// CJK fonts cut to these lists at build time, so every text the app can show has to be
// in them: the lists are made from the program's own source, not written by hand.
namespace web_assets {

using CharacterSet = std::set<char32_t>;

/// The code points of a UTF-8 string. Throws std::invalid_argument naming the byte
/// offset for bytes that are not UTF-8 (a stray byte, a truncated or overlong sequence,
/// a surrogate, anything past U+10FFFF).
CharacterSet DecodeUtf8(std::string_view utf8);

/// Every non-ASCII code point written in the C++ files (*.h, *.cpp) and the pages and
/// scripts (*.html, *.js) under `root`: the texts that are not in the text table. Throws std::runtime_error for
/// a folder that cannot be read or a file that is not UTF-8, naming the file.
CharacterSet SourceCharacters(const std::filesystem::path& root);

/// Every non-ASCII code point of the text table's texts, in every language.
CharacterSet TableCharacters();

/// The characters of the sans-serif font: printable ASCII, the ideographic space, the
/// full-width digits that the program composes from numbers at run time, and every
/// non-ASCII character of the source under `root` and of the text table, less control
/// characters.
CharacterSet SansCharacters(const std::filesystem::path& root);

/// The characters the tiles draw with the serif font: the manzu numerals, 萬, the winds
/// and the dragons' kanji.
CharacterSet SerifCharacters();

/// One code point a line as four to six hex digits, followed by the character itself
/// after a '#' for the reader (the format of fonttools' --unicodes-file).
std::string UnicodesFile(const CharacterSet& characters);

/// The UTF-8 encoding of one code point.
std::string EncodeUtf8(char32_t c);

}  // namespace web_assets
