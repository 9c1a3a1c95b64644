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

// The letters a keyboard can type, each in simple case folding (keys and tiles may differ in case).
using LetterSet = std::set<char32_t>;

// The letter set of the keys given as one UTF-8 string, e.g. "abcdefghijklmnopqrstuvwxyzäöüß".
LetterSet MakeLetterSet(std::string_view lettersUtf8);

// Whether a keyboard with these letters can type the letter.
bool CanType(const LetterSet& keyboard, char32_t letter);

// Letter sets per language name. A language without an entry is not checked against a keyboard;
// the table is filled from the game's keyboards once they exist.
using KeyboardLetters = std::map<std::string, LetterSet, std::less<>>;

}  // namespace topten::content
