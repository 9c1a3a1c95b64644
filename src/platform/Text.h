// Text: the game's strings are UTF-8; answer matching works on UTF-16 code units and the letter
// tiles on characters (code points). Upper-casing follows the locale's rules ("tr": i -> İ).
// Ill-formed UTF-8 or UTF-16 never fails: each bad sequence becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace topten {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// One UTF-8 string per code point, in order.
std::vector<std::string> SplitCharacters(std::string_view utf8);

// Without the leading and trailing Unicode white space (spaces, tabs, line breaks, no-break
// spaces, ...).
std::string Trim(std::string_view utf8);

// Full case mapping of the locale: "" is the root locale, "tr" maps i to İ, ß becomes SS.
std::string ToUpper(std::string_view utf8, const std::string& locale);

}  // namespace topten
