// Numbers as every text of the app writes them: in Japanese, full-width digits below ten
// and ASCII digits from ten (「２符」「30符」「１翻」「11翻」「全15問」), in other
// languages ASCII digits ("2 fu"); and points with their thousands set apart by commas
// (「12,000」).
#pragma once

#include <string>

namespace text {

/// n in full-width digits when it is 0 to 9 and the current language is Japanese, in
/// ASCII digits otherwise.
std::string SmallNumber(int n);
/// n followed by 符 (「２符」「40符」), from the table's `number.fu`.
std::string FuText(int fu);
/// n followed by 翻 (「３翻」「13翻」), from the table's `number.han`.
std::string HanText(int han);
/// n in ASCII digits with a comma before each group of three (「500」「12,000」「-1,300」).
std::string GroupedNumber(int n);

}  // namespace text
