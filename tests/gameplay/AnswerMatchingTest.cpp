// Answer matching: the edit distance, the length-based tolerance, case folding per language and
// the choice of the row a typed text opens.
#include "gameplay/AnswerMatching.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace topten {
namespace {

struct DistanceCase {
    const char16_t* s;
    const char16_t* t;
    int distance;
};

class Compute : public testing::TestWithParam<DistanceCase> {};

TEST_P(Compute, IsTheEditDistanceInEitherOrder) {
    const DistanceCase& c = GetParam();
    EXPECT_EQ(AnswerMatching::Compute(std::u16string_view(c.s), c.t), c.distance);
    EXPECT_EQ(AnswerMatching::Compute(std::u16string_view(c.t), c.s), c.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Compute,
    testing::Values(DistanceCase{u"", u"ABC", 3}, DistanceCase{u"", u"", 0},
                    DistanceCase{u"FRANCE", u"FRANCE", 0}, DistanceCase{u"FRANCE", u"FRANSE", 1},
                    DistanceCase{u"PERU", u"PEUR", 2},  // a swap is two substitutions
                    DistanceCase{u"VATICANCITY", u"VATICAN CITY", 1},
                    DistanceCase{u"KITTEN", u"SITTING", 3}, DistanceCase{u"ABC", u"XYZ", 3},
                    DistanceCase{u"A", u"B", 1}, DistanceCase{u"STRASSE", u"STRAßE", 2},
                    // A character outside the BMP is two code units.
                    DistanceCase{u"A\U0001D11E", u"A", 2}));

TEST(ComputeUtf8, CountsUtf16CodeUnits) {
    EXPECT_EQ(AnswerMatching::Compute("K\u00D8BENHAVN", "KOBENHAVN"), 1);
    EXPECT_EQ(AnswerMatching::Compute("", "ABC"), 3);
    EXPECT_EQ(AnswerMatching::Compute("\U0001D11E", ""), 2);
}

TEST(AllowedEditDistance, GrowsWithTheAnswerLength) {
    const int expected[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2};
    for (std::size_t length = 0; length < std::size(expected); ++length) {
        EXPECT_EQ(AnswerMatching::AllowedEditDistance(length), expected[length]) << length;
    }
    EXPECT_EQ(AnswerMatching::AllowedEditDistance(200), 2);
}

struct AcceptCase {
    const char* locale;
    const char* typed;
    const char* answer;
    bool accepted;
};

class IsAnswerAccepted : public testing::TestWithParam<AcceptCase> {};

TEST_P(IsAnswerAccepted, FollowsTheRule) {
    const AcceptCase& c = GetParam();
    EXPECT_EQ(AnswerMatching::IsAnswerAccepted(c.typed, c.answer, c.locale), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Tolerance, IsAnswerAccepted,
    testing::Values(
        // Four letters or fewer: exact apart from case.
        AcceptCase{"", "peru", "PERU", true}, AcceptCase{"", "PERO", "PERU", false},
        AcceptCase{"", "Peru", "peru", true}, AcceptCase{"", "PER", "PERU", false},
        // Five to ten: one edit.
        AcceptCase{"", "CHIL", "CHILE", true}, AcceptCase{"", "CHI", "CHILE", false},
        AcceptCase{"", "ARGENTINAX", "ARGENTINA", true},
        AcceptCase{"", "ABCDEFGHIX", "ABCDEFGHIJ", true},
        AcceptCase{"", "ABCDEFGHXX", "ABCDEFGHIJ", false},
        // Eleven and more: two edits.
        AcceptCase{"", "VATICANCTY", "VATICAN CITY", true},
        AcceptCase{"", "ABCDEFGHIXX", "ABCDEFGHIJK", true},
        AcceptCase{"", "ABCDEFGHXXX", "ABCDEFGHIJK", false},
        // The stored answer's length sets the tolerance, not the typed text's.
        AcceptCase{"", "ABCDEFGHIJ", "ABCDEFGHIJKL", true},
        AcceptCase{"", "ABCDE", "ABCDEFG", false},
        // Nothing typed matches no answer of one or more letters.
        AcceptCase{"", "", "A", false}, AcceptCase{"", "", "FRANCE", false},
        // Untrimmed spaces count as characters; trimming is the caller's job.
        AcceptCase{"", "  FRANCE ", "FRANCE", false}));

INSTANTIATE_TEST_SUITE_P(
    Languages, IsAnswerAccepted,
    testing::Values(
        AcceptCase{"da", "bl\u00E5", "BL\u00C5", true},      // blå
        AcceptCase{"da", "\u00F8l", "\u00D8L", true},        // øl
        AcceptCase{"da", "\u00E6BLE", "\u00C6BLE", true},    // æble
        AcceptCase{"da", "ol", "\u00D8L", false},            // ø is not o
        AcceptCase{"de", "\u00E4pfel", "\u00C4PFEL", true},  // äpfel
        AcceptCase{"de", "M\u00DCLL", "m\u00FCll", true},    // müll
        AcceptCase{"de", "stra\u00DFe", "STRASSE", true},    // ß upper-cases to SS
        AcceptCase{"de", "STRASSE", "Stra\u00DFe", true},
        AcceptCase{"de", "fu\u00DF", "FUSS", true},                            // fuß
        AcceptCase{"pl", "\u017C\u00F3\u0142w", "\u017B\u00D3\u0141W", true},  // żółw
        AcceptCase{"pl", "zolw", "\u017B\u00D3\u0141W", false},
        AcceptCase{"pl", "\u0142\u00F3d\u017A", "\u0141\u00D3D\u0179", true},  // łódź
        AcceptCase{"ru", "\u043C\u043E\u0441\u043A\u0432\u0430",
                   "\u041C\u041E\u0421\u041A\u0412\u0410", true},  // москва
        AcceptCase{"ru", "\u0451\u0436", "\u0401\u0416", true},    // ёж
        AcceptCase{"ru", "\u0435\u0436", "\u0401\u0416", false},   // е is not ё
        // Turkish dotted and dotless i only meet their own capitals under the Turkish locale.
        AcceptCase{"tr", "iki", "\u0130K\u0130", true},  // iki / İKİ
        AcceptCase{"", "iki", "\u0130K\u0130", false},
        AcceptCase{"tr", "\u0131s\u0131", "ISI", true},  // ısı / ISI
        AcceptCase{"tr", "isi", "ISI", false},
        AcceptCase{"tr", "\u015Fi\u015F", "\u015E\u0130\u015E", true}),  // şiş / ŞİŞ
    [](const testing::TestParamInfo<AcceptCase>& info) {
        return std::string(*info.param.locale ? info.param.locale : "root") + "_" +
               std::to_string(info.index);
    });

// A level's rows for the matching cases: answer, alternatives, and "*" marks an open row.
struct Row {
    std::string answer;
    std::vector<std::string> alternatives;
    bool revealed = false;
};

std::optional<AnswerMatch> Match(const std::string& typed, const std::vector<Row>& rows,
                                 const std::string& locale = "") {
    std::vector<AnswerRowSpellings> spellings;
    for (const Row& row : rows) {
        spellings.push_back({row.answer, row.alternatives, row.revealed});
    }
    return AnswerMatching::MatchAnswer(typed, spellings, locale);
}

struct MatchCase {
    const char* name;
    std::vector<Row> rows;
    const char* typed;
    std::optional<AnswerMatch> expected;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << c.name;
}

class MatchAnswer : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchAnswer, ChoosesTheRow) {
    const MatchCase& c = GetParam();
    const std::optional<AnswerMatch> match = Match(c.typed, c.rows);
    ASSERT_EQ(match.has_value(), c.expected.has_value());
    if (match) {
        EXPECT_EQ(match->row, c.expected->row);
        EXPECT_EQ(match->alreadyFound, c.expected->alreadyFound);
    }
}

const std::vector<Row> kDakotas = {{"NORTH DAKOTA", {}}, {"SOUTH DAKOTA", {}}};
const std::vector<Row> kNorthOpen = {{"NORTH DAKOTA", {}, true}, {"SOUTH DAKOTA", {}}};
const std::vector<Row> kBothOpen = {{"NORTH DAKOTA", {}, true}, {"SOUTH DAKOTA", {}, true}};
const std::vector<Row> kCountries = {
    {"China", {}}, {"United States", {"USA", "US", "United States of America"}}, {"Peru", {}}};
constexpr AnswerMatch Opens(std::size_t row) {
    return {row, false};
}
constexpr AnswerMatch Found(std::size_t row) {
    return {row, true};
}

INSTANTIATE_TEST_SUITE_P(
    Rule, MatchAnswer,
    testing::Values(
        // Two edits apart and both 12 letters long: each is within the other's tolerance.
        MatchCase{"ExactLowerRowBeatsHigherWithinTolerance", kDakotas, "south dakota", Opens(1)},
        MatchCase{"ExactHigherRow", kDakotas, "NORTH DAKOTA", Opens(0)},
        MatchCase{"TypoOpensTheNearestRow", kDakotas, "SOUTH DAKOTE", Opens(1)},
        MatchCase{"TieGoesToTheHigherRow", {{"NIGER", {}}, {"NIGERIA", {}}}, "NIGERI", Opens(0)},
        MatchCase{"OpenRowIsSkipped", kNorthOpen, "SOUTH DAKOTA", Opens(1)},
        MatchCase{"TypoOfAnOpenRowIsAlreadyFound", kNorthOpen, "NORTH DAKOTO", Found(0)},
        MatchCase{"TypoNearBothOpensTheClosedRow", kNorthOpen, "NOUTH DAKOTA", Opens(1)},
        // Naming an open row exactly never gives away another row within tolerance.
        MatchCase{"ExactOpenRowIsAlreadyFound", kNorthOpen, "north dakota", Found(0)},
        MatchCase{"OnlyOpenRowsMatch", kBothOpen, "SOUTH DAKOTA", Found(1)},
        MatchCase{"NearestOpenRowIsAlreadyFound", kBothOpen, "SOUTH DAKOTE", Found(1)},
        MatchCase{"Miss", kDakotas, "MONTANA", std::nullopt},
        MatchCase{"EmptyInput", kCountries, "", std::nullopt},
        MatchCase{"NoRows", {}, "FRANCE", std::nullopt},
        MatchCase{"ShortAnswerExactOnly", kCountries, "PEUR", std::nullopt},
        MatchCase{"AlternativeOpensItsRow", kCountries, "usa", Opens(1)},
        MatchCase{"LongAlternativeForgivesTwo", kCountries, "UNITED STATS OF AMERCA", Opens(1)},
        // "US" is exact only; "UK" is one edit away and not forgiven.
        MatchCase{"ShortAlternativeIsExact", kCountries, "UK", std::nullopt},
        MatchCase{"ExactAlternativeBeatsAnAnswerInTolerance",
                  {{"Congo", {}}, {"DR Congo", {"Kongo"}}},
                  "KONGO",
                  Opens(1)},
        MatchCase{"EmptyAlternativeTakesNoEmptyInput", {{"Chad", {""}}}, "", std::nullopt},
        MatchCase{"AlternativeOfAnOpenRowIsAlreadyFound",
                  {{"United States", {"USA"}, true}, {"Ukraine", {}}},
                  "USA",
                  Found(0)}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(MatchAnswerLocale, UpperCasesEverySpellingByTheLanguage) {
    const std::vector<Row> rows = {
        {"ISTANBUL", {}}, {"\u0130ZM\u0130R", {}}, {"Ankara", {"Angora"}}};
    EXPECT_EQ(Match("izmir", rows, "tr"), Opens(1));
    EXPECT_EQ(Match("izmir", rows, ""), std::nullopt);
    const std::vector<Row> polish = {{"\u0141\u00F3d\u017A", {"Lodz"}}};  // Łódź
    EXPECT_EQ(Match("lodz", polish, "pl"), Opens(0));
    EXPECT_EQ(Match("\u0142\u00F3d\u017A", polish, "pl"), Opens(0));
    EXPECT_EQ(Match("lodx", polish, "pl"), std::nullopt);  // four letters: exact only
}

}  // namespace
}  // namespace topten
