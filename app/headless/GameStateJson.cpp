// GameStateJson: screen and overlays, selection, wallet, record, level in play, network, time.
#include "GameStateJson.h"

#include "AccountCommand.h"
#include "audio/SoundManager.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/JsonRecord.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

// Builds one JSON snapshot of the game by reading statics and manager singletons, without running
// a frame. Each singleton pointer is tested before use, so the snapshot can be taken before the
// managers exist and still has every member. GameStateObject sets the members in a fixed order,
// which the ordered JSON type keeps, and leaves the level in play and the music to the two
// helpers. Here "revealed" runs parallel to "currentAnswers".
void AddLevelInPlay(Answer& state) {
    const GamePlayManager* manager = GamePlayManager::instance;
    Answer answers = Answer::array();
    Answer revealed = Answer::array();
    if (manager) {
        for (std::size_t i = 0; i < manager->currentAnswers.size(); ++i) {
            answers.push_back(manager->currentAnswers[i]);
            // answersList can be shorter than currentAnswers; the index test keeps the read in
            // range and reports the rest as not revealed. With 10 answers and 7 entries, the last
            // three are false.
            revealed.push_back(i < manager->answersList.size() &&
                               manager->answersList[i]->isRevealed);
        }
    }
    // Without a manager, a temporary one supplies the member's initial value, so that default is
    // not repeated here.
    state["currentQuestion"] =
        manager ? manager->currentQuestion : GamePlayManager().currentQuestion;
    state["currentAnswers"] = std::move(answers);
    state["revealed"] = std::move(revealed);
    state["pool"] = manager ? manager->totalLetterList.size() : 0;
    state["input"] = manager ? manager->GetInputTextValue() : "";
    state["isPower3Active"] = manager && manager->isPower3Active;
    state["intervalCounter"] = manager ? manager->intervalCounter : 0;
}

// The music source's clip (null before it has one) and mute flag.
Answer MusicObject() {
    const AudioSource* source = SoundManager::instance
                                    ? SoundManager::instance->view().GetBehaviour<AudioSource>()
                                    : nullptr;
    Answer music = Answer::object();
    // A missing source and a source with an empty clip both give null.
    music["clip"] = source && !source->clip().empty() ? Answer(source->clip()) : Answer();
    music["muted"] = source && source->mute();
    return music;
}

}  // namespace

Answer GameStateObject(Engine& engine) {
    const ScreenManager* screens = ScreenManager::instance;
    Answer state = Answer::object();
    state["screen"] = screens ? screens->ActiveScreenIndex() : 0;
    state["settingOn"] = screens && screens->IsSettingOn();
    state["storeOn"] = screens && screens->IsStoreOn();
    state["levelCompleteOn"] = screens && screens->IsLevelCompleteOn();
    state["GameIndex"] = GameDataManager::GameIndex;
    state["levelPackIndex"] = GameDataManager::levelPackIndex;
    state["levelNo"] = GameDataManager::levelNo;
    state["coins"] = CoinManager::instance ? CoinManager::instance->GetCoinValue() : 0;
    state["languageIndex"] = GameDataManager::GetCurrentLangageIndex();
    // The user goes through text because WriteJson yields a string. Parsing has exceptions turned
    // off, so bad text gives a discarded value and does not throw.
    state["user"] = GameDataManager::user
                        ? Answer::parse(WriteJson(*GameDataManager::user), nullptr, false)
                        : Answer();
    state["questionsLoaded"] = GameDataManager::questionsData.has_value();
    AddLevelInPlay(state);
    // The same count that `settle` waits on.
    state["pending"] = engine.rest().Pending();
    state["time"] = engine.clock().time();
    state["density"] = engine.device().density;
    state["music"] = MusicObject();
    state["account"] = AccountValue(engine);
    return state;
}

}  // namespace topten
