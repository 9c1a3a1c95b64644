// NumberText: std::from_chars over the whole text; where the standard library has no floating
// point from_chars/to_chars (Emscripten's libc++), strtod/strtof on the same grammar instead.
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace topten {

namespace {

// Turns text into numbers and back under one rule: the number must fill the whole text.
// ParseInteger, ParseUnsigned and ParseNumber all go through ParseWhole, which gives nullopt for
// empty text, leftover characters and values out of the type's range, so "12" is 12 while "12px",
// " 12" and "+12" are refused. Where the library lacks the floating-point version, IsPlainDecimal
// checks the text before strtod sees it. SplitAt cuts lists into the parts that these parsers then
// check.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

#if !defined(__cpp_lib_to_chars)
// from_chars's grammar: an optional minus, digits with at most one point, an optional exponent;
// strtod alone would also take spaces, a plus sign, hexadecimal and "inf".
bool IsPlainDecimal(std::string_view text) {
    std::size_t at = text.empty() || text[0] != '-' ? 0 : 1;
    bool digits = false;
    bool point = false;
    for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
        if (text[at] == '.' && !point) {
            point = true;
        } else if (text[at] >= '0' && text[at] <= '9') {
            digits = true;
        } else {
            return false;
        }
    }
    // The loop stopped at an exponent mark. "1e-5" leaves "5" once the sign is removed and passes;
    // "1e" fails because ParseWhole refuses empty text, and "e5" because no digit came before the
    // mark.
    if (at < text.size()) {
        std::string_view exponent = text.substr(at + 1);
        if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) {
            exponent.remove_prefix(1);
        }
        return digits && ParseWhole<unsigned>(exponent).has_value();
    }
    return digits;
}

template <>
std::optional<double> ParseWhole<double>(std::string_view text) {
    if (!IsPlainDecimal(text)) {
        return std::nullopt;
    }
    // The copy into a string supplies the terminating zero that strtod needs and a string_view
    // does not promise.
    return std::strtod(std::string(text).c_str(), nullptr);
}
#endif

}  // namespace

std::optional<long long> ParseInteger(std::string_view text) {
    return ParseWhole<long long>(text);
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text) {
    return ParseWhole<std::uint64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    std::optional<double> value = ParseWhole<double>(text);
    // from_chars accepts "inf" and "nan", and strtod turns an overflow into infinity; this test
    // refuses them.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::string ShortestText(float value) {
#if defined(__cpp_lib_to_chars)
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the end it returns sets the length.
    return std::string(text, written.ptr);
#else
    char text[32] = {};
    // Nine significant digits are enough to tell any two floats apart, so the loop finds a match
    // for every finite value by then; 0.6f already matches at one digit.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) {
            break;
        }
    }
    return text;
#endif
}

// Gives one part more than there are separators: "1,,3" gives "1", "" and "3", and empty text
// gives one empty part. Callers can therefore check the form by counting parts.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, begin)) {
        parts.emplace_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
    parts.emplace_back(text.substr(begin));
    return parts;
}

}  // namespace topten
