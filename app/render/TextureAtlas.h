// TextureAtlas: one texture holding many small pictures the renderer draws (corner masks, label
// texts) on shelves, and a white block that plain fills are drawn from, so a frame draws from few
// textures and the renderer can send it in few batches. When the atlas is full it starts over
// empty, twice as large if it already started over in the same frame or at the same size within
// the last second; what was in it is made again on demand, and generation() tells the callers
// their places are gone.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "Ink.h"
#include "SdlHandles.h"

namespace topten {

class TextureAtlas {
  public:
    // `scaleMode` for pictures drawn at another size: nearest is the cheaper to draw.
    TextureAtlas(SDL_Renderer* renderer, SDL_ScaleMode scaleMode);

    SDL_Texture* texture() const { return texture_.get(); }
    std::uint64_t generation() const { return generation_; }
    // The white block to draw plain shapes from; its place holds while the texture does.
    Ink ink() const;
    // Copies the picture (ARGB8888) into a free place; nullopt when it cannot hold it even
    // empty at the largest size.
    std::optional<SDL_Rect> Add(const void* pixels, int pitch, int width, int height);
    void EndFrame() { ++frame_; }

    // Empties a cache of places (a map to values with the `generation` they were made in) once
    // the atlas has started over since.
    template <class Cache>
    void ForgetIfStartedOver(Cache& cache) const {
        if (!cache.empty() && cache.begin()->second.generation != generation_) {
            cache.clear();
        }
    }

  private:
    bool StartOver(int side);
    std::optional<SDL_Rect> Place(int width, int height);

    SDL_Renderer* renderer_;
    SDL_ScaleMode scaleMode_;
    int largest_ = 4096;
    int side_ = 0;
    TexturePtr texture_;
    std::uint64_t generation_ = 0, frame_ = 0, startedFrame_ = 0;
    std::optional<std::uint64_t> lastRestart_;  // the last start-over at the same size
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace topten
