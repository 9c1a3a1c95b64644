// Answer text checks on Unicode code points (ICU).
#include "lint/AnswerText.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>
#include <utility>

namespace topten::content {

// Answer checks, messages and letter sets here all work on whole code points rather than bytes.
// AnswerTextProblem decodes an answer and returns the first rule it breaks. MakeLetterSet stores
// each key lowered through LowerCased, and CanType lowers the letter it is asked about with the
// locale kept in the same set, so both sides follow one set of case rules.
std::optional<std::vector<char32_t>> CodePoints(std::string_view utf8) {
    std::vector<char32_t> points;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t offset = 0;
    while (offset < length) {
        UChar32 point = 0;
        // U8_NEXT moves offset past the sequence it reads and sets point negative when that
        // sequence is ill-formed.
        U8_NEXT(bytes, offset, length, point);
        if (point < 0) {
            return std::nullopt;
        }
        points.push_back(static_cast<char32_t>(point));
    }
    return points;
}

std::string DescribeCodePoint(char32_t codePoint) {
    char hex[16];
    // Pads to four hex digits, so "-" becomes U+002D; a code point that cannot be printed is shown
    // by this number alone.
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codePoint));
    std::string shown;
    if (u_isprint(static_cast<UChar32>(codePoint))) {
        icu::UnicodeString(static_cast<UChar32>(codePoint)).toUTF8String(shown);
        return "\"" + shown + "\" (" + hex + ")";
    }
    return hex;
}

std::optional<std::string> AnswerTextProblem(std::string_view utf8) {
    const auto points = CodePoints(utf8);
    if (!points) {
        return "answer is not well-formed UTF-8";
    }
    if (points->empty()) {
        return "answer is empty";
    }
    // Must run before the loop: with no space in front, any space found there has i of at least 1,
    // so reading index i - 1 stays in bounds.
    if (points->front() == U' ' || points->back() == U' ') {
        return "answer starts or ends with a space";
    }
    for (std::size_t i = 0; i < points->size(); ++i) {
        const char32_t point = (*points)[i];
        if (point == U' ') {
            if ((*points)[i - 1] == U' ') {
                return "answer has two spaces in a row";
            }
        } else if (!u_isalpha(static_cast<UChar32>(point))) {
            return DescribeCodePoint(point) +
                   " is not a letter or a space (spell numbers and symbols out in words)";
        }
    }
    return std::nullopt;
}

std::string CaseFolded(std::string_view utf8) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
    std::string folded;
    // Full folding can change the length: "Straße" and "STRASSE" both become "strasse".
    text.foldCase().toUTF8String(folded);
    return folded;
}

std::string LowerCased(char32_t letter, const std::string& locale) {
    // A string, because one letter may lower to several code points: "İ" under the root rules
    // gives "i" plus a combining dot.
    std::string lowered;
    icu::UnicodeString(static_cast<UChar32>(letter))
        .toLower(icu::Locale(locale.c_str()))
        .toUTF8String(lowered);
    return lowered;
}

LetterSet MakeLetterSet(std::string_view lettersUtf8, std::string locale) {
    LetterSet letters{std::move(locale), {}};
    // Ill-formed key text gives an empty set, on which CanType is false for every letter.
    for (const char32_t letter : CodePoints(lettersUtf8).value_or(std::vector<char32_t>{})) {
        if (letter != U' ') {
            letters.lowered.insert(LowerCased(letter, letters.locale));
        }
    }
    return letters;
}

bool CanType(const LetterSet& keyboard, char32_t letter) {
    return keyboard.lowered.contains(LowerCased(letter, keyboard.locale));
}

}  // namespace topten::content
