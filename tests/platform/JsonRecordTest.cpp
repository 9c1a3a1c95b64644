// The JSON record mapping rules, on a small record with every kind of field.
#include "platform/JsonRecord.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace topten {
namespace {

// Checks the mapping between C++ records and JSON text, using two small records that list their
// fields through a static Fields template. Writing tests compare the output with exact text, with
// a fragment of it, or with what nlohmann's own dump gives. Reading tests mostly start from a
// fully filled record, so a field that was kept, overwritten or reset can be told apart. Accepted
// and rejected documents are held in two parameter tables: the first states the record expected
// afterwards, the second a piece of the error text and a record that must not have changed.
struct Item {
    int number = 0;
    std::string label;

    // Self can be deduced as const or non-const, so one field list serves both writing from a
    // const record and reading into a mutable one.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("number", self.number);
        visit("label", self.label);
    }
    bool operator==(const Item&) const = default;
};

// Fields deliberately out of alphabetical order, so the written order shows.
struct Sample {
    int count = 0;
    bool flag = false;
    std::string name;
    Item item;
    std::vector<int> numbers;
    std::vector<std::string> words;
    std::vector<Item> items;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("count", self.count);
        visit("flag", self.flag);
        visit("name", self.name);
        visit("item", self.item);
        visit("numbers", self.numbers);
        visit("words", self.words);
        visit("items", self.items);
    }
    // The memberwise comparison also uses Item's, so one EXPECT_EQ on a Sample covers nested and
    // listed records too.
    bool operator==(const Sample&) const = default;
};

// Every value differs from the field's default, which is what lets a test notice a field that was
// wrongly reset. Changing a value here shifts the expected text and the expected records below.
Sample Filled() {
    return {7, true, "seven", {1, "one"}, {1, 2, 3}, {"a", "b"}, {{2, "two"}}};
}

TEST(JsonRecordWrite, KeysInDeclarationOrderCompactWithEmptyValuesNotNull) {
    EXPECT_EQ(WriteJson(Sample{}),
              R"({"count":0,"flag":false,"name":"","item":{"number":0,"label":""},)"
              R"("numbers":[],"words":[],"items":[]})");
    EXPECT_EQ(WriteJson(Filled()),
              R"({"count":7,"flag":true,"name":"seven","item":{"number":1,"label":"one"},)"
              R"("numbers":[1,2,3],"words":["a","b"],"items":[{"number":2,"label":"two"}]})");
}

TEST(JsonRecordWrite, EscapesTextAndKeepsUnicode) {
    Sample sample;
    sample.name = "Quote \" back\\slash \n ÆØÅ İ Ж";
    const std::string text = WriteJson(sample);
    EXPECT_NE(text.find(R"("name":"Quote \" back\\slash \n ÆØÅ İ Ж")"), std::string::npos) << text;
    Sample back;
    ASSERT_TRUE(ReadJson(text, back).ok);
    EXPECT_EQ(back, sample);
}

TEST(JsonRecordWrite, BadUtf8IsReplacedInsteadOfFailing) {
    Sample sample;
    // The literal is split because a hex escape takes in every hex digit that follows, so B would
    // otherwise become part of \xFF.
    sample.name =
        "A\xFF"
        "B";
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character: the one bad byte becomes
    // one such character and its neighbours stay.
    EXPECT_NE(WriteJson(sample).find("\"name\":\"A\xEF\xBF\xBD"
                                     "B\""),
              std::string::npos);
}

// The cache files on players' devices were written by nlohmann's compact dump; every string must
// still come out byte for byte as it did, the awkward ones included.
TEST(JsonRecordWrite, BytesMatchTheCacheFilesOfEarlierVersions) {
    const char* const texts[] = {"plain",
                                 "",
                                 "\x01\x1f\x7f control",
                                 "\b\f\n\r\t",
                                 "\"\\/",
                                 "\xC3\xA6\xE2\x82\xAC\xF0\x9F\x98\x80",
                                 "\xFF lead",
                                 "\x80 continuation",
                                 "\xE2\x82 cut",
                                 "\xE2\x82",
                                 "\xE0\x80 overlong",
                                 "\xED\xA0\x80 surrogate",
                                 "\xF4\x90\x80\x80 too high",
                                 "\xF0\x9F\x98 cut emoji",
                                 "\xC0\xAF",
                                 "\xF5\xC2"};
    for (const char* text : texts) {
        Sample sample;
        sample.name = text;
        // The same text goes through a plain string field and a string inside an array, so both
        // paths must escape alike.
        sample.words = {text, "x"};
        // ordered_json keeps insertion order, where plain json would sort the keys. The inner
        // {text, "x"} stays an array because its elements are not key and value pairs, and the
        // empty arrays are spelled out because bare braces would not give [].
        const nlohmann::ordered_json earlier = {{"count", 0},
                                                {"flag", false},
                                                {"name", text},
                                                {"item", {{"number", 0}, {"label", ""}}},
                                                {"numbers", nlohmann::ordered_json::array()},
                                                {"words", {text, "x"}},
                                                {"items", nlohmann::ordered_json::array()}};
        EXPECT_EQ(WriteJson(sample),
                  earlier.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
            << text;
    }
}

TEST(JsonRecordRead, RepeatedKeyCountsWithItsLastValue) {
    Sample sample;
    ASSERT_TRUE(ReadJson(R"({"count":1,"name":"a","count":2})", sample).ok);
    EXPECT_EQ(sample.count, 2);
    EXPECT_EQ(sample.name, "a");
}

// A surrogate escape is valid only as a high one followed by a low one. The cases are a low half
// alone, a high half alone, and a low half in the second array element, after a good one.
TEST(JsonRecordRead, LoneSurrogateEscapeFailsTheRead) {
    for (const char* document :
         {R"({"name":"\udc00"})", R"({"name":"\ud800"})", R"({"words":["ok","a\udfff"]})"}) {
        Sample sample = Filled();
        EXPECT_FALSE(ReadJson(document, sample).ok) << document;
        EXPECT_EQ(sample, Filled());
    }
    Sample sample;
    // The pair d83d, de00 combines to U+1F600, which is the four UTF-8 bytes expected below.
    ASSERT_TRUE(ReadJson(R"({"name":"\ud83d\ude00"})", sample).ok);
    EXPECT_EQ(sample.name, "\xF0\x9F\x98\x80");
}

struct ReadCase {
    const char* title;
    const char* document;
    Sample expected;  // starting from Filled()
};

class JsonRecordRead : public testing::TestWithParam<ReadCase> {};

TEST_P(JsonRecordRead, OverwritesExactlyThePresentKeys) {
    Sample sample = Filled();
    const JsonReadResult result = ReadJson(GetParam().document, sample);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(sample, GetParam().expected);
}

// Applies a change to a fresh Filled() record, so each case states just the fields its document
// should alter.
Sample With(auto change) {
    Sample sample = Filled();
    change(sample);
    return sample;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, JsonRecordRead,
    testing::Values(
        ReadCase{"empty object keeps everything", "{}", Filled()},
        ReadCase{"undeclared keys are ignored", R"({"other":[1,{"x":2}],"Count":1,"count":5})",
                 With([](Sample& s) { s.count = 5; })},
        ReadCase{"null counts as missing", R"({"count":null,"name":null,"item":null})", Filled()},
        ReadCase{"scalars overwritten", R"({"count":-3,"flag":false,"name":""})",
                 With([](Sample& s) {
                     // False and the empty string are real values and must overwrite, unlike null
                     // in the case before.
                     s.count = -3;
                     s.flag = false;
                     s.name = "";
                 })},
        ReadCase{"array replaced whole", R"({"numbers":[9]})",
                 With([](Sample& s) { s.numbers = {9}; })},
        ReadCase{"empty array empties", R"({"words":[]})", With([](Sample& s) { s.words = {}; })},
        ReadCase{"nested record read field by field", R"({"item":{"label":"uno"}})",
                 With([](Sample& s) { s.item.label = "uno"; })},
        ReadCase{"array elements start fresh", R"({"items":[{"label":"x"},{}]})",
                 With([](Sample& s) {
                     // The first element gets number 0, not the 2 of the element that Filled() had
                     // there: old elements are not merged into new ones.
                     s.items = {{0, "x"}, {}};
                 })},
        ReadCase{"null element is a default element", R"({"words":["a",null],"items":[null]})",
                 With([](Sample& s) {
                     s.words = {"a", ""};
                     s.items = {Item{}};
                 })},
        ReadCase{"int extremes", R"({"count":2147483647,"numbers":[-2147483648,0]})",
                 With([](Sample& s) {
                     s.count = 2147483647;
                     // The minimum is computed because 2147483648 alone does not fit an int
                     // literal.
                     s.numbers = {-2147483647 - 1, 0};
                 })},
        ReadCase{"whole number in float form", R"({"count":3.0,"numbers":[1e2]})",
                 With([](Sample& s) {
                     s.count = 3;
                     s.numbers = {100};
                 })}),
    [](const testing::TestParamInfo<ReadCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "empty array
        // empties" becomes "empty_array_empties". Titles must stay distinct after this
        // replacement.
        std::string name = info.param.title;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative char values other than
            // EOF.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

struct RejectCase {
    const char* document;
    // A substring of the error, usually the path to the bad value, with array indexes counted from
    // zero, as in items[1].number.
    const char* errorMentions;
};

class JsonRecordReject : public testing::TestWithParam<RejectCase> {};

TEST_P(JsonRecordReject, FailsWholeAndLeavesTheRecordAlone) {
    Sample sample = Filled();
    const JsonReadResult result = ReadJson(GetParam().document, sample);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(GetParam().errorMentions), std::string::npos) << result.error;
    // Catches a reader that stores fields as it goes: with count 1, flag false and a bad word,
    // count must still be 7 and flag true.
    EXPECT_EQ(sample, Filled());
}

// The numbers sit where a careless conversion would slip through: 2147483648 and -2147483649 are
// one past each end of int, 4294967296 would truncate to 0 and 18446744073709551615 to -1. Null is
// refused as the whole document although it counts as missing for a field. In the last case C3
// needs a continuation byte, and 28 is not one.
INSTANTIATE_TEST_SUITE_P(
    WrongTypesRangesAndText, JsonRecordReject,
    testing::Values(RejectCase{R"({"count":2147483648})",
                               "count: expected a 32-bit int, found the number"},
                    RejectCase{R"({"count":-2147483649})", "count"},
                    RejectCase{R"({"count":18446744073709551615})", "count"},
                    RejectCase{R"({"count":1e10})", "count"},
                    RejectCase{R"({"count":2.5})", "count"},
                    RejectCase{R"({"count":"5"})", "count: expected a 32-bit int, found a string"},
                    RejectCase{R"({"count":true})", "count"},
                    RejectCase{R"({"flag":1})", "flag: expected a bool"},
                    RejectCase{R"({"name":5})", "name: expected a string"},
                    RejectCase{R"({"name":["a"]})", "name"},
                    RejectCase{R"({"item":[]})", "item: expected an object, found an array"},
                    RejectCase{R"({"numbers":{"0":1}})", "numbers: expected an array"},
                    RejectCase{R"({"numbers":[1,"2"]})", "numbers[1]"},
                    RejectCase{R"({"numbers":[1,4294967296]})", "numbers[1]"},
                    RejectCase{R"({"items":[{},{"number":true}]})", "items[1].number"},
                    // An early good field must not stick when a later one fails.
                    RejectCase{R"({"count":1,"flag":false,"words":[1]})", "words[0]"},
                    RejectCase{"[]", "expected an object, found an array"},
                    RejectCase{"null", "expected an object, found null"},
                    RejectCase{"", "not valid JSON"}, RejectCase{R"({"count":1)", "not valid JSON"},
                    RejectCase{R"({"count":1} trailing)", "not valid JSON"},
                    RejectCase{"{\"name\":\"\xC3\x28\"}", "not valid JSON"}));

TEST(JsonRecordRead, ParsedValueCanBeReadDirectly) {
    Sample sample = Filled();
    // nlohmann turns a braced list of pairs that start with a string into an object, so this is
    // {"count":11}.
    const JsonReadResult result = ReadJsonValue(nlohmann::json{{"count", 11}}, sample);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(sample, With([](Sample& s) { s.count = 11; }));
}

TEST(JsonRecordRead, DeeplyNestedUnknownKeysAreHarmless) {
    // A parser that recursed once per bracket could exhaust the stack at 100000 levels, even
    // though the key itself is ignored.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    Sample sample = Filled();
    EXPECT_TRUE(ReadJson(R"({"other":)" + deep + "}", sample).ok);
    EXPECT_EQ(sample, Filled());
}

}  // namespace
}  // namespace topten
