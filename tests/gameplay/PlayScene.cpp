// PlayScene: a scene per run on a private data directory.
#include "PlayScene.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "data/GameDataManager.h"
#include "data/OfflineDataManager.h"
#include "data/PlayerRecord.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

// A new, empty folder of its own for each scene, however many tests run at once.
std::filesystem::path MakeDirectory(const std::string& tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("topten-play-" + tag + "-XXXXXX")).string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr) << pattern;
    return pattern;
}

}  // namespace

QuestionsData UniformQuestions(int games, int packs, const std::vector<std::string>& answers,
                               const std::string& question) {
    Level level;
    level.Question = question;
    level.Answers = answers;
    Pack pack;
    pack.Levels.assign(10, level);
    GamePack game;
    game.Packs.assign(packs, pack);
    QuestionsData questions;
    questions.GamePacks.assign(games, game);
    questions.languageName = "English";
    return questions;
}

PlayScene::PlayScene(const std::string& tag) : directory_(MakeDirectory(tag)) {}

PlayScene::~PlayScene() {
    scene_.reset();
    engine_.reset();
    std::filesystem::remove_all(directory_);
}

void PlayScene::WriteQuestions(const QuestionsData& questions) const {
    ASSERT_TRUE(WriteFileAtomically(directory_ / "CurrentQuestionData.txt", WriteJson(questions)));
}

void PlayScene::Start() {
    scene_.reset();
    engine_.reset();
    EngineOptions options;
    options.dataDirectory = directory_;
    options.seed = seed;
    options.consoleLog = false;
    engine_ = std::make_unique<Engine>(std::move(options));
    scene_ = std::make_unique<Scene>(*engine_, settings);
    engine_->Frame(kFrame);
    ASSERT_NE(OfflineDataManager::instance, nullptr);
    OfflineDataManager::instance->LoadOfflineQuestionData();
}

void PlayScene::Play(int game, int pack, int level) {
    GameDataManager::GameIndex = game;
    GameDataManager::levelPackIndex = pack;
    GameDataManager::levelNo = level;
    ScreenManager::instance->ShowGamePlayScreen();
    engine_->Frame(kFrame);
}

void PlayScene::Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
        engine_->Frame(kFrame);
    }
}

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
    const auto& calls = dynamic_cast<RecordingAudio&>(engine_->audio()).Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "PlayOneShot " + clip));
}

bool PlayScene::Logged(LogLevel level, const std::string& text) const {
    for (const LogLine& line : engine_->log().All()) {
        if (line.level == level && line.text == text) {
            return true;
        }
    }
    return false;
}

UserLanguageUnlockData& PlayScene::Progress() const {
    return CurrentProgressEntry(*GameDataManager::user);
}

}  // namespace topten
