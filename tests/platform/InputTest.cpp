// Input: hit testing, pointer dispatch and clicks, keys of the frame.
#include <utility>

#include "TestSupport.h"

namespace topten {
namespace {

using testing::QuietOptions;
using testing::Recorder;

// On a 1080 x 1920 screen (centre 540, 960):
//   button   200 x 200 at the centre, partly covered by `cover` (100 x 100, drawn later)
//   hidden   an inactive parent holding a button 500 px above the centre
//   disabled a non-interactable button 500 px below the centre
//   framed   a button 300 px right of the centre whose child image takes the hits
//   rowA, rowB two 80 px tall rows 10 px apart at the top left, each with a 40 px hit padding
//            above and below, so each hit area reaches onto the other's drawing
//   card     a button at the bottom right with a small close button on its corner whose hit
//            padding reaches onto the card
class InputTest : public ::testing::Test {
  protected:
    InputTest() {
        View& root = engine.root();
        button = &AddButton(root, "button", {0, 0, 0}, {200, 200});
        root.AddChild("cover").image = Image{};
        root.FindChild("cover")->size = {100, 100};
        View& hidden = root.AddChild("hidden");
        hidden.SetActive(false);
        AddButton(hidden, "inHidden", {0, 500, 0}, {200, 200});
        disabled = &AddButton(root, "disabled", {0, -500, 0}, {200, 200});
        disabled->button->interactable = false;
        framed = &AddButton(root, "framed", {300, 0, 0}, {200, 200});
        framed->image.reset();
        View& inner = framed->AddChild("inner");
        inner.image = Image{};
        inner.size = {100, 100};
        framed->AddBehaviour<Recorder>(journal, "framed");
        for (auto [name, y] : {std::pair{"rowA", 600.0f}, {"rowB", 510.0f}}) {
            AddButton(root, name, {-400, y, 0}, {200, 80}).button->hitPadding = {0, 40};
        }
        View& card = AddButton(root, "card", {400, -300, 0}, {300, 300});
        AddButton(card, "close", {120, 120, 0}, {40, 40}).button->hitPadding = {40, 40};
        root.AddBehaviour<Recorder>(journal, "root");
        journal.clear();
    }

    View& AddButton(View& parent, const std::string& name, Vec3 position, Vec2 size) {
        View& view = parent.AddChild(name);
        view.localPosition = position;
        view.size = size;
        view.image = Image{};
        view.button = Button{true, [this, name] { clicks.push_back(name); }};
        return view;
    }

    void Click(Vec2 down, Vec2 up) {
        engine.input().PointerDown(down);
        engine.input().PointerUp(up);
        engine.Frame(0.1);
    }

    Engine engine{QuietOptions()};
    std::vector<std::string> journal;
    std::vector<std::string> clicks;
    View* button = nullptr;
    View* disabled = nullptr;
    View* framed = nullptr;
};

TEST_F(InputTest, HitTestFindsTheTopmostViewAndItsReceiver) {
    struct Case {
        const char* what;
        Vec2 point;
        const char* view;      // nullptr: nothing hit
        const char* receiver;  // nullptr: no receiver
    };
    const Case cases[] = {
        {"covered part of the button", {540, 960}, "cover", nullptr},
        {"uncovered part of the button", {460, 960}, "button", "button"},
        {"button under an inactive parent", {540, 460}, nullptr, nullptr},
        {"non-interactable button", {540, 1460}, "disabled", nullptr},
        {"image inside a button", {840, 960}, "inner", "framed"},
        {"button without an image of its own", {910, 960}, "framed", "framed"},
        {"empty screen", {10, 10}, nullptr, nullptr},
        {"a row's drawing in the next row's hit area", {140, 390}, "rowA", "rowA"},
        {"the gap between the rows, in both hit areas", {140, 405}, "rowB", "rowB"},
        {"the next row's drawing in the row's hit area", {140, 415}, "rowB", "rowB"},
        {"a close button's hit area on its card", {1010, 1150}, "close", "close"},
        {"the card beyond it", {900, 1300}, "card", "card"},
    };
    for (const Case& c : cases) {
        const HitResult hit = HitTest(engine.root(), c.point);
        EXPECT_EQ(hit.view ? hit.view->name : "none", c.view ? c.view : "none") << c.what;
        EXPECT_EQ(hit.receiver ? hit.receiver->name : "none", c.receiver ? c.receiver : "none")
            << c.what;
    }
}

TEST_F(InputTest, AClickNeedsDownAndUpOnTheSameInteractableButton) {
    Click({460, 960}, {470, 950});
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
    Click({460, 960}, {10, 10});      // released elsewhere
    Click({540, 960}, {540, 960});    // covered
    Click({540, 1460}, {540, 1460});  // not interactable
    Click({540, 460}, {540, 460});    // hidden
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(InputTest, PointerHandlersRunUpTheChainAndUpGoesToThePressedViews) {
    engine.input().PointerDown({840, 960});
    engine.Frame(0.1);
    EXPECT_TRUE(engine.input().PointerHeld());
    EXPECT_TRUE(engine.input().PointerWentDown());
    engine.input().PointerMove({700, 300});
    engine.Frame(0.1);
    EXPECT_FALSE(engine.input().PointerWentDown());
    EXPECT_EQ(engine.input().PointerPosition(), (Vec2{700, 300}));
    engine.input().PointerUp({10, 10});
    engine.Frame(0.1);
    EXPECT_TRUE(engine.input().PointerWentUp());
    EXPECT_FALSE(engine.input().PointerHeld());
    std::erase_if(journal, [](const std::string& s) {
        return s.ends_with("Start") || s.ends_with("Update");
    });
    EXPECT_EQ(journal,
              (std::vector<std::string>{"framed.Down", "root.Down", "framed.Up", "root.Up"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, AButtonMayDestroyItselfFromItsOwnHandler) {
    button->button->onClick = [this] {
        button->Destroy();
        button->button->onClick = nullptr;  // even replacing the running handler is safe
        clicks.push_back("destroyed " + button->name);
    };
    engine.input().PointerDown({460, 960});
    engine.input().PointerUp({460, 960});
    engine.input().PointerDown({460, 960});  // the same frame: the button is gone already
    engine.input().PointerUp({460, 960});
    engine.Frame(0.1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"destroyed button"}));
    EXPECT_EQ(engine.root().FindChild("button"), nullptr);
    engine.Frame(0.1);
}

TEST_F(InputTest, DestroyingThePressedViewBeforeReleaseIsSafe) {
    engine.input().PointerDown({840, 960});
    engine.Frame(0.1);
    framed->Destroy();
    engine.Frame(0.1);  // freed
    engine.input().PointerUp({840, 960});
    engine.Frame(0.1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, KeysAndTextBelongToTheFrameTheyArrivedIn) {
    engine.input().KeyDown(Key::Escape);
    engine.input().KeyDown(CharKey(U'a'));
    engine.input().Text("aé");
    engine.Frame(0.1);
    EXPECT_TRUE(engine.input().GetKeyDown(Key::Escape));
    EXPECT_TRUE(engine.input().GetKey(CharKey(U'a')));
    EXPECT_FALSE(engine.input().GetKeyDown(Key::Enter));
    EXPECT_EQ(engine.input().TypedText(), "aé");
    engine.input().KeyUp(CharKey(U'a'));
    engine.Frame(0.1);
    EXPECT_FALSE(engine.input().GetKeyDown(Key::Escape));
    EXPECT_FALSE(engine.input().GetKey(CharKey(U'a')));
    EXPECT_EQ(engine.input().TypedText(), "");
}

}  // namespace
}  // namespace topten
