// Shared pieces of the end-to-end tests.
#include "EndToEnd.h"

#include "data/QuestionsData.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"

namespace topten::test {

// Stores a question cache of one game, one pack and one level, giving a start on that directory
// some content.
void WriteCachedQuestions(const std::filesystem::path& directory, const std::string& question) {
    QuestionsData cached;
    cached.GamePacks.resize(1);
    cached.GamePacks[0].Packs.resize(1);
    cached.GamePacks[0].Packs[0].Levels.push_back({{"One", "Two"}, question, "Q"});
    // A failed assertion leaves only this helper; the calling test continues.
    ASSERT_TRUE(WriteFileAtomically(directory / "CurrentQuestionData.txt", WriteJson(cached)));
}

}  // namespace topten::test
