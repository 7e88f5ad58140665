// make_progress N: writes the export of N kept answers (bench/progress_answers.h) to
// standard output, for the whole-process measurements: `tallymora --import-progress` makes
// a folder of them.
#include <cstdio>
#include <cstdlib>

#include <string>

#include "../progress_answers.h"

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
  if (count < 0) return 2;
  progress::Store store;
  for (const progress::Answer& a : bench_data::LearnersAnswers(count, 1798848000)) store.Add(a);
  const std::string json = store.ExportJson();
  std::fwrite(json.data(), 1, json.size(), stdout);
  return 0;
}
