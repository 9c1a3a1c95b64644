// RecordChecks: the playable-document check and the player record's range repair.
#include "data/RecordChecks.h"

#include <cstddef>

#include "data/Languages.h"

namespace topten {

namespace {

// Two independent checks on loaded data. One walks a question document and reports the first level
// that cannot be played, changing nothing; the other repairs a player record in place and returns
// a line per repair. For HasLetter anything but a space counts as a letter, so an empty answer and
// one of spaces alone both fail.
bool HasLetter(const std::string& answer) {
    return answer.find_first_not_of(' ') != std::string::npos;
}

bool InRange(int value, int count) {
    return value >= 0 && value < count;
}

}  // namespace

std::optional<std::string> QuestionsDataProblem(const QuestionsData& data) {
    // Only levels that exist are judged, so a document without games, or a pack without levels,
    // passes.
    for (std::size_t g = 0; g < data.GamePacks.size(); ++g) {
        const auto& packs = data.GamePacks[g].Packs;
        for (std::size_t p = 0; p < packs.size(); ++p) {
            const auto& levels = packs[p].Levels;
            for (std::size_t l = 0; l < levels.size(); ++l) {
                const std::string where = "GamePacks[" + std::to_string(g) + "].Packs[" +
                                          std::to_string(p) + "].Levels[" + std::to_string(l) +
                                          "]: ";
                const Level& level = levels[l];
                if (level.Answers.empty()) {
                    return where + "no answers";
                }
                for (std::size_t a = 0; a < level.Answers.size(); ++a) {
                    if (!HasLetter(level.Answers[a])) {
                        return where + "answer " + std::to_string(a) + " has no letter";
                    }
                }
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> ResetImpossibleNumbers(User& user, int fallbackLanguageIndex) {
    std::vector<std::string> changes;
    if (!IsLanguageIndex(user.currentLanguageIndex)) {
        const int replacement = IsLanguageIndex(fallbackLanguageIndex) ? fallbackLanguageIndex : 0;
        changes.push_back("currentLanguageIndex " + std::to_string(user.currentLanguageIndex) +
                          " is no language; it is now " + std::to_string(replacement));
        user.currentLanguageIndex = replacement;
    }
    auto& entries = user.userLanguageUnlockDatas;
    // The shorter list sets the bound: kLanguages[i] stays valid, entries beyond the language
    // table are left alone, and missing entries are not added.
    for (std::size_t i = 0; i < entries.size() && i < kLanguages.size(); ++i) {
        UserLanguageUnlockData& entry = entries[i];
        if (InRange(entry.currentGamePackIndex, kGames) &&
            InRange(entry.currentPackIndex, kPacksPerGame) &&
            InRange(entry.currentLevelIndex, kLevelsPerPack)) {
            continue;
        }
        // The text quotes the old numbers, so it is built before the entry is overwritten. Pack
        // 20, for example, ends up here because packs run from 0 to 19.
        changes.push_back(std::string(kLanguages[i].name) + " frontier (game " +
                          std::to_string(entry.currentGamePackIndex) + ", pack " +
                          std::to_string(entry.currentPackIndex) + ", level " +
                          std::to_string(entry.currentLevelIndex) +
                          ") is outside the game; that language starts again");
        // The whole entry is replaced, not just the bad index, because its revealed letters are
        // positions on the old frontier level.
        entry = UserLanguageUnlockData{};
        entry.languageName = std::string(kLanguages[i].name);
    }
    return changes;
}

}  // namespace topten
