// A label keeps to the room it is given: its margin stays free of text at every size, and a text
// that must shrink to fit breaks its lines between words, never inside one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

#include "SoftwarePicture.h"
#include "platform/Engine.h"
#include "platform/View.h"

namespace topten {
namespace {

constexpr int kWidth = 240, kHeight = 160;

struct Lit {
    int left = kWidth, right = -1, top = kHeight, bottom = -1;
};

// Where the white text lies on the black picture.
Lit LitArea(const SDL_Surface& picture) {
    Lit lit;
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            const Uint32 pixel =
                static_cast<const Uint32*>(picture.pixels)[y * picture.pitch / 4 + x];
            if ((pixel & 0xFF) > 0x40) {
                lit = {std::min(lit.left, x), std::max(lit.right, x), std::min(lit.top, y),
                       std::max(lit.bottom, y)};
            }
        }
    }
    return lit;
}

Lit Draw(const std::string& text, Vec2 size, int fontSize, float margin, float textScale) {
    EngineOptions options;
    options.consoleLog = false;
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    Engine engine(std::move(options));
    engine.device().textScale = textScale;
    View& label = engine.root().AddChild("label");
    label.size = size;
    label.text.emplace();
    label.text->text = text;
    label.text->font = "NotoSans-Bold";
    label.text->fontSize = fontSize;
    label.text->color = {1, 1, 1, 1};
    label.text->minFontSize = 12;
    label.text->margin = margin;
    SoftwarePicture picture(kWidth, kHeight);
    EXPECT_TRUE(picture.ok()) << picture.error();
    picture.Draw(engine.root(), 0);
    return picture.picture() ? LitArea(*picture.picture()) : Lit{};
}

TEST(LabelRoomTest, TheMarginStaysFreeOfTextAtTheLargerSize) {
    // A 200-wide label centred on the 240-wide picture: 20 free at each side, 30 more of margin.
    for (const float scale : {1.0f, 1.3f}) {
        const Lit lit = Draw("WWWWWW", {200, 80}, 60, 30, scale);
        ASSERT_LE(lit.left, lit.right) << "something is drawn at " << scale;
        EXPECT_GE(lit.left, 50) << scale;
        EXPECT_LE(lit.right, kWidth - 50) << scale;
    }
}

TEST(LabelRoomTest, AWordTooWideShrinksOnOneLineRatherThanBreaking) {
    // Two lines of 40 px would fit the height; broken in two, "delete" would fit the width.
    const Lit lit = Draw("delete", {100, 150}, 40, 0, 1.3f);
    ASSERT_LE(lit.top, lit.bottom);
    EXPECT_LT(lit.bottom - lit.top, 40) << "one line";
    EXPECT_GE(lit.left, 70);
    EXPECT_LE(lit.right, 170);
}

}  // namespace
}  // namespace topten
