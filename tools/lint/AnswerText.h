// The text rules of answers: letters of any script and single spaces between words, checked
// code point by code point with ICU, plus the case folding used to compare answers.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace topten::content {

// What is wrong with an answer's text, or nullopt when it is letters and single inner spaces.
std::optional<std::string> AnswerTextProblem(std::string_view utf8);

// The text in full case folding, so that answers differing only in case compare equal.
std::string CaseFolded(std::string_view utf8);

// The code points of UTF-8 text, or nullopt when the text is not well-formed UTF-8.
std::optional<std::vector<char32_t>> CodePoints(std::string_view utf8);

// A code point for a message, e.g. "\"-\" (U+002D)".
std::string DescribeCodePoint(char32_t codePoint);

// The letters a keyboard can type, each lower-cased by the rules of its language's locale (keys
// and tiles may differ in case; in Turkish "I" is the capital of "ı" and "İ" that of "i").
struct LetterSet {
    std::string locale;             // ICU locale id, e.g. "tr"; empty: the root rules
    std::set<std::string> lowered;  // one lower-cased letter each, UTF-8
};

// The letter set of the keys given as one UTF-8 string, e.g. "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß".
// Blanks between the keys are ignored.
LetterSet MakeLetterSet(std::string_view lettersUtf8, std::string locale = "");

// One letter lower-cased by the locale's rules (ICU locale id; empty: the root rules).
std::string LowerCased(char32_t letter, const std::string& locale);

// Whether a keyboard with these letters can type the letter.
bool CanType(const LetterSet& keyboard, char32_t letter);

// Letter sets per language name. A language without an entry is not checked against a keyboard.
using KeyboardLetters = std::map<std::string, LetterSet, std::less<>>;

}  // namespace topten::content
