// The click sound of ordinary buttons: played first, then the button's own action; the
// on-screen keyboards' keys keep only their own sound.
#include "scene/ButtonSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"

namespace topten {
namespace {

// Checks on a bare engine with a small hand-made view tree that AddButtonClickSounds puts the
// click before a button's own action and leaves keyboard keys alone. The handlers are called
// directly; the recorded audio calls count the clicks, while seen keeps how many there were when
// each action ran.
TEST(ButtonSoundsTest, OrdinaryButtonsClickBeforeTheirActionKeyboardKeysDoNot) {
    EngineOptions options;
    options.consoleLog = false;
    Engine engine(std::move(options));
    GameDataManager::Reset(engine.prefs(), engine.device());  // sound on
    SoundManager& sounds = engine.root().AddChild("SoundManager").AddBehaviour<SoundManager>();
    sounds.btnClick = "btnClick";
    engine.Frame(0);  // the manager registers

    const auto& calls = dynamic_cast<RecordingAudio&>(engine.audio()).Calls();
    std::vector<std::string> seen;
    auto button = [&](View& parent, const char* name, bool withAction) -> View& {
        View& view = parent.AddChild(name);
        view.button.emplace();
        if (withAction) {
            view.button->onClick = [&seen, &calls, name] {
                // The count proves the order: "after 1" means the click was already recorded,
                // "after 0" would mean the action came first.
                seen.push_back(std::string(name) + " after " + std::to_string(calls.size()));
            };
        }
        return view;
    };
    View& screen = engine.root().AddChild("GamePlayScreen");
    View& submit = button(screen, "submitBtn", true);
    View& bare = button(screen, "settingBtn", false);
    View& keyboard = screen.AddChild("keyboardList[0]");
    View& inKeyboard = button(keyboard.AddChild("row"), "deleteKey", true);
    // Unlike deleteKey this one is outside the keyboard, so only its own name marks it as a key.
    View& key = button(screen, "key_A", true);
    AddButtonClickSounds(engine.root());

    submit.button->onClick();
    EXPECT_EQ(calls, std::vector<std::string>{"PlayOneShot btnClick"});
    EXPECT_EQ(seen, std::vector<std::string>{"submitBtn after 1"});
    // It was given no action, so this click comes from the added handler alone.
    bare.button->onClick();
    EXPECT_EQ(calls.size(), 2u);
    inKeyboard.button->onClick();
    key.button->onClick();
    EXPECT_EQ(calls.size(), 2u) << "a keyboard key clicked";
    EXPECT_EQ(seen.size(), 3u);
    engine.root().Find("SoundManager")->Destroy();
    // The pointer is static and would outlast this test's engine.
    SoundManager::instance = nullptr;
}

}  // namespace
}  // namespace topten
