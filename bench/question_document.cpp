// Reading and writing a full-size question document (6 games x 20 packs x 10 levels x 10 answers,
// every level with the database's "Ratings" child), as a download and a cache write do. The
// anchors beside them: RapidJSON alone parsing the same text and writing the same bytes from
// its own tree (the floor the mapping adds to), and nlohmann doing both (what it replaced).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <nlohmann/json.hpp>

#include "data/QuestionsData.h"
#include "platform/JsonRecord.h"

namespace {

// Builds one repeatable document with nlohmann and times its way into a QuestionsData and back to
// text. Document() feeds the three read benchmarks. CacheDocument(), made from it by one read and
// one write, is what the two write anchors parse and what the text of BM_WriteQuestionDocument is
// compared with. Both are built on first use, outside the timed loops.
std::string Word(int seed, int length) {
    static const char* const kLetters[] = {"A", "B", "C", "D", "E",      "F",      "G",      "H",
                                           "I", "K", "L", "M", "N",      "O",      "P",      "R",
                                           "S", "T", "U", "V", "\u00C6", "\u00D8", "\u00C5", " "};
    std::string word;
    for (int i = 0; i < length; ++i) {
        // The step of 7 shares no factor with the 24 entries, so a word runs through all of them
        // before one repeats. Word(1, 5) picks entries 7, 14, 21, 4 and 11, which gives "HPØEM".
        // The length counts entries, not bytes: the three Danish letters take two bytes each in
        // UTF-8.
        word += kLetters[static_cast<std::uint32_t>(seed * 31 + i * 7) % std::size(kLetters)];
    }
    return word;
}

std::string FullSizeDocument() {
    // ordered_json keeps members in the order they are added, where plain json would sort them by
    // key.
    nlohmann::ordered_json games = nlohmann::ordered_json::array();
    int seed = 0;
    for (int g = 0; g < 6; ++g) {
        nlohmann::ordered_json packs = nlohmann::ordered_json::array();
        for (int p = 0; p < 20; ++p) {
            nlohmann::ordered_json levels = nlohmann::ordered_json::array();
            for (int l = 0; l < 10; ++l) {
                nlohmann::ordered_json answers = nlohmann::ordered_json::array();
                for (int a = 0; a < 10; ++a) {
                    ++seed;
                    answers.push_back(Word(seed, 4 + seed % 12));
                }
                // Braced lists are evaluated left to right, so both increments happen before
                // Ratings reads seed. The first level takes seeds 1 to 10 for its answers, 11 and
                // 12 for its questions, and 12 again for both ratings.
                levels.push_back(
                    {{"Answers", answers},
                     {"Question", "The 10 most popular " + Word(++seed, 24)},
                     {"ShortQuestion", Word(++seed, 14)},
                     {"Ratings", {{"positiveRating", seed % 97}, {"negativeRating", seed % 13}}}});
            }
            packs.push_back({{"Levels", levels}});
        }
        games.push_back({{"Packs", packs}});
    }
    nlohmann::ordered_json statics = nlohmann::ordered_json::object();
    for (const char* key : {"Coins", "Game", "GameName", "Language", "Music", "Next", "Play",
                            "Settings", "Sound", "Store"}) {
        statics[key] = key;
    }
    return nlohmann::ordered_json{
        {"GamePacks", games}, {"languageName", "Danish"}, {"staticDataValues", statics}}
        .dump();
}

const std::string& Document() {
    // Initialised on the first call and kept until the process exits, so the references held by
    // the benchmarks stay valid.
    static const std::string document = FullSizeDocument();
    return document;
}

// The document as the game writes it to its cache: without the ratings.
const std::string& CacheDocument() {
    static const std::string document = [] {
        topten::QuestionsData data;
        topten::ReadJson(Document(), data);
        return topten::WriteJson(data);
    }();
    return document;
}

// Call it after the loop, when iterations() gives the number of rounds run.
void CountBytes(benchmark::State& state, std::size_t size) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    state.counters["document_bytes"] = static_cast<double>(size);
}

void BM_ReadQuestionDocument(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        topten::QuestionsData data;
        const topten::JsonReadResult result = topten::ReadJson(text, data);
        // SkipWithError does not leave the loop by itself, so the break is needed. A failed read
        // then shows as an error, not as a quick time.
        if (!result.ok) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(data);
    }
    CountBytes(state, text.size());
}
BENCHMARK(BM_ReadQuestionDocument)->Unit(benchmark::kMillisecond);

void BM_AnchorRapidJsonParse(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        // A new Document each round makes its allocation and release part of the time, as with the
        // QuestionsData above.
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(document.HasParseError());
    }
    CountBytes(state, text.size());
}
BENCHMARK(BM_AnchorRapidJsonParse)->Unit(benchmark::kMillisecond);

void BM_AnchorNlohmannParse(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    CountBytes(state, text.size());
}
BENCHMARK(BM_AnchorNlohmannParse)->Unit(benchmark::kMillisecond);

void BM_WriteQuestionDocument(benchmark::State& state) {
    topten::QuestionsData data;
    if (!topten::ReadJson(Document(), data).ok) {
        state.SkipWithError("the generated document did not read");
        return;
    }
    std::int64_t written = 0;
    for (auto _ : state) {
        const std::string text = topten::WriteJson(data);
        written += static_cast<std::int64_t>(text.size());
        benchmark::DoNotOptimize(text.data());
    }
    // Compared once after the loop, so neither this extra write nor the building of
    // CacheDocument() is measured.
    if (topten::WriteJson(data) != CacheDocument()) {
        state.SkipWithError("the written bytes changed");
    }
    state.SetBytesProcessed(written);
    state.counters["document_bytes"] = static_cast<double>(CacheDocument().size());
}
BENCHMARK(BM_WriteQuestionDocument)->Unit(benchmark::kMillisecond);

void BM_AnchorRapidJsonWrite(benchmark::State& state) {
    rapidjson::Document document;
    document.Parse(CacheDocument().data(), CacheDocument().size());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        // The copy gives the anchor a std::string as its result, as WriteJson has.
        benchmark::DoNotOptimize(std::string(buffer.GetString(), buffer.GetSize()));
    }
    CountBytes(state, CacheDocument().size());
}
BENCHMARK(BM_AnchorRapidJsonWrite)->Unit(benchmark::kMillisecond);

void BM_AnchorNlohmannWrite(benchmark::State& state) {
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(CacheDocument());
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.dump());
    }
    CountBytes(state, CacheDocument().size());
}
BENCHMARK(BM_AnchorNlohmannWrite)->Unit(benchmark::kMillisecond);

}  // namespace
