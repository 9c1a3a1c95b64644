// Behaviours: Start once before the first Update, Update while active, OnEnable/OnDisable on
// every change of activity in the hierarchy, and callbacks that reshape the tree mid-frame.
#include "TestSupport.h"

namespace topten {
namespace {

using testing::QuietOptions;
using testing::Recorder;
using Journal = std::vector<std::string>;

// The Recorder appends its name and the callback's name to the shared journal, so comparing the
// whole vector checks the order of the calls and also that no extra call was made.
TEST(Behaviour, StartRunsOnceBeforeTheFirstUpdateAndOnlyWhileActiveInTheHierarchy) {
    Engine engine(QuietOptions());
    Journal journal;
    View& parent = engine.root().AddChild("parent");
    // The parent goes inactive before the child gets its behaviour, while the child's own flag is
    // never touched in this part. What holds the callbacks back is therefore the ancestor alone.
    parent.SetActive(false);
    View& child = parent.AddChild("child");
    child.AddBehaviour<Recorder>(journal, "r");
    engine.Frame(0.1);
    EXPECT_TRUE(journal.empty());  // the parent hides it: no enable, no start

    parent.SetActive(true);
    // The first of these two frames gives Start and Update, the second only Update.
    engine.Frame(0.1);
    engine.Frame(0.1);
    EXPECT_EQ(journal, (Journal{"r.OnEnable", "r.Start", "r.Update", "r.Update"}));

    // The frame run while the child is off adds nothing after OnDisable, so the single Update
    // expected below comes from the frame after reactivation.
    journal.clear();
    child.SetActive(false);
    engine.Frame(0.1);
    child.SetActive(true);
    engine.Frame(0.1);
    EXPECT_EQ(journal, (Journal{"r.OnDisable", "r.OnEnable", "r.Update"}));  // no second Start
}

// One change applied to a parent and child that are both active at first. The expected journal
// holds everything the change itself causes, in order.
struct ActivationCase {
    const char* what;
    std::function<void(View& parent, View& child)> change;
    Journal expected;

    // GoogleTest finds this friend by argument-dependent lookup and prints the case's description
    // instead of its raw bytes.
    friend void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.what; }
};

class ActivationTest : public ::testing::TestWithParam<ActivationCase> {};

// No frame runs here, so the expected calls must come from within SetActive or Destroy themselves,
// not from a later step of the engine.
TEST_P(ActivationTest, EnableAndDisableFollowActivityInTheHierarchy) {
    Engine engine(QuietOptions());
    Journal journal;
    View& parent = engine.root().AddChild("parent");
    View& child = parent.AddChild("child");
    parent.AddBehaviour<Recorder>(journal, "p");
    child.AddBehaviour<Recorder>(journal, "c");
    // Drops the OnEnable entries made when the behaviours were added to active views, leaving only
    // what the change causes.
    journal.clear();
    GetParam().change(parent, child);
    EXPECT_EQ(journal, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ActivationTest,
    ::testing::Values(ActivationCase{"parent off",
                                     [](View& p, View&) { p.SetActive(false); },
                                     {"p.OnDisable", "c.OnDisable"}},
                      ActivationCase{"parent off and on",
                                     [](View& p, View&) {
                                         // The parent's callback comes before the child's in both
                                         // directions, on disabling as well as on enabling.
                                         p.SetActive(false);
                                         p.SetActive(true);
                                     },
                                     {"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}},
                      ActivationCase{"child off while parent off: no change in the hierarchy",
                                     [](View& p, View& c) {
                                         p.SetActive(false);
                                         // The child is already inactive through its parent, so
                                         // this logs nothing, but it clears the child's own flag.
                                         // That is why switching the parent on again enables only
                                         // "p".
                                         c.SetActive(false);
                                         p.SetActive(true);
                                     },
                                     {"p.OnDisable", "c.OnDisable", "p.OnEnable"}},
                      ActivationCase{"set active twice",
                                     [](View&, View& c) {
                                         // The child is already active, so this call logs nothing.
                                         // The next one logs the OnDisable, and its repeat is
                                         // silent again.
                                         c.SetActive(true);
                                         c.SetActive(false);
                                         c.SetActive(false);
                                     },
                                     {"c.OnDisable"}},
                      ActivationCase{"destroy the parent",
                                     [](View& p, View&) { p.Destroy(); },
                                     {"p.OnDisable", "c.OnDisable"}}));

// Without a frame the journal holds OnEnable alone; a Start entry here would mean that it ran
// inside AddBehaviour.
TEST(Behaviour, AddedToAnActiveViewIsEnabledAtOnceAndStartsInTheNextFrame) {
    Engine engine(QuietOptions());
    Journal journal;
    engine.root().AddBehaviour<Recorder>(journal, "r");
    EXPECT_EQ(journal, (Journal{"r.OnEnable"}));
    EXPECT_NE(engine.root().GetBehaviour<Recorder>(), nullptr);
}

// Reshapes the tree from its Update: destroys a later sibling, builds a new view with a
// behaviour and deactivates another; none of them may get a step this frame.
struct Reshaper : Behaviour {
    Journal& journal;
    explicit Reshaper(Journal& j) : journal(j) {}
    void Update() override {
        View& root = engine().root();
        // Works only once: in the next frame "doomed" is no longer found, so no second "fresh" is
        // built.
        if (View* doomed = root.FindChild("doomed")) {
            doomed->Destroy();
            // Used without a null check, so a tree that has "doomed" must also have "hidden".
            root.FindChild("hidden")->SetActive(false);
            root.AddChild("fresh").AddBehaviour<Recorder>(journal, "fresh");
        }
    }
};

// "first" is added before its siblings so that its Update runs ahead of their turn; added last, it
// would find them already updated.
TEST(Behaviour, CallbacksMayCreateDestroyAndDeactivateViewsMidFrame) {
    Engine engine(QuietOptions());
    Journal journal;
    engine.root().AddChild("first").AddBehaviour<Reshaper>(journal);
    engine.root().AddChild("doomed").AddBehaviour<Recorder>(journal, "doomed");
    engine.root().AddChild("hidden").AddBehaviour<Recorder>(journal, "hidden");
    engine.Frame(0.1);
    // Both Start entries precede the OnDisable entries, so the siblings are started before the
    // first Update runs. Neither gets an Update, and "fresh" is enabled at once but not started.
    EXPECT_EQ(journal,
              (Journal{"doomed.OnEnable", "hidden.OnEnable", "doomed.Start", "hidden.Start",
                       "doomed.OnDisable", "hidden.OnDisable", "fresh.OnEnable"}));
    journal.clear();
    engine.Frame(0.1);
    EXPECT_EQ(journal, (Journal{"fresh.Start", "fresh.Update"}));
    // The three are "first", "hidden" and "fresh": an inactive child still counts, a destroyed one
    // does not.
    EXPECT_EQ(engine.root().ChildCount(), 3u);
}

}  // namespace
}  // namespace topten
