// --density states the screen's pixels per dp, so a script measures the controls in dp: on a
// 412 dp wide phone the level's small back and shop buttons and the keys are still finger-sized.
#include <gtest/gtest.h>

#include "HeadlessProcess.h"

namespace topten::headless::test {
namespace {

constexpr double kDensity = 2.625;  // 1080 pixels across a 412 dp wide phone

TEST(DensityTest, HitAreasReadInDpAtTheGivenDensity) {
    ScratchDir dir;
    SeedQuestionDocument(dir.Path() / "data");
    std::vector<std::string> options = OfflineOptions(dir.Path() / "data");
    options.insert(options.end(),
                   {"--start-level", "0,0,0", "--screen", "1080x2340", "--density", "2.625"});
    HeadlessProcess game(options, dir.Path() / "stderr");
    ASSERT_EQ(game.Send("wait 1")["ok"], true);
    EXPECT_EQ(game.State()["density"], kDensity);
    struct Case {
        const char* path;
        double width, height;  // dp at least
    };
    for (const Case& c :
         {Case{"backBtn", 48, 48}, Case{"shopBtn", 48, 48}, Case{"power1Btn", 48, 48},
          Case{"submitBtn", 48, 48}, Case{"key_Q", 32, 44}}) {
        SCOPED_TRACE(c.path);
        const Json view = game.Send(std::string("view ") + c.path)["view"];
        ASSERT_TRUE(view["hitRect"].is_array()) << view.dump();
        EXPECT_GE(view["hitRect"][2].get<double>() / kDensity, c.width);
        EXPECT_GE(view["hitRect"][3].get<double>() / kDensity, c.height);
    }
    // The back button is still drawn at the level's smaller scale.
    const Json back = game.Send("view backBtn")["view"];
    EXPECT_LT(back["rect"][2].get<double>(), back["hitRect"][2].get<double>());
}

}  // namespace
}  // namespace topten::headless::test
