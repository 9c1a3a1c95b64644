// SoftwarePicture: the off-screen picture, reading a renderer back and writing PNGs.
#include "SoftwarePicture.h"

#include <SDL_image.h>

namespace topten {

SurfacePtr ReadPicture(SDL_Renderer* renderer, std::string* error) {
    int width = 0, height = 0;
    SurfacePtr picture;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0) {
        picture.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    if (!picture || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         picture->pixels, picture->pitch) != 0) {
        if (error) {
            *error = std::string("cannot read the picture back: ") + SDL_GetError();
        }
        return nullptr;
    }
    return picture;
}

bool SavePng(const SDL_Surface& picture, const std::filesystem::path& file, std::string* error) {
    // SDL_image takes a mutable surface but only reads it.
    if (IMG_SavePNG(const_cast<SDL_Surface*>(&picture), file.c_str()) != 0) {
        if (error) {
            *error = std::string("cannot write the picture: ") + SDL_GetError();
        }
        return false;
    }
    return true;
}

SoftwarePicture::SoftwarePicture(int width, int height) : width_(width), height_(height) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) {
        error_ = std::string("cannot make a picture of that size: ") + SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        error_ = std::string("cannot make the software renderer: ") + SDL_GetError();
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_.get());
}

void SoftwarePicture::Draw(const View& root, double time) {
    if (ok()) {
        scene_->Draw(root, time);
        SDL_RenderPresent(renderer_.get());
    }
}

bool SoftwarePicture::SavePng(const std::filesystem::path& file, std::string* error) const {
    if (!ok()) {
        if (error) {
            *error = error_;
        }
        return false;
    }
    return topten::SavePng(*surface_, file, error);
}

}  // namespace topten
