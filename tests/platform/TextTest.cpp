// UTF-8/UTF-16 conversion, character splitting, trimming and locale upper-casing.
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace topten {
namespace {

TEST(Text, Utf16CountsCodeUnitsAndRoundTrips) {
    // The first three characters take one UTF-16 unit each and the clef takes two, which gives 5
    // units for 4 characters.
    const std::string utf8 = "A\u00C6\u20AC\U0001D11E";  // A Æ € and a clef outside the BMP
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    EXPECT_EQ(utf16, u"A\u00C6\u20AC\U0001D11E");
    EXPECT_EQ(utf16.size(), 5u);  // the clef is a surrogate pair
    EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
    EXPECT_EQ(Utf8ToUtf16(""), u"");
}

TEST(Text, IllFormedInputBecomesReplacementCharacters) {
    // The literal is split because a hex escape takes in every hex digit that follows, so "\xFFB"
    // would be read as one escape.
    EXPECT_EQ(Utf8ToUtf16("A\xFF"
                          "B"),
              u"A\uFFFDB");
    // The byte C3 opens a two-byte sequence whose second byte never comes.
    EXPECT_EQ(Utf8ToUtf16("\xC3"), u"\uFFFD");  // truncated sequence
    // D800 is a high surrogate that needs a low one after it, but a B follows. The final 0 ends
    // the string, as the array is passed by pointer.
    const char16_t lone[] = {u'A', 0xD800, u'B', 0};
    EXPECT_EQ(Utf16ToUtf8(lone), "A\uFFFDB");
}

TEST(Text, SplitCharactersGivesOneStringPerCodePoint) {
    EXPECT_EQ(SplitCharacters("K\u00D8BENHAVN"),
              (std::vector<std::string>{"K", "\u00D8", "B", "E", "N", "H", "A", "V", "N"}));
    EXPECT_EQ(SplitCharacters("\u0416 \U0001D11E"),
              (std::vector<std::string>{"\u0416", " ", "\U0001D11E"}));
    // A stray byte gets an entry of its own as U+FFFD, so the characters before it are kept.
    EXPECT_EQ(SplitCharacters("a\xFF"), (std::vector<std::string>{"a", "\uFFFD"}));
    EXPECT_TRUE(SplitCharacters("").empty());
}

struct TrimCase {
    const char* input;
    const char* expected;
};

// Here testing is GoogleTest's namespace. Including TestSupport.h would bring in topten::testing,
// which hides it, and the name would need a leading "::".
class TextTrim : public testing::TestWithParam<TrimCase> {};

TEST_P(TextTrim, RemovesOnlyOuterWhiteSpace) {
    EXPECT_EQ(Trim(GetParam().input), GetParam().expected);
}

// White space covers more than ASCII: the no-break space U+00A0 and the ideographic space U+3000
// are several bytes long in UTF-8 and are removed whole. Blank input gives an empty string, and
// the double space inside "A  B" stays.
INSTANTIATE_TEST_SUITE_P(Cases, TextTrim,
                         testing::Values(TrimCase{"  FRANCE ", "FRANCE"},
                                         TrimCase{"\t\nVATICAN CITY\r\n", "VATICAN CITY"},
                                         TrimCase{"\u00A0\u00C6BLE\u3000", "\u00C6BLE"},
                                         TrimCase{"\u00C6", "\u00C6"}, TrimCase{"   ", ""},
                                         TrimCase{"", ""}, TrimCase{"A  B", "A  B"}));

// An empty locale asks for upper-casing without rules of a particular language.
struct UpperCase {
    const char* locale;
    const char* input;
    const char* expected;
};

class TextToUpper : public testing::TestWithParam<UpperCase> {};

TEST_P(TextToUpper, FollowsTheLocale) {
    EXPECT_EQ(ToUpper(GetParam().input, GetParam().locale), GetParam().expected);
}

// The result can have more letters than the input, since ß becomes SS, so callers cannot assume
// equal lengths. Turkish pairs i with a dotted capital and the dotless ı with I, which is why
// "istanbul" gives different results under "tr" and under the empty locale.
INSTANTIATE_TEST_SUITE_P(
    Languages, TextToUpper,
    testing::Values(UpperCase{"", "peru", "PERU"}, UpperCase{"", "", ""},
                    UpperCase{"da", "bl\u00E5b\u00E6r r\u00F8d", "BL\u00C5B\u00C6R R\u00D8D"},
                    UpperCase{"de", "stra\u00DFe \u00E4\u00F6\u00FC", "STRASSE \u00C4\u00D6\u00DC"},
                    UpperCase{"", "stra\u00DFe", "STRASSE"},
                    UpperCase{"pl", "\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144",
                              "\u017B\u00D3\u0141\u0106 G\u0118\u015AL\u0104 JA\u0179\u0143"},
                    UpperCase{"ru", "\u0451\u043B\u043A\u0430", "\u0401\u041B\u041A\u0410"},
                    UpperCase{"tr", "istanbul", "\u0130STANBUL"},
                    UpperCase{"tr", "\u0131l\u0131k", "ILIK"},
                    UpperCase{"", "istanbul", "ISTANBUL"},
                    UpperCase{"en", "Mixed 12", "MIXED 12"}));

}  // namespace
}  // namespace topten
