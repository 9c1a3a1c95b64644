// SoftwarePicture: the scene drawn into an off-screen picture with SDL's software renderer (no
// display needed), for headless screenshots; and saving what any renderer shows as a PNG.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "SceneRenderer.h"
#include "SdlHandles.h"

namespace topten {

class View;

// What `renderer` has drawn so far (ARGB8888), read back before it is presented; null with the
// reason in *error when it cannot be read.
SurfacePtr ReadPicture(SDL_Renderer* renderer, std::string* error);
// False with the reason in *error when the file could not be written.
bool SavePng(const SDL_Surface& picture, const std::filesystem::path& file, std::string* error);

class SoftwarePicture {
  public:
    SoftwarePicture(int width, int height);

    // False when SDL could not make the picture or its renderer; error() says why.
    bool ok() const { return scene_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the tree under `root` as it is at game time `time`.
    void Draw(const View& root, double time);
    // The last drawn picture; false (with the reason in *error) when it could not be written.
    bool SavePng(const std::filesystem::path& file, std::string* error) const;
    // The last drawn picture (ARGB8888); null when not ok().
    const SDL_Surface* picture() const { return surface_.get(); }

  private:
    int width_, height_;
    std::string error_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace topten
