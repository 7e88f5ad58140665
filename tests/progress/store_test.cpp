/*
 * Tests how answers and settings are encoded, stored, counted, exported and merged. A Store is
 * filled through Add and SetSetting, which pass records to its backend, and a second Store opened
 * on the same records has to rebuild the same state. MemoryBackend keeps those records in a vector
 * of the test and can refuse writes. The later tests carry whole histories between stores as JSON,
 * first directly and then through KeptTransfer, which plays the platform's file dialogs.
 */
#include "progress/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/json.h"

namespace {

using progress::Answer;
using progress::Store;

// 2027-01-02T00:00:00Z.
constexpr std::int64_t kJan2 = 1798848000;
// kJan2 is a whole multiple of this, 20820 days, so it is midnight UTC and kJan2 - 1 is the last
// second of the day before.
constexpr std::int64_t kDay = 86400;

// firstTry follows right and millis is fixed, so a test that has to tell the two flags apart sets
// firstTry itself afterwards.
Answer Make(std::int64_t time, std::string kind, std::vector<std::string> concepts, bool right) {
  Answer a;
  a.time = time;
  a.kind = std::move(kind);
  a.concepts = std::move(concepts);
  a.right = right;
  a.firstTry = right;
  a.millis = 4200;
  a.hand = kind == "table" ? "" : "123m456p789s11z 22z --win 2z --ron";
  return a;
}

// A backend in memory that can be told to refuse, to see the store's side of it.
class MemoryBackend : public progress::Backend {
 public:
  // Both pointers are borrowed: the test's vector and flag have to outlive the backend, which the
  // Store owns. As the vector stays behind, a second Store can be opened on the same records. With
  // refuse left null every Append succeeds.
  explicit MemoryBackend(std::vector<std::string>* records, bool* refuse = nullptr)
      : records_(records), refuse_(refuse) {}
  // The views point into the strings of the vector, so they are good only until an Append makes it
  // grow and move them.
  std::vector<std::string_view> Load() override { return {records_->begin(), records_->end()}; }
  // The flag is read at each call, so a test can flip it between two writes. The check comes
  // before the insert, so a refused batch leaves no part of itself behind.
  bool Append(const std::vector<std::string>& records) override {
    if (refuse_ != nullptr && *refuse_) return false;
    records_->insert(records_->end(), records.begin(), records.end());
    return true;
  }
  std::optional<std::string> TakeNotice() override { return std::nullopt; }

 private:
  std::vector<std::string>* records_;
  bool* refuse_;
};

TEST(ProgressDates, IsoDatesRoundTripAcrossLeapYearsAndTheEpoch) {
  // 1969-12-31 is day -1 and checks the days before the epoch. 2000 is a leap year as a multiple
  // of 400, while 2100 is not, so 2100-03-01 comes right after February 28.
  for (const char* iso : {"1970-01-01", "1969-12-31", "2000-02-29", "2024-02-29", "2027-01-02", "2100-03-01"}) {
    const auto days = progress::DaysOfIso(iso);
    ASSERT_TRUE(days) << iso;
    EXPECT_EQ(progress::IsoDate(*days), iso);
  }
  EXPECT_EQ(progress::DaysOfIso("1970-01-01"), 0);
  EXPECT_EQ(progress::DaysOfIso("2027-01-02"), kJan2 / kDay);
  for (const char* bad : {"2023-02-29", "2100-02-29", "2027-13-01", "2027-00-10", "2027-1-02", "20270102", ""}) {
    EXPECT_FALSE(progress::DaysOfIso(bad)) << bad;
  }
}

TEST(ProgressRecords, EveryFieldSurvivesEncodingEvenWithSeparatorsInside) {
  // The values hold the characters that mean something in a record: tab between fields, comma
  // between concepts, backslash for escapes, and newline. firstTry is then set against right so
  // that swapped flags would be noticed.
  Answer a = Make(-5, "points", {"menzen_ron", "odd,id", "tab\there", "back\\slash"}, true);
  a.firstTry = false;
  a.hand = "line\nbreak\tand, comma \\";
  const auto d = progress::DecodeRecord(progress::EncodeAnswer(a));
  ASSERT_TRUE(d && d->answer);
  EXPECT_EQ(*d->answer, a);

  Answer none = Make(1, "table", {}, false);
  const auto e = progress::DecodeRecord(progress::EncodeAnswer(none));
  ASSERT_TRUE(e && e->answer);
  EXPECT_EQ(*e->answer, none);

  const auto s = progress::DecodeRecord(progress::EncodeSetting("position.quiz", "a\tb,c\\"));
  ASSERT_TRUE(s && s->setting);
  EXPECT_EQ(s->setting->first, "position.quiz");
  EXPECT_EQ(s->setting->second, "a\tb,c\\");

  // Decoding is all or nothing. An empty line, an unknown first letter, missing or extra fields, a
  // word in place of a number, a flag other than 0 or 1 and an unknown escape each yield no
  // record.
  for (const char* bad : {"", "x\t1", "a\t1\tfu\t\t1\t0", "a\tone\tfu\t\t11\t0\t", "a\t1\tfu\t\t12\t0\t",
                          "a\t1\tfu\t\t11\t0\t\\q", "s\tkey", "s\tk\tv\textra"}) {
    EXPECT_FALSE(progress::DecodeRecord(bad)) << bad;
  }
}

TEST(ProgressStore, SettingsKeepTheLatestValueAndSurviveAReload) {
  std::vector<std::string> records;
  {
    // The block ends the first Store before the second is opened, so what the second knows can
    // come only from records. "sound" is set to off and then on, and the reload has to end with
    // on.
    Store store(std::make_unique<MemoryBackend>(&records));
    EXPECT_FALSE(store.Setting("sound"));
    EXPECT_TRUE(store.SetSetting("sound", "off"));
    EXPECT_TRUE(store.SetSetting("drill.round", "20"));
    EXPECT_TRUE(store.SetSetting("sound", "on"));
    EXPECT_TRUE(store.Add(Make(kJan2, "fu", {"tsumo"}, true)));
  }
  Store again(std::make_unique<MemoryBackend>(&records));
  EXPECT_EQ(again.Setting("sound"), "on");
  EXPECT_EQ(again.Setting("drill.round"), "20");
  ASSERT_EQ(again.Answers().size(), 1u);
  EXPECT_EQ(again.Answers()[0], Make(kJan2, "fu", {"tsumo"}, true));
  EXPECT_FALSE(again.TakeNotice());
}

TEST(ProgressStore, AnswersSharingTextsKeepTheirOwnFieldsAcrossAReload) {
  // Kinds, concept ids and concept lists are kept once for all answers: answers that
  // share some, hands empty between full ones, escapes in every field, and a concept
  // named like a kind must all come back as they were given.
  std::vector<Answer> given = {
      Make(kJan2, "fu", {"kanchan", "menzen_ron"}, true),
      Make(kJan2 + 1, "table", {}, false),
      Make(kJan2 + 2, "fu", {"kanchan"}, false),
      Make(kJan2 + 3, "han", {"kanchan", "menzen_ron"}, true),
      Make(kJan2 + 4, "points", {"fu", "points", "fu"}, true),
      Make(kJan2 + 5, "table", {"rounding"}, true),
      Make(kJan2 + 6, "odd\tkind,\\", {"odd,id", "tab\there"}, false),
  };
  given[6].hand = "line\nbreak\tand, comma \\";
  // Hands are kept with the notation's option words packed: words side by side, words
  // cut short or run on, and bytes that stand for words when packed.
  given[0].hand = "123m456p789s11z22z --win 2z --riichi --ippatsu --seat E --round S --dora 4m --ura 1p";
  // These option words are almost right: a seat X, a round without its value, riichi with a letter
  // stuck on, a bare double dash, and a last word with nothing after it. They have to come back
  // byte for byte, double spaces included.
  given[2].hand = " --seat X --round  --chiihou --riichiX -- --win";
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  // The 12 bytes include the literal's own closing zero, so this hand ends in a zero byte too.
  given[3].hand = std::string("\x01\x05 --win \0\x1f", 12);
  given[4].hand = " --double-riichi --seat N";
  std::vector<std::string> records;
  {
    Store store(std::make_unique<MemoryBackend>(&records));
    for (const Answer& a : given) store.Add(a);
  }
  Store again(std::make_unique<MemoryBackend>(&records));
  ASSERT_EQ(again.Answers().size(), given.size());
  for (std::size_t i = 0; i < given.size(); ++i) EXPECT_EQ(again.Answers()[i], given[i]) << i;
  EXPECT_EQ(std::vector<Answer>(again.Answers().begin(), again.Answers().end()), given);

  const progress::Stats s = again.ComputeStats("2027-01-02");
  // The pairs are answers given and answers right: "fu" was the kind of one right and one wrong
  // answer, hence 2 and 1.
  EXPECT_EQ(s.byKind.at("fu"), (std::pair{2, 1}));
  EXPECT_EQ(s.byKind.at("points"), (std::pair{1, 1}));
  EXPECT_EQ(s.byConcept.at("fu"), (std::pair{2, 2}));  // counted once for each time it is listed
  EXPECT_EQ(s.byConcept.at("points"), (std::pair{1, 1}));
  EXPECT_EQ(s.byConcept.at("kanchan"), (std::pair{3, 2}));
  EXPECT_EQ(s.byConcept.count("han"), 0u);  // a kind only
  // The seven are kanchan, menzen_ron, fu, points, rounding and the two names with a comma or a
  // tab inside, which must not be split.
  EXPECT_EQ(s.byConcept.size(), 7u);
}

TEST(ProgressStore, ARefusingBackendGoesOnInMemoryWithOneNotice) {
  std::vector<std::string> records;
  bool refuse = false;
  Store store(std::make_unique<MemoryBackend>(&records, &refuse));
  EXPECT_TRUE(store.Add(Make(kJan2, "fu", {}, true)));
  refuse = true;
  // False tells that the answer was not written, though the store still keeps it: in the end three
  // answers are held against one record.
  EXPECT_FALSE(store.Add(Make(kJan2 + 1, "fu", {}, false)));
  EXPECT_FALSE(store.Durable());
  refuse = false;  // it stays in memory once refused: no half-kept history
  EXPECT_FALSE(store.Add(Make(kJan2 + 2, "fu", {}, true)));
  EXPECT_EQ(store.Answers().size(), 3u);
  EXPECT_EQ(records.size(), 1u);
  EXPECT_TRUE(store.TakeNotice());
  EXPECT_FALSE(store.TakeNotice());
}

TEST(ProgressStore, UndecodableRecordsAreSkippedWithANotice) {
  std::vector<std::string> records = {progress::EncodeAnswer(Make(kJan2, "han", {"riichi"}, true)), "z\tfuture",
                                      progress::EncodeSetting("sound", "off")};
  Store store(std::make_unique<MemoryBackend>(&records));
  EXPECT_EQ(store.Answers().size(), 1u);
  EXPECT_EQ(store.Setting("sound"), "off");
  EXPECT_TRUE(store.TakeNotice());
}

TEST(ProgressStats, DaysStreakKindsAndConceptsOnAFixedToday) {
  Store store;
  // Oldest first: 31 days ago (outside the window), 29 days ago (the window's first day),
  // yesterday twice, today three times, and one tomorrow (a clock set back since).
  store.Add(Make(kJan2 - 31 * kDay, "fu", {"tsumo"}, true));
  store.Add(Make(kJan2 - 29 * kDay, "fu", {"tsumo", "kanchan"}, true));
  store.Add(Make(kJan2 - kDay, "han", {"riichi"}, true));
  store.Add(Make(kJan2 - 1, "han", {"riichi", "dora"}, false));
  store.Add(Make(kJan2, "points", {"dealer"}, true));
  store.Add(Make(kJan2 + 100, "table", {"rounding"}, true));
  store.Add(Make(kJan2 + kDay - 1, "table", {"rounding"}, true));
  store.Add(Make(kJan2 + kDay, "fu", {"tsumo"}, false));

  const progress::Stats s = store.ComputeStats("2027-01-02");
  EXPECT_EQ(s.answers, 8);
  EXPECT_EQ(s.right, 6);
  EXPECT_EQ(s.longestStreak, 3);
  // The window is 30 days with today as the last, so it opens 29 days back, on 2026-12-04, and
  // days[28] is yesterday. Its counts of 1, 2 and 3 make six, while s.answers is eight: the totals
  // also take in the answer before the window and the one after it.
  ASSERT_EQ(s.days.size(), 30u);
  EXPECT_EQ(s.days.front(), (std::pair<std::string, int>{"2026-12-04", 1}));
  EXPECT_EQ(s.days[28], (std::pair<std::string, int>{"2027-01-01", 2}));
  EXPECT_EQ(s.days.back(), (std::pair<std::string, int>{"2027-01-02", 3}));
  int inWindow = 0;
  for (const auto& [day, n] : s.days) inWindow += n;
  EXPECT_EQ(inWindow, 6);
  EXPECT_EQ(s.byKind.at("fu"), (std::pair{3, 2}));
  EXPECT_EQ(s.byKind.at("han"), (std::pair{2, 1}));
  EXPECT_EQ(s.byKind.at("table"), (std::pair{2, 2}));
  EXPECT_EQ(s.byConcept.at("tsumo"), (std::pair{3, 2}));
  EXPECT_EQ(s.byConcept.at("dora"), (std::pair{1, 0}));

  // Nine hours east of UTC, yesterday's last answer at 23:59:59Z is already today.
  const progress::Stats tokyo = store.ComputeStats("2027-01-02", 9 * 3600);
  EXPECT_EQ(tokyo.days.back().second, 3);  // kJan2 - 1, kJan2 and kJan2 + 100; the other two are tomorrow there
  // Moved nine hours on, kJan2 - kDay becomes 09:00 of the same date, so it is the only answer
  // left for yesterday.
  EXPECT_EQ(tokyo.days[28].second, 1);

  EXPECT_TRUE(store.ComputeStats("yesterday").days.empty());
  EXPECT_EQ(Store().ComputeStats("2027-01-02").longestStreak, 0);
}

TEST(ProgressExport, ARoundTripKeepsEverythingAndAReimportAddsNothing) {
  Store from;
  from.Add(Make(kJan2, "fu", {"menzen_ron", "kanchan"}, true));
  from.Add(Make(kJan2, "fu", {"menzen_ron", "kanchan"}, true));  // the same answer twice is two answers
  Answer odd = Make(kJan2 + 5, "points", {"dealer"}, false);
  odd.hand = "quote \" backslash \\ tab \t 日本語 \x01";
  odd.kind = "a kind added later";  // whatever Add took imports again
  odd.millis = -3;
  from.Add(odd);
  from.SetSetting("position.lesson", "CH3_PR2_PG1");
  from.SetSetting("sound", "off");

  const std::string json = from.ExportJson();
  Store to;
  to.SetSetting("sound", "on");  // the settings made here win over the file's
  int added = -1;
  EXPECT_EQ(to.ImportJson(json, &added), std::nullopt);
  EXPECT_EQ(added, 3);
  EXPECT_EQ(to.Answers(), from.Answers());
  EXPECT_EQ(to.Setting("position.lesson"), "CH3_PR2_PG1");
  EXPECT_EQ(to.Setting("sound"), "on");

  // Repeats within one file are kept, so both equal answers went into the empty store, yet answers
  // the store already holds are not added again. Below, the phone's copy of the first answer is
  // known here and only its "han" answer is new, which makes 4.
  EXPECT_EQ(to.ImportJson(json, &added), std::nullopt);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(to.Answers().size(), 3u);

  // Merging two devices: each keeps its own and gains the other's, once.
  Store phone;
  phone.Add(Make(kJan2 + 60, "han", {"riichi"}, true));
  phone.Add(from.Answers()[0]);
  EXPECT_EQ(to.ImportJson(phone.ExportJson(), &added), std::nullopt);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(to.Answers().size(), 4u);
}

TEST(ProgressExport, ABadFileIsRefusedWithOneLineAndChangesNothing) {
  std::vector<std::string> records;
  Store store(std::make_unique<MemoryBackend>(&records));
  store.Add(Make(kJan2, "fu", {"tsumo"}, true));
  store.SetSetting("sound", "off");
  const std::string before = store.ExportJson();
  const std::size_t kept = records.size();
  // A valid answer that the store doesn't hold. Put ahead of a fault, it would show up in the
  // export if answers were taken in before the whole file had been accepted.
  const std::string good =
      R"({"time":1,"kind":"fu","concepts":["tsumo"],"right":true,"firstTry":true,"millis":1,"hand":""})";
  // The faults run from text that is no JSON, through a wrong format, version or type, to finer
  // ones: a time of 1.5, a millis one above the largest 32-bit int, a key given twice, bytes that
  // are not UTF-8, and brackets nested 100000 deep, which could exhaust the stack of a recursive
  // parser.
  const std::vector<std::string> bad = {
      "",
      "not json",
      "[]",
      R"({"format":"tallymora-progress","version":1,"answers":[)" + good + ",",  // cut short
      R"({"format":"something-else","version":1,"answers":[]})",
      R"({"format":"tallymora-progress","version":2,"answers":[]})",
      R"({"format":"tallymora-progress","version":"1","answers":[]})",
      R"({"format":"tallymora-progress","version":1,"answers":{}})",
      R"({"format":"tallymora-progress","version":1,"answers":[)" + good + R"(,{"time":1}]})",
      R"({"format":"tallymora-progress","version":1,"answers":[)" + good +
          R"(,{"time":1.5,"kind":"fu","concepts":[],"right":true,"firstTry":true,"millis":1,"hand":""}]})",
      R"({"format":"tallymora-progress","version":1,"answers":[{"time":1,"kind":7,"concepts":[],"right":true,"firstTry":true,"millis":1,"hand":""}]})",
      R"({"format":"tallymora-progress","version":1,"answers":[{"time":1,"kind":"fu","concepts":[3],"right":true,"firstTry":true,"millis":1,"hand":""}]})",
      R"({"format":"tallymora-progress","version":1,"answers":[{"time":1,"kind":"fu","concepts":[],"right":1,"firstTry":true,"millis":1,"hand":""}]})",
      R"({"format":"tallymora-progress","version":1,"answers":[{"time":1,"kind":"fu","concepts":[],"right":true,"firstTry":true,"millis":2147483648,"hand":""}]})",
      R"({"format":"tallymora-progress","version":1,"answers":[],"settings":{"sound":false}})",
      R"({"format":"tallymora-progress","version":1,"answers":[],"settings":[]})",
      R"({"format":"tallymora-progress","format":"tallymora-progress","version":1})",
      R"({"format":"tallymora-progress","version":1,"answers":[)" + good + "]}\xff",
      "{\"format\":\"tallymora-progress\",\"version\":1,\"answers\":[],\"settings\":{\"k\":\"\xc3\"}}",
      std::string(100000, '['),
  };
  for (const std::string& file : bad) {
    const auto error = store.ImportJson(file);
    ASSERT_TRUE(error) << file.substr(0, 200);
    EXPECT_EQ(error->find('\n'), std::string::npos);
    // The export shows what the store holds in memory, and the number of records what reached the
    // backend; neither may change.
    EXPECT_EQ(store.ExportJson(), before) << file.substr(0, 200);
    EXPECT_EQ(records.size(), kept);
  }
}

TEST(ProgressExport, AnImportReadsTheKeysInAnyOrderAndRefusesAsTheWholeFileWarrants) {
  // The file is read one answer at a time: what comes later in it must still decide as
  // if it had been read whole first.
  const std::string good =
      R"({"time":1,"kind":"fu","concepts":["tsumo"],"right":true,"firstTry":true,"millis":1,"hand":"h"})";
  const std::string bad = R"({"time":1})";
  // Each file gets a fresh store, so no earlier import affects the result. The messages are
  // compared with each other and not with fixed wording.
  auto refusal = [](const std::string& file) { return Store().ImportJson(file); };
  const auto notJson = refusal("not json");
  const auto notProgress = refusal(R"({"format":"other","version":1})");
  const auto newer = refusal(R"({"format":"tallymora-progress","version":2})");
  const auto badSecond = refusal(R"({"format":"tallymora-progress","version":1,"answers":[)" + good + "," + bad + "]}");
  ASSERT_TRUE(notJson && notProgress && newer && badSecond);
  // The two files differ only in the good answer ahead of the bad one, so the message has to
  // depend on where the bad answer stands.
  EXPECT_NE(*badSecond, *refusal(R"({"format":"tallymora-progress","version":1,"answers":[)" + bad + "]}"));

  // Text that is no JSON is refused as that even when a bad answer came first, and repeated keys
  // count as no JSON. A wrong format or version also outranks a bad answer read before it. Of two
  // bad answers the first decides: in the last case they stand second and third, and the message
  // for the second is expected.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      // The answers and the settings before the format and the version, unknown keys
      // anywhere (checked, then passed over).
      {R"({"settings":{"b":"2","a":"1"},"answers":[)" + good +
           R"(],"extra":{"x":[1,{"y":null}]},"version":1,)"
           R"("format":"tallymora-progress"})",
       std::nullopt},
      // A bad answer, then text that is not JSON at all.
      {R"({"format":"tallymora-progress","version":1,"answers":[)" + bad + "]} tail", notJson},
      {R"({"answers":[)" + bad + R"(],"format":"tallymora-progress","version":1,"answers":[]})", notJson},
      {R"({"format":"tallymora-progress","version":1,"extra":{"a":1,"a":2}})", notJson},
      {R"({"format":"tallymora-progress","version":1,"settings":{"a":"1","a":"1"}})", notJson},
      {R"({"format":"tallymora-progress","version":1,"answers":[)" + good + "," + bad + R"(,[}]})", notJson},
      {R"({"format":"tallymora-progress","version":1,"answers":[)" + good + R"(],})", notJson},
      {R"({"format":"tallymora-progress","version":1,"answers":[)" + good + R"(,]})", notJson},
      {R"({"format":"tallymora-progress","version":1,"answers":[)" + good + R"(] )", notJson},
      // A bad answer in a file that is not ours, or of a newer version, is refused as such.
      {R"({"answers":[)" + good + "," + bad + R"(],"format":"other","version":1})", notProgress},
      {R"({"answers":[)" + good + "," + bad + R"(],"version":2,"format":"tallymora-progress"})", newer},
      {R"({"answers":[)" + good + "," + bad + R"(,)" + bad + R"(],"version":1,"format":"tallymora-progress"})",
       badSecond},
  };
  for (const auto& [file, expected] : cases) {
    std::vector<std::string> records;
    Store store(std::make_unique<MemoryBackend>(&records));
    EXPECT_EQ(store.ImportJson(file), expected) << file;
    if (expected) {
      EXPECT_TRUE(records.empty()) << file;
    } else {
      // The settings go to the log in the order of their keys, after the answers.
      ASSERT_EQ(records.size(), 3u);
      EXPECT_EQ(records[1], progress::EncodeSetting("a", "1"));
      EXPECT_EQ(records[2], progress::EncodeSetting("b", "2"));
      EXPECT_EQ(store.Answers()[0].hand, "h");
    }
  }
}

TEST(ProgressJson, StringsDecodeEscapesAndSurrogatePairs) {
  progress::json::Value v;
  ASSERT_TRUE(progress::json::Parse(R"(["\u65e5\ud83c\udc04\n\"", -0, 12e3])", v));
  const auto& a = *v.AsArray();
  EXPECT_EQ(*a[0].AsString(), "日\U0001F004\n\"");
  EXPECT_EQ(a[1].AsInteger(), 0);
  EXPECT_FALSE(a[2].AsInteger());
  // Half a surrogate pair is refused from either side, as are an unknown escape, a leading zero,
  // unfinished numbers, a missing colon and a trailing comma. The loop parses into v again, so the
  // checks on a have to come first.
  for (const char* bad : {R"("\ud83c")", R"("\udc04")", R"("\x")", "01", "1.", "-", R"({"a" 1})", "[1,]"}) {
    EXPECT_FALSE(progress::json::Parse(bad, v)) << bad;
  }
}

}  // namespace

namespace {

// A platform's file transfer that keeps what was offered and answers a choice with a
// given text.
class KeptTransfer : public progress::FileTransfer {
 public:
  void Offer(const std::string& fileName, const std::string& contents) override {
    name = fileName;
    offered = contents;
  }
  // Calls chosen before returning, so a test can look at the outcome right after ChooseImport.
  // Without a pick it is not called at all, which is how a cancelled dialog looks.
  void Choose(std::function<void(std::string)> chosen) override {
    if (pick) chosen(*pick);
  }
  std::string name, offered;
  std::optional<std::string> pick;
};

TEST(ProgressTransfer, TheExportIsOfferedByDateAndAChosenFileIsImported) {
  Store none;
  EXPECT_FALSE(none.OfferExport("2027-01-02"));
  EXPECT_FALSE(none.ChooseImport(nullptr));

  // Declared before the stores that are given its address, so it is destroyed after them.
  KeptTransfer transfer;
  Store phone;
  phone.SetFileTransfer(&transfer);
  phone.Add(Make(kJan2, "fu", {"tsumo"}, true));
  ASSERT_TRUE(phone.OfferExport("2027-01-02"));
  EXPECT_EQ(transfer.name, "tallymora-progress-2027-01-02.json");
  EXPECT_EQ(transfer.offered, phone.ExportJson());

  Store desk;
  desk.SetFileTransfer(&transfer);
  std::vector<std::pair<std::optional<std::string>, int>> results;
  auto record = [&](std::optional<std::string> error, int added) { results.emplace_back(std::move(error), added); };
  ASSERT_TRUE(desk.ChooseImport(record));  // cancelled: no answer at all
  EXPECT_TRUE(results.empty());
  transfer.pick = transfer.offered;
  desk.ChooseImport(record);
  // An empty object is JSON but names no format, so the callback gets an error text.
  transfer.pick = "{}";
  desk.ChooseImport(record);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0], (std::pair<std::optional<std::string>, int>{std::nullopt, 1}));
  EXPECT_TRUE(results[1].first);
  EXPECT_EQ(desk.Answers(), phone.Answers());
}

}  // namespace
