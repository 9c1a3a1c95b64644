// Preferences: typed reads with defaults, every change durable in the store file, and an
// unreadable file set aside instead of crashing or being trusted.
#include "TestSupport.h"
#include "platform/Files.h"
#include "support/TempDirectory.h"

namespace topten {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and an
// empty log.
class PreferencesTest : public ::testing::Test {
  protected:
    fs::path File() const { return folder.Path() / "prefs.json"; }
    // Directory iteration has no fixed order, so callers should rely on how many files come back
    // and not on their positions.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("prefs.json.unreadable-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
    test::TempDirectory folder;
    Log log{false};
};

TEST_F(PreferencesTest, TypedReadsFallBackToTheDefault) {
    Preferences prefs({}, log);  // in memory
    prefs.SetInt("Coins", 12);
    prefs.SetString("NextWatchTime", "2024-01-01T00:00:00");
    EXPECT_EQ(prefs.GetInt("Coins", 5), 12);
    EXPECT_EQ(prefs.GetInt("missing", 5), 5);
    // A value of the wrong type counts as absent: the stored 12 is not turned into "12", the
    // caller's default comes back.
    EXPECT_EQ(prefs.GetString("Coins", "dflt"), "dflt");  // an int read as a string
    EXPECT_EQ(prefs.GetInt("NextWatchTime", 7), 7);       // and the other way round
    EXPECT_TRUE(prefs.HasKey("Coins"));
    prefs.DeleteKey("Coins");
    EXPECT_FALSE(prefs.HasKey("Coins"));
    EXPECT_EQ(prefs.Snapshot(), nlohmann::json({{"NextWatchTime", "2024-01-01T00:00:00"}}));
}

TEST_F(PreferencesTest, EveryChangeIsOnDiskWhenTheCallReturns) {
    Preferences prefs(File(), log);
    prefs.SetInt("Coins", 40);
    // The file is read while prefs is still alive, so a store that saved only in its destructor
    // would fail here.
    EXPECT_EQ(nlohmann::json::parse(*ReadWholeFile(File())), nlohmann::json({{"Coins", 40}}));
    prefs.SetString("name", "ä \"quoted\"");
    prefs.SetInt("Coins", -3);
    // Deleting a key that was never set must neither disturb the other entries nor log anything,
    // which the empty log at the end confirms.
    prefs.DeleteKey("missing");
    {
        Preferences reopened(File(), log);  // as after a crash right now
        EXPECT_EQ(reopened.GetInt("Coins"), -3);
        EXPECT_EQ(reopened.GetString("name"), "ä \"quoted\"");
    }
    prefs.DeleteKey("name");
    EXPECT_FALSE(Preferences(File(), log).HasKey("name"));
    EXPECT_TRUE(log.All().empty());
}

TEST_F(PreferencesTest, AStringThatIsNotUtf8IsSavedWithReplacementCharacters) {
    Preferences prefs(File(), log);
    // Neither \xE9 followed by a space nor \xFF is valid UTF-8, and nlohmann's default dump throws
    // on such bytes. Each one has to come back as a single U+FFFD.
    prefs.SetString("name", "caf\xE9 \xFF");
    // A later change to another key must still save while the ill-formed name is in the store.
    prefs.SetInt("Coins", 3);
    Preferences reopened(File(), log);
    EXPECT_EQ(reopened.GetString("name"), "caf\uFFFD \uFFFD");
    EXPECT_EQ(reopened.GetInt("Coins"), 3);
}

TEST_F(PreferencesTest, AnUnreadableFileIsLoggedSetAsideAndTheStoreStartsEmpty) {
    // In turn: broken JSON, a top level that is not an object, a fraction, a nested array, a
    // number beyond a 32-bit int, and a null beside a valid entry. The last shows that one bad
    // value condemns the whole file.
    for (const char* content : {"{not json", "[1, 2]", R"({"Coins": 1.5})", R"({"Coins": [1]})",
                                R"({"Coins": 99999999999})", R"({"a": 1, "b": null})"}) {
        ASSERT_TRUE(WriteFileAtomically(File(), content));
        // A new log per round keeps the count at exactly one error for this content.
        Log fresh(false);
        Preferences prefs(File(), fresh);
        EXPECT_FALSE(prefs.HasKey("Coins")) << content;
        ASSERT_EQ(fresh.All().size(), 1u) << content;
        EXPECT_EQ(fresh.All()[0].level, LogLevel::Error);
        EXPECT_FALSE(fs::exists(File())) << content;

        prefs.SetInt("Coins", 7);  // a fresh store replaces it
        EXPECT_EQ(Preferences(File(), fresh).GetInt("Coins"), 7);
    }
    const auto setAside = SetAside();
    // All six rounds use the same folder, so each set-aside file needs a name of its own; a reused
    // name would overwrite an earlier one and lower the count.
    ASSERT_EQ(setAside.size(), 6u);  // every bad file kept for inspection
}

TEST_F(PreferencesTest, AMissingFileIsAnEmptyStoreWithoutError) {
    Preferences prefs(File(), log);
    EXPECT_EQ(prefs.Snapshot(), nlohmann::json::object());
    EXPECT_TRUE(log.All().empty());
}

TEST(EnginePreferences, LiveInTheDataDirectory) {
    test::TempDirectory folder;
    auto options = testing::QuietOptions();
    options.dataDirectory = folder.Path() / "new";  // created on demand
    {
        // The engine's own store must resolve to the same path as DataFile, and the file must
        // outlive the engine, hence the inner scope.
        Engine engine(std::move(options));
        engine.prefs().SetInt("isSoundOn", 1);
        EXPECT_EQ(engine.device().DataFile("prefs.json"), folder.Path() / "new" / "prefs.json");
    }
    EXPECT_TRUE(fs::exists(folder.Path() / "new" / "prefs.json"));
}

}  // namespace
}  // namespace topten
