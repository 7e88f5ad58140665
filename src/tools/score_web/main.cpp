// The hand calculator in the browser (calc.html): tallymora-score itself, run in-process
// on the words that the page builds from its form, once for the text form and once for
// the JSON form, so the page shows exactly what the command line prints.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/score/run_score.h"

namespace {

struct Run {
  int status = 0;
  std::string out;
  std::string err;
};

Run Score(const std::vector<std::string>& args) {
  std::istringstream in;  // a page has no standard input: a batch reads nothing
  std::ostringstream out, err;
  Run run;
  run.status = tools::RunScore(args, in, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace

extern "C" {

/// `words`: a JSON array of strings, the arguments after the program name. Returns
/// {"status": the exit status, "text": standard output of the text form, "message":
/// standard error, "json": standard output with --json}; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tm_calc_score(const char* words) {
  static std::string answer;
  nlohmann::ordered_json reply;
  std::vector<std::string> args;
  try {
    args = nlohmann::json::parse(words).get<std::vector<std::string>>();
  } catch (const nlohmann::json::exception& e) {
    reply = {{"status", 2},
             {"text", ""},
             {"message", std::string("the page sent no list of words: ") + e.what()},
             {"json", ""}};
    answer = reply.dump();
    return answer.c_str();
  }
  const Run text = Score(args);
  std::vector<std::string> withJson = args;
  withJson.emplace_back("--json");
  const Run json = Score(withJson);
  reply = {{"status", text.status}, {"text", text.out}, {"message", text.err}, {"json", json.out}};
  answer = reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return answer.c_str();
}

}  // extern "C"
