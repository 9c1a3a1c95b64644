// LevelSelectionScreen: headings, row texts and signs, playing a level and the passed-level
// pop-up.
#include "screens/LevelSelectionScreen.h"

#include <string>

#include "data/GameDataManager.h"
#include "data/PlayerRecord.h"
#include "gameplay/LanguageLocale.h"
#include "localisation/LanguageManager.h"
#include "platform/Text.h"
#include "platform/View.h"
#include "screens/LevelUi.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

constexpr const char* kLevelComingSoon = "Level Comming Soon...";
constexpr const char* kDataNotAvailable = "Data Not Available. Comming Soon!";

// The shown pack, or null when the data lacks it.
const Pack* ShownPack() {
    // Both indexes are checked as signed numbers before the casts, because a negative one would
    // turn into a huge unsigned position. With two game packs, GameIndex 2 gives null, and so does
    // -1. The pointer leads into the loaded question data and is fetched afresh by each caller,
    // not kept.
    const auto& data = GameDataManager::questionsData;
    const int game = GameDataManager::GameIndex, pack = GameDataManager::levelPackIndex;
    if (!data || game < 0 || game >= static_cast<int>(data->GamePacks.size())) {
        return nullptr;
    }
    const GamePack& packs = data->GamePacks[static_cast<std::size_t>(game)];
    if (pack < 0 || pack >= static_cast<int>(packs.Packs.size())) {
        return nullptr;
    }
    return &packs.Packs[static_cast<std::size_t>(pack)];
}

int LevelCount() {
    const Pack* pack = ShownPack();
    // A missing pack counts as zero levels, so PlaySelectedLevel then turns down every index.
    return pack ? static_cast<int>(pack->Levels.size()) : 0;
}

// English shows question texts in capitals.
std::string AsShown(const std::string& text) {
    // Without a player record the language is unknown and the text stays as written.
    const bool english = GameDataManager::user && GameDataManager::user->currentLanguageIndex == 0;
    return english ? ToUpper(text, LanguageLocale(0)) : text;
}

}  // namespace

LevelSelectionScreen::~LevelSelectionScreen() {
    if (instance == this) {
        instance = nullptr;
    }
}

void LevelSelectionScreen::Start() {
    ClaimInstance(instance, this);
}

void LevelSelectionScreen::SetUp() {
    // Rows are reused for every pack, and the loop further down only ever locks them. Without this
    // reset, a row locked in one pack would stay locked in the next. It also leaves all rows
    // pressable when there is no player record.
    for (View* row : levelRows) {
        if (row->button) {
            row->button->interactable = true;
        }
    }
    // Indexes count from 0 and headings from 1: GameIndex 0 and pack index 2 read as game 1, pack
    // 3.
    gameNumber = GameDataManager::GameIndex + 1;
    packNumber = GameDataManager::levelPackIndex + 1;
    const LanguageManager* strings = LanguageManager::instance;
    SetLabelText(gameNumberText,
                 (strings ? strings->gameText : "") + " " + std::to_string(gameNumber));
    SetLabelText(packNumberText,
                 (strings ? strings->packText : "") + " " + std::to_string(packNumber));
    // Filled in before the player check, so the questions appear even when no signs can be worked
    // out.
    QuestoinListSetUp();
    if (!GameDataManager::user) {
        return;
    }
    // The frontier is the player's furthest point for the current progress entry. Capital letters
    // hold the frontier and small ones the shown selection.
    const UserLanguageUnlockData& frontier = CurrentProgressEntry(*GameDataManager::user);
    const int G = frontier.currentGamePackIndex, P = frontier.currentPackIndex,
              L = frontier.currentLevelIndex;
    const int g = GameDataManager::GameIndex, p = GameDataManager::levelPackIndex;
    for (std::size_t i = 0; i < levelRows.size(); ++i) {
        View& row = *levelRows[i];
        LevelUi* signs = row.GetBehaviour<LevelUi>();
        if (!signs) {
            continue;
        }
        // The passed sign stands for all four: once it is found, the row is not searched again.
        if (!signs->passedSignObj) {
            signs->passedSignObj = row.Find("passedImage");
            signs->playBtnObj = row.Find("playBtnImage");
            signs->currentLevelObj = row.Find("currentLevel");
            signs->lockedSignObj = row.Find("lockedImage");
        }
        // All signs go off first, since the row may still carry those of the pack shown before.
        for (View* sign : {signs->passedSignObj, signs->playBtnObj, signs->currentLevelObj,
                           signs->lockedSignObj}) {
            SetShown(sign, false);
        }
        const int level = static_cast<int>(i);
        // Game, pack and level are compared in that order. With the frontier at G=1, P=2, L=3, the
        // pack g=1, p=2 has rows 0 to 2 passed, row 3 current and row 4 onwards locked. In g=1,
        // p=1 every row is passed, and in g=2 every row is locked, whatever its level.
        if (level == L && g == G && p == P) {
            SetShown(signs->currentLevelObj, true);
            SetShown(signs->playBtnObj, true);
        } else if (g < G || (g == G && p < P) || (g == G && p == P && level < L)) {
            SetShown(signs->passedSignObj, true);
            SetShown(signs->playBtnObj, true);
        } else if (!AllLevelsUnlocked()) {
            if (row.button) {
                row.button->interactable = false;
            }
            SetShown(signs->lockedSignObj, true);
        }
    }
}

void LevelSelectionScreen::QuestoinListSetUp() {
    const Pack* pack = ShownPack();
    for (std::size_t i = 0; i < levelRows.size(); ++i) {
        // A pack with 8 levels fills rows 0 to 7; row 8 gets the placeholder, as does every row
        // when there is no pack.
        const bool present = pack && i < pack->Levels.size();
        SetLabelText(levelRows[i]->Find("questionText"),
                     AsShown(present ? pack->Levels[i].ShortQuestion : kLevelComingSoon));
    }
}

void LevelSelectionScreen::PlaySelectedLevel(int levelIndex) {
    // Checked before levelNo is written, so a refused press leaves the selection as it was.
    if (levelIndex < 0 || levelIndex >= LevelCount()) {
        if (MessagePopUp::instance) {
            MessagePopUp::instance->ShowMessage(kDataNotAvailable);
        }
        return;
    }
    // Stored before the choice below, because OpenOldLevel takes the level from here and not from
    // an argument.
    GameDataManager::levelNo = levelIndex;
    // When everything is unlocked, or there is no player record, any existing level is played,
    // passed ones included.
    if (!AllLevelsUnlocked() && GameDataManager::user) {
        const UserLanguageUnlockData& frontier = CurrentProgressEntry(*GameDataManager::user);
        if (frontier.currentGamePackIndex != GameDataManager::GameIndex ||
            frontier.currentPackIndex != GameDataManager::levelPackIndex ||
            frontier.currentLevelIndex != levelIndex) {
            OpenOldLevel();
            return;
        }
    }
    if (ScreenManager::instance) {
        ScreenManager::instance->ShowGamePlayScreen();
    }
}

void LevelSelectionScreen::OpenOldLevel() {
    SetShown(LevelReopenPopUp, true);
    const Pack* pack = ShownPack();
    const int levelNo = GameDataManager::levelNo;
    if (!pack || levelNo < 0 || levelNo >= static_cast<int>(pack->Levels.size())) {
        return;
    }
    const Level& level = pack->Levels[static_cast<std::size_t>(levelNo)];
    SetLabelText(questionText, AsShown(level.Question));
    // Labels are emptied first so that a shorter list leaves nothing behind: after 10 answers, a
    // level with 8 would otherwise still show the old ninth and tenth.
    for (View* label : answersText) {
        SetLabelText(label, "");
    }
    for (std::size_t k = 0; k < level.Answers.size() && k < answersText.size(); ++k) {
        SetLabelText(answersText[k], level.Answers[k]);
    }
}

void LevelSelectionScreen::OnLanguageChangeEvent() {
    gameNumber = GameDataManager::GameIndex + 1;
    if (const LanguageManager* strings = LanguageManager::instance) {
        SetLabelText(gameNumberText, strings->gameText + " " + std::to_string(gameNumber));
    }
}

}  // namespace topten
