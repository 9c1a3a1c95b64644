// The store on its own, without HTTP or the reply cache: reading a full-size language document
// straight from its rows (what every cache miss costs), a level's Ratings, and a player's record
// write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FullSizeContent.h"
#include "Seed.h"
#include "Store.h"

namespace {

using topten::server::Json;
using topten::server::Store;
using topten::server::Transaction;

// Times single Store transactions against one database that all the benchmarks share. The first
// call to SeededStore() writes the content files, opens the store and seeds it; later calls return
// the same store. Each benchmark makes that call before its loop, so seeding is not measured. The
// reads then address nodes by slash-joined paths below this document or its sister languages.
const std::string kDocument = "GameQuestionsData/EnglishLanguageData";
// Players of several languages read their own documents, each as big as the biggest.
const std::vector<std::string> kLanguages = {"English", "German", "French", "Spanish"};

// One seeded database per process, in a fresh temporary folder.
Store& SeededStore() {
    static const auto dir = [] {
        auto path = std::filesystem::temp_directory_path() / "topten-bench-store";
        // Clears what an earlier run left, including its database, which lies in this folder too.
        // This must happen before the store below opens its file, and the statics are initialised
        // in the order they are written.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "content" / "questions");
        const auto document = topten::bench::FullSizeLanguage().dump();
        for (const auto& language : kLanguages) {
            std::ofstream(path / "content" / "questions" / (language + ".json")) << document;
        }
        std::ofstream(path / "content" / "languages.json") << topten::bench::LanguageList().dump();
        return path;
    }();
    static Store store(dir / "topten.sqlite3");
    // The outcome is kept, so after a failed seeding later calls throw again and do not retry.
    static const bool seeded = topten::server::SeedDatabase(store, dir / "content").ok;
    if (!seeded) {
        throw std::runtime_error("seeding failed");
    }
    return store;
}

void BM_StoreFullDocumentText(benchmark::State& state) {
    auto& store = SeededStore();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Plain assignment is enough because each round reads the same document; the size is
        // multiplied by the rounds afterwards.
        store.Read([&](const Transaction& tx) { bytes = tx.Text(kDocument).size(); });
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_StoreFullDocumentText)->Unit(benchmark::kMillisecond);

void BM_StoreDocumentsInTurn(benchmark::State& state) {
    auto& store = SeededStore();
    std::size_t bytes = 0;
    std::size_t turn = 0;
    for (auto _ : state) {
        // Rounds 0 to 3 read English, German, French and Spanish, and round 4 is English again, so
        // no document is read twice running. The sizes are summed here, not multiplied.
        const auto path =
            "GameQuestionsData/" + kLanguages[turn++ % kLanguages.size()] + "LanguageData";
        store.Read([&](const Transaction& tx) { bytes += tx.Text(path).size(); });
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_StoreDocumentsInTurn)->Unit(benchmark::kMillisecond);

void BM_StoreRatingsText(benchmark::State& state) {
    auto& store = SeededStore();
    // The indices 3, 7 and 4 lie within the 6 games, 20 packs and 10 levels generated.
    const std::string path = kDocument + "/GamePacks/3/Packs/7/Levels/4/Ratings";
    for (auto _ : state) {
        store.Read([&](const Transaction& tx) { benchmark::DoNotOptimize(tx.Text(path)); });
    }
}
BENCHMARK(BM_StoreRatingsText)->Unit(benchmark::kMicrosecond);

void BM_StorePlayerRecordPut(benchmark::State& state) {
    auto& store = SeededStore();
    // Parsed once up front, so the loop times the write transaction and not the JSON parser.
    const auto record = Json::parse(
        R"({"coins":120,"currentLanguageIndex":0,"languages":[{"game":1,"pack":3,"level":4}]})");
    for (auto _ : state) {
        store.Write([&](Transaction& tx) {
            tx.Put("UserData/Android_bench", record);
            return true;
        });
    }
}
BENCHMARK(BM_StorePlayerRecordPut)->Unit(benchmark::kMicrosecond);

}  // namespace
