// PlayScene: a scene per run on a private data directory.
#include "PlayScene.h"

#include <gtest/gtest.h>

#include "data/GameDataManager.h"
#include "data/OfflineDataManager.h"
#include "data/PlayerRecord.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"
#include "screens/ScreenManager.h"
#include "screens/SplashScreen.h"

namespace topten {

// Drives the real game from a test: question data goes into the cache file, Start builds a run
// that loads it, Play opens one level, and the helpers after it send input and read back rows,
// pool and sounds. WriteQuestions takes effect at the next Start, and Play and what follows need a
// started run, since they work on instances such as GamePlayManager::instance. The chosen level
// and the player record live in static members of GameDataManager, not in PlayScene.
QuestionsData UniformQuestions(int games, int packs, const std::vector<std::string>& answers,
                               const std::string& question) {
    Level level;
    level.Question = question;
    level.Answers = answers;
    Pack pack;
    // Each assign copies what is filled so far, so the order runs from the level outwards; 2 games
    // of 3 packs give 2 * 3 * 10 = 60 equal levels.
    pack.Levels.assign(10, level);
    GamePack game;
    game.Packs.assign(packs, pack);
    QuestionsData questions;
    questions.GamePacks.assign(games, game);
    questions.languageName = "English";
    return questions;
}

PlayScene::PlayScene(const std::string& tag) : directory_("play-" + tag) {}

void PlayScene::WriteQuestions(const QuestionsData& questions) const {
    ASSERT_TRUE(WriteFileAtomically(directory() / "CurrentQuestionData.txt", WriteJson(questions)));
}

void PlayScene::Start() {
    test::GameRunSetup setup;
    setup.engine.dataDirectory = directory();
    setup.engine.seed = seed;
    setup.ads = StandInAdSettings{false, 0};
    setup.settings = settings;
    run_.Start(std::move(setup));
    // A fatal assertion returns from Start only, here before a null instance would be
    // dereferenced; the calling test goes on, marked as failed.
    ASSERT_NE(OfflineDataManager::instance, nullptr);
    OfflineDataManager::instance->LoadOfflineQuestionData();
}

void PlayScene::Play(int game, int pack, int level) {
    GameDataManager::GameIndex = game;
    GameDataManager::levelPackIndex = pack;
    GameDataManager::levelNo = level;
    if (SplashScreen::instance) {
        SplashScreen::instance->Skip();
    }
    ScreenManager::instance->ShowGamePlayScreen();
    engine().Frame(kFrame);
}

void PlayScene::Run(double seconds) {
    run_.Run(seconds);
}

namespace {

Vec2 CentreOf(const View& view) {
    const Rect rect = ScreenRect(view);
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

}  // namespace

void PlayScene::Down(const View& view) {
    engine().input().PointerDown(CentreOf(view));
    engine().Frame(kFrame);
}

// The centre is worked out again, so a view that moved in the frame of the press is released where
// it is now.
void PlayScene::Up(const View& view) {
    engine().input().PointerUp(CentreOf(view));
    engine().Frame(kFrame);
}

bool PlayScene::Tap(const View& view) {
    if (!view.activeInHierarchy()) {
        return false;
    }
    Down(view);
    Up(view);
    return true;
}

// Goes straight to the manager without pointer events and runs no frame, so effects that take time
// need a Run afterwards.
void PlayScene::Submit(const std::string& typed) {
    gameplay().SetInputTextValue(typed);
    gameplay().SubmitAnswer();
}

GamePlayManager& PlayScene::gameplay() {
    return *GamePlayManager::instance;
}

std::string PlayScene::RowShown(int row) const {
    std::string shown;
    for (const Letter* letter : GamePlayManager::instance->answersList.at(row)->letterList) {
        shown += letter->GetLetter();
    }
    return shown;
}

bool PlayScene::RowRevealed(int row) const {
    return GamePlayManager::instance->answersList.at(row)->isRevealed;
}

std::size_t PlayScene::Pool() const {
    return GamePlayManager::instance->totalLetterList.size();
}

std::string PlayScene::Input() const {
    return GamePlayManager::instance->GetInputTextValue();
}

int PlayScene::Played(const std::string& clip) const {
    const auto& calls = dynamic_cast<RecordingAudio&>(run_.engine().audio()).Calls();
    // Whole entries are compared, so a clip whose name merely begins with this one is not counted.
    return static_cast<int>(std::count(calls.begin(), calls.end(), "PlayOneShot " + clip));
}

UserLanguageUnlockData& PlayScene::Progress() const {
    return CurrentProgressEntry(*GameDataManager::user);
}

}  // namespace topten
