#include "progress/progress.h"

#include <charconv>
#include <cstdint>
#include <unordered_map>

#include "progress/json.h"
#include "text/table.h"

namespace progress {

namespace {

constexpr std::string_view kFormat = "tallymora-progress";
constexpr std::int64_t kVersion = 1;
constexpr int kDays = 30;
constexpr std::int64_t kSecondsPerDay = 86400;

// A record is fields separated by tabs; inside a field a backslash, a tab, a newline and
// a comma (which separates the concepts) are escaped, so the separators never appear raw.
void AppendEscaped(std::string& out, std::string_view s) {
  for (const char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case ',': out += "\\c"; break;
      default: out += c;
    }
  }
}

std::optional<std::string> Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i == s.size()) return std::nullopt;
    switch (s[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'c': out += ','; break;
      default: return std::nullopt;
    }
  }
  return out;
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = s.find(separator, from);
    if (at == std::string_view::npos) {
      parts.push_back(s.substr(from));
      return parts;
    }
    parts.push_back(s.substr(from, at - from));
    from = at + 1;
  }
}

template <class T>
std::optional<T> Integer(std::string_view s) {
  T v{};
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || ptr != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

// ---- Dates (Howard Hinnant's civil-from-days algorithm) ----

std::string IsoDate(std::int64_t z) {
  z += 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t y = yoe + era * 400;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
  char buffer[32];
  auto two = [](char* at, std::int64_t v) {
    at[0] = static_cast<char>('0' + v / 10);
    at[1] = static_cast<char>('0' + v % 10);
  };
  std::string year = std::to_string(y);
  while (year.size() < 4) year.insert(year.begin(), '0');
  two(buffer, m);
  two(buffer + 2, d);
  return year + "-" + std::string(buffer, 2) + "-" + std::string(buffer + 2, 2);
}

std::optional<std::int64_t> DaysOfIso(std::string_view iso) {
  if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') return std::nullopt;
  const auto y = Integer<std::int64_t>(iso.substr(0, 4));
  const auto m = Integer<std::int64_t>(iso.substr(5, 2));
  const auto d = Integer<std::int64_t>(iso.substr(8, 2));
  if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1) return std::nullopt;
  const bool leap = (*y % 4 == 0 && *y % 100 != 0) || *y % 400 == 0;
  static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (*d > kLength[*m - 1] + (*m == 2 && leap ? 1 : 0)) return std::nullopt;
  const std::int64_t yy = *y - (*m <= 2 ? 1 : 0);
  const std::int64_t era = FloorDiv(yy, 400);
  const std::int64_t yoe = yy - era * 400;
  const std::int64_t doy = (153 * (*m + (*m > 2 ? -3 : 9)) + 2) / 5 + *d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// ---- Records ----

std::string EncodeAnswer(const Answer& a) {
  std::string out = "a\t";
  out += std::to_string(a.time);
  out += '\t';
  AppendEscaped(out, a.kind);
  out += '\t';
  for (std::size_t i = 0; i < a.concepts.size(); ++i) {
    if (i > 0) out += ',';
    AppendEscaped(out, a.concepts[i]);
  }
  out += '\t';
  out += a.right ? '1' : '0';
  out += a.firstTry ? '1' : '0';
  out += '\t';
  out += std::to_string(a.millis);
  out += '\t';
  AppendEscaped(out, a.hand);
  return out;
}

std::string EncodeSetting(std::string_view key, std::string_view value) {
  std::string out = "s\t";
  AppendEscaped(out, key);
  out += '\t';
  AppendEscaped(out, value);
  return out;
}

std::optional<Decoded> DecodeRecord(std::string_view record) {
  const std::vector<std::string_view> f = Split(record, '\t');
  Decoded out;
  if (f[0] == "a" && f.size() == 7) {
    Answer a;
    const auto time = Integer<std::int64_t>(f[1]);
    const auto kind = Unescape(f[2]);
    const auto millis = Integer<std::int32_t>(f[5]);
    const auto hand = Unescape(f[6]);
    if (!time || !kind || !millis || !hand || f[4].size() != 2) return std::nullopt;
    for (const char c : f[4]) {
      if (c != '0' && c != '1') return std::nullopt;
    }
    a.time = *time;
    a.kind = *kind;
    a.millis = *millis;
    a.hand = *hand;
    a.right = f[4][0] == '1';
    a.firstTry = f[4][1] == '1';
    if (!f[3].empty()) {
      for (const std::string_view c : Split(f[3], ',')) {
        auto id = Unescape(c);
        if (!id) return std::nullopt;
        a.concepts.push_back(std::move(*id));
      }
    }
    out.answer = std::move(a);
    return out;
  }
  if (f[0] == "s" && f.size() == 3) {
    auto key = Unescape(f[1]);
    auto value = Unescape(f[2]);
    if (!key || !value) return std::nullopt;
    out.setting.emplace(std::move(*key), std::move(*value));
    return out;
  }
  return std::nullopt;
}

// ---- The store ----

Store::Store() = default;

Store::Store(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
  if (!backend_) return;
  const std::vector<std::string_view> records = backend_->Load();
  answers_.reserve(records.size());
  int skipped = 0;
  for (const std::string_view record : records) {
    std::optional<Decoded> d = DecodeRecord(record);
    if (!d) {
      ++skipped;
    } else if (d->answer) {
      answers_.push_back(std::move(*d->answer));
    } else {
      settings_.insert_or_assign(std::move(d->setting->first), std::move(d->setting->second));
    }
  }
  backend_->ReleaseLoaded();
  notice_ = backend_->TakeNotice();
  refused_ = backend_->ReadOnly();
  if (skipped > 0 && !notice_) notice_ = text::Text("progress.skipped_records");
}

Store::~Store() = default;

bool Store::Keep(const std::vector<std::string>& records) {
  if (!backend_ || refused_) return backend_ == nullptr;
  if (backend_->Append(records)) return true;
  refused_ = true;
  std::optional<std::string> why = backend_->TakeNotice();
  notice_ = why ? *why : text::Text("progress.refused");
  return false;
}

bool Store::Add(const Answer& answer) {
  const bool kept = Keep({EncodeAnswer(answer)});
  answers_.push_back(answer);
  return kept;
}

std::optional<std::string> Store::Setting(std::string_view key) const {
  auto it = settings_.find(key);
  if (it == settings_.end()) return std::nullopt;
  return it->second;
}

bool Store::SetSetting(std::string_view key, std::string_view value) {
  auto it = settings_.find(key);
  if (it != settings_.end() && it->second == value) return Durable() || backend_ == nullptr;
  const bool kept = Keep({EncodeSetting(key, value)});
  settings_.insert_or_assign(std::string(key), std::string(value));
  return kept;
}

std::optional<std::string> Store::TakeNotice() {
  std::optional<std::string> n = std::move(notice_);
  notice_.reset();
  if (!n && backend_ && !refused_) {
    n = backend_->TakeNotice();
    // A backend that found out later it cannot write (the browser's quota) has said so
    // in this notice: the store goes on in memory without saying it again.
    refused_ = backend_->ReadOnly();
  }
  return n;
}

Stats Store::ComputeStats(std::string_view todayIso, std::int64_t utcOffsetSeconds) const {
  Stats s;
  const std::optional<std::int64_t> today = DaysOfIso(todayIso);
  std::vector<int> perDay(today ? kDays : 0, 0);
  const std::int64_t firstDay = today ? *today - (kDays - 1) : 0;
  int streak = 0;
  // Kinds and concepts are few and repeat: count them in a hash map, then sort once.
  std::unordered_map<std::string_view, std::pair<int, int>> kinds, concepts;
  for (const Answer& a : answers_) {
    ++s.answers;
    if (a.right) {
      ++s.right;
      if (++streak > s.longestStreak) s.longestStreak = streak;
    } else {
      streak = 0;
    }
    auto& k = kinds[a.kind];
    ++k.first;
    k.second += a.right ? 1 : 0;
    for (const std::string& c : a.concepts) {
      auto& e = concepts[c];
      ++e.first;
      e.second += a.right ? 1 : 0;
    }
    if (today) {
      const std::int64_t day = FloorDiv(a.time + utcOffsetSeconds, kSecondsPerDay);
      if (day >= firstDay && day <= *today) ++perDay[static_cast<std::size_t>(day - firstDay)];
    }
  }
  for (const auto& [k, v] : kinds) s.byKind.emplace(std::string(k), v);
  for (const auto& [k, v] : concepts) s.byConcept.emplace(std::string(k), v);
  for (std::size_t i = 0; i < perDay.size(); ++i) {
    s.days.emplace_back(IsoDate(firstDay + static_cast<std::int64_t>(i)), perDay[i]);
  }
  return s;
}

Stats Store::ComputeStatsAt(std::int64_t localSeconds, std::int64_t unixSeconds) const {
  return ComputeStats(IsoDate(FloorDiv(localSeconds, kSecondsPerDay)), localSeconds - unixSeconds);
}

// ---- Export and import ----

std::string Store::ExportJson() const {
  std::string out = "{\"format\":";
  json::AppendString(out, kFormat);
  out += ",\"version\":" + std::to_string(kVersion) + ",\"answers\":[";
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    const Answer& a = answers_[i];
    if (i > 0) out += ',';
    out += "\n{\"time\":" + std::to_string(a.time) + ",\"kind\":";
    json::AppendString(out, a.kind);
    out += ",\"concepts\":[";
    for (std::size_t c = 0; c < a.concepts.size(); ++c) {
      if (c > 0) out += ',';
      json::AppendString(out, a.concepts[c]);
    }
    out += "],\"right\":";
    out += a.right ? "true" : "false";
    out += ",\"firstTry\":";
    out += a.firstTry ? "true" : "false";
    out += ",\"millis\":" + std::to_string(a.millis) + ",\"hand\":";
    json::AppendString(out, a.hand);
    out += '}';
  }
  out += "],\n\"settings\":{";
  bool first = true;
  for (const auto& [key, value] : settings_) {
    if (!first) out += ',';
    first = false;
    out += '\n';
    json::AppendString(out, key);
    out += ':';
    json::AppendString(out, value);
  }
  out += "}}\n";
  return out;
}

namespace {

std::optional<Answer> AnswerOfJson(const json::Value& v) {
  const json::Object* o = v.AsObject();
  if (o == nullptr) return std::nullopt;
  auto field = [&](std::string_view name) -> const json::Value* {
    auto it = o->find(name);
    return it == o->end() ? nullptr : &it->second;
  };
  const json::Value* time = field("time");
  const json::Value* kind = field("kind");
  const json::Value* concepts = field("concepts");
  const json::Value* right = field("right");
  const json::Value* firstTry = field("firstTry");
  const json::Value* millis = field("millis");
  const json::Value* hand = field("hand");
  if (!time || !kind || !concepts || !right || !firstTry || !millis || !hand) return std::nullopt;
  Answer a;
  const auto t = time->AsInteger();
  const auto ms = millis->AsInteger();
  // Every answer a store can hold imports again: the values are checked for their types
  // and ranges only, as Add takes them.
  if (!t || !ms || *ms < INT32_MIN || *ms > INT32_MAX) return std::nullopt;
  if (!kind->AsString() || !hand->AsString()) return std::nullopt;
  if (!right->AsBool() || !firstTry->AsBool() || !concepts->AsArray()) return std::nullopt;
  a.time = *t;
  a.millis = static_cast<std::int32_t>(*ms);
  a.kind = *kind->AsString();
  a.hand = *hand->AsString();
  a.right = *right->AsBool();
  a.firstTry = *firstTry->AsBool();
  for (const json::Value& c : *concepts->AsArray()) {
    if (!c.AsString()) return std::nullopt;
    a.concepts.push_back(*c.AsString());
  }
  return a;
}

}  // namespace

std::optional<std::string> Store::ImportJson(std::string_view text, int* addedCount) {
  if (addedCount != nullptr) *addedCount = 0;
  json::Value doc;
  if (!json::Parse(text, doc) || !doc.AsObject()) return text::Text("progress.import.not_json");
  const json::Object& root = *doc.AsObject();
  auto format = root.find("format");
  auto version = root.find("version");
  if (format == root.end() || !format->second.AsString() || *format->second.AsString() != kFormat ||
      version == root.end() || !version->second.AsInteger() || *version->second.AsInteger() < 1) {
    return text::Text("progress.import.not_progress");
  }
  if (*version->second.AsInteger() > kVersion) return text::Text("progress.import.newer");

  std::vector<Answer> imported;
  if (auto it = root.find("answers"); it != root.end()) {
    const json::Array* list = it->second.AsArray();
    if (list == nullptr) return text::Format("progress.import.bad_answer", {{"number", "1"}});
    for (std::size_t i = 0; i < list->size(); ++i) {
      std::optional<Answer> a = AnswerOfJson((*list)[i]);
      if (!a) return text::Format("progress.import.bad_answer", {{"number", std::to_string(i + 1)}});
      imported.push_back(std::move(*a));
    }
  }
  std::vector<std::pair<std::string, std::string>> settings;
  if (auto it = root.find("settings"); it != root.end()) {
    const json::Object* map = it->second.AsObject();
    if (map == nullptr) return text::Text("progress.import.bad_settings");
    for (const auto& [key, value] : *map) {
      if (!value.AsString() || key.empty()) return text::Text("progress.import.bad_settings");
      // The settings already made here win: an import fills in only what is not set.
      if (settings_.count(key) == 0) settings.emplace_back(key, *value.AsString());
    }
  }

  // An answer is a duplicate when an identical one is already kept: each kept answer
  // absorbs one identical imported answer, so importing an export again adds nothing and
  // two genuinely repeated answers stay two.
  std::unordered_map<std::string, int> kept;
  for (const Answer& a : answers_) ++kept[EncodeAnswer(a)];
  std::vector<std::string> records;
  std::vector<Answer> added;
  for (Answer& a : imported) {
    std::string record = EncodeAnswer(a);
    auto it = kept.find(record);
    if (it != kept.end() && it->second > 0) {
      --it->second;
      continue;
    }
    records.push_back(std::move(record));
    added.push_back(std::move(a));
  }
  for (const auto& [key, value] : settings) records.push_back(EncodeSetting(key, value));
  if (records.empty()) return std::nullopt;
  if (backend_ && !refused_ && !backend_->Append(records)) {
    std::optional<std::string> why = backend_->TakeNotice();
    return why ? *why : text::Text("progress.import.refused");
  }
  if (addedCount != nullptr) *addedCount = static_cast<int>(added.size());
  for (Answer& a : added) answers_.push_back(std::move(a));
  for (auto& [key, value] : settings) settings_.insert_or_assign(std::move(key), std::move(value));
  return std::nullopt;
}

bool Store::OfferExport(std::string_view todayIso) {
  if (transfer_ == nullptr) return false;
  transfer_->Offer("tallymora-progress-" + std::string(todayIso) + ".json", ExportJson());
  return true;
}

bool Store::ChooseImport(std::function<void(std::optional<std::string>, int)> done) {
  if (transfer_ == nullptr) return false;
  transfer_->Choose([this, done = std::move(done)](std::string text) {
    int added = 0;
    std::optional<std::string> error = ImportJson(text, &added);
    if (done) done(std::move(error), added);
  });
  return true;
}

}  // namespace progress
