// SceneRenderer: draws the view tree with any SDL renderer: the window's accelerated one on the
// desktop, the software one of a SoftwarePicture for headless screenshots; both give the same
// picture. Every shown view is drawn depth first, parents before children and later siblings on
// top (the hit test's order): its image as a (rounded) rectangle, its icon, its label with its
// font, size, colour and alignment, its particle burst as dots; view alpha multiplies into the
// whole subtree and scales apply through ScreenRect; the hovered button shows its hover face
// (HoverFace.h). Each component kind has one draw function, reached from DrawView; all of them
// draw with SDL_Renderer calls that every renderer has, and each finds the renderer's draw blend
// mode at SDL_BLENDMODE_BLEND and leaves it so.
//
// Nothing is rasterised per frame: corner masks and label texts are cached in texture atlases,
// tinted, faded and scaled as they are drawn. A label whose size changes from one frame to the next
// (a tile popping in) is drawn from a slightly larger cached size, scaled down; once its size holds
// still it is drawn at its exact size again.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

#include "FittedLabel.h"
#include "FontLibrary.h"
#include "HoverFace.h"
#include "Shapes.h"
#include "TextTextures.h"
#include "TextureAtlas.h"
#include "platform/Math.h"

namespace topten {

class View;

class SceneRenderer {
  public:
    // Draws with `renderer`, which must outlive this.
    explicit SceneRenderer(SDL_Renderer* renderer, std::vector<std::filesystem::path> fontFolders =
                                                       FontLibrary::DefaultFontFolders());
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the renderer's target and draws the tree under `root` as it is at game time `time`
    // (particle bursts move with it); the caller presents it. False when a label was drawn from
    // a stand-in size: drawing again next frame gives a sharper picture even if nothing changed.
    bool Draw(const View& root, double time);
    // The button a mouse rests on, drawn with its hover face (none on touch screens).
    void SetHovered(const View* button) { hovered_ = button; }

  private:
    void DrawView(const View& view, Vec3 scale, float alpha, double time);
    void DrawImage(const View& view, Vec3 scale, float alpha);
    void DrawLabel(const View& view, Vec3 scale, float alpha);
    // A label that must keep to its rect: drawn at its fitted size, a line still too long
    // showing its end.
    void DrawFittedLabel(const View& view, Vec3 scale, float alpha);
    void DrawParticles(const View& view, Vec3 scale, float alpha, double time);
    // The pixel size to take the label's texture at, for an exact size of `pixelSize`.
    int TextureSize(const View& view, int pixelSize);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    TextureAtlas atlas_;        // drawn at its own size
    TextureAtlas scaledAtlas_;  // drawn scaled, smoothly: the stand-in sizes
    // Shapes, icons and flags draw from the sharp atlas, as its labels do (see Ink.h); drawn
    // from the smooth one their fills would be sampled smoothly too, at several times the cost.
    Shapes shapes_;
    int width_ = 0, height_ = 0;  // of the target, in this frame
    TextTextures texts_, scaledTexts_;
    FittedSizes fittedSizes_;
    // Each label's pixel size in the last frame and in this one (only compared, never followed).
    std::unordered_map<const View*, int> lastSizes_, sizes_;
    bool exact_ = true;
    const View* hovered_ = nullptr;
    std::optional<HoveredLook> hoveredFace_;  // worked out again each frame
};

}  // namespace topten
