// The store on a disk that fails under it (FaultyVfs): a write whose disk write or sync fails -
// once or for good, broken or full - is not acknowledged, the store stays readable and whole
// (integrity_check), and writing works again once the disk does.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "Store.h"
#include "faults/FaultyVfs.h"
#include "support/TempDirectory.h"

namespace topten::server {
namespace {

using test::DiskFailure;
using test::DiskFault;
using test::DiskOperation;
using test::FaultyVfs;

// True when the store acknowledged the write.
bool Put(Store& store, const std::string& path, const std::string& json) {
    try {
        return store.Write([&](Transaction& tx) {
            tx.Put(path, Json::parse(json));
            return true;
        });
    } catch (const StoreError&) {
        return false;
    }
}

std::string Text(Store& store, const std::string& path) {
    std::string text;
    store.Read([&](const Transaction& tx) { text = tx.Text(path); });
    return text;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

TEST(StoreDiskFault, AFailedWriteIsNotAcknowledgedAndTheStoreStaysWholeAndResumes) {
    FaultyVfs::Install();
    const struct {
        const char* what;
        DiskFault fault;
    } cases[] = {
        {"a write broken once", {DiskOperation::Write, 1, DiskFailure::Broken, false}},
        {"a write broken for good", {DiskOperation::Write, 1, DiskFailure::Broken, true}},
        {"the disk full", {DiskOperation::Write, 1, DiskFailure::Full, true}},
        {"the second write broken", {DiskOperation::Write, 2, DiskFailure::Broken, false}},
        {"a sync broken once", {DiskOperation::Sync, 1, DiskFailure::Broken, false}},
        {"a sync broken for good", {DiskOperation::Sync, 1, DiskFailure::Broken, true}},
    };
    for (const auto& [what, fault] : cases) {
        SCOPED_TRACE(what);
        topten::test::TempDirectory directory;
        const auto file = directory.Path() / "topten.sqlite3";
        {
            Store store(file);
            ASSERT_TRUE(Put(store, "players/a", R"({"coins": 1})"));
            FaultyVfs::Arm(fault);
            const bool acknowledged = Put(store, "players/a", R"({"coins": 2})");
            ASSERT_GT(FaultyVfs::Failures(), 0) << "the fault never struck";
            const std::string after = Text(store, "players/a");
            if (acknowledged) {
                EXPECT_EQ(after, R"({"coins":2})") << "acknowledged but not stored";
            } else {
                EXPECT_TRUE(after == R"({"coins":1})" || after == R"({"coins":2})") << after;
            }
            EXPECT_FALSE(acknowledged && fault.nth == 1) << "a write the disk refused";
            if (fault.lasting) {
                EXPECT_FALSE(Put(store, "players/b", R"({"coins": 3})"));
            }
            FaultyVfs::Disarm();
            EXPECT_TRUE(Put(store, "players/c", R"({"coins": 4})")) << "the store resumes";
            EXPECT_EQ(Text(store, "players/c"), R"({"coins":4})");
        }
        EXPECT_EQ(IntegrityCheck(file), "ok");
        Store reopened(file);
        EXPECT_EQ(Text(reopened, "players/c"), R"({"coins":4})");
    }
}

}  // namespace
}  // namespace topten::server
