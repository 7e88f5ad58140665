#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace progress {

/// One answer in the drill.
struct Answer {
  std::int64_t time = 0;  ///< Unix seconds (the platform clock; the virtual clock headless)
  std::string kind;       ///< "fu", "han", "points", "table"
  std::vector<std::string> concepts;
  bool right = false;
  bool firstTry = false;
  std::int32_t millis = 0;  ///< time taken on the hand
  std::string hand;         ///< the batch line, empty for the table kind

  bool operator==(const Answer&) const = default;
};

/// The kept answers, in the order they were given, held compactly: a long-used app keeps
/// a hundred thousand of them. Kinds and concept ids are few and repeat, so each text is
/// kept once and named by a number; so is each list of concepts, since most hands test
/// one of a few thousand lists. The hands' lines follow one another in one buffer, each
/// option word of the calculator's notation in it written as one byte. An answer costs
/// its fixed 32 bytes and its hand's packed line (about 30 bytes for a generated hand).
///
/// Read it as a sequence of Answer (made on each access), or field by field without
/// making one, as the statistics and the drill's replay do.
class AnswerTable {
 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Answer;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Answer;

    Iterator() = default;
    Iterator(const AnswerTable* table, std::size_t at) : table_(table), at_(at) {}
    Answer operator*() const { return (*table_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    const AnswerTable* table_ = nullptr;
    std::size_t at_ = 0;
  };
  using value_type = Answer;
  using size_type = std::size_t;
  using iterator = Iterator;
  using const_iterator = Iterator;

  AnswerTable();
  ~AnswerTable();
  AnswerTable(AnswerTable&&) noexcept;
  AnswerTable& operator=(AnswerTable&&) noexcept;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  Answer operator[](std::size_t i) const;
  Answer back() const { return (*this)[size() - 1]; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }
  friend bool operator==(const AnswerTable& a, const AnswerTable& b);

  std::int64_t Time(std::size_t i) const { return entries_[i].time; }
  std::string_view Kind(std::size_t i) const { return Text(entries_[i].kind); }
  bool Right(std::size_t i) const { return (entries_[i].flags & kRight) != 0; }
  bool FirstTry(std::size_t i) const { return (entries_[i].flags & kFirstTry) != 0; }
  std::int32_t Millis(std::size_t i) const { return entries_[i].millis; }
  std::string Hand(std::size_t i) const;
  void AppendHand(std::size_t i, std::string& out) const;
  /// The room answer i's hand takes here.
  std::size_t HandBytes(std::size_t i) const { return PackedHand(i).size(); }
  /// The concepts of answer i as text numbers (Text gives each one's id).
  std::span<const std::uint32_t> Concepts(std::size_t i) const;
  /// The number of answer i's kind (Text gives it).
  std::uint32_t KindNumber(std::size_t i) const { return entries_[i].kind; }
  /// The text a number stands for: a kind or a concept id.
  std::string_view Text(std::uint32_t number) const { return *texts_[number]; }
  /// How many texts there are: every number is below it.
  std::size_t TextCount() const { return texts_.size(); }

  /// Appends one answer given by its fields.
  void Add(std::int64_t time, std::string_view kind, std::span<const std::string_view> concepts, bool right,
           bool firstTry, std::int32_t millis, std::string_view hand);
  void Add(const Answer& answer);
  /// Appends answer i of another table.
  void AddFrom(const AnswerTable& other, std::size_t i);
  /// Makes room for `answers` more answers and `handBytes` more bytes of hands (HandBytes;
  /// a line's own length is enough for it).
  void Reserve(std::size_t answers, std::size_t handBytes);
  /// Gives back the room a table that grew one answer at a time holds beyond its answers.
  void ShrinkToFit();

  /// Whether answer i here and answer j of `other` are the same in every field.
  bool Same(std::size_t i, const AnswerTable& other, std::size_t j) const;
  /// A hash of answer i's fields, equal for answers Same in any two tables.
  std::uint64_t Hash(std::size_t i) const;

 private:
  static constexpr std::uint8_t kRight = 1, kFirstTry = 2;
  struct Entry {
    std::int64_t time;
    std::uint64_t handEnd;  ///< where its hand ends in hands_ (the previous one's end is its start)
    std::int32_t millis;
    std::uint32_t kind;  ///< a text number
    std::uint32_t list;  ///< a concept list's number
    std::uint8_t flags;
  };

  std::string_view PackedHand(std::size_t i) const;
  std::uint32_t Intern(std::string_view text);
  std::uint32_t InternList(std::span<const std::uint32_t> numbers);

  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<Entry> entries_;
  std::string hands_;
  /// Each text once: the map owns them (its nodes stay put), texts_ names them by number.
  std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> numbers_;
  std::vector<const std::string*> texts_;
  /// Each list of concept numbers once: list k is lists_[listStart_[k], listStart_[k + 1]).
  /// The map's key is the list's numbers as bytes.
  std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> listNumbers_;
  std::vector<std::uint32_t> lists_;
  std::vector<std::uint32_t> listStart_;
  std::vector<std::uint32_t> scratch_;
};

}  // namespace progress
