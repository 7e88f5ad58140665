#include "tools/score/run_score.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>

#include "generator/generator.h"
#include "mahjong/score.h"
#include "text/table.h"
#include "tools/score/format.h"
#include "tools/score/request.h"

#ifndef TALLYMORA_VERSION
#define TALLYMORA_VERSION "unknown"
#endif

namespace tools {

namespace {

constexpr const char* kProgram = "tallymora-score: ";

/// Longest batch line read; a longer one is answered with an error and skipped.
constexpr std::size_t kMaxLine = 4096;

std::string_view ErrorId(const mahjong::Error& e) {
  if (dynamic_cast<const mahjong::ParseError*>(&e)) return "bad_tiles";
  if (dynamic_cast<const UsageError*>(&e)) return "bad_option";
  return "impossible_hand";
}

// What a failed write leaves: one line on standard error and status 2.
int WriteFailed(std::ostream& err) {
  const int code = errno;
  err << kProgram << "cannot write standard output";
  if (code != 0) err << ": " << std::strerror(code);
  err << "\n" << std::flush;
  return 2;
}

// Flushes `out` and turns a failed write into status 2. errno is cleared before the
// writes, so that the message names the write's own failure.
int Finish(std::ostream& out, std::ostream& err, int status) {
  out.flush();
  return out ? status : WriteFailed(err);
}

// Splits a line into words on spaces and tabs, after the words already in `words`.
void AppendWords(std::string_view line, std::vector<std::string_view>& words) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
}

// Answers gathered before they are written: large enough that a file of hands is
// written in few system calls.
constexpr std::size_t kFlushAt = 1 << 16;

// The answers not yet written. The string keeps its full size and `used` says how
// much of it holds answers, so that an answer is written into room already there.
struct Answers {
  std::string bytes = std::string(kFlushAt + (1 << 14), '\0');
  std::size_t used = 0;

  // Room for n more bytes at the end of the answers.
  char* Room(std::size_t n) {
    if (used + n > bytes.size()) bytes.resize(used + n);
    return bytes.data() + used;
  }
  void Add(std::string_view s) {
    std::memcpy(Room(s.size()), s.data(), s.size());
    used += s.size();
  }
  void End(char* end) { used = static_cast<std::size_t>(end - bytes.data()); }
};

// What one batch run keeps from line to line: the parser's storage, the request
// and the words, so that a line allocates little beyond its own tiles.
struct BatchLines {
  ScoreParser parser;
  ScoreRequest request;
  std::vector<std::string_view> words;
  std::size_t baseWords = 0;  // the command line's options, at the start of `words`

  std::string error;

  // Answers one line into `out`, a JSON object and its newline.
  void Answer(std::string_view line, long number, Answers& out) {
    try {
      constexpr const char* kCommandLineOnly =
          "--batch, --help and --version are for the command line, not for a batch line";
      words.resize(baseWords);
      AppendWords(line, words);
      for (std::size_t i = baseWords; i < words.size(); ++i) {
        // Said before parsing: --batch beside the line's tiles would be blamed on the tiles.
        if (words[i] == "--batch" || words[i].starts_with("--batch=")) throw UsageError(kCommandLineOnly);
      }
      parser.Parse(words, request);
      if (request.batch || request.help || request.version) throw UsageError(kCommandLineOnly);
      if (request.generate > 0) throw UsageError("--generate is for the command line, not for a batch line");
      const mahjong::Score score = mahjong::Calculate(request.hand, request.rules);
      char* end = WriteScoreJson(out.Room(ScoreJsonBound(score) + 1), score, request.riichiSticks);
      *end++ = '\n';
      out.End(end);
    } catch (const mahjong::Error& e) {
      error.clear();
      AppendErrorJson(error, e.what(), ErrorId(e), number);
      error += '\n';
      out.Add(error);
    }
  }
};

int RunBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  BatchLines lines;
  for (const std::string& a : args) {
    if (a != "--batch" && a != "--json") lines.words.emplace_back(a);
  }
  lines.baseWords = lines.words.size();
  Answers answers;
  // Writes the answers so far; false when the write failed.
  auto write = [&] {
    errno = 0;
    out.write(answers.bytes.data(), static_cast<std::streamsize>(answers.used));
    out.flush();
    answers.used = 0;
    return static_cast<bool>(out);
  };
  char buffer[kMaxLine + 1];
  long number = 0;
  for (;;) {
    errno = 0;
    in.getline(buffer, sizeof buffer);
    const std::streamsize got = in.gcount();
    if (in.bad()) break;
    if (got == 0 && in.eof()) break;
    ++number;
    // gcount() counts the newline when one ended the line (neither eof nor fail).
    const bool newline = !in.eof() && !in.fail();
    const std::string_view line(buffer, static_cast<std::size_t>(newline ? got - 1 : got));
    if (in.fail() && !in.eof()) {
      // The buffer filled before a newline: skip to the end of this line, which is
      // answered unless it is a comment or blank, as a short line would be.
      in.clear();
      std::string_view head(buffer, kMaxLine);
      if (number == 1 && head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
      const std::size_t first = head.find_first_not_of(" \t");
      char lead = first == std::string_view::npos ? ' ' : head[first];
      // Blank so far: read on to the line's first other byte.
      int c = 0;
      while (lead == ' ' && (c = in.get()) != std::char_traits<char>::eof() && c != '\n') {
        if (c != '\t') lead = static_cast<char>(c);
      }
      if (lead != ' ' && lead != '#') {
        lines.error.clear();
        AppendErrorJson(lines.error,
                        "line " + std::to_string(number) + " is longer than " + std::to_string(kMaxLine) + " bytes",
                        "bad_option", number);
        lines.error += '\n';
        answers.Add(lines.error);
        // Answered before the rest is skipped: a line that never ends (/dev/zero) is
        // still answered at once.
        if (!write()) return WriteFailed(err);
      }
      if (c != std::char_traits<char>::eof() && c != '\n') in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      if (in.bad()) break;
    } else {
      std::string_view text = line;
      // A byte-order mark that an editor put before the first line is not part of it.
      if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      const std::size_t first = text.find_first_not_of(" \t");
      if (first != std::string_view::npos && text[first] != '#') lines.Answer(text, number, answers);
    }
    // Answer at once when the caller is waiting; gather answers while input keeps coming.
    if (answers.used >= kFlushAt || in.eof() || in.rdbuf()->in_avail() <= 0) {
      if (!write()) return WriteFailed(err);
    }
    if (in.eof()) break;
  }
  if (in.bad()) {
    const int code = errno;
    write();
    err << kProgram << "cannot read standard input";
    if (code != 0) err << ": " << std::strerror(code);
    err << "\n" << std::flush;
    return 2;
  }
  if (answers.used > 0 && !write()) return WriteFailed(err);
  return Finish(out, err, 0);
}

// Writes the generated hands, one batch line each, in blocks of about kFlushAt bytes.
int RunGenerate(const ScoreRequest& request, std::ostream& out, std::ostream& err) {
  generator::Generator gen(request.seed, request.rules);
  Answers lines;
  for (int i = 0; i < request.generate; ++i) {
    lines.Add(gen.Next().batchLine);
    lines.Add("\n");
    if (lines.used >= kFlushAt || i + 1 == request.generate) {
      errno = 0;
      out.write(lines.bytes.data(), static_cast<std::streamsize>(lines.used));
      lines.used = 0;
      if (!out) return WriteFailed(err);
    }
  }
  return Finish(out, err, 0);
}

}  // namespace

int RunScore(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
  try {
    const ScoreRequest request = ParseScoreArguments(args);
    errno = 0;
    if (request.help) {
      out << ScoreUsage();
      return Finish(out, err, 0);
    }
    if (request.version) {
      out << "tallymora-score " << TALLYMORA_VERSION << "\n";
      return Finish(out, err, 0);
    }
    if (request.batch) return RunBatch(args, in, out, err);
    if (request.generate > 0) return RunGenerate(request, out, err);
    const mahjong::Score score = mahjong::Calculate(request.hand, request.rules);
    std::string answer;
    if (request.json) {
      AppendScoreJson(answer, score, request.riichiSticks);
      answer += '\n';
    } else {
      // The text form in the asked language; the language of the process as it was after.
      const std::string_view before = text::CurrentLanguage();
      text::UseLanguage(request.language);
      answer = FormatText(request.hand, score, request.riichiSticks);
      text::UseLanguage(before);
    }
    errno = 0;
    out << answer;
    return Finish(out, err, score.winning ? 0 : 1);
  } catch (const mahjong::Error& e) {
    const std::string message = OneLine(e.what());
    errno = 0;
    if (json) {
      std::string answer;
      AppendErrorJson(answer, e.what(), ErrorId(e));
      out << answer << "\n";
    }
    err << kProgram << message << "\n" << std::flush;
    return Finish(out, err, 2);
  }
}

}  // namespace tools
