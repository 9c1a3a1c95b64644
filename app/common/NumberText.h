// NumberText: strict parsing of the numbers in options and commands: the whole text must be the
// number, nothing throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topten {

std::optional<long long> ParseInteger(std::string_view text);
std::optional<std::uint64_t> ParseUnsigned(std::string_view text);
// A finite decimal number.
std::optional<double> ParseNumber(std::string_view text);
// The shortest decimal text that reads back as `value` (0.6f gives "0.6").
std::string ShortestText(float value);
// The text split at every `separator`, empty parts kept.
std::vector<std::string> SplitAt(std::string_view text, char separator);

}  // namespace topten
