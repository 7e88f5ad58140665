// The language the whole test run reads its texts in: Japanese, or the language named
// by TALLYMORA_TEST_LANGUAGE, made current before any test (and so before the records
// keep their texts): `TALLYMORA_TEST_LANGUAGE=en build/tallymora_tests --gtest_filter=...`.
#include <cstdio>
#include <cstdlib>

#include "text/table.h"

namespace {

const bool kLanguageChosen = [] {
  const char* language = std::getenv("TALLYMORA_TEST_LANGUAGE");
  if (language == nullptr || *language == '\0') return false;
  if (!text::UseLanguage(language)) {
    std::fprintf(stderr, "TALLYMORA_TEST_LANGUAGE: the text table has no language '%s'\n", language);
    std::exit(2);
  }
  return true;
}();

}  // namespace
