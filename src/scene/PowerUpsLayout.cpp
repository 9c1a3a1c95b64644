// PowerUpsLayout: a row of three buttons above the keyboard; the overlay covers everything
// below the answer rows, which stay free for the row choice.
#include "scene/PowerUpsLayout.h"

#include <functional>
#include <string>

#include "gameplay/GamePlayManager.h"
#include "scene/GamePlayBottomArea.h"
#include "scene/SceneLook.h"

namespace topten {

namespace {

constexpr float kButtonWidth = 336, kButtonGap = 16;
constexpr float kCoinSize = 62;
constexpr float kPictureLeft = 22, kCoinRight = 14, kPictureMargin = 10;

struct PowerUp {
    const char* name;
    const char* picture;  // letters on the little tile or row at the button's left
    float pictureWidth;
    const char* caption;
    int cost;
    void (GamePlayManager::*onClick)();
};

// The button's picture: a tile with a letter for the letter hints, a row of them for power 3.
void AddPicture(View& button, const PowerUp& power) {
    View& picture = button.AddChild("picture");
    picture.anchorMin = picture.anchorMax = {0, 0.5f};
    picture.pivot = {0, 0.5f};
    picture.localPosition = {kPictureLeft, 0, 0};
    picture.size = {power.pictureWidth, 58};
    Paint(picture, look::kPanel, 12);
    TextLabel& letters =
        Write(picture, power.picture, look::kDisplay, look::kCaptionSize, look::kInk);
    letters.bold = true;
    letters.margin = kPictureMargin;
}

// The cost: a coin with the number on it at the button's right.
void AddCost(View& button, int cost) {
    View& coin = button.AddChild("costCoin");
    coin.anchorMin = coin.anchorMax = {1, 0.5f};
    coin.pivot = {1, 0.5f};
    coin.localPosition = {-kCoinRight, 0, 0};
    coin.size = {kCoinSize, kCoinSize};
    Paint(coin, look::kCoin, kCoinSize / 2);
    View& text = AddStretched(coin, "costText");
    Write(text, std::to_string(cost), look::kBold, 38, look::kInk).margin = 10;
}

}  // namespace

void BuildPowerUps(View& screen, GamePlayManager& manager) {
    const PowerUp powers[] = {
        {"power1Btn", "A", 58, "\u00d73", GamePlayManager::kPower1Cost,
         &GamePlayManager::Power1Clicked},
        {"power2Btn", "A", 58, "\u00d76", GamePlayManager::kPower2Cost,
         &GamePlayManager::Power2Clicked},
        {"power3Btn", "ABC", 120, "", GamePlayManager::kPower3Cost,
         &GamePlayManager::Power3Clicked},
    };
    float x = -(kButtonWidth + kButtonGap);
    for (const PowerUp& power : powers) {
        View& button =
            AddButton(screen, power.name, look::kAccent, power.caption,
                      std::string(power.name) + "Text", std::bind_front(power.onClick, &manager));
        bottom::PlaceFromBottom(button, bottom::kPowerUpsTop, x);
        button.size = {kButtonWidth, bottom::kPowerUpsHeight};
        button.image->cornerRadius = bottom::kPowerUpsHeight / 2;
        AddPicture(button, power);
        AddCost(button, power.cost);
        // The caption between the picture and the coin.
        KeepLabelBetween(button.ChildAt(0), kPictureLeft + power.pictureWidth + 8,
                         kCoinRight + kCoinSize + 8);
        x += kButtonWidth + kButtonGap;
    }
}

void BuildPower3Overlay(View& screen, GamePlayManager& manager) {
    View& overlay = screen.AddChild("power3Bg");
    overlay.anchorMin = {0, 0};
    overlay.anchorMax = {1, 0};
    overlay.pivot = {0.5f, 0};
    overlay.size = {0, bottom::kScreenHeight - bottom::kTop};
    // Nearly opaque, so the prompt reads clearly over the controls it keeps taps off.
    Paint(overlay, Color{look::kTopBar.r, look::kTopBar.g, look::kTopBar.b, 0.94f}, 0, true);
    View& message = AddTopAnchored(overlay, "power3MessageText", 70, {960, 160});
    Write(message, "", look::kBold, 56, look::kWhite);
    View& cancel = AddButton(overlay, "power3CancelBtn", look::kAccent, "\u00d7",
                             "power3CancelText", [&manager] { manager.DisablePower3(); });
    cancel.anchorMin = cancel.anchorMax = {0.5f, 1};
    cancel.pivot = {0.5f, 1};
    cancel.localPosition = {0, -280, 0};
    cancel.size = {140, 140};
    cancel.image->cornerRadius = 70;
    cancel.FindChild("power3CancelText")->text->fontSize = 90;
    overlay.SetActive(false);
    manager.power3Bg = &overlay;
    manager.power3MessageText = &message;
}

}  // namespace topten
