// The hover face shows on every face colour the game uses and leaves what is written on it
// readable; it is the face seen that changes: a light control's inner face, a pack's state colour,
// the row under a faint wash.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HoverFace.h"
#include "platform/ColourMeasure.h"
#include "platform/Engine.h"
#include "platform/View.h"
#include "scene/SceneLook.h"

namespace topten {
namespace {

float Brightness(Color c) {
    return c.r + c.g + c.b;
}

TEST(HoverFaceTest, ShowsOnEveryFaceAndKeepsItsWritingReadable) {
    struct Case {
        const char* what;
        Color face;
        std::vector<FaceMark> marks;
        bool lighter;
    };
    const std::vector<Case> cases = {
        {"white pop-up button", look::kWhite, {{look::kInk}}, false},
        {"letter key", look::kPanel, {{look::kInk}}, false},
        {"settings row: label, symbol, grey arrow",
         look::kRow,
         {{look::kInk}, {look::kAccentText, kSymbolContrast}, {look::kMuted, kSymbolContrast}},
         false},
        {"dark language button", look::kBackground, {{look::kWhite}}, true},
        {"top bar's dark button", look::kTopBar, {{look::kWhite}}, true},
        {"orange hint button", look::kAccent, {{look::kInk}}, true},
        {"coin-coloured face", look::kCoin, {{look::kInk}}, true},
        // White writing on green has little contrast to spare: lighter would read worse.
        {"green play button", look::kGo, {{look::kWhite}}, false},
        // A switch's track carries its knob, a smaller face that must keep 3:1.
        {"green switch track", look::kGo, {{look::kWhite, kSymbolContrast}}, true},
        {"grey face with white writing", look::kMuted, {{look::kWhite}}, false},
        {"black with white writing", {0, 0, 0, 1}, {{look::kWhite}}, true},
    };
    for (const Case& c : cases) {
        const Color hovered = HoverFace(c.face, c.marks);
        EXPECT_GE(std::abs(Lightness(hovered) - Lightness(c.face)), kHoverStep) << c.what;
        EXPECT_EQ(Brightness(hovered) > Brightness(c.face), c.lighter) << c.what;
        EXPECT_EQ(hovered.a, c.face.a) << c.what;
        for (const FaceMark& mark : c.marks) {
            EXPECT_GE(ContrastRatio(hovered, mark.color), mark.leastContrast) << c.what;
        }
    }
}

TEST(HoverFaceTest, WritingAlreadyUnderTheLimitReadsNoWorse) {
    // Mid grey under white writing: 3.9:1, allowed for large text, and no step may lower it.
    const Color face{0.45f, 0.45f, 0.45f, 1};
    const std::vector<FaceMark> marks = {{look::kWhite}};
    const Color hovered = HoverFace(face, marks);
    EXPECT_GE(ContrastRatio(hovered, look::kWhite), ContrastRatio(face, look::kWhite));
    EXPECT_GE(std::abs(Lightness(hovered) - Lightness(face)), kHoverStep);
}

TEST(HoverFaceTest, TheFaceThatChangesIsTheOneSeen) {
    EngineOptions options;
    options.consoleLog = false;
    Engine engine(std::move(options));
    // A settings row: an edge with its inner face, a label and a switch of its own.
    View& row = engine.root().AddChild("row");
    Paint(row, look::kRow, look::kRowRadius, true);
    AddEdge(row, look::kRowRadius);
    Write(row.AddChild("label"), "Music", look::kBold, look::kBodySize, look::kInk);
    View& track = row.AddChild("track");
    Paint(track, look::kGo, 45, true);
    Write(track.AddChild("state"), "ON", look::kBold, look::kBodySize, look::kWhite);

    const std::optional<HoveredLook> look = HoveredFace(row);
    ASSERT_TRUE(look);
    const View* face = row.FindChild("face");
    EXPECT_EQ(look->view, face);
    // The switch's writing stands on the switch, which stands on the face.
    const std::vector<FaceMark> marks = {{look::kInk}, {look::kGo, kSymbolContrast}};
    EXPECT_EQ(look->color, HoverFace(look::kRow, marks));

    // A pack: its state colour over the whole button is what is seen, with its symbol and the
    // button's number on it.
    View& pack = engine.root().AddChild("pack");
    Paint(pack, look::kMuted, look::kCardRadius, true);
    View& current = AddStretched(pack, "currentSign");
    Paint(current, look::kAccent, look::kCardRadius);
    AddIcon(current, "playIcon", Icon::Shape::Play, look::kInk, 44);
    Write(AddStretched(pack, "packNumber"), "1", look::kDisplay, 64, look::kInk);
    ASSERT_TRUE(HoveredFace(pack));
    EXPECT_EQ(HoveredFace(pack)->view, &current);
    const std::vector<FaceMark> packMarks = {{look::kInk, kSymbolContrast}, {look::kInk}};
    EXPECT_EQ(HoveredFace(pack)->color, HoverFace(look::kAccent, packMarks));

    // The power-3 choice: a faint wash over an answer row, seen as the row; the row's rank and
    // tiles stand on it.
    View& answer = engine.root().AddChild("answer");
    Paint(answer, look::kRow, look::kRowRadius);
    Write(AddStretched(answer, "rank"), "4", look::kBold, look::kCaptionSize, look::kAccentText);
    View& tile = answer.AddChild("tile");
    Paint(tile, look::kBackground, 8);
    Write(tile, "_", look::kBold, look::kCaptionSize, look::kWhite);
    View& choice = AddStretched(answer, "button");
    Paint(choice, {look::kAccent.r, look::kAccent.g, look::kAccent.b, 0.12f}, look::kRowRadius,
          true);
    ASSERT_TRUE(HoveredFace(choice));
    EXPECT_EQ(HoveredFace(choice)->view, &answer);
    const std::vector<FaceMark> answerMarks = {{look::kAccentText},
                                               {look::kBackground, kSymbolContrast}};
    EXPECT_EQ(HoveredFace(choice)->color, HoverFace(look::kRow, answerMarks));

    // A plain button changes its own face.
    View& key = engine.root().AddChild("key");
    Paint(key, look::kPanel, 18, true);
    Write(key, "Q", look::kBold, look::kBodySize, look::kInk);
    ASSERT_TRUE(HoveredFace(key));
    EXPECT_EQ(HoveredFace(key)->view, &key);
}

}  // namespace
}  // namespace topten
