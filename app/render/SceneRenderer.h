// SceneRenderer: draws the view tree into an off-screen picture with SDL's software renderer (no
// display needed) and saves it as PNG. Shared by the headless and the desktop front-ends.
// Every shown view is drawn depth first, parents before children and later siblings on top (the
// hit test's order): its image as a (rounded) rectangle, its icon, its label with its font, size,
// colour and alignment, its particle burst as dots; view alpha multiplies into the whole subtree
// and scales apply through ScreenRect.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "FontLibrary.h"
#include "SdlHandles.h"
#include "platform/Math.h"

namespace topten {

class View;

class SceneRenderer {
  public:
    SceneRenderer(
        int width, int height,
        std::vector<std::filesystem::path> fontFolders = FontLibrary::DefaultFontFolders());

    // False when SDL could not make the picture or its renderer; error() says why.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the tree under `root` as it is at game time `time` (particle bursts move with it).
    void Draw(const View& root, double time);
    // The last drawn picture; false (with the reason in *error) when it could not be written.
    bool SavePng(const std::filesystem::path& file, std::string* error) const;
    // The last drawn picture (ARGB8888), for a window to show; null when not ok().
    const SDL_Surface* picture() const { return surface_.get(); }

  private:
    void DrawView(const View& view, Vec3 scale, float alpha, double time);
    void DrawImage(const View& view, Vec3 scale, float alpha);
    void DrawLabel(const View& view, Vec3 scale, float alpha);
    void DrawParticles(const View& view, Vec3 scale, float alpha, double time);

    int width_, height_;
    std::string error_;
    FontLibrary fonts_;
    SurfacePtr surface_;
    RendererPtr renderer_;
};

}  // namespace topten
