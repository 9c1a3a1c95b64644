// PlayScene: the real scene on a data directory of its own, with question data from a small
// fixture document in the cache file, for driving levels from the tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "StandInAdNetwork.h"
#include "data/QuestionsData.h"
#include "data/User.h"
#include "platform/Engine.h"
#include "scene/GameSettings.h"
#include "scene/Scene.h"
#include "support/GameRun.h"
#include "support/LogSearch.h"
#include "support/TempDirectory.h"

namespace topten {

class GamePlayManager;

// Every level of `games` games of `packs` packs (ten levels each) asks `question` with `answers`.
QuestionsData UniformQuestions(int games, int packs, const std::vector<std::string>& answers,
                               const std::string& question = "The 10 smallest countries");

class PlayScene {
  public:
    static constexpr double kFrame = 1.0 / 60;

    // `tag` names the scene's temporary data directory.
    explicit PlayScene(const std::string& tag = "scene");
    PlayScene(const PlayScene&) = delete;
    PlayScene& operator=(const PlayScene&) = delete;

    // Writes the cache file that the next Start reads.
    void WriteQuestions(const QuestionsData& questions) const;
    // A new run of the game on the same directory: the old scene and engine go, a new scene is
    // built, its first frame runs, and the cached question data is loaded.
    void Start();
    // Selects the level and shows the gameplay screen, as the level list would.
    void Play(int game, int pack, int level);
    void Run(double seconds);
    // A pointer down, then up, at the centre of the view, each handled in a frame; false when
    // the view is not shown.
    bool Tap(const View& view);
    void Down(const View& view);
    void Up(const View& view);
    // Types the text into the input and submits it.
    void Submit(const std::string& typed);

    Engine& engine() { return run_.engine(); }
    Scene& scene() { return run_.scene(); }
    // Fills nothing and answers at once, so each interstitial asked for is one load request.
    StandInAdNetwork& ads() { return run_.ads(); }
    GamePlayManager& gameplay();
    // The tiles of a row as shown, e.g. "P_RU".
    std::string RowShown(int row) const;
    bool RowRevealed(int row) const;
    std::size_t Pool() const;
    std::string Input() const;
    // How often the sound effect was asked for.
    int Played(const std::string& clip) const;
    bool Logged(LogLevel level, const std::string& text) const {
        return test::Logged(run_.engine().log(), level, text);
    }
    // The current language's progress entry of the player record.
    UserLanguageUnlockData& Progress() const;

    GameSettings settings;
    std::uint64_t seed = 7;
    const std::filesystem::path& directory() const { return directory_.Path(); }

  private:
    test::TempDirectory directory_;  // outlives the run that writes into it
    test::GameRun run_;
};

}  // namespace topten
