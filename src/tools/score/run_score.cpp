#include "tools/score/run_score.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>

#include "mahjong/score.h"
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

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

// One batch line answered as one JSON object.
nlohmann::ordered_json AnswerLine(ScoreParser& parser, const std::vector<std::string>& base, std::string_view line,
                                  long number) {
  try {
    constexpr const char* kCommandLineOnly =
        "--batch, --help and --version are for the command line, not for a batch line";
    std::vector<std::string> args = base;
    for (std::string& w : Words(line)) {
      // Said before parsing: --batch beside the line's tiles would be blamed on the tiles.
      if (w == "--batch" || w.rfind("--batch=", 0) == 0) throw UsageError(kCommandLineOnly);
      args.push_back(std::move(w));
    }
    const ScoreRequest request = parser.Parse(args);
    if (request.batch || request.help || request.version) throw UsageError(kCommandLineOnly);
    return ScoreJson(mahjong::Calculate(request.hand, request.rules));
  } catch (const mahjong::Error& e) {
    nlohmann::ordered_json j = ErrorJson(e.what(), ErrorId(e));
    j["line"] = number;
    return j;
  }
}

int RunBatch(ScoreParser& parser, const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err) {
  std::vector<std::string> base;
  for (const std::string& a : args) {
    if (a != "--batch" && a != "--json") base.push_back(a);
  }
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
    nlohmann::ordered_json answer;
    bool skip = false;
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
      if (c != std::char_traits<char>::eof() && c != '\n') in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      if (in.bad()) break;
      skip = lead == ' ' || lead == '#';
      answer = ErrorJson("line " + std::to_string(number) + " is longer than " + std::to_string(kMaxLine) + " bytes",
                         "bad_option");
      answer["line"] = number;
    } else {
      std::string_view text = line;
      // A byte-order mark that an editor put before the first line is not part of it.
      if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      const std::size_t first = text.find_first_not_of(" \t");
      skip = first == std::string_view::npos || text[first] == '#';
      if (!skip) answer = AnswerLine(parser, base, text, number);
    }
    errno = 0;
    if (!skip) out << answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Answer at once when the caller is waiting; gather answers while input keeps coming.
    if (in.eof() || in.rdbuf()->in_avail() <= 0) out.flush();
    if (!out) return WriteFailed(err);
    if (in.eof()) break;
  }
  if (in.bad()) {
    const int code = errno;
    err << kProgram << "cannot read standard input";
    if (code != 0) err << ": " << std::strerror(code);
    err << "\n" << std::flush;
    out.flush();
    return 2;
  }
  return Finish(out, err, 0);
}

}  // namespace

int RunScore(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
  ScoreParser parser;
  try {
    const ScoreRequest request = parser.Parse(args);
    errno = 0;
    if (request.help) {
      out << parser.Usage();
      return Finish(out, err, 0);
    }
    if (request.version) {
      out << "tallymora-score " << TALLYMORA_VERSION << "\n";
      return Finish(out, err, 0);
    }
    if (request.batch) return RunBatch(parser, args, in, out, err);
    const mahjong::Score score = mahjong::Calculate(request.hand, request.rules);
    errno = 0;
    if (request.json) {
      out << ScoreJson(score).dump() << "\n";
    } else {
      out << FormatText(request.hand, score);
    }
    return Finish(out, err, score.winning ? 0 : 1);
  } catch (const mahjong::Error& e) {
    const std::string message = OneLine(e.what());
    errno = 0;
    if (json) out << ErrorJson(e.what(), ErrorId(e)).dump() << "\n";
    err << kProgram << message << "\n" << std::flush;
    const int status = Finish(out, err, 2);
    return status;
  }
}

}  // namespace tools
