// The compiled text table: what scripts/text-table writes from the PO files (po/*.po)
// into the build, one sorted list of keys and texts per language. Read it through
// text/table.h.
#pragma once

#include <span>
#include <string_view>

namespace text::table {

/// One text: its stable key (msgctxt in the PO file) and the language's text.
struct Entry {
  std::string_view key;
  std::string_view text;
};

/// One language: its code (the PO file's Language) and its texts, sorted by key.
struct LanguageTexts {
  std::string_view code;
  std::span<const Entry> entries;
};

/// Every language, the source language (ja) first.
std::span<const LanguageTexts> Languages();

}  // namespace text::table
