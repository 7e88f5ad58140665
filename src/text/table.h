// Every text a player sees, by its stable key, in the current language: the table
// compiled from po/*.po at build time (text/table_data.h). Placeholders are written
// `{name}` and filled by Format, so a language may order them as its grammar wants.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace text {

/// The text of `key` in the current language. A key the table lacks comes back as
/// itself, so the gap shows on the screen (the key tests keep it from shipping).
std::string_view Get(std::string_view key);

/// Names a key that data holds and a later Get looks up: it returns the key itself, and
/// is how the key checks find the keys in tables of records.
constexpr std::string_view Key(std::string_view key) { return key; }

/// The same as a string of its own, for the labels and captions that keep one.
std::string Text(std::string_view key);

/// One placeholder's value: {"han", "３"} fills `{han}`.
using Arg = std::pair<std::string_view, std::string_view>;

/// The text of `key` with each `{name}` replaced by its value (Fill).
std::string Format(std::string_view key, std::initializer_list<Arg> args);

/// `pattern` with each `{name}` replaced by its value, in the order the pattern has
/// them; a placeholder with no value is left as written.
std::string Fill(std::string_view pattern, std::initializer_list<Arg> args);

/// Whether `language` has a text for `key`.
bool Has(std::string_view language, std::string_view key);

/// The codes of the languages in the table, the source language first.
std::vector<std::string_view> Languages();

/// Every key of `language`, sorted; empty for a language the table lacks.
std::vector<std::string_view> Keys(std::string_view language);

/// The text of `key` in `language`, or the key itself.
std::string_view GetIn(std::string_view language, std::string_view key);

/// Makes `language` the current language; false, and nothing changes, when the table
/// lacks it. The source language is current at start.
bool UseLanguage(std::string_view language);

/// The current language's code.
std::string_view CurrentLanguage();

}  // namespace text
