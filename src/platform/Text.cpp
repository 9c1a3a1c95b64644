// Text: conversions and case mapping on ICU.
#include "platform/Text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace topten {

namespace {

// Converts between UTF-8 and UTF-16 through ICU strings, and walks UTF-8 directly by code point
// for splitting and trimming. NextCodePoint and PreviousCodePoint move a byte offset over one
// character and report an ill-formed sequence as U+FFFD. Offsets are int32_t, as ICU expects, so a
// text's byte size has to fit in that type.
constexpr UChar32 kReplacement = 0xFFFD;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

icu::UnicodeString FromUtf8(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

// The code point starting at byte `offset`, advancing `offset` past it.
UChar32 NextCodePoint(std::string_view utf8, int32_t& offset) {
    UChar32 c = 0;
    U8_NEXT(utf8.data(), offset, static_cast<int32_t>(utf8.size()), c);
    // The ICU macro sets a negative value for ill-formed input but still moves the offset, so
    // callers' loops always progress.
    return c < 0 ? kReplacement : c;
}

// The code point ending at byte `offset`, moving `offset` back to its start.
UChar32 PreviousCodePoint(std::string_view utf8, int32_t& offset) {
    UChar32 c = 0;
    U8_PREV(utf8.data(), 0, offset, c);
    return c < 0 ? kReplacement : c;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    const icu::UnicodeString text = FromUtf8(utf8);
    // The length is passed because the ICU buffer need not end in a null; it counts code units, so
    // a character outside the BMP counts as two.
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    return ToUtf8(icu::UnicodeString(utf16.data(), static_cast<int32_t>(utf16.size())));
}

std::vector<std::string> SplitCharacters(std::string_view utf8) {
    std::vector<std::string> characters;
    for (int32_t offset = 0, size = static_cast<int32_t>(utf8.size()); offset < size;) {
        const int32_t start = offset;
        const UChar32 c = NextCodePoint(utf8, offset);
        // Ill-formed bytes are replaced here rather than copied, so each element is valid UTF-8. A
        // genuine U+FFFD takes the same branch and comes out unchanged.
        characters.push_back(c == kReplacement ? std::string(kReplacementUtf8)
                                               : std::string(utf8.substr(start, offset - start)));
    }
    return characters;
}

std::string Trim(std::string_view utf8) {
    int32_t begin = 0;
    int32_t end = static_cast<int32_t>(utf8.size());
    while (begin < end) {
        int32_t next = begin;
        // A bad sequence reads as U+FFFD, which is not white space, so trimming stops there and
        // its bytes are kept.
        if (!u_isUWhiteSpace(NextCodePoint(utf8, next))) {
            break;
        }
        begin = next;
    }
    // Stopping at begin makes an all-blank text come out empty.
    while (end > begin) {
        int32_t previous = end;
        if (!u_isUWhiteSpace(PreviousCodePoint(utf8, previous))) {
            break;
        }
        end = previous;
    }
    // A no-break space (two bytes), "Hi" and a space give begin 2 and end 4, so "Hi" remains.
    return std::string(utf8.substr(begin, end - begin));
}

std::string ToUpper(std::string_view utf8, const std::string& locale) {
    icu::UnicodeString text = FromUtf8(utf8);
    text.toUpper(locale.empty() ? icu::Locale::getRoot() : icu::Locale(locale.c_str()));
    return ToUtf8(text);
}

}  // namespace topten
