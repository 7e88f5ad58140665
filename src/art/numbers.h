// Numbers as every text of the app writes them: full-width digits below ten, ASCII
// digits from ten (「２符」「30符」「１翻」「11翻」).
#pragma once

#include <string>

namespace art {

/// n in full-width digits when it is 0 to 9, in ASCII digits otherwise.
std::string SmallNumber(int n);
/// n followed by 符 (「２符」「40符」).
std::string FuText(int fu);
/// n followed by 翻 (「３翻」「13翻」).
std::string HanText(int han);

}  // namespace art
