// The store's tree on its own: how writes reshape what is stored, the order replies come in, and
// databases kept in the earlier one-row-per-path layout opening with their data.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Store.h"
#include "support/TempDirectory.h"

namespace topten::server {
namespace {

class StoreTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return directory_.Path() / "topten.sqlite3"; }

    void Put(Store& store, const std::string& path, const std::string& json) {
        store.Write([&](Transaction& tx) {
            tx.Put(path, Json::parse(json));
            return true;
        });
    }

    std::string Text(Store& store, const std::string& path) {
        std::string text;
        store.Read([&](const Transaction& tx) { text = tx.Text(path); });
        return text;
    }

    test::TempDirectory directory_;
};

struct Reshape {
    const char* name;
    std::vector<std::pair<std::string, std::string>> puts;  // path, JSON, in order
    std::string path;                                       // then read here
    std::string expected;
};

class StoreReshapeTest : public StoreTest, public ::testing::WithParamInterface<Reshape> {};

TEST_P(StoreReshapeTest, WritesLeaveTheTreeAReaderExpects) {
    Store store(File());
    for (const auto& [path, json] : GetParam().puts) {
        Put(store, path, json);
    }
    EXPECT_EQ(Text(store, GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreReshapeTest,
    ::testing::Values(Reshape{"KeysComeInByteOrderAtEachLevel",
                              {{"", R"({"b":1,"a-b":2,"a":{"y":true,"x":"s"}})"}},
                              "",
                              R"({"a":{"x":"s","y":true},"a-b":2,"b":1})"},
                      Reshape{"DenseKeysComeBackAsAnArrayInIndexOrder",
                              {{"list", "[0,1,2,3,4,5,6,7,8,9,10,11]"}},
                              "list",
                              "[0,1,2,3,4,5,6,7,8,9,10,11]"},
                      Reshape{"AScalarOnTheWayDownGivesWay",
                              {{"a", "5"}, {"a/b/c", R"("deep")"}},
                              "",
                              R"({"a":{"b":{"c":"deep"}}})"},
                      Reshape{"AScalarRootGivesWayAndComesBack",
                              {{"", "7"}, {"x/y", "1"}, {"", R"("root")"}},
                              "",
                              R"("root")"},
                      Reshape{"AnObjectBecomesAScalar",
                              {{"a", R"({"b":{"c":1},"d":2})"}, {"a/b", "3"}},
                              "a",
                              R"({"b":3,"d":2})"},
                      Reshape{"RemovingTheLastLeafRemovesTheEmptyObjectsAbove",
                              {{"a/b/c", "1"}, {"a/z", "2"}, {"a/b/c", "null"}},
                              "",
                              R"({"a":{"z":2}})"},
                      Reshape{"AnEmptyObjectWrittenRemovesTheEmptyObjectsAbove",
                              {{"a/b/c", "1"}, {"a/z", "2"}, {"a/b", "{}"}},
                              "",
                              R"({"a":{"z":2}})"},
                      Reshape{"ARewrittenNodeKeepsWhatStaysAndLosesWhatGoes",
                              {{"a", R"({"x":{"y":{"z":1}},"k":{"m":1}})"},
                               {"a/x", R"({"y":{"w":2},"q":{"r":3}})"},
                               {"a/x", R"({"y":{"w":4},"q":{"r":[5,6]}})"}},
                              "a",
                              R"({"k":{"m":1},"x":{"q":{"r":[5,6]},"y":{"w":4}}})"},
                      Reshape{"ANodeBelowALeafIsNothing", {{"a", "1"}}, "a/b", "null"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, ANodeGrownAfterOthersWereWrittenReadsWhole) {
    Store store(File());
    Put(store, "a", R"({"x":{"p":1}})");
    Json wide = Json::object();
    for (int i = 0; i < 200; ++i) {
        wide["k" + std::to_string(i)] = {{"v", i}};
    }
    Put(store, "b", wide.dump());
    Put(store, "a/y/z", "2");  // objects filed after all of b's
    Put(store, "a/w", "3");
    EXPECT_EQ(Text(store, "a"), R"({"w":3,"x":{"p":1},"y":{"z":2}})");
    EXPECT_EQ(Json::parse(Text(store, "b")), wide);
}

TEST_F(StoreTest, ObjectsWrittenAfterReopeningNeverShareAnIdWithEarlierOnes) {
    for (const auto* key : {"a", "b", "c"}) {
        Store store(File());
        Put(store, key, R"({"x":{"y":{"z":1}}})");
    }
    Store store(File());
    EXPECT_EQ(Text(store, ""),
              R"({"a":{"x":{"y":{"z":1}}},"b":{"x":{"y":{"z":1}}},"c":{"x":{"y":{"z":1}}}})");
}

TEST_F(StoreTest, RemovingEverythingBelowLeavesNoTraceOfTheObjects) {
    Store store(File());
    Put(store, "UserData/Android_1", R"({"coins":3,"languages":[{"game":1}]})");
    Put(store, "UserData/Android_1", "null");
    store.Read([](const Transaction& tx) {
        EXPECT_FALSE(tx.HasData("UserData"));
        EXPECT_TRUE(tx.IsEmpty());
    });
}

TEST_F(StoreTest, ALeafWrittenTwiceKeepsTheLaterValueWhateverWasThere) {
    Store store(File());
    store.Write([](Transaction& tx) {
        tx.BeginNode("n");
        tx.AddLeaf("n/a/x", "1");
        tx.AddLeaf("n/a/y", "2");
        tx.AddLeaf("n/b", "3");
        tx.AddLeaf("n/a", "4");  // over an object of this very write
        tx.AddLeaf("n/b", "5");
        return true;
    });
    EXPECT_EQ(Text(store, "n"), R"({"a":4,"b":5})");
}

TEST_F(StoreTest, ARolledBackWriteLeavesTheTreeAsItWas) {
    Store store(File());
    Put(store, "a", R"({"b":1})");
    store.Write([](Transaction& tx) {
        tx.Put("a/c/d", Json::parse("2"));
        tx.Remove("a/b");
        return false;
    });
    Put(store, "a/e", "3");
    EXPECT_EQ(Text(store, ""), R"({"a":{"b":1,"e":3}})");
}

// A database as the server wrote it before the tree table: one row per leaf under its path.
void WritePathRows(const std::filesystem::path& file,
                   const std::vector<std::pair<std::string, std::string>>& rows) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string sql =
        "CREATE TABLE nodes(path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
        "CREATE TABLE owners(path TEXT PRIMARY KEY, uid TEXT NOT NULL) WITHOUT ROWID;"
        "INSERT INTO owners VALUES('UserData/Android_1', 'uid-1');";
    for (const auto& [path, value] : rows) {
        sql += "INSERT INTO nodes VALUES('" + path + "', '" + value + "');";
    }
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(StoreTest, WritesWaitingMeanwhileCommitTogetherAndOneRefusalUndoesNoOther) {
    Store store(File());
    constexpr int kWaiting = 12;
    std::vector<std::thread> writers;
    std::atomic<bool> firstIn{false};
    std::vector<int> outcomes(kWaiting, -1);  // 1 committed, 0 refused, 2 failed
    writers.emplace_back([&] {
        store.Write([&](Transaction& tx) {
            firstIn = true;
            // The others queue up behind this write's group.
            while (store.WaitingWrites() < kWaiting) {
                std::this_thread::yield();
            }
            tx.Put("first", 1);
            return true;
        });
    });
    while (!firstIn) {
        std::this_thread::yield();
    }
    for (int i = 0; i < kWaiting; ++i) {
        writers.emplace_back([&, i] {
            try {
                outcomes[i] = store.Write([&](Transaction& tx) {
                    tx.Put("w/" + std::to_string(i), i);
                    if (i % 4 == 3) {
                        throw StoreError("this write fails");
                    }
                    return i % 2 == 0;
                });
            } catch (const StoreError&) {
                outcomes[i] = 2;
            }
        });
    }
    for (auto& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(store.Groups(), 2u);
    Json expected = Json::object();
    for (int i = 0; i < kWaiting; ++i) {
        EXPECT_EQ(outcomes[i], i % 4 == 3 ? 2 : i % 2 == 0 ? 1 : 0) << i;
        if (outcomes[i] == 1) {
            expected[std::to_string(i)] = i;
        }
    }
    EXPECT_EQ(Text(store, "first"), "1");
    EXPECT_EQ(Json::parse(Text(store, "w")), expected);
}

TEST_F(StoreTest, AnEarlierDatabaseOpensWithItsDataAndOwners) {
    WritePathRows(File(),
                  {{"GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Name", R"("A")"},
                   {"GameQuestionsData/EnglishLanguageData/GamePacks/1/Packs/0/Name", R"("B")"},
                   {"GameQuestionsData/EnglishLanguageData/languageName", R"("English")"},
                   {"UserData/Android_1/coins", "12"},
                   {"UserData/Android_1/languages/0/game", "2"}});
    {
        Store store(File());
        EXPECT_EQ(Text(store, "GameQuestionsData/EnglishLanguageData"),
                  R"({"GamePacks":[{"Packs":[{"Name":"A"}]},{"Packs":[{"Name":"B"}]}],)"
                  R"("languageName":"English"})");
        // The owner the side table named is now in the record.
        EXPECT_EQ(Text(store, "UserData/Android_1"),
                  R"({"coins":12,"languages":[{"game":2}],"ownerUid":"uid-1"})");
        Put(store, "UserData/Android_1/coins", "13");
        Put(store, "UserData/Android_1/ownerUid", "null");
    }
    // Opened again, nothing is moved twice (the owner an admin removed stays removed) and the new
    // write is there.
    Store store(File());
    EXPECT_EQ(Text(store, "UserData/Android_1"), R"({"coins":13,"languages":[{"game":2}]})");
    EXPECT_EQ(Text(store, "GameQuestionsData/EnglishLanguageData/languageName"), R"("English")");
}

}  // namespace
}  // namespace topten::server
