#include "progress/progress.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>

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

// Splits `s` at every `separator` into `parts` (cleared first; its room is kept for the
// next record).
void SplitInto(std::string_view s, char separator, std::vector<std::string_view>& parts) {
  parts.clear();
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = s.find(separator, from);
    if (at == std::string_view::npos) {
      parts.push_back(s.substr(from));
      return;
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

namespace {

// An answer record's fields appended to `out`; `concepts` is a range of texts.
template <class Concepts>
void AppendAnswerRecord(std::string& out, std::int64_t time, std::string_view kind, const Concepts& concepts,
                        bool right, bool firstTry, std::int32_t millis, std::string_view hand) {
  out += "a\t";
  out += std::to_string(time);
  out += '\t';
  AppendEscaped(out, kind);
  out += '\t';
  bool first = true;
  for (const auto& c : concepts) {
    if (!first) out += ',';
    first = false;
    AppendEscaped(out, c);
  }
  out += '\t';
  out += right ? '1' : '0';
  out += firstTry ? '1' : '0';
  out += '\t';
  out += std::to_string(millis);
  out += '\t';
  AppendEscaped(out, hand);
}

std::string EncodeKept(const AnswerTable& t, std::size_t i) {
  std::vector<std::string_view> concepts;
  for (const std::uint32_t c : t.Concepts(i)) concepts.push_back(t.Text(c));
  const std::string hand = t.Hand(i);
  std::string out;
  AppendAnswerRecord(out, t.Time(i), t.Kind(i), concepts, t.Right(i), t.FirstTry(i), t.Millis(i), hand);
  return out;
}

// Reads records into their fields as views: into the record, or into the reader's own
// copies where a field holds escapes. The views last until the next record is read.
class RecordReader {
 public:
  struct AnswerFields {
    std::int64_t time = 0;
    std::string_view kind;
    std::vector<std::string_view> concepts;
    bool right = false, firstTry = false;
    std::int32_t millis = 0;
    std::string_view hand;
  };

  // What the record is: an answer (answer() holds it), a setting (key(), value()), or
  // neither (a record this version does not write, or a damaged one).
  enum class What { Answer, Setting, Unknown };
  What Read(std::string_view record) {
    copies_.clear();
    SplitInto(record, '\t', fields_);
    const std::vector<std::string_view>& f = fields_;
    if (f[0] == "a" && f.size() == 7) {
      const auto time = Integer<std::int64_t>(f[1]);
      const auto millis = Integer<std::int32_t>(f[5]);
      if (!time || !millis || f[4].size() != 2) return What::Unknown;
      for (const char c : f[4]) {
        if (c != '0' && c != '1') return What::Unknown;
      }
      a_.time = *time;
      a_.millis = *millis;
      a_.right = f[4][0] == '1';
      a_.firstTry = f[4][1] == '1';
      if (!Field(f[2], a_.kind) || !Field(f[6], a_.hand)) return What::Unknown;
      a_.concepts.clear();
      if (!f[3].empty()) {
        SplitInto(f[3], ',', parts_);
        for (const std::string_view c : parts_) {
          if (!Field(c, a_.concepts.emplace_back())) return What::Unknown;
        }
      }
      return What::Answer;
    }
    if (f[0] == "s" && f.size() == 3) {
      if (!Field(f[1], key_) || !Field(f[2], value_)) return What::Unknown;
      return What::Setting;
    }
    return What::Unknown;
  }
  const AnswerFields& answer() const { return a_; }
  std::string_view key() const { return key_; }
  std::string_view value() const { return value_; }

 private:
  // The field's text, unescaped: the field itself when it holds no escape.
  bool Field(std::string_view raw, std::string_view& out) {
    if (raw.find('\\') == std::string_view::npos) {
      out = raw;
      return true;
    }
    std::optional<std::string> text = Unescape(raw);
    if (!text) return false;
    out = copies_.emplace_back(std::move(*text));
    return true;
  }

  std::vector<std::string_view> fields_, parts_;
  std::deque<std::string> copies_;  // a deque: what views point into stays put as it grows
  AnswerFields a_;
  std::string_view key_, value_;
};

}  // namespace

std::string EncodeAnswer(const Answer& a) {
  std::string out;
  AppendAnswerRecord(out, a.time, a.kind, a.concepts, a.right, a.firstTry, a.millis, a.hand);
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
  RecordReader reader;
  Decoded out;
  switch (reader.Read(record)) {
    case RecordReader::What::Answer: {
      const RecordReader::AnswerFields& f = reader.answer();
      Answer& a = out.answer.emplace();
      a.time = f.time;
      a.kind = std::string(f.kind);
      a.concepts.assign(f.concepts.begin(), f.concepts.end());
      a.right = f.right;
      a.firstTry = f.firstTry;
      a.millis = f.millis;
      a.hand = std::string(f.hand);
      return out;
    }
    case RecordReader::What::Setting:
      out.setting.emplace(std::string(reader.key()), std::string(reader.value()));
      return out;
    case RecordReader::What::Unknown: break;
  }
  return std::nullopt;
}

// ---- The store ----

Store::Store() = default;

Store::Store(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
  if (!backend_) return;
  const std::vector<std::string_view> records = backend_->Load();
  // Room for every answer and its hand at once: the hand is an answer record's last
  // field, and its text is at most as long.
  std::size_t answers = 0, handBytes = 0;
  for (const std::string_view record : records) {
    if (record.size() < 2 || record[0] != 'a' || record[1] != '\t') continue;
    ++answers;
    handBytes += record.size() - record.rfind('\t') - 1;
  }
  answers_.Reserve(answers, handBytes);
  RecordReader reader;
  int skipped = 0;
  for (const std::string_view record : records) {
    switch (reader.Read(record)) {
      case RecordReader::What::Answer: {
        const RecordReader::AnswerFields& a = reader.answer();
        answers_.Add(a.time, a.kind, a.concepts, a.right, a.firstTry, a.millis, a.hand);
        break;
      }
      case RecordReader::What::Setting:
        settings_.insert_or_assign(std::string(reader.key()), std::string(reader.value()));
        break;
      case RecordReader::What::Unknown: ++skipped; break;
    }
  }
  backend_->ReleaseLoaded();
  // The hands were given room for their text as the log writes it; packed, they take
  // less.
  answers_.ShrinkToFit();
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
  answers_.Add(answer);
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
  // Kinds and concepts are numbered texts: count by number, then name the counted ones.
  std::vector<std::pair<int, int>> kinds(answers_.TextCount()), concepts(answers_.TextCount());
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    const bool right = answers_.Right(i);
    ++s.answers;
    if (right) {
      ++s.right;
      if (++streak > s.longestStreak) s.longestStreak = streak;
    } else {
      streak = 0;
    }
    auto& k = kinds[answers_.KindNumber(i)];
    ++k.first;
    k.second += right ? 1 : 0;
    for (const std::uint32_t c : answers_.Concepts(i)) {
      auto& e = concepts[c];
      ++e.first;
      e.second += right ? 1 : 0;
    }
    if (today) {
      const std::int64_t day = FloorDiv(answers_.Time(i) + utcOffsetSeconds, kSecondsPerDay);
      if (day >= firstDay && day <= *today) ++perDay[static_cast<std::size_t>(day - firstDay)];
    }
  }
  for (std::uint32_t n = 0; n < kinds.size(); ++n) {
    if (kinds[n].first > 0) s.byKind.emplace(std::string(answers_.Text(n)), kinds[n]);
    if (concepts[n].first > 0) s.byConcept.emplace(std::string(answers_.Text(n)), concepts[n]);
  }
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
  std::string hand;
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    if (i > 0) out += ',';
    out += "\n{\"time\":" + std::to_string(answers_.Time(i)) + ",\"kind\":";
    json::AppendString(out, answers_.Kind(i));
    out += ",\"concepts\":[";
    bool first = true;
    for (const std::uint32_t c : answers_.Concepts(i)) {
      if (!first) out += ',';
      first = false;
      json::AppendString(out, answers_.Text(c));
    }
    out += "],\"right\":";
    out += answers_.Right(i) ? "true" : "false";
    out += ",\"firstTry\":";
    out += answers_.FirstTry(i) ? "true" : "false";
    out += ",\"millis\":" + std::to_string(answers_.Millis(i)) + ",\"hand\":";
    hand.clear();
    answers_.AppendHand(i, hand);
    json::AppendString(out, hand);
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

// One answer of the file, read whole (it is small), checked and added to `into`; false
// when it is not an answer a store can hold.
bool AddAnswerOfJson(const json::Value& v, AnswerTable& into) {
  const json::Object* o = v.AsObject();
  if (o == nullptr) return false;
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
  if (!time || !kind || !concepts || !right || !firstTry || !millis || !hand) return false;
  const auto t = time->AsInteger();
  const auto ms = millis->AsInteger();
  // Every answer a store can hold imports again: the values are checked for their types
  // and ranges only, as Add takes them.
  if (!t || !ms || *ms < INT32_MIN || *ms > INT32_MAX) return false;
  if (!kind->AsString() || !hand->AsString()) return false;
  if (!right->AsBool() || !firstTry->AsBool() || !concepts->AsArray()) return false;
  std::vector<std::string_view> ids;
  for (const json::Value& c : *concepts->AsArray()) {
    if (!c.AsString()) return false;
    ids.push_back(*c.AsString());
  }
  into.Add(*t, *kind->AsString(), ids, *right->AsBool(), *firstTry->AsBool(), static_cast<std::int32_t>(*ms),
           *hand->AsString());
  return true;
}

}  // namespace

std::optional<std::string> Store::ImportJson(std::string_view text, int* addedCount) {
  if (addedCount != nullptr) *addedCount = 0;
  // The file is read one answer at a time into a table of its own, so that what is held
  // is the compact table, not the whole document parsed. The checks are made in the
  // order of their refusals once the whole text is known to be JSON: the keys of a
  // document may come in any order.
  json::Cursor in(text);
  if (!in.EnterObject()) return text::Text("progress.import.not_json");
  std::optional<std::string> format;
  std::optional<std::int64_t> version;
  AnswerTable imported;
  std::optional<std::size_t> badAnswer;  // the first bad answer's place, from 1
  bool badSettings = false;
  std::vector<std::pair<std::string, std::string>> settings;
  while (std::optional<std::string> key = in.NextKey()) {
    if (*key == "format" || *key == "version") {
      json::Value v;
      if (!in.Read(&v)) break;
      if (*key == "format" && v.AsString()) format = *v.AsString();
      if (*key == "version") version = v.AsInteger();
    } else if (*key == "answers") {
      if (!in.EnterArray()) {
        badAnswer = 1;
        if (!in.Read(nullptr)) break;
        continue;
      }
      for (std::size_t i = 1; in.NextElement(); ++i) {
        json::Value v;
        if (!in.Read(badAnswer ? nullptr : &v)) break;
        if (!badAnswer && !AddAnswerOfJson(v, imported)) badAnswer = i;
      }
    } else if (*key == "settings") {
      if (!in.EnterObject()) {
        badSettings = true;
        if (!in.Read(nullptr)) break;
        continue;
      }
      while (std::optional<std::string> name = in.NextKey()) {
        json::Value v;
        if (!in.Read(&v)) break;
        if (!v.AsString() || name->empty()) {
          badSettings = true;
        } else if (settings_.count(*name) == 0) {
          // The settings already made here win: an import fills in only what is not set.
          settings.emplace_back(std::move(*name), *v.AsString());
        }
      }
    } else if (!in.Read(nullptr)) {
      break;
    }
  }
  if (in.Failed() || !in.AtEnd()) return text::Text("progress.import.not_json");
  if (format != kFormat || !version || *version < 1) return text::Text("progress.import.not_progress");
  if (*version > kVersion) return text::Text("progress.import.newer");
  if (badAnswer) return text::Format("progress.import.bad_answer", {{"number", std::to_string(*badAnswer)}});
  if (badSettings) return text::Text("progress.import.bad_settings");
  // The new settings are kept in the order of their keys, whatever the file's order.
  std::sort(settings.begin(), settings.end());

  // An answer is a duplicate when an identical one is already kept: each kept answer
  // absorbs one identical imported answer, so importing an export again adds nothing and
  // two genuinely repeated answers stay two. The kept answers are found by their hash.
  std::vector<std::pair<std::uint64_t, std::size_t>> kept(answers_.size());
  for (std::size_t i = 0; i < answers_.size(); ++i) kept[i] = {answers_.Hash(i), i};
  std::sort(kept.begin(), kept.end());
  std::vector<bool> absorbed(answers_.size(), false);
  std::vector<std::size_t> added;
  for (std::size_t j = 0; j < imported.size(); ++j) {
    const std::uint64_t hash = imported.Hash(j);
    auto at = std::lower_bound(kept.begin(), kept.end(), std::pair<std::uint64_t, std::size_t>{hash, 0});
    bool duplicate = false;
    for (; at != kept.end() && at->first == hash; ++at) {
      if (!absorbed[at->second] && answers_.Same(at->second, imported, j)) {
        absorbed[at->second] = true;
        duplicate = true;
        break;
      }
    }
    if (!duplicate) added.push_back(j);
  }
  std::vector<std::string> records;
  records.reserve(added.size() + settings.size());
  for (const std::size_t j : added) records.push_back(EncodeKept(imported, j));
  for (const auto& [key, value] : settings) records.push_back(EncodeSetting(key, value));
  if (records.empty()) return std::nullopt;
  if (backend_ && !refused_ && !backend_->Append(records)) {
    std::optional<std::string> why = backend_->TakeNotice();
    return why ? *why : text::Text("progress.import.refused");
  }
  records = {};
  if (addedCount != nullptr) *addedCount = static_cast<int>(added.size());
  std::size_t handBytes = 0;
  for (const std::size_t j : added) handBytes += imported.HandBytes(j);
  answers_.Reserve(added.size(), handBytes);
  for (const std::size_t j : added) answers_.AddFrom(imported, j);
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
