// Views: the tree's lookups, copies and destruction, screen rectangles from placements,
// and the horizontal layout.
#include "TestSupport.h"

namespace topten {
namespace {

using testing::QuietOptions;
using testing::Recorder;

// EXPECT_FLOAT_EQ allows for rounding in the last places, and what names the failing case in the
// message.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

// Anchors are fractions of the parent measured from its bottom left. The size is added to the span
// between them, so it is the full size when both anchors coincide and a negative size insets a
// stretched view.
struct RectCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, size;
    Vec3 position, scale;
    Rect expected;  // on a 1080 x 1920 screen, y down
};

TEST(ScreenRect, FollowsAnchorsPivotPositionAndScale) {
    // For the centred case, x = 540 - 100 = 440 and y = 960 - 50 = 910; moving it up by 200 lowers
    // y to 710. With insets the width is 1080 - 100 = 980, which leaves 50 on either side. Scaling
    // by 2 around the bottom-left pivot at (540, 960) makes the view 200 high, so its top is at
    // 760.
    const RectCase cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {200, 100},
         {},
         {1, 1, 1},
         {440, 910, 200, 100}},
        {"moved up and right: y grows up",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {200, 100},
         {100, 200, 0},
         {1, 1, 1},
         {540, 710, 200, 100}},
        {"bottom-left anchor and pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50},
         {10, 20, 0},
         {1, 1, 1},
         {10, 1850, 100, 50}},
        {"top-right anchor and pivot",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 100},
         {},
         {1, 1, 1},
         {980, 0, 100, 100}},
        {"stretched over the screen",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {},
         {1, 1, 1},
         {0, 0, 1080, 1920}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-100, -200},
         {},
         {1, 1, 1},
         {50, 100, 980, 1720}},
        {"stretched horizontally only",
         {0, 1},
         {1, 1},
         {.5f, 1},
         {0, 150},
         {},
         {1, 1, 1},
         {0, 0, 1080, 150}},
        {"scaled around a corner pivot",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 100},
         {},
         {2, 2, 1},
         {540, 760, 200, 200}},
    };
    for (const RectCase& c : cases) {
        // A new engine per case keeps the view the root's only child, with every field not set
        // here at its default.
        Engine engine(QuietOptions());
        View& view = engine.root().AddChild("v");
        view.anchorMin = c.anchorMin;
        view.anchorMax = c.anchorMax;
        view.pivot = c.pivot;
        view.size = c.size;
        view.localPosition = c.position;
        view.localScale = c.scale;
        ExpectRect(ScreenRect(view), c.expected, c.what);
    }
}

TEST(ScreenRect, ScaleIsInheritedAndAppliesToChildOffsets) {
    Engine engine(QuietOptions());
    View& parent = engine.root().AddChild("parent");
    parent.size = {200, 200};
    parent.localScale = {2, 2, 1};
    View& child = parent.AddChild("child");
    child.size = {100, 100};
    child.localPosition = {50, 0, 0};
    // The offset of 50 is doubled to 100, which puts the child's centre at x = 640. Its doubled
    // size of 200 then starts at 540, and y is 960 - 100 = 860.
    ExpectRect(ScreenRect(child), {540, 860, 200, 200}, "child of a doubled parent");
    child.anchorMin = {0, 0};  // the parent's bottom-left corner
    child.anchorMax = {0, 0};
    child.localPosition = {};
    // On screen the parent is 400 wide and high, so its bottom-left corner is at (340, 1160). The
    // child is centred on that corner: 340 - 100 = 240 and 1160 - 100 = 1060.
    ExpectRect(ScreenRect(child), {240, 1060, 200, 200}, "anchored in the scaled parent");
}

TEST(HorizontalLayout, LaysActiveChildrenCentredWithNegativeSpacing) {
    Engine engine(QuietOptions());
    View& row = engine.root().AddChild("row");
    row.size = {300, 100};
    // Three active tiles of 100 with two gaps of -10 take 280. The row therefore starts at -140,
    // the first centre is at -90, and each next one is 90 further on.
    row.layout = HorizontalLayoutGroup{true, -10};
    for (const char* name : {"a", "skipped", "b", "c"}) {
        View& tile = row.AddChild(name);
        tile.size = {100, 80};
        // An unlikely position shows which tiles the layout wrote: it replaces both x and y of the
        // active ones and leaves the inactive one at 999.
        tile.localPosition = {999, 999, 0};
    }
    row.FindChild("skipped")->SetActive(false);
    row.FindChild("b")->localScale = {2.5f, 2.5f, 1};  // a popping tile does not push others
    engine.Frame(0.1);
    EXPECT_EQ(row.FindChild("a")->localPosition, (Vec3{-90, 0, 0}));
    EXPECT_EQ(row.FindChild("b")->localPosition, (Vec3{0, 0, 0}));
    EXPECT_EQ(row.FindChild("c")->localPosition, (Vec3{90, 0, 0}));
    EXPECT_EQ(row.FindChild("skipped")->localPosition.x, 999);

    // Once disabled, the layout must leave positions set by hand alone.
    row.layout->enabled = false;
    row.FindChild("a")->localPosition.x = 5;
    engine.Frame(0.1);
    EXPECT_EQ(row.FindChild("a")->localPosition.x, 5);
}

TEST(View, LookupsCopiesAndPaths) {
    Engine engine(QuietOptions());
    std::vector<std::string> journal;
    View& templ = engine.root().AddChild("template");
    templ.SetActive(false);
    templ.image = Image{};
    templ.AddChild("label").text.emplace().text = "A";
    // The template carries a behaviour only to show that AddCopy leaves it behind, while image,
    // text, children and the inactive state belong to the view itself.
    templ.AddBehaviour<Recorder>(journal, "t");

    View& copy = engine.root().AddCopy(templ, "tile1");
    EXPECT_EQ(copy.Path(), "root/tile1");
    EXPECT_FALSE(copy.activeSelf());
    ASSERT_NE(copy.FindChild("label"), nullptr);
    EXPECT_EQ(copy.FindChild("label")->text->text, "A");
    EXPECT_NE(copy.FindChild("label"), templ.FindChild("label"));
    EXPECT_EQ(copy.GetBehaviour<Recorder>(), nullptr);  // behaviours are the game's to attach
    // The template was added before the copy, so the search meets its label first.
    EXPECT_EQ(engine.root().Find("label"), templ.FindChild("label"));  // depth first
    EXPECT_EQ(engine.root().FindChild("label"), nullptr);              // direct only
    EXPECT_EQ(&engine.root().ChildAt(1), &copy);

    // The children have to be taken before the new view is attached to copy, otherwise it would
    // contain itself. At that point copy holds just its label, hence the count of 1.
    View& self = copy.AddCopy(copy, "nested");  // copying into itself copies the old state
    EXPECT_EQ(self.ChildCount(), 1u);
}

TEST(View, DestroyedViewsLeaveTheTreeAtOnce) {
    Engine engine(QuietOptions());
    View& parent = engine.root().AddChild("parent");
    for (const char* name : {"a", "b", "c"}) {
        parent.AddChild(name);
    }
    // No frame runs before the checks, so lookups and counts must change within the call itself.
    parent.FindChild("b")->Destroy();
    EXPECT_EQ(parent.ChildCount(), 2u);
    EXPECT_EQ(parent.FindChild("b"), nullptr);
    parent.DestroyChildren();
    EXPECT_EQ(parent.ChildCount(), 0u);
    // The root still has its one child, parent, which shows that the call changed nothing.
    engine.root().Destroy();  // refused
    EXPECT_EQ(engine.root().ChildCount(), 1u);
    engine.Frame(0.1);
}

// Values are held between 0 and 1: 1.5 becomes 1 and -2 becomes 0.
TEST(ScrollBar, ValueIsClamped) {
    ScrollBar bar;
    bar.SetValue(1.5f);
    EXPECT_EQ(bar.value(), 1);
    bar.SetValue(-2);
    EXPECT_EQ(bar.value(), 0);
}

}  // namespace
}  // namespace topten
