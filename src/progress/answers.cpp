#include "progress/answers.h"

#include <iterator>

namespace progress {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  // boost's hash_combine widened to 64 bits.
  return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 12) + (h >> 4));
}

// The calculator's option words a hand's line is mostly made of, each kept as one byte
// (its place here, from 1). A byte below 0x20 of the line itself is kept after a 0 byte.
// The words are found greedily, longest first, so a text has one packed form: equal
// lines pack alike.
constexpr std::string_view kWords[] = {
    " --win ",    " --seat E",  " --seat S", " --seat W",  " --seat N",  " --round E",      " --round S",
    " --round W", " --round N", " --seat ",  " --round ",  " --dora ",   " --ura ",         " --honba ",
    " --riichi",  " --tsumo",   " --pon ",   " --chi ",    " --ippatsu", " --kan ",         " --ankan ",
    " --kakan ",  " --haitei",  " --houtei", " --rinshan", " --chankan", " --double-riichi"};
static_assert(std::size(kWords) < 0x20);

void Pack(std::string_view text, std::string& out) {
  for (std::size_t i = 0; i < text.size();) {
    if (i + 3 < text.size() && text.compare(i, 3, " --") == 0) {
      std::size_t word = 0, length = 0;
      for (std::size_t k = 0; k < std::size(kWords); ++k) {
        if (kWords[k][3] == text[i + 3] && kWords[k].size() > length &&
            text.compare(i, kWords[k].size(), kWords[k]) == 0) {
          word = k + 1;
          length = kWords[k].size();
        }
      }
      if (word != 0) {
        out += static_cast<char>(word);
        i += length;
        continue;
      }
    }
    if (static_cast<unsigned char>(text[i]) < 0x20) out += '\0';
    out += text[i++];
  }
}

void Unpack(std::string_view packed, std::string& out) {
  for (std::size_t i = 0; i < packed.size(); ++i) {
    const auto c = static_cast<unsigned char>(packed[i]);
    if (c == 0) {
      out += packed[++i];
    } else if (c < 0x20) {
      out += kWords[c - 1];
    } else {
      out += packed[i];
    }
  }
}

}  // namespace

AnswerTable::AnswerTable() : listStart_{0} {}
AnswerTable::~AnswerTable() = default;
AnswerTable::AnswerTable(AnswerTable&&) noexcept = default;
AnswerTable& AnswerTable::operator=(AnswerTable&&) noexcept = default;

std::string_view AnswerTable::PackedHand(std::size_t i) const {
  const std::uint64_t from = i == 0 ? 0 : entries_[i - 1].handEnd;
  return std::string_view(hands_).substr(from, entries_[i].handEnd - from);
}

std::string AnswerTable::Hand(std::size_t i) const {
  std::string out;
  AppendHand(i, out);
  return out;
}

void AnswerTable::AppendHand(std::size_t i, std::string& out) const { Unpack(PackedHand(i), out); }

std::span<const std::uint32_t> AnswerTable::Concepts(std::size_t i) const {
  const std::uint32_t list = entries_[i].list;
  return std::span<const std::uint32_t>(lists_).subspan(listStart_[list], listStart_[list + 1] - listStart_[list]);
}

Answer AnswerTable::operator[](std::size_t i) const {
  Answer a;
  a.time = Time(i);
  a.kind = std::string(Kind(i));
  for (const std::uint32_t c : Concepts(i)) a.concepts.emplace_back(Text(c));
  a.right = Right(i);
  a.firstTry = FirstTry(i);
  a.millis = Millis(i);
  a.hand = Hand(i);
  return a;
}

bool operator==(const AnswerTable& a, const AnswerTable& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a.Same(i, b, i)) return false;
  }
  return true;
}

std::uint32_t AnswerTable::Intern(std::string_view text) {
  if (auto it = numbers_.find(text); it != numbers_.end()) return it->second;
  const auto number = static_cast<std::uint32_t>(texts_.size());
  auto [it, added] = numbers_.emplace(std::string(text), number);
  texts_.push_back(&it->first);
  return number;
}

std::uint32_t AnswerTable::InternList(std::span<const std::uint32_t> numbers) {
  const std::string_view key(reinterpret_cast<const char*>(numbers.data()), numbers.size_bytes());
  if (auto it = listNumbers_.find(key); it != listNumbers_.end()) return it->second;
  const auto number = static_cast<std::uint32_t>(listStart_.size() - 1);
  listNumbers_.emplace(std::string(key), number);
  lists_.insert(lists_.end(), numbers.begin(), numbers.end());
  listStart_.push_back(static_cast<std::uint32_t>(lists_.size()));
  return number;
}

void AnswerTable::Add(std::int64_t time, std::string_view kind, std::span<const std::string_view> concepts, bool right,
                      bool firstTry, std::int32_t millis, std::string_view hand) {
  Entry e{};
  e.time = time;
  e.millis = millis;
  e.kind = Intern(kind);
  scratch_.clear();
  for (const std::string_view c : concepts) scratch_.push_back(Intern(c));
  e.list = InternList(scratch_);
  e.flags = static_cast<std::uint8_t>((right ? kRight : 0) | (firstTry ? kFirstTry : 0));
  Pack(hand, hands_);
  e.handEnd = hands_.size();
  entries_.push_back(e);
}

void AnswerTable::Add(const Answer& a) {
  std::vector<std::string_view> concepts(a.concepts.begin(), a.concepts.end());
  Add(a.time, a.kind, concepts, a.right, a.firstTry, a.millis, a.hand);
}

void AnswerTable::AddFrom(const AnswerTable& other, std::size_t i) {
  // Another table's texts have numbers of their own; this one's are found by text.
  const Entry& from = other.entries_[i];
  Entry e = from;
  e.kind = Intern(other.Text(from.kind));
  scratch_.clear();
  for (const std::uint32_t c : other.Concepts(i)) scratch_.push_back(Intern(other.Text(c)));
  e.list = InternList(scratch_);
  const std::uint64_t start = i == 0 ? 0 : other.entries_[i - 1].handEnd;
  hands_.append(other.hands_, start, from.handEnd - start);
  e.handEnd = hands_.size();
  entries_.push_back(e);
}

void AnswerTable::Reserve(std::size_t answers, std::size_t handBytes) {
  entries_.reserve(entries_.size() + answers);
  hands_.reserve(hands_.size() + handBytes);
}

void AnswerTable::ShrinkToFit() {
  entries_.shrink_to_fit();
  hands_.shrink_to_fit();
}

bool AnswerTable::Same(std::size_t i, const AnswerTable& other, std::size_t j) const {
  const Entry& a = entries_[i];
  const Entry& b = other.entries_[j];
  if (a.time != b.time || a.millis != b.millis || a.flags != b.flags) return false;
  if (Kind(i) != other.Kind(j) || PackedHand(i) != other.PackedHand(j)) return false;
  const std::span<const std::uint32_t> ca = Concepts(i), cb = other.Concepts(j);
  if (ca.size() != cb.size()) return false;
  for (std::size_t k = 0; k < ca.size(); ++k) {
    if (Text(ca[k]) != other.Text(cb[k])) return false;
  }
  return true;
}

std::uint64_t AnswerTable::Hash(std::size_t i) const {
  const std::hash<std::string_view> text;
  const Entry& e = entries_[i];
  std::uint64_t h = Mix(static_cast<std::uint64_t>(e.time), static_cast<std::uint32_t>(e.millis));
  h = Mix(h, e.flags);
  h = Mix(h, text(Kind(i)));
  for (const std::uint32_t c : Concepts(i)) h = Mix(h, text(Text(c)));
  return Mix(h, text(PackedHand(i)));
}

}  // namespace progress
