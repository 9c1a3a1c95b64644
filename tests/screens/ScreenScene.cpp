// ScreenScene: a scene per run, and the player's hands.
#include "ScreenScene.h"

#include <gtest/gtest.h>

#include "data/GameDataManager.h"
#include "data/PlayerRecord.h"
#include "platform/Input.h"
#include "screens/ScreenManager.h"
#include "support/ViewPath.h"

namespace topten {

// Every level takes "Bob" as its second answer, so a test can open row 2 anywhere with B, O, B,
// while the first answer carries the numbers and is different in each level: game 0, pack 1, level
// 3 has "Ann 0.1.3".
QuestionsData NumberedQuestions(int games, int packs, int levels) {
    QuestionsData questions;
    questions.languageName = "English";
    questions.GamePacks.resize(static_cast<std::size_t>(games));
    for (int g = 0; g < games; ++g) {
        auto& game = questions.GamePacks[static_cast<std::size_t>(g)];
        game.Packs.resize(static_cast<std::size_t>(packs));
        for (int p = 0; p < packs; ++p) {
            for (int l = 0; l < levels; ++l) {
                const std::string name =
                    std::to_string(g) + "." + std::to_string(p) + "." + std::to_string(l);
                Level level;
                level.Question = "Question " + name;
                level.ShortQuestion = "Short " + name;
                level.Answers = {"Ann " + name, "Bob"};
                game.Packs[static_cast<std::size_t>(p)].Levels.push_back(level);
            }
        }
    }
    return questions;
}

ScreenScene::ScreenScene(const std::string& tag) : directory_("screens-" + tag) {}

void ScreenScene::Start(LocalDateTime now) {
    test::GameRunSetup setup;
    setup.engine.dataDirectory = directory_.Path();
    setup.engine.seed = 7;
    setup.engine.wallClockStart = now;
    setup.engine.screenWidth = screenWidth;
    setup.engine.screenHeight = screenHeight;
    setup.ads = adSettings;
    setup.settings = settings;
    // The device's values sit on the engine, so they can't go into the setup directly. The hook
    // reads this scene's fields when it runs, and a field changed after the start no longer
    // reaches the running game.
    setup.prepare = [this](Engine& engine) {
        engine.device().systemLanguage = systemLanguage;
        engine.device().density = density;
        engine.device().prefersLargerText = prefersLargerText;
    };
    run_.Start(std::move(setup));
}

void ScreenScene::ToHome() {
    Run(settings.splashSeconds + 2.1);
}

// Needs a started run, which brings the user. The assertion ends only this function when there is
// none, and the calling test goes on. Only the frontier in the user's record is set: a test that
// wants another selected level sets GameDataManager's own indices as well.
void ScreenScene::Load(const QuestionsData& questions, int game, int pack, int level) {
    GameDataManager::questionsData = questions;
    ASSERT_TRUE(GameDataManager::user);
    UserLanguageUnlockData& entry = CurrentProgressEntry(*GameDataManager::user);
    entry.currentGamePackIndex = game;
    entry.currentPackIndex = pack;
    entry.currentLevelIndex = level;
}

void ScreenScene::Run(double seconds) {
    run_.Run(seconds);
}

// A path that leads nowhere fails the test but still gives a usable view, the root, so callers
// need no null check.
View& ScreenScene::Find(const std::string& path) {
    View* view = test::FindByPath(engine().root(), path);
    EXPECT_NE(view, nullptr) << path;
    return view ? *view : engine().root();
}

namespace {

Vec2 Centre(const View& view) {
    const Rect rect = ScreenRect(view);
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

}  // namespace

// The path may name a label or picture inside a button: the climb ends at the nearest view that
// has a button, and that view must be the one that receives the hit. Without a button on the way
// up the answer is false.
bool ScreenScene::Tappable(const std::string& path) {
    View& view = Find(path);
    // Without this, a hidden picture in a shown button would pass, since the button itself takes
    // the hit.
    if (!view.activeInHierarchy()) {
        return false;
    }
    const HitResult hit = HitTest(engine().root(), Centre(view));
    const View* holder = &view;
    while (holder && !holder->button) {
        holder = holder->parent();
    }
    return holder && hit.receiver == holder;
}

// Reach is judged before the pointer goes down, because the tap may change the screen. The tap is
// sent even when it won't reach the button, so whatever lies on top gets it.
bool ScreenScene::Tap(const std::string& path) {
    const bool reaches = Tappable(path);
    const Vec2 centre = Centre(Find(path));
    engine().input().PointerDown(centre);
    engine().input().PointerUp(centre);
    engine().Frame(kFrame);
    return reaches;
}

// Each of the four moves gets its own frame, so the screen sees a drag and not a jump: from 900 to
// 100 the pointer passes 700, 500, 300 and 100.
void ScreenScene::Swipe(float x1, float x2, float y) {
    Input& input = engine().input();
    input.PointerDown({x1, y});
    engine().Frame(kFrame);
    for (int i = 1; i <= 4; ++i) {
        input.PointerMove({x1 + (x2 - x1) * static_cast<float>(i) / 4, y});
        engine().Frame(kFrame);
    }
    input.PointerUp({x2, y});
    engine().Frame(kFrame);
}

void ScreenScene::OpenLevel() {
    ScreenManager::instance->ShowGamePlayScreen();
    Run(0.1);
    Find("HowToPlayHelpPopUp").SetActive(false);
}

void ScreenScene::PressBack() {
    engine().input().KeyDown(Key::Escape);
    engine().input().KeyUp(Key::Escape);
    engine().Frame(kFrame);
}

}  // namespace topten
