/*
 * Answers text lookups from the compiled table in two steps: a scan for the language, then a
 * binary search for the key. Current() holds the one piece of shared state, the selected language,
 * which UseLanguage changes and Get, and so Text and Format, read. GetIn and Has name their
 * language and ignore it.
 */
#include "text/table.h"

#include <algorithm>

#include "text/table_data.h"

namespace text {

namespace {

const table::LanguageTexts* Find(std::string_view language) {
  for (const table::LanguageTexts& l : table::Languages()) {
    if (l.code == language) return &l;
  }
  return nullptr;
}

// Returns the pointer by reference so that UseLanguage can assign through it. It is set on first
// use to the first language, so the table must hold at least one.
const table::LanguageTexts*& Current() {
  static const table::LanguageTexts* current = &table::Languages().front();
  return current;
}

const table::Entry* Lookup(const table::LanguageTexts& language, std::string_view key) {
  // Relies on the entries being sorted by key. The search yields the first key not less than the
  // one wanted, hence the equality test afterwards.
  auto it = std::lower_bound(language.entries.begin(), language.entries.end(), key,
                             [](const table::Entry& e, std::string_view k) { return e.key < k; });
  return it != language.entries.end() && it->key == key ? &*it : nullptr;
}

}  // namespace

std::string_view Get(std::string_view key) {
  const table::Entry* e = Lookup(*Current(), key);
  // On a miss the result views the caller's own characters, so it lasts only as long as they do.
  return e != nullptr ? e->text : key;
}

std::string Text(std::string_view key) { return std::string(Get(key)); }

std::string_view GetIn(std::string_view language, std::string_view key) {
  const table::LanguageTexts* l = Find(language);
  const table::Entry* e = l != nullptr ? Lookup(*l, key) : nullptr;
  return e != nullptr ? e->text : key;
}

std::string Format(std::string_view key, std::initializer_list<Arg> args) { return Fill(Get(key), args); }

// With n = "2", "{n} fu" finds braces at 0 and 2, appends "2", moves to 3, and the tail gives "2
// fu". Inserted values are not scanned again, so braces inside them stay as they are.
std::string Fill(std::string_view pattern, std::initializer_list<Arg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t open = pattern.find('{', i);
    if (open == std::string_view::npos) break;
    const std::size_t close = pattern.find('}', open);
    // An opening brace that is never closed ends the loop, and the final append copies it with the
    // rest.
    if (close == std::string_view::npos) break;
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    auto arg = std::find_if(args.begin(), args.end(), [&](const Arg& a) { return a.first == name; });
    out.append(pattern, i, open - i);
    if (arg != args.end()) {
      out.append(arg->second);
    } else {
      out.append(pattern, open, close + 1 - open);
    }
    i = close + 1;
  }
  out.append(pattern, i);
  return out;
}

bool Has(std::string_view language, std::string_view key) {
  const table::LanguageTexts* l = Find(language);
  return l != nullptr && Lookup(*l, key) != nullptr;
}

std::vector<std::string_view> Languages() {
  std::vector<std::string_view> codes;
  for (const table::LanguageTexts& l : table::Languages()) codes.push_back(l.code);
  return codes;
}

std::vector<std::string_view> Keys(std::string_view language) {
  std::vector<std::string_view> keys;
  if (const table::LanguageTexts* l = Find(language)) {
    for (const table::Entry& e : l->entries) keys.push_back(e.key);
  }
  return keys;
}

bool UseLanguage(std::string_view language) {
  const table::LanguageTexts* l = Find(language);
  if (l == nullptr) return false;
  Current() = l;
  return true;
}

std::string_view CurrentLanguage() { return Current()->code; }

}  // namespace text
